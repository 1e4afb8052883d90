#pragma once

#include "camera/CodeReader.h"
#include "camera/FrameLayout.h"

#include <QImage>
#include <QSize>
#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <vector>

namespace jurix {

FrameFormat frameFormatOf(QVideoFrameFormat::PixelFormat format);

// Reads the codes of a frame: its luminance plane as it lies in memory where the format has
// one, else the frame converted to grey. The corners are in the frame's pixels.
std::vector<FoundCode> readFrameCodes(QVideoFrame frame, ReadScope scope);

// Every code of a picture.
std::vector<FoundCode> readPictureCodes(const QImage& picture);

// The frame brought down to fit in `size` (keeping its proportions), for the live picture.
QImage previewOfFrame(QVideoFrame frame, QSize size);

} // namespace jurix
