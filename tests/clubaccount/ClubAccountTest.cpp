/*
 * Tests the club account, which works out how many judges each club owes per session from a
 * stepped rule on its starts, then counts promised, present and missing judges. A meet built by
 * meet() and the Present check-ins go through clubAccount with AccountSettings and an optional
 * session number. The resulting ClubAccountLine values feed accountCsvTable with reportCsv,
 * accountReport and totalsOf. Other tests cover ruleText and ruleProblem for the rule, euroText
 * for money, and the settings and counted-entries files, written and read back through
 * LocalTextFiles in a TempFolder.
 */
#include "TempFolder.h"

#include "clubaccount/AccountSettingsFile.h"
#include "clubaccount/ClubAccount.h"
#include "platform/LocalTextFiles.h"
#include "shared/Utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

namespace jurix {
namespace {

// Turns UTF-16 text into UTF-8, so expectations can be plain string literals and failure messages
// print readably.
std::string text(std::u16string_view wide) {
    return toUtf8(wide);
}

TEST(ClubAccount, TheDefaultRuleOwesByTheStepsOfTheInvitations) {
    const OwedRule rule;
    // The default steps start at 1, 16, 61 and 91 starts. Each case sits on either side of a step:
    // 15 starts still owes 1, 16 owes 2. Below the first step, including the negative -1, nothing
    // is owed.
    const std::pair<int, int> cases[] = {{-1, 0}, {0, 0},  {1, 1},  {15, 1}, {16, 2},
                                         {60, 2}, {61, 3}, {90, 3}, {91, 4}, {5000, 4}};
    for (const auto& [starts, judges] : cases) {
        EXPECT_EQ(rule.owedFor(starts), judges) << starts;
    }
    EXPECT_EQ(text(ruleText(rule)),
              "1–15 Starts: 1, 16–60 Starts: 2, 61–90 Starts: 3, ab 91 Starts: 4 Kampfrichter");
}

TEST(ClubAccount, AChangedRuleTakesItsStepsInAnyOrder) {
    // The steps are given out of order, yet owedFor and ruleText behave as if they were sorted by
    // starts. With 39 starts the highest step at or below it is 6, so 2 judges. Below the lowest
    // step (5), 0 is owed, and ruleText shows that range as "bis 4".
    const OwedRule rule{{{40, 3}, {5, 1}, {6, 2}}};
    const std::pair<int, int> cases[] = {{0, 0}, {4, 0}, {5, 1}, {6, 2}, {39, 2}, {40, 3}};
    for (const auto& [starts, judges] : cases) {
        EXPECT_EQ(rule.owedFor(starts), judges) << starts;
    }
    EXPECT_EQ(text(ruleText(rule)),
              "bis 4 Starts: 0, 5 Starts: 1, 6–39 Starts: 2, ab 40 Starts: 3 Kampfrichter");
    // Equal counts on rising starts are a rule; fewer judges for more starts are not.
    EXPECT_EQ(ruleProblem(OwedRule{{{1, 1}, {16, 2}}}), std::nullopt);
    // A first step that owes 0 judges, and a repeated count (2 at 16 and at 30), are both
    // accepted.
    EXPECT_EQ(ruleProblem(OwedRule{{{1, 0}, {16, 2}, {30, 2}}}), std::nullopt);
    // Each of these is rejected: no step, a step at 0 starts, steps out of order, the same starts
    // twice, 100 judges, negative judges, starts above 100000, and judges falling from 3 to 2.
    for (const OwedRule& wrong :
         {OwedRule{{}}, OwedRule{{{0, 1}}}, OwedRule{{{16, 2}, {1, 1}}}, OwedRule{{{1, 1}, {1, 2}}},
          OwedRule{{{1, 100}}}, OwedRule{{{1, -1}}}, OwedRule{{{100001, 1}}},
          OwedRule{{{1, 1}, {5, 3}, {16, 2}, {91, 4}}}, OwedRule{{{1, 2}, {16, 1}}}}) {
        // ruleText is streamed so that a failure shows which rule slipped through.
        EXPECT_NE(ruleProblem(wrong), std::nullopt) << text(ruleText(wrong));
    }
    // The rows as the window shows them, counted from 1: the one that asks fewer, and the one
    // before it.
    EXPECT_EQ(text(*ruleProblem(OwedRule{{{1, 1}, {5, 3}, {16, 2}, {91, 4}}})),
              "Mit mehr Starts darf ein Verein nicht weniger Kampfrichter stellen müssen: Zeile 3 "
              "(ab 16 Starts 2 Kampfrichter) verlangt weniger als Zeile 2 (ab 5 Starts 3 "
              "Kampfrichter).");
}

TEST(ClubAccount, AClubIsForeignOnlyWhenBothNationsAreKnownAndDiffer) {
    // Per the third case, nations are compared after trimming and without letter case, so " ger"
    // matches "GER". An empty nation on either side never makes a club foreign.
    const std::tuple<std::u16string, std::u16string, bool> cases[] = {
        {u"NED", u"GER", true}, {u"GER", u"GER", false}, {u" ger", u"GER", false},
        {u"", u"GER", false},   {u"AUT", u"", false},
    };
    for (const auto& [club, meet, foreign] : cases) {
        // The MeetClub here holds the club name, an empty club ID and the nation under test.
        EXPECT_EQ(isForeignClub(MeetClub{u"Verein", {}, club}, meet), foreign) << text(club);
    }
}

// Only the club name and club ID vary between test judges; name, first name and the last two
// fields stay fixed.
JudgeFields judge(std::u16string verein, std::u16string vereinsId) {
    return JudgeFields{u"Name", u"Vorname", std::move(verein), {}, std::move(vereinsId),
                       u"WKR",  u"W"};
}

// Every check-in shares one time and the Scan way, so only the session number and the judge's club
// fields affect the account.
Presence presence(int session, JudgeFields fields) {
    return Presence{"2025-06-07T09:00:00+02:00", MeetSession{session, {}, {}, {}},
                    std::move(fields), CheckInWay::Scan};
}

// Four clubs over two sessions: one found by its ID under another name, one without ID found
// by its name, one foreign, one without nation.
MeetEntries meet() {
    MeetEntries entries;
    entries.meetName = u"Internationales Pfingstschwimmen";
    entries.meetNation = u"GER";
    entries.sessions = {{1, u"07.06.2025", u"09:00", u"Samstag Vormittag"},
                        {2, u"07.06.2025", u"15:00", u"Samstag Nachmittag"}};
    entries.clubs = {{u"SV Blautal 1921", u"4711", u"GER"},
                     {u"Zwemclub De Dolfijn", u"ZCD", u"NED"},
                     {u"SF Ostheim", {}, {}},
                     {u"SV Blautal", u"4712", u"GER"}};
    // Starts are keyed by club index into clubs and session number. For example, {2, 1} gives SF
    // Ostheim 91 starts in session 1, which the default rule turns into 4 owed.
    entries.starts = {{{0, 1}, 16}, {{0, 2}, 15}, {{1, 1}, 3}, {{2, 1}, 91}, {{3, 2}, 61}};
    // The promise {3, 1} is for SV Blautal in session 1, where it has no starts. The expected
    // lines show no session-1 line for it, so a promise alone does not create a line.
    entries.promisedJudges = {{{0, 1}, 2}, {{2, 1}, 1}, {{3, 1}, 1}};
    return entries;
}

// Session 1 credits one judge to SV Blautal 1921 (by ID 4711), two to SF Ostheim, and one to the
// Dolfijn club. The judge with ID 4799 counts toward no line. Session 2 credits all three ID-4711
// judges to SV Blautal 1921, even the one naming SV Blautal.
const std::vector<Presence> Present = {
    // By ID, whatever his club's name in the list.
    presence(1, judge(u"Blautal", u"4711")),
    // By name: trimmed, without letter case; an ID the club does not have is no hindrance.
    presence(1, judge(u" sf OSTHEIM ", {})),
    presence(1, judge(u"SF Ostheim", u"9999")),
    // Another ID under the same name is another club.
    presence(1, judge(u"SV Blautal 1921", u"4799")),
    // A foreign club's judge who came anyway.
    presence(1, judge(u"Zwemclub De Dolfijn", u"ZCD")),
    // More than the club owes.
    presence(2, judge(u"SV Blautal 1921", u"4711")),
    presence(2, judge(u"SV Blautal", u"4711")),
    presence(2, judge(u"x", u"4711")),
};

// Flattens each line to "session club | starts owed promised present missing", adding " foreign"
// when set, so whole accounts compare as short strings.
std::vector<std::string> linesOf(const std::vector<ClubAccountLine>& lines) {
    std::vector<std::string> out;
    for (const ClubAccountLine& line : lines) {
        out.push_back(std::to_string(line.session) + " " + text(line.clubName) + " | " +
                      std::to_string(line.starts) + " " + std::to_string(line.owed) + " " +
                      std::to_string(line.promised) + " " + std::to_string(line.present) + " " +
                      std::to_string(line.missing) + (line.foreign ? " foreign" : ""));
    }
    return out;
}

TEST(ClubAccount, CountsOwedPromisedPresentAndMissingPerClubAndSession) {
    const MeetEntries entries = meet();
    // Session, club | starts owed promised present missing.
    EXPECT_EQ(linesOf(clubAccount(entries, Present, AccountSettings{}, std::nullopt)),
              (std::vector<std::string>{
                  "1 SF Ostheim | 91 4 1 2 2",
                  "1 SV Blautal 1921 | 16 2 2 1 1",
                  "1 Zwemclub De Dolfijn | 3 0 0 1 0 foreign",
                  "2 SV Blautal | 61 3 0 0 3",
                  "2 SV Blautal 1921 | 15 1 0 3 0",
              }));
    AccountSettings foreignOwe;
    foreignOwe.foreignClubsOwe = true;
    // With foreign clubs owing, the Dolfijn club's 3 starts now owe 1. Passing session 1 keeps
    // only that session's lines.
    EXPECT_EQ(linesOf(clubAccount(entries, Present, foreignOwe, 1)),
              (std::vector<std::string>{
                  "1 SF Ostheim | 91 4 1 2 2",
                  "1 SV Blautal 1921 | 16 2 2 1 1",
                  "1 Zwemclub De Dolfijn | 3 1 0 1 0 foreign",
              }));
    // Without any check-ins, every owed judge is missing, as in SV Blautal 1921's 1 in session 2.
    EXPECT_EQ(
        linesOf(clubAccount(entries, {}, AccountSettings{}, 2)),
        (std::vector<std::string>{"2 SV Blautal | 61 3 0 0 3", "2 SV Blautal 1921 | 15 1 0 0 1"}));
}

// German order, as the check-in window counts them: "Ölbach" with "Olbach", before "Post".
TEST(ClubAccount, ClubsStandInGermanOrder) {
    MeetEntries entries;
    entries.sessions = {{1, u"07.06.2025", u"09:00", u"Samstag Vormittag"}};
    // "Ölbacher SV" must sort as if it began with O, landing before "Post SV". Ordering by raw
    // code units would put it after "SV Zwickau".
    entries.clubs = {{u"SV Zwickau", u"1", {}}, {u"Ölbacher SV", u"2", {}}, {u"Post SV", u"3", {}}};
    // Five starts each falls in the first default step, so every club owes 1.
    entries.starts = {{{0, 1}, 5}, {{1, 1}, 5}, {{2, 1}, 5}};
    EXPECT_EQ(linesOf(clubAccount(entries, {}, AccountSettings{}, 1)),
              (std::vector<std::string>{"1 Ölbacher SV | 5 1 0 0 1", "1 Post SV | 5 1 0 0 1",
                                        "1 SV Zwickau | 5 1 0 0 1"}));
}

TEST(ClubAccount, TheCsvTableHasOneRowPerClubAndSession) {
    const MeetEntries entries = meet();
    const std::vector<ClubAccountLine> lines =
        clubAccount(entries, Present, AccountSettings{}, std::nullopt);
    // The table has a header row, semicolon separators and CRLF line ends. A club without an ID
    // gets an empty field. Foreignness does not appear in the CSV.
    EXPECT_EQ(reportCsv(accountCsvTable(lines)),
              "Abschnitt;Verein;Vereins-ID;Starts;Soll;Zugesagt;Anwesend;Fehlend\r\n"
              "1;SF Ostheim;;91;4;1;2;2\r\n"
              "1;SV Blautal 1921;4711;16;2;2;1;1\r\n"
              "1;Zwemclub De Dolfijn;ZCD;3;0;0;1;0\r\n"
              "2;SV Blautal;4712;61;3;0;0;3\r\n"
              "2;SV Blautal 1921;4711;15;1;0;3;0\r\n");
}

TEST(ClubAccount, TheReportOfASessionSumsUpAndNamesItsRuleAndFine) {
    const MeetEntries entries = meet();
    AccountSettings settings;
    // A fine of 2550 cents per missing judge. SF Ostheim's 2 missing become 5100 cents, shown as
    // "51,00 €". The 3 missing in total give "76,50 €".
    settings.fineCentsPerMissing = 2550;
    const std::vector<ClubAccountLine> lines = clubAccount(entries, Present, settings, 1);
    const Report account = accountReport(entries, lines, settings, 1);
    const ReportTable& report = account.tables.at(0);
    // For one session, the title carries the meet name and that session's date, time and name.
    EXPECT_EQ(text(account.title), "Kampfrichtergestellung – Internationales Pfingstschwimmen, "
                                   "Abschnitt 1 (07.06.2025, 09:00, Samstag Vormittag)");
    EXPECT_EQ(report.columns,
              (std::vector<std::u16string>{u"Verein", u"Vereins-ID", u"Starts", u"Soll",
                                           u"Zugesagt", u"Anwesend", u"Fehlend", u"Strafe"}));
    using Row = std::vector<std::u16string>;
    // In the report, a foreign club's name carries its nation in brackets. The Summe row adds up
    // each column: starts 91+16+3 = 110, owed 4+2+0 = 6.
    EXPECT_EQ(report.rows,
              (std::vector<Row>{
                  {u"SF Ostheim", u"", u"91", u"4", u"1", u"2", u"2", u"51,00 €"},
                  {u"SV Blautal 1921", u"4711", u"16", u"2", u"2", u"1", u"1", u"25,50 €"},
                  {u"Zwemclub De Dolfijn (NED)", u"ZCD", u"3", u"0", u"0", u"1", u"0", u"0,00 €"},
                  {u"Summe", u"", u"110", u"6", u"3", u"4", u"3", u"76,50 €"},
              }));
    // The notes state the rule's text, whether foreign clubs owe, and the fine per missing judge.
    EXPECT_EQ(account.notes,
              (std::vector<std::u16string>{
                  u"Kampfrichter je Verein und Abschnitt (Soll) nach der Zahl der Starts: 1–15 "
                  u"Starts: 1, 16–60 Starts: 2, 61–90 Starts: 3, ab 91 Starts: 4 Kampfrichter.",
                  u"Gastvereine aus dem Ausland stellen keine Kampfrichter.",
                  u"Strafe je fehlendem Kampfrichter: 25,50 €."}));
}

TEST(ClubAccount, TheReportOfTheMeetSumsUpEachSessionAndAll) {
    MeetEntries entries = meet();
    // With the meet name cleared, the title falls back to the bare heading.
    entries.meetName.clear();
    AccountSettings settings;
    settings.foreignClubsOwe = true;
    const std::vector<ClubAccountLine> lines =
        clubAccount(entries, Present, settings, std::nullopt);
    const Report account = accountReport(entries, lines, settings, std::nullopt);
    EXPECT_EQ(text(account.title), "Kampfrichtergestellung");
    // Each session under its own heading and with its sum, then the meet's sum.
    using Row = std::vector<std::u16string>;
    // The expected tables are one per session, each ending in its own sum, then an untitled table
    // with the meet total. That total is 110+76 = 186 starts, 7+4 = 11 owed and 3+3 = 6 missing.
    // These settings give no fine, so no Strafe column appears.
    const struct {
        const char16_t* title;
        std::vector<Row> rows;
    } tables[] = {
        {u"Abschnitt 1 (07.06.2025, 09:00, Samstag Vormittag)",
         {{u"SF Ostheim", u"", u"91", u"4", u"1", u"2", u"2"},
          {u"SV Blautal 1921", u"4711", u"16", u"2", u"2", u"1", u"1"},
          {u"Zwemclub De Dolfijn", u"ZCD", u"3", u"1", u"0", u"1", u"0"},
          {u"Summe", u"", u"110", u"7", u"3", u"4", u"3"}}},
        {u"Abschnitt 2 (07.06.2025, 15:00, Samstag Nachmittag)",
         {{u"SV Blautal", u"4712", u"61", u"3", u"0", u"0", u"3"},
          {u"SV Blautal 1921", u"4711", u"15", u"1", u"0", u"3", u"0"},
          {u"Summe", u"", u"76", u"4", u"0", u"3", u"3"}}},
        {u"", {{u"Summe aller Abschnitte", u"", u"186", u"11", u"3", u"7", u"6"}}},
    };
    ASSERT_EQ(account.tables.size(), std::size(tables));
    for (std::size_t i = 0; i < std::size(tables); ++i) {
        const ReportTable& table = account.tables[i];
        EXPECT_EQ(table.title, tables[i].title);
        EXPECT_EQ(table.columns.front(), u"Verein");
        EXPECT_EQ(table.rows, tables[i].rows);
        // The last row sums up; the counts stand right-aligned.
        EXPECT_EQ(table.sumRows, std::vector<std::size_t>{table.rows.size() - 1});
        // Indices 2 to 6 are the Starts through Fehlend columns, counted from 0.
        EXPECT_EQ(table.numberColumns, (std::vector<std::size_t>{2, 3, 4, 5, 6}));
    }
    // The foreign note changes wording when foreign clubs owe. With no fine set, only two notes
    // remain.
    EXPECT_EQ(account.notes.at(1),
              u"Gastvereine aus dem Ausland stellen Kampfrichter wie die anderen Vereine.");
    EXPECT_EQ(account.notes.size(), 2u);
}

TEST(ClubAccount, EuroTextWritesCentsTheGermanWay) {
    // Amounts are in cents, with a comma before the two cent digits, a dot between groups of
    // three, and a leading minus sign. For example, 237500 cents is 2375 euros, written "2.375,00
    // €".
    EXPECT_EQ(text(euroText(0)), "0,00 €");
    EXPECT_EQ(text(euroText(5)), "0,05 €");
    EXPECT_EQ(text(euroText(99999)), "999,99 €");
    EXPECT_EQ(text(euroText(237500)), "2.375,00 €");
    EXPECT_EQ(text(euroText(10000000)), "100.000,00 €");
    EXPECT_EQ(text(euroText(-123456789)), "-1.234.567,89 €");
}

TEST(AccountSettingsFile, SettingsComeBackAsTheyWereWritten) {
    test::TempFolder folder;
    LocalTextFiles files;
    // The settings file sits next to the list, named after it with ".gestellung.csv" appended.
    const std::string path = accountSettingsPathFor(folder.file("liste.csv"));
    EXPECT_EQ(path, folder.file("liste.csv.gestellung.csv"));
    // No file yet: the defaults, without a word.
    const LoadedAccountSettings none = readAccountSettings(files, path);
    EXPECT_EQ(none.settings, AccountSettings{});
    EXPECT_EQ(none.warning, u"");

    AccountSettings settings;
    settings.rule = OwedRule{{{1, 0}, {10, 1}, {50, 2}}};
    settings.foreignClubsOwe = true;
    settings.fineCentsPerMissing = 5000;
    writeAccountSettings(files, path, settings);
    // The format is a header row, one row per step (from starts, judges), "ja" for foreign clubs
    // owing, and the fine in cents, each line ending in CRLF.
    EXPECT_EQ(test::readBytes(path), "Gestellung;Wert;Wert\r\n"
                                     "Kampfrichter ab Starts;1;0\r\n"
                                     "Kampfrichter ab Starts;10;1\r\n"
                                     "Kampfrichter ab Starts;50;2\r\n"
                                     "Gastvereine aus dem Ausland stellen Kampfrichter;ja\r\n"
                                     "Strafe je fehlendem Kampfrichter in Cent;5000\r\n");
    const LoadedAccountSettings read = readAccountSettings(files, path);
    EXPECT_EQ(read.settings, settings);
    EXPECT_EQ(read.warning, u"");

    // Writing the defaults also reads back as the defaults.
    writeAccountSettings(files, path, AccountSettings{});
    EXPECT_EQ(readAccountSettings(files, path).settings, AccountSettings{});
}

TEST(AccountSettingsFile, ABrokenFileGivesTheDefaultsAndSaysSo) {
    test::TempFolder folder;
    LocalTextFiles files;
    const std::string path = folder.file("liste.csv.gestellung.csv");
    const std::string header = "Gestellung;Wert;Wert\n";
    const std::string rest = "Gastvereine aus dem Ausland stellen Kampfrichter;ja\n"
                             "Strafe je fehlendem Kampfrichter in Cent;\n";
    const std::string step = "Kampfrichter ab Starts;1;1\n";
    // A wrong rule adds the rule's own sentence, which names what to set again.
    const std::string noStep = " Die Tabelle der Kampfrichter nennt keine Zeile.";
    const std::string notRising = " Die Zahl der Starts muss in jeder Zeile zwischen 1 und 100000 "
                                  "liegen und von Zeile zu Zeile steigen.";
    const std::string falling = " Mit mehr Starts darf ein Verein nicht weniger Kampfrichter "
                                "stellen müssen: Zeile 2 (ab 5 Starts 3 Kampfrichter) verlangt "
                                "weniger als Zeile 1 (ab 1 Starts 4 Kampfrichter).";
    // Every case falls back to the defaults with the same warning. Only rule problems append
    // ruleProblem's sentence. An empty existing file is broken, unlike a missing one. So are a
    // repeated setting, an unknown one, a torn quote and a left-out foreign-clubs row.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"empty", "", ""},
        {"another file", "Zeit;Abschnitt\n" + step + rest, ""},
        {"no step", header + rest, noStep},
        {"steps not rising", header + "Kampfrichter ab Starts;16;2\n" + step + rest, notRising},
        {"judges falling",
         header + "Kampfrichter ab Starts;1;4\nKampfrichter ab Starts;5;3\n" + rest, falling},
        {"a word for a number", header + "Kampfrichter ab Starts;eins;1\n" + rest, ""},
        {"a fine below zero",
         header + step +
             "Gastvereine aus dem Ausland stellen Kampfrichter;ja\n"
             "Strafe je fehlendem Kampfrichter in Cent;-5\n",
         ""},
        {"a setting twice", header + step + rest + rest, ""},
        {"an unknown setting", header + step + rest + "Farbe;blau\n", ""},
        {"a torn quote", header + step + rest + "\"Kampfrichter ab Starts;90;3\n", ""},
        {"a setting left out", header + step + "Strafe je fehlendem Kampfrichter in Cent;\n", ""},
    };
    for (const auto& [name, bytes, reason] : cases) {
        test::writeBytes(path, bytes);
        const LoadedAccountSettings read = readAccountSettings(files, path);
        EXPECT_EQ(read.settings, AccountSettings{}) << name;
        EXPECT_EQ(text(read.warning),
                  "Die Einstellungen der Kampfrichtergestellung in \"" + path +
                      "\" konnten nicht gelesen werden; es gelten die Vorgaben." + reason)
            << name;
    }
    // The shared rest leaves the fine value empty, and this file reads without a warning, so an
    // empty fine is accepted.
    test::writeBytes(path, header + step + rest);
    EXPECT_EQ(readAccountSettings(files, path).warning, u"");
    EXPECT_EQ(readAccountSettings(files, path).settings.rule, (OwedRule{{{1, 1}}}));
}

TEST(AccountSettingsFile, CountedEntriesComeBackAsTheyWereSaved) {
    test::TempFolder folder;
    LocalTextFiles files;
    // Counted entries are stored next to the list with ".meldungen.csv" appended. Before any save
    // there are none to load.
    const std::string path = meetEntriesPathFor(folder.file("liste.csv"));
    EXPECT_EQ(path, folder.file("liste.csv.meldungen.csv"));
    EXPECT_FALSE(loadMeetEntries(files, path).entries.has_value());

    MeetEntries entries = meet();
    // Texts a spreadsheet would run or split, and a line break.
    entries.clubs.push_back({u"=Verein; \"Süd\"", u"-1", u"Ö\nX"});
    // Adds starts for the club just appended (index 4) under a session number that no session
    // lists.
    entries.starts[{4, 999999999}] = 7;
    entries.warnings = {u"Die Datei \"a.dsv7\" nennt keine Abschnitte."};
    saveMeetEntries(files, path, entries);
    const LoadedMeetEntries loaded = loadMeetEntries(files, path);
    EXPECT_EQ(loaded.warning, u"");
    ASSERT_TRUE(loaded.entries.has_value());
    EXPECT_EQ(loaded.entries->meetName, entries.meetName);
    EXPECT_EQ(loaded.entries->meetNation, entries.meetNation);
    EXPECT_EQ(loaded.entries->sessions, entries.sessions);
    EXPECT_EQ(loaded.entries->clubs, entries.clubs);
    EXPECT_EQ(loaded.entries->starts, entries.starts);
    EXPECT_EQ(loaded.entries->promisedJudges, entries.promisedJudges);
    EXPECT_EQ(loaded.entries->warnings, entries.warnings);

    // A count of a club the file does not name.
    std::string bytes = test::readBytes(path);
    // Appending a count for a club the saved file does not list makes the whole file unreadable.
    // No entries come back, and the warning asks for the entry files to be opened again.
    bytes += "Starts;6;1;3\r\n";
    test::writeBytes(path, bytes);
    const LoadedMeetEntries broken = loadMeetEntries(files, path);
    EXPECT_FALSE(broken.entries.has_value());
    EXPECT_EQ(text(broken.warning), "Die gezählten Meldungen in \"" + path +
                                        "\" konnten nicht gelesen werden; bitte die "
                                        "Meldedateien neu öffnen.");
}

// A file edited by hand may count more starts or judges than the account's sums can hold: it is
// not read, rather than showing totals gone negative. Counts up to that sum are read.
TEST(AccountSettingsFile, CountsBeyondTheTotalsAreNotRead) {
    test::TempFolder folder;
    LocalTextFiles files;
    const std::string path = meetEntriesPathFor(folder.file("liste.csv"));
    const std::string head = "Meldungen;Wert;Wert;Wert;Wert\r\nVerein;SV Blautal;4711;GER\r\n";
    const std::string nine = "999999999\r\n";
    struct Case {
        const char* name;
        std::string rows;
        std::optional<int> starts;
    };
    // 999999999 twice is 1999999998, which still fits an int. Three times, as 2999999997, would
    // not, so those files are refused. The same limit holds for promised judges.
    const Case cases[] = {
        {"within", "Starts;1;1;" + nine + "Starts;1;2;" + nine + "Zugesagt;1;3;" + nine,
         1999999998},
        {"starts beyond", "Starts;1;1;" + nine + "Starts;1;2;" + nine + "Starts;1;3;" + nine,
         std::nullopt},
        {"judges beyond", "Zugesagt;1;1;" + nine + "Zugesagt;1;2;" + nine + "Zugesagt;1;3;" + nine,
         std::nullopt},
    };
    for (const Case& c : cases) {
        test::writeBytes(path, head + c.rows);
        const LoadedMeetEntries loaded = loadMeetEntries(files, path);
        EXPECT_EQ(loaded.entries.has_value(), c.starts.has_value()) << c.name;
        EXPECT_EQ(loaded.warning.empty(), c.starts.has_value()) << c.name;
        if (loaded.entries && c.starts) {
            const std::vector<ClubAccountLine> lines =
                clubAccount(*loaded.entries, {}, AccountSettings{}, std::nullopt);
            // totalsOf adds up the lines' starts, matching the two counted rows of the "within"
            // case.
            EXPECT_EQ(totalsOf(lines).starts, *c.starts) << c.name;
        }
    }
}

} // namespace
} // namespace jurix
