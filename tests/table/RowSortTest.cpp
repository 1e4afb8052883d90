#include "TableTestSupport.h"

#include "shared/Characters.h"
#include "table/RowSort.h"

#include <random>

#include <gtest/gtest.h>

namespace jurix {
namespace {

using Cells = std::vector<std::u16string>;

// The exchange sort exactly as the program's list has always been sorted: neighbouring rows,
// one exchange at a time, every key built afresh, the upper row's cells through a
// 255-character buffer. Quadratic, and the measure for sortRows.
std::u16string first255(const std::u16string& text) {
    return std::u16string(firstCharacters(text, CellCharacters));
}

std::u16string literalKey(const JudgeTable& table, int r) {
    std::u16string club = first255(table.cell(col::Verein, r));
    if (club < u" ") {
        club = u" ";
    }
    return club + table.cell(col::Familienname, r) + table.cell(col::Vorname, r);
}

void literalSort(JudgeTable& table) {
    const int last = table.lastRow();
    int p = 1;
    int h = 1;
    bool exchanged = false;
    do {
        exchanged = false;
        for (int r = p; r <= last - 1; ++r) {
            if (literalKey(table, r) > literalKey(table, r + 1)) {
                for (int c = 1; c <= 11; ++c) {
                    const std::u16string buffer = first255(table.cell(c, r));
                    table.setCell(c, r, table.cell(c, r + 1));
                    table.setCell(c, r + 1, buffer);
                }
                exchanged = true;
                p = r - 1 >= 1 ? r - 1 : h;
                break;
            }
            if (r > h) {
                h = r;
            }
        }
    } while (exchanged);
}

std::vector<Cells> rowsOf(const JudgeTable& table) {
    std::vector<Cells> rows;
    for (int r = 1; r <= table.lastRow(); ++r) {
        rows.push_back(test::cellsOf(table, r));
    }
    return rows;
}

std::vector<Cells> sortedNames(std::initializer_list<std::vector<std::u16string>> rows) {
    JudgeTable table = test::tableOf(rows);
    sortRows(table);
    std::vector<Cells> names;
    for (int r = 1; r <= table.lastRow(); ++r) {
        names.push_back({table.cell(col::Verein, r), table.cell(col::Familienname, r),
                         table.cell(col::Vorname, r)});
    }
    return names;
}

TEST(RowSort, ClubThenFamilyNameThenGivenName) {
    // Rows as (family name, given name, club); the result as (club, family name, given name).
    EXPECT_EQ(sortedNames({{u"Meier", u"Anna", u"SV B"},
                           {u"Zander", u"Paul", u""},
                           {u"Schulz", u"Eva", u"SV A"},
                           {u"Adam", u"Ida", u"SV B"}}),
              (std::vector<Cells>{{u"", u"Zander", u"Paul"},
                                  {u"SV A", u"Schulz", u"Eva"},
                                  {u"SV B", u"Adam", u"Ida"},
                                  {u"SV B", u"Meier", u"Anna"}}));
    // No separator in the key: "SV AB" + "Aal" comes before "SV A" + "Bauer".
    EXPECT_EQ(sortedNames({{u"Bauer", u"X", u"SV A"}, {u"Aal", u"Y", u"SV AB"}}),
              (std::vector<Cells>{{u"SV AB", u"Aal", u"Y"}, {u"SV A", u"Bauer", u"X"}}));
    // Capitals first, then small letters, then umlauts.
    EXPECT_EQ(sortedNames({{u"Özdemir", u"A", u"SV"},
                           {u"von Berg", u"A", u"SV"},
                           {u"Zorn", u"A", u"SV"},
                           {u"Abel", u"A", u"SV"}}),
              (std::vector<Cells>{{u"SV", u"Abel", u"A"},
                                  {u"SV", u"Zorn", u"A"},
                                  {u"SV", u"von Berg", u"A"},
                                  {u"SV", u"Özdemir", u"A"}}));
    // A blank row goes to the top; a club beginning with a control character counts as blank.
    EXPECT_EQ(sortedNames({{u"B", u"", u"SV"}, {u"", u"", u""}, {u"A", u"", u"\tX"}}),
              (std::vector<Cells>{{u"", u"", u""}, {u"\tX", u"A", u""}, {u"SV", u"B", u""}}));
}

TEST(RowSort, EqualKeysKeepTheirOrderAndNumbersStay) {
    JudgeTable table = test::tableOf({{u"Meier", u"Anna", u"SV", u"2"},
                                      {u"Meier", u"Anna", u"SV", u"1"},
                                      {u"Adam", u"Ida", u"SV", u"3"}});
    sortRows(table);
    EXPECT_EQ(table.cell(col::VereinsId, 1), u"3");
    EXPECT_EQ(table.cell(col::VereinsId, 2), u"2");
    EXPECT_EQ(table.cell(col::VereinsId, 3), u"1");
    EXPECT_EQ(table.cell(col::Nummer, 1), u"    1");
    EXPECT_EQ(table.cell(col::Nummer, 3), u"    3");
}

TEST(RowSort, RowsThatMoveDownGoThroughTheBuffer) {
    // The row "Zorn" moves down past "Baumann" through the buffer: its letters stay, and only a
    // cell beyond 255 characters comes out cut, a pair of surrogates at the cut kept whole.
    const std::u16string longLicence = std::u16string(254, u'L') + u"\U0001F600" + u"ő";
    JudgeTable table = test::tableOf({{u"Zorn", u"Łukasz", u"SV", u"", longLicence},
                                      {u"Baumann", u"Jiří", u"SV", u"", u"Nr č"}});
    sortRows(table);
    EXPECT_EQ(test::cellsOf(table, 1)[1], u"Jiří");
    EXPECT_EQ(test::cellsOf(table, 1)[4], u"Nr č");
    EXPECT_EQ(test::cellsOf(table, 2)[0], u"Zorn");
    EXPECT_EQ(test::cellsOf(table, 2)[1], u"Łukasz");
    EXPECT_EQ(test::cellsOf(table, 2)[4], std::u16string(254, u'L') + u"\U0001F600");

    // A family name of 256 characters sorts after "B...M" until it moves down once and loses
    // its last letter: then it sorts before it.
    const std::u16string bs(255, u'B');
    EXPECT_EQ(sortedNames({{bs, u"M", u"SV"}, {bs + u"Z", u"", u"SV"}, {u"Adam", u"", u"SV"}}),
              (std::vector<Cells>{{u"SV", u"Adam", u""}, {u"SV", bs, u""}, {u"SV", bs, u"M"}}));
}

TEST(RowSort, AFewRowsAreLeftAlone) {
    JudgeTable empty = test::tableOf({});
    sortRows(empty);
    EXPECT_EQ(empty.rowCount(), 1);
    JudgeTable one = test::tableOf({{std::u16string(300, u'Ž'), u"ő"}});
    sortRows(one);
    EXPECT_EQ(test::cellsOf(one, 1)[0], std::u16string(300, u'Ž'));
}

// Random tables with what makes the sort hard: equal keys, blank and control-character clubs,
// clubs that begin with other clubs, small letters, umlauts and letters beyond Windows-1252,
// names beyond 255 characters (whose key changes mid-sort when the buffer cuts them), a pair of
// surrogates at the cut.
JudgeTable randomTable(std::mt19937& random, int rows) {
    static const std::vector<std::u16string> clubs = {
        u"", u" ", u"SV A", u"SV AB", u"sv a", u"SC Öhringen", u"\tTab", u"Brno č", u"SV A"};
    static const std::vector<std::u16string> names = {
        u"Meier", u"meier", u"Müller", u"Mueller", u"Öz",     u"Zorn",    u"Čapek",
        u"Capek", u"Cz",    u"Dvořák", u"Dvorak",  u"Łukasz", u"Lukasz",  u"Szőke",
        u"Szoke", u"",      u"A",      u"Ab",      u"Ğ",      u"G",       u"Ő\U0001F600",
        u"O?",    u"O",     u"Ž",      u"Zz",      u"ő",      u"\u0080x", u"?x"};
    const std::u16string longName =
        std::u16string(254, u'L') + (random() % 2 == 0 ? u"č" : u"\U0001F600");
    JudgeTable table = test::tableOf({});
    for (int r = 0; r < rows; ++r) {
        table.appendNewRow();
        const auto pick = [&](const std::vector<std::u16string>& from) {
            return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
        };
        table.setCell(col::Verein, table.lastRow(), pick(clubs));
        table.setCell(col::Familienname, table.lastRow(),
                      random() % 25 == 0 ? longName + pick(names) : pick(names));
        table.setCell(col::Vorname, table.lastRow(), pick(names));
        table.setCell(col::LizenzNr, table.lastRow(), u"L" + pick(names));
        table.setCell(col::VereinsId, table.lastRow(),
                      std::u16string(1, static_cast<char16_t>(u'0' + r % 10)));
    }
    return table;
}

TEST(RowSort, GivesWhatTheExchangesGive) {
    std::mt19937 random(20240613);
    for (int round = 0; round < 3000; ++round) {
        const int rows = static_cast<int>(random() % 40);
        JudgeTable expected = randomTable(random, rows);
        JudgeTable actual = expected;
        literalSort(expected);
        sortRows(actual);
        ASSERT_EQ(rowsOf(actual), rowsOf(expected)) << "round " << round;
        ASSERT_EQ(test::cellsOf(actual, 0), test::cellsOf(expected, 0));
    }
}

TEST(RowSort, GivesWhatTheExchangesGiveOnLargerTables) {
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        JudgeTable expected = randomTable(random, 150 + static_cast<int>(random() % 150));
        JudgeTable actual = expected;
        literalSort(expected);
        sortRows(actual);
        ASSERT_EQ(rowsOf(actual), rowsOf(expected)) << "round " << round;
    }
}

TEST(RowSort, KeyOfARow) {
    JudgeTable table = test::tableOf({{u"Müller", u"Eva", u"SV Časlav"}, {u"A", u"B", u""}});
    EXPECT_EQ(sortKey(table.row(1)), u"SV ČaslavMüllerEva");
    EXPECT_EQ(sortKey(table.row(2)), u" AB");
}

} // namespace
} // namespace jurix
