/*
 * Builds test video frames by hand from a picture, so that a reader's handling of each pixel
 * format can be checked against known bytes. yuvOf turns each pixel into limited-range YUV and
 * byteOf clamps values into a byte. videoFrameOf maps the frame for writing, then writes each
 * pixel's bytes at the offsets its format defines, using each plane's own row stride. It unmaps
 * the frame before returning it. Formats with no case are left as allocated.
 */
#pragma once

#include <QImage>
#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <algorithm>

// Video frames as cameras deliver them, packed byte by byte from a picture, each format by its
// own definition: the tests hold the reader's layouts against these.
namespace jurix::test {

struct Yuv {
    int y;
    int u;
    int v;
};

// Fixed-point weights scaled by 256, with +128 rounding before the shift: white gives
// ((220*255+128)>>8)+16 = 219+16 = 235, black gives 16, and any grey gives 128 for both chroma
// values.
inline Yuv yuvOf(QRgb rgb) {
    const int r = qRed(rgb);
    const int g = qGreen(rgb);
    const int b = qBlue(rgb);
    return {((66 * r + 129 * g + 25 * b + 128) >> 8) + 16,
            ((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128,
            ((112 * r - 94 * g - 18 * b + 128) >> 8) + 128};
}

// Saturates to 0..255, so an out-of-range value cannot wrap in the narrowing cast.
inline uchar byteOf(int value) {
    return static_cast<uchar>(std::clamp(value, 0, 255));
}

// `picture` must have an even width and height.
inline QVideoFrame videoFrameOf(const QImage& picture, QVideoFrameFormat::PixelFormat format) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QVideoFrame frame(QVideoFrameFormat(rgb.size(), format));
    frame.map(QVideoFrame::WriteOnly);
    // x is a byte offset within the row, not a pixel index, so callers scale it by the bytes each
    // sample takes.
    const auto at = [&](int plane, int x, int y) {
        return frame.bits(plane) + y * frame.bytesPerLine(plane) + x;
    };
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb pixel = rgb.pixel(x, y);
            const Yuv c = yuvOf(pixel);
            const bool even = x % 2 == 0;
            // Chroma is written once per 2x2 block, from its top-left pixel; this is why width and
            // height must be even.
            const bool chromaSite = even && y % 2 == 0;
            switch (format) {
            // Two pixels share four bytes as Y0 U Y1 V; U comes from the even pixel and V from the
            // odd one, with no averaging.
            case QVideoFrameFormat::Format_YUYV:
                *at(0, 2 * x, y) = byteOf(c.y);
                *at(0, 2 * x + 1, y) = byteOf(even ? c.u : c.v);
                break;
            case QVideoFrameFormat::Format_UYVY:
                *at(0, 2 * x + 1, y) = byteOf(c.y);
                *at(0, 2 * x, y) = byteOf(even ? c.u : c.v);
                break;
            case QVideoFrameFormat::Format_NV12:
            // The chroma plane has half the height and full byte width; the pair at even byte x
            // holds U,V for NV12 and V,U for NV21.
            case QVideoFrameFormat::Format_NV21: {
                const bool uFirst = format == QVideoFrameFormat::Format_NV12;
                *at(0, x, y) = byteOf(c.y);
                if (chromaSite) {
                    *at(1, x + (uFirst ? 0 : 1), y / 2) = byteOf(c.u);
                    *at(1, x + (uFirst ? 1 : 0), y / 2) = byteOf(c.v);
                }
                break;
            }
            case QVideoFrameFormat::Format_YUV420P:
            case QVideoFrameFormat::Format_YV12: {
                // YV12 keeps V in plane 1 and U in plane 2; 3 - uPlane picks the other chroma
                // plane.
                const int uPlane = format == QVideoFrameFormat::Format_YUV420P ? 1 : 2;
                *at(0, x, y) = byteOf(c.y);
                if (chromaSite) {
                    *at(uPlane, x / 2, y / 2) = byteOf(c.u);
                    *at(3 - uPlane, x / 2, y / 2) = byteOf(c.v);
                }
                break;
            }
            case QVideoFrameFormat::Format_Y8:
                *at(0, x, y) = byteOf(qGray(pixel));
                break;
            case QVideoFrameFormat::Format_Y16:
                *at(0, 2 * x, y) = 0x5A;
                *at(0, 2 * x + 1, y) = byteOf(qGray(pixel));
                break;
            case QVideoFrameFormat::Format_BGRA8888:
                *at(0, 4 * x, y) = byteOf(qBlue(pixel));
                *at(0, 4 * x + 1, y) = byteOf(qGreen(pixel));
                *at(0, 4 * x + 2, y) = byteOf(qRed(pixel));
                *at(0, 4 * x + 3, y) = 0xFF;
                break;
            case QVideoFrameFormat::Format_XRGB8888:
                *at(0, 4 * x, y) = 0xFF;
                *at(0, 4 * x + 1, y) = byteOf(qRed(pixel));
                *at(0, 4 * x + 2, y) = byteOf(qGreen(pixel));
                *at(0, 4 * x + 3, y) = byteOf(qBlue(pixel));
                break;
            default:
                break;
            }
        }
    }
    frame.unmap();
    return frame;
}

} // namespace jurix::test
