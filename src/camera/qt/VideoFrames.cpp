/*
 * Turns video frames into the grey view the code reader takes, and into small RGB pictures for the
 * live view. Both paths map the frame read-only through MappedFrame. A format with a known layout
 * is then read straight from its planes in memory. Any other format goes through QImage: from the
 * mapped bytes where QImage knows the pixel format, else through the frame's own conversion.
 * Pictures from files always take the QImage path and read every code.
 */
#include "camera/qt/VideoFrames.h"

#include "camera/PreviewPicture.h"

#include <span>

namespace jurix {
namespace {

// Maps a frame for reading for as long as it lives.
class MappedFrame {
public:
    explicit MappedFrame(QVideoFrame& frame) : m_frame(frame) {
        // Only a successful map is undone in the destructor; a failed map leaves mapped() false,
        // and callers return nothing.
        m_mapped = m_frame.map(QVideoFrame::ReadOnly);
    }
    ~MappedFrame() {
        if (m_mapped) {
            m_frame.unmap();
        }
    }
    MappedFrame(const MappedFrame&) = delete;
    MappedFrame& operator=(const MappedFrame&) = delete;

    bool mapped() const { return m_mapped; }

    FramePlanes planes() const {
        FramePlanes planes;
        planes.width = m_frame.width();
        planes.height = m_frame.height();
        // At most MostPlanes planes are taken; a frame with more planes has the rest left out.
        const int count = std::min(m_frame.planeCount(), FramePlanes::MostPlanes);
        for (int i = 0; i < count; ++i) {
            const auto at = static_cast<std::size_t>(i);
            // These pointers stay valid only while this MappedFrame keeps the frame mapped, so the
            // planes must not outlive it.
            planes.bits[at] = m_frame.bits(i);
            planes.rowStride[at] = m_frame.bytesPerLine(i);
        }
        return planes;
    }

    // The picture of an RGB frame over its mapped bytes; null for formats QImage does not know.
    QImage image() const {
        const QImage::Format format =
            QVideoFrameFormat::imageFormatFromPixelFormat(m_frame.pixelFormat());
        if (format == QImage::Format_Invalid) {
            return {};
        }
        // The picture wraps the mapped bytes without copying them, so it is only valid while the
        // mapping lasts.
        return QImage(m_frame.bits(0), m_frame.width(), m_frame.height(), m_frame.bytesPerLine(0),
                      format);
    }

private:
    QVideoFrame& m_frame;
    bool m_mapped = false;
};

// A frame without a luminance plane, as grey: straight from its bytes where QImage knows the
// format, else through the toolkit's own conversion.
QImage greyOf(QVideoFrame& frame, const MappedFrame& mapped) {
    const QImage image = mapped.image();
    if (!image.isNull()) {
        return image.convertToFormat(QImage::Format_Grayscale8);
    }
    return frame.toImage().convertToFormat(QImage::Format_Grayscale8);
}

LuminanceView greyView(const QImage& grey) {
    // Rows lie bytesPerLine() apart, because QImage pads each row to a multiple of four bytes: a
    // 101-pixel-wide grey picture has 104-byte rows.
    return {grey.constBits(), grey.width(), grey.height(), 1,
            static_cast<int>(grey.bytesPerLine())};
}

} // namespace

// Any format not listed here becomes Other.
FrameFormat frameFormatOf(QVideoFrameFormat::PixelFormat format) {
    switch (format) {
    case QVideoFrameFormat::Format_YUYV:
        return FrameFormat::Yuyv;
    case QVideoFrameFormat::Format_UYVY:
        return FrameFormat::Uyvy;
    case QVideoFrameFormat::Format_NV12:
        return FrameFormat::Nv12;
    case QVideoFrameFormat::Format_NV21:
        return FrameFormat::Nv21;
    case QVideoFrameFormat::Format_YUV420P:
        return FrameFormat::Yuv420p;
    case QVideoFrameFormat::Format_YV12:
        return FrameFormat::Yv12;
    case QVideoFrameFormat::Format_YUV422P:
        return FrameFormat::Yuv422p;
    case QVideoFrameFormat::Format_Y8:
        return FrameFormat::Grey8;
    case QVideoFrameFormat::Format_Y16:
        return FrameFormat::Grey16;
    default:
        return FrameFormat::Other;
    }
}

std::vector<FoundCode> readFrameCodes(QVideoFrame frame, ReadScope scope) {
    // The mapping lasts until the function returns, so the plane pointers and the mapped picture
    // stay valid for the whole reading.
    const MappedFrame mapped(frame);
    if (!mapped.mapped()) {
        return {};
    }
    // A format with a known layout is read in place from its luminance plane, with no conversion.
    if (const auto layout = frameLayoutOf(frameFormatOf(frame.pixelFormat()))) {
        return readQrCodes(luminanceOf(mapped.planes(), *layout), scope);
    }
    const QImage grey = greyOf(frame, mapped);
    return readQrCodes(greyView(grey), scope);
}

std::vector<FoundCode> readPictureCodes(const QImage& picture) {
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    // Pictures are searched for every code, while frames use the scope the caller asks for.
    return readQrCodes(greyView(grey), ReadScope::EveryCode);
}

QImage previewOfFrame(QVideoFrame frame, QSize size) {
    if (!frame.isValid() || size.isEmpty()) {
        return {};
    }
    // Scaled to fit with its proportions, but never larger than the frame. A 640×480 frame in an
    // 800×800 widget scales to 800×600 and is then bounded back to 640×480. In a 320×320 widget it
    // becomes 320×240.
    const QSize fitted = frame.size().scaled(size, Qt::KeepAspectRatio).boundedTo(frame.size());
    const MappedFrame mapped(frame);
    // A frame of zero width or height gives an empty fitted size, and then there is no preview.
    if (!mapped.mapped() || fitted.isEmpty()) {
        return {};
    }
    if (const auto layout = frameLayoutOf(frameFormatOf(frame.pixelFormat()))) {
        // Drawn straight from the planes into a new RGB32 picture of the fitted size. The span
        // covers sizeInBytes()/4 pixels, which is 307200 pixels for 640×480.
        QImage preview(fitted, QImage::Format_RGB32);
        const auto pixels = reinterpret_cast<std::uint32_t*>(preview.bits());
        // QImage's rows of 32-bit pixels have no padding.
        drawPreview(mapped.planes(), *layout, fitted.width(), fitted.height(),
                    std::span(pixels, static_cast<std::size_t>(preview.sizeInBytes() / 4)));
        return preview;
    }
    // Here the picture is scaled from the mapped bytes where QImage knows the format, else from
    // the frame's own conversion. FastTransformation takes the nearest pixels rather than
    // smoothing.
    QImage image = mapped.image();
    if (image.isNull()) {
        image = frame.toImage();
    }
    return image.scaled(fitted, Qt::KeepAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace jurix
