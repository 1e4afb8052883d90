// The reader against pictures of real label codes, made with the program's own encoder and
// spoilt as a camera spoils them.
#include "LabelPictures.h"

#include "camera/qt/VideoFrames.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <functional>
#include <set>

namespace jurix {
namespace {

// Every code is drawn into a scene of this size at (120, 60), so the reader must find it and not
// just read a picture that is all code.
const QSize Scene(800, 600);

struct Condition {
    const char* name;
    // Makes the picture for one judge; read says whether the reader must get the label's text from
    // it.
    std::function<QImage(const TableRow&)> picture;
    bool read;
};

QImage placed(const QImage& code) {
    return test::cameraScene(code, Scene, QPoint(120, 60));
}

TEST(CodeReader, LabelCodesAsACameraSeesThem) {
    using namespace test;
    const Condition conditions[] = {
        {"2 px/module", [](auto& j) { return placed(labelCode(j, 2)); }, true},
        {"2.5 px/module", [](auto& j) { return placed(labelCode(j, 2.5)); }, true},
        {"3 px/module", [](auto& j) { return placed(labelCode(j, 3)); }, true},
        {"4 px/module", [](auto& j) { return placed(labelCode(j, 4)); }, true},
        {"3 px/module, out of focus", [](auto& j) { return placed(blurred(labelCode(j, 3), 1)); },
         true},
        {"4 px/module, out of focus", [](auto& j) { return placed(blurred(labelCode(j, 4), 1)); },
         true},
        {"3 px/module, turned 15 degrees",
         [](auto& j) { return placed(rotated(labelCode(j, 3), 15)); }, true},
        {"3 px/module, turned 45 degrees",
         [](auto& j) { return placed(rotated(labelCode(j, 3), 45)); }, true},
        {"4 px/module, leaning back",
         [](auto& j) { return placed(inPerspective(labelCode(j, 4), 0.8)); }, true},
        {"3 px/module, dim and grey",
         [](auto& j) { return placed(lowContrast(labelCode(j, 3), 90, 150)); }, true},
        {"3 px/module, noisy JPEG",
         [](auto& j) { return noisyJpeg(placed(labelCode(j, 3)), 40, 25); }, true},
        // Past what any camera reader can do: the table would pass blindly without such rows.
        {"1.2 px/module", [](auto& j) { return placed(labelCode(j, 1.2)); }, false},
        {"2.5 px/module, blurred away",
         [](auto& j) { return placed(blurred(labelCode(j, 2.5), 4)); }, false},
    };
    // Every condition runs for every sample judge, so one failing condition can report once per
    // judge; its name tells which.
    for (const TableRow& judge : sampleJudges()) {
        for (const Condition& condition : conditions) {
            const std::vector<FoundCode> codes = readPictureCodes(condition.picture(judge));
            // A read counts only as exactly one code carrying the label's text; the next check
            // also fails a picture that yields two codes.
            const bool read = codes.size() == 1 && codes[0].text == labelText(judge);
            EXPECT_EQ(read, condition.read) << condition.name;
            EXPECT_LE(codes.size(), 1u) << condition.name;
        }
    }
}

TEST(CodeReader, APictureGivesEveryCodeAndAFrameTheFirst) {
    const std::vector<TableRow> judges = test::sampleJudges();
    QImage sheet = test::emptyScene(QSize(1200, 500));
    std::set<std::u16string> expected;
    for (std::size_t i = 0; i < judges.size(); ++i) {
        const QImage code = test::labelCode(judges[i], 4);
        // The codes are drawn side by side 380 pixels apart; comparing sets checks that each
        // label's text is found, whatever order the reader returns them in.
        QPainter(&sheet).drawImage(QPoint(40 + static_cast<int>(i) * 380, 60), code);
        expected.insert(test::labelText(judges[i]));
    }
    std::set<std::u16string> found;
    for (const FoundCode& code : readPictureCodes(sheet)) {
        found.insert(code.text);
    }
    EXPECT_EQ(found, expected);

    const QImage grey = sheet.convertToFormat(QImage::Format_Grayscale8);
    // QImage pads each row to a multiple of four bytes, so the view takes its row length from
    // bytesPerLine and not from the width.
    const LuminanceView view{grey.constBits(), grey.width(), grey.height(), 1,
                             static_cast<int>(grey.bytesPerLine())};
    // FirstCode stops after one code even though the sheet holds several.
    EXPECT_EQ(readQrCodes(view, ReadScope::FirstCode).size(), 1u);
}

TEST(CodeReader, TextsAreReadInTheCharacterSetTheyWereWrittenIn) {
    struct Case {
        std::u16string text;
        TQRCodeEncoding encoding;
        std::u16string read;
    };
    // Each case writes the same judge's text in one character set and gives the text the reader
    // must return for it.
    const Case cases[] = {
        // The labels' own way: the byte-order mark stays, as a scanner hands it on.
        {u"Gößling;Zoë", qrUTF8NoBOM, u"\uFEFFGößling;Zoë"},
        {u"Gößling;Zoë", qrUTF8BOM, u"Gößling;Zoë"},
        // Bytes that are no UTF-8 are read as the code's character set.
        {u"Gößling;Zoë", qrISO88591, u"Gößling;Zoë"},
        {u"KAMPFRICHTER 3", qrAlphanumeric, u"KAMPFRICHTER 3"},
    };
    for (const Case& c : cases) {
        const std::vector<FoundCode> codes =
            readPictureCodes(placed(test::textCode(c.text, c.encoding, 4)));
        ASSERT_EQ(codes.size(), 1u);
        EXPECT_EQ(codes[0].text, c.read);
        // Whatever the character set, dropping a byte-order mark gives back exactly the text that
        // was encoded.
        EXPECT_EQ(withoutByteOrderMark(codes[0].text), c.text);
    }
}

} // namespace
} // namespace jurix
