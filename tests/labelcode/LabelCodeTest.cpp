/*
 * Checks that a judge's label code text lists the marker, the version and the seven judge fields,
 * and ends in "#;". It also checks that the reader gives back the version and the fields when it
 * is fed the text after the marker. The reader accepts only a version from 1 to 9999 that is
 * followed by a separator. It reads the later fields by position, leaves missing ones empty and
 * ignores extras.
 */
#include "labelcode/LabelCode.h"

#include <gtest/gtest.h>

namespace jurix {
namespace {

const JudgeFields Meier{u"Meier", u"Anna", u"SV Nord", u"L-1", u"123", u"WKR ST", u"W"};

TEST(LabelCode, TheTextListsTheFieldsInTheCodesOrder) {
    EXPECT_EQ(labelCodeText(Meier), u"KAMPFRICHTER;3;Meier;Anna;SV Nord;L-1;123;WKR ST;W;#;");
    // Empty fields still keep every separator, so the field count of the text does not change.
    EXPECT_EQ(labelCodeText({}), u"KAMPFRICHTER;3;;;;;;;;#;");
}

TEST(LabelCode, ReadingGivesBackWhatWasWritten) {
    const std::u16string text = labelCodeText(Meier);
    // Offset 13 skips "KAMPFRICHTER;", which is twelve letters and the separator, so the reader
    // starts at the version.
    const auto read = readLabelCodeFields(std::u16string_view(text).substr(13));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->version, labelcode::CurrentVersion);
    EXPECT_EQ(read->judge, Meier);
}

TEST(LabelCode, AVersionIsOneToFourDigitsAndOtherFieldsAreReadByPosition) {
    struct Case {
        std::u16string_view afterMarker;
        std::optional<int> version;
        std::u16string_view familyName;
        std::u16string_view mwd;
    };
    const Case cases[] = {
        {u"4;Meier;Anna;SV Nord;L-1;123;WKR;W;extra;#;", 4, u"Meier", u"W"},
        {u"2;Meier", 2, u"Meier", u""},
        {u"9999;X;;;;;;M", 9999, u"X", u"M"},
        {u"10000;X", std::nullopt, u"", u""},
        {u"0;X", std::nullopt, u"", u""},
        {u"3a;X", std::nullopt, u"", u""},
        {u";X", std::nullopt, u"", u""},
        {u"3", std::nullopt, u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.afterMarker.begin(), c.afterMarker.end()));
        const auto read = readLabelCodeFields(c.afterMarker);
        // A case expects failure when its version is empty; then only the outcome is compared, not
        // the fields.
        ASSERT_EQ(read.has_value(), c.version.has_value());
        if (read) {
            EXPECT_EQ(read->version, *c.version);
            EXPECT_EQ(read->judge.familienname, c.familyName);
            EXPECT_EQ(read->judge.mwd, c.mwd);
        }
    }
}

} // namespace
} // namespace jurix
