#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

namespace jurix::test {

// A motion-JPEG video in an AVI container, as webcams record them: every frame a JPEG picture
// of its own, `rate` frames per second.
QByteArray mjpegAvi(const std::vector<QImage>& frames, int rate);

} // namespace jurix::test
