#pragma once

#include "camera/qt/CameraSource.h"

#include <QVideoSink>

#include <memory>
#include <vector>

// Cameras of the tests' own: their sinks show whatever frames a test hands them, and they fail
// when a test says so.
namespace jurix::test {

class FakeCamera final : public CameraSource {
public:
    QVideoSink* sink() override { return &m_sink; }
    void start() override { running = true; }
    void stop() override { running = false; }
    void fail(CameraFault fault) { emit faulted(fault); }

    bool running = false;

private:
    QVideoSink m_sink;
};

class FakeCameras final : public CameraProvider {
public:
    std::vector<CameraInfo> cameras() const override { return list; }
    std::unique_ptr<CameraSource> open(const QByteArray& id) override {
        for (const CameraInfo& camera : list) {
            if (camera.id == id) {
                auto source = std::make_unique<FakeCamera>();
                opened = source.get();
                return source;
            }
        }
        return nullptr;
    }

    std::vector<CameraInfo> list = {{"usb-1", QStringLiteral("HD Webcam")},
                                    {"usb-2", QStringLiteral("Dokumentenkamera")}};
    // The camera opened last; it lives as long as its user keeps it.
    FakeCamera* opened = nullptr;
};

} // namespace jurix::test
