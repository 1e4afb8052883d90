/*
 * Builds a complete motion-JPEG AVI file in memory. Each frame is saved as a JPEG and wrapped in a
 * "00dc" chunk inside the "movi" list, while an "idx1" entry records that chunk's offset and size.
 * The largest JPEG seen feeds both header blocks, so all frames must be encoded before "hdrl" can
 * be assembled. Every piece is a RIFF chunk made by chunk or list, and the whole file is one
 * "RIFF" chunk of form type "AVI ".
 */
#include "MjpegAvi.h"

#include <QBuffer>

namespace jurix::test {
namespace {

// RIFF is little-endian throughout.
void putU32(QByteArray& out, quint32 value) {
    // Least significant byte first: 0x12345678 is written as 78 56 34 12.
    for (int i = 0; i < 4; ++i) {
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

void putU16(QByteArray& out, quint16 value) {
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>(value >> 8));
}

void putTag(QByteArray& out, const char (&tag)[5]) {
    out.append(tag, 4);
}

// The size field counts the body only. An odd body gets one zero byte after it, so the next chunk
// starts on an even offset, and that byte is not counted.
QByteArray chunk(const char (&tag)[5], const QByteArray& body) {
    QByteArray out;
    putTag(out, tag);
    putU32(out, static_cast<quint32>(body.size()));
    out.append(body);
    if (body.size() % 2 != 0) {
        out.append('\0');
    }
    return out;
}

// The list type is the first four bytes of the LIST chunk's body, so the list's size includes
// them.
QByteArray list(const char (&kind)[5], const QByteArray& body) {
    QByteArray inner;
    putTag(inner, kind);
    inner.append(body);
    return chunk("LIST", inner);
}

QByteArray jpegOf(const QImage& frame) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    frame.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", 90);
    return bytes;
}

QByteArray mainHeader(int width, int height, int rate, int frames, quint32 largest) {
    QByteArray h;
    // The rate must be above zero: 25 frames per second gives 40000.
    putU32(h, static_cast<quint32>(1000000 / rate)); // microseconds per frame
    putU32(h, largest * static_cast<quint32>(rate)); // bytes per second at most
    putU32(h, 0);                                    // padding granularity
    putU32(h, 0x10);                                 // has an index
    putU32(h, static_cast<quint32>(frames));
    putU32(h, 0); // initial frames
    putU32(h, 1); // streams
    putU32(h, largest);
    putU32(h, static_cast<quint32>(width));
    putU32(h, static_cast<quint32>(height));
    for (int i = 0; i < 4; ++i) {
        putU32(h, 0);
    }
    return chunk("avih", h);
}

QByteArray streamHeader(int width, int height, int rate, int frames, quint32 largest) {
    QByteArray h;
    putTag(h, "vids");
    putTag(h, "MJPG");
    putU32(h, 0); // flags
    putU16(h, 0); // priority
    putU16(h, 0); // language
    putU32(h, 0); // initial frames
    putU32(h, 1); // scale
    putU32(h, static_cast<quint32>(rate));
    putU32(h, 0); // start
    putU32(h, static_cast<quint32>(frames));
    putU32(h, largest);
    putU32(h, 0xFFFFFFFF); // quality: the default
    putU32(h, 0);          // sample size: frames differ in size
    putU16(h, 0);
    putU16(h, 0);
    putU16(h, static_cast<quint16>(width));
    putU16(h, static_cast<quint16>(height));
    return chunk("strh", h);
}

// This is a BITMAPINFOHEADER, whose first field is its own size of 40 bytes. The image size is
// that of a decoded 24-bit picture: 640 by 480 gives 921600.
QByteArray streamFormat(int width, int height) {
    QByteArray f;
    putU32(f, 40);
    putU32(f, static_cast<quint32>(width));
    putU32(f, static_cast<quint32>(height));
    putU16(f, 1);  // planes
    putU16(f, 24); // bits per pixel once decoded
    putTag(f, "MJPG");
    putU32(f, static_cast<quint32>(width * height * 3));
    for (int i = 0; i < 4; ++i) {
        putU32(f, 0);
    }
    return chunk("strf", f);
}

} // namespace

QByteArray mjpegAvi(const std::vector<QImage>& frames, int rate) {
    // The first frame's size stands for all frames. With no frames the headers say 0 by 0 and the
    // lists stay empty.
    const int width = frames.empty() ? 0 : frames.front().width();
    const int height = frames.empty() ? 0 : frames.front().height();
    QByteArray movi;
    QByteArray index;
    quint32 largest = 0;
    for (const QImage& frame : frames) {
        const QByteArray jpeg = jpegOf(frame);
        largest = std::max(largest, static_cast<quint32>(jpeg.size()));
        // The index counts from the list type "movi", four bytes before the first chunk.
        putTag(index, "00dc");
        putU32(index, 0x10); // a key frame
        // The first frame thus gets offset 4. Each later frame gets its chunk's start counted the
        // same way, padding of earlier chunks included.
        putU32(index, static_cast<quint32>(movi.size() + 4));
        putU32(index, static_cast<quint32>(jpeg.size()));
        movi.append(chunk("00dc", jpeg));
    }
    const int count = static_cast<int>(frames.size());
    const QByteArray header =
        list("hdrl", mainHeader(width, height, rate, count, largest) +
                         list("strl", streamHeader(width, height, rate, count, largest) +
                                          streamFormat(width, height)));
    QByteArray body;
    putTag(body, "AVI ");
    body.append(header);
    body.append(list("movi", movi));
    body.append(chunk("idx1", index));
    return chunk("RIFF", body);
}

} // namespace jurix::test
