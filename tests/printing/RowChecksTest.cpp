/*
 * Checks that checkRows gives no message for a table it accepts and otherwise the message for the
 * first faulty row in table order. The faults tested are an empty required cell, no qualification
 * marked "ja", and data too long for a QR code.
 */
#include "printing/RowChecks.h"

#include "TableTestSupport.h"

#include <gtest/gtest.h>

namespace jurix {
namespace {

using test::tableOf;

// A row that passes: eleven cells, with WKR "ja" and "M" in the last cell.
const std::vector<std::u16string> Complete = {u"A",    u"B",    u"C",    u"1",    u"2", u"ja",
                                              u"nein", u"nein", u"nein", u"nein", u"M"};

// Replaces one cell, counting columns from 1 like the col constants.
std::vector<std::u16string> with(int column, std::u16string text) {
    std::vector<std::u16string> cells = Complete;
    cells[static_cast<std::size_t>(column - 1)] = std::move(text);
    return cells;
}

// Overwrites cells 6 to 10, the five qualifications.
std::vector<std::u16string> qualifications(std::vector<std::u16string> five) {
    std::vector<std::u16string> cells = Complete;
    std::copy(five.begin(), five.end(), cells.begin() + 5);
    return cells;
}

TEST(RowChecks, MessagesOfTheFirstFault) {
    struct Case {
        JudgeTable table;
        std::optional<std::string> message;
    };
    // A row without any "ja" gets its own message, and "Ja" or "JA" do not count. 2000 "ü" in a
    // family name are too long for a code.
    const Case cases[] = {
        {tableOf({Complete, Complete}), std::nullopt},
        {tableOf({Complete, with(col::LizenzNr, u"")}), "Unvollständige Daten\n\nin Zeile 2"},
        {tableOf({Complete, with(col::MWD, u"")}), "Unvollständige Daten\n\nin Zeile 2"},
        // The first fault in table order, not the first kind of fault.
        {tableOf({Complete, with(col::Vorname, u""),
                  qualifications({u"nein", u"nein", u"nein", u"nein", u"nein"})}),
         "Unvollständige Daten\n\nin Zeile 2"},
        {tableOf({qualifications({u"nein", u"nein", u"nein", u"nein", u"nein"})}),
         "In Zeile 1\n\nmuss mind. 1. Qualifikation\nmit \"ja\" angegeben werden."},
        {tableOf({qualifications({u"nein", u"Ja", u"JA", u"nein", u"nein"})}),
         "In Zeile 1\n\nmuss mind. 1. Qualifikation\nmit \"ja\" angegeben werden."},
        // The five cells joined: a "j" at the end of one and an "a" at the start of the next.
        {tableOf({qualifications({u"nein", u"xj", u"ab", u"nein", u"nein"})}), std::nullopt},
        {tableOf({Complete, with(col::Familienname, std::u16string(2000, u'ü'))}),
         "Die Daten in Zeile 2 sind zu lang für einen QR-Code.\n\n"
         "Bitte kürzen Sie die Einträge dieser Zeile."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkRows(c.table), c.message);
    }
}

} // namespace
} // namespace jurix
