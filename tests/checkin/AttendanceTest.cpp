#include "checkin/Attendance.h"

#include <gtest/gtest.h>

namespace jurix {
namespace {

JudgeFields judge(std::u16string familienname, std::u16string vorname, std::u16string verein,
                  std::u16string vereinsId, std::u16string lizenzNr = {}) {
    return JudgeFields{std::move(familienname),
                       std::move(vorname),
                       std::move(verein),
                       std::move(lizenzNr),
                       std::move(vereinsId),
                       u"WKR",
                       u"W"};
}

const JudgeFields Acar = judge(u"Acar", u"Deniz", u"1. SC Lindenau", u"6031", u"KR-2022-1104");
const JudgeFields Brandt = judge(u"Brandt", u"Jana", u"SV Blautal 1921", u"4711");
const JudgeFields Cremer = judge(u"Cremer", u"Ole", u"SV Blautal", u"4711");
const JudgeFields Dietz = judge(u"Dietz", u"Ute", u"TSV Grünwiesen", {});

MeetSession session(int number) {
    return MeetSession{number, number < 3 ? u"17.12.2026" : u"18.12.2026", {}, u"Abschnitt"};
}

JournalEntry line(std::string time, int number, const JudgeFields& fields,
                  CheckInWay way = CheckInWay::Scan) {
    return JournalEntry{std::move(time), session(number), fields, way, {}};
}

std::vector<std::u16string> names(const std::vector<Presence>& present) {
    std::vector<std::u16string> out;
    for (const Presence& presence : present) {
        const std::string number = std::to_string(presence.session.number);
        out.push_back(std::u16string(number.begin(), number.end()) + u" " +
                      presence.judge.familienname + u" " +
                      std::u16string(presence.time.begin(), presence.time.end()));
    }
    return out;
}

TEST(AttendanceTest, JudgeKeyIgnoresLetterCaseAndPrefersTheLicence) {
    EXPECT_EQ(judgeKey(Acar),
              judgeKey(judge(u"ACAR-Yilmaz", u"D.", u"SC Lindenau", u"6031", u"kr-2022-1104")));
    EXPECT_NE(judgeKey(Acar),
              judgeKey(judge(u"Acar", u"Deniz", u"1. SC Lindenau", u"6032", u"KR-2022-1104")));
    EXPECT_EQ(judgeKey(Dietz), judgeKey(judge(u"DIETZ", u"ute", u"TSV GRÜNWIESEN", u"9999")));
    EXPECT_NE(judgeKey(Dietz), judgeKey(judge(u"Dietz", u"Uwe", u"TSV Grünwiesen", {})));
}

// Two entrances, one station's clock an hour off in its offset only: the order is that of the
// instants, and what happened in the same second keeps the journals' order.
TEST(AttendanceTest, JournalsOfTwoStationsMergeByInstant) {
    JournalContents north;
    north.entries = {line("2026-12-17T09:00:00+01:00", 1, Acar),
                     line("2026-12-17T09:10:00+01:00", 1, Brandt)};
    JournalContents south;
    south.entries = {line("2026-12-17T08:05:00Z", 1, Cremer),
                     line("2026-12-17T08:10:00Z", 1, Dietz)};
    const std::vector<JournalEntry> merged = mergeJournals({north, south});
    ASSERT_EQ(merged.size(), 4u);
    EXPECT_EQ(merged[0].judge, Acar);
    EXPECT_EQ(merged[1].judge, Cremer);
    EXPECT_EQ(merged[2].judge, Brandt);
    EXPECT_EQ(merged[3].judge, Dietz);
}

TEST(AttendanceTest, EachJudgeCountsOncePerSessionUntilTakenBack) {
    const std::vector<JournalEntry> entries = {
        line("2026-12-17T09:00:00+01:00", 1, Acar),
        // Checked in again at the other entrance: still the first time counts.
        line("2026-12-17T09:02:00+01:00", 1, Acar, CheckInWay::Hand),
        line("2026-12-17T09:03:00+01:00", 1, Brandt),
        line("2026-12-17T09:04:00+01:00", 1, Brandt, CheckInWay::TakenBack),
        line("2026-12-17T09:05:00+01:00", 1, Dietz),
        line("2026-12-17T09:06:00+01:00", 1, Dietz, CheckInWay::TakenBack),
        line("2026-12-17T09:30:00+01:00", 1, Dietz, CheckInWay::Admitted),
        // One of the two check-ins taken back: the other stands.
        line("2026-12-17T09:40:00+01:00", 1, Acar, CheckInWay::TakenBack),
        // A taking back without a check-in changes nothing.
        line("2026-12-17T09:41:00+01:00", 1, Cremer, CheckInWay::TakenBack),
        line("2026-12-17T14:00:00+01:00", 2, Brandt),
    };
    EXPECT_EQ(names(presentJudges(entries)),
              (std::vector<std::u16string>{u"1 Acar 2026-12-17T09:00:00+01:00",
                                           u"1 Dietz 2026-12-17T09:30:00+01:00",
                                           u"2 Brandt 2026-12-17T14:00:00+01:00"}));
    EXPECT_EQ(presentJudges(entries)[1].way, CheckInWay::Admitted);
}

// Clubs by their ID, whatever name each code gives them, in the order of their names; a club
// without an ID by its name.
TEST(AttendanceTest, AttendanceIsListedByClubWithItsCount) {
    const std::vector<Presence> present = presentJudges(std::vector<JournalEntry>{
        line("2026-12-17T09:00:00+01:00", 1, Cremer),
        line("2026-12-17T09:01:00+01:00", 1, Dietz),
        line("2026-12-17T09:02:00+01:00", 1, Brandt),
        line("2026-12-17T09:03:00+01:00", 1, Acar),
        line("2026-12-18T09:00:00+01:00", 3, Dietz, CheckInWay::Hand),
    });
    const Report report = attendanceReport(present, std::nullopt);
    EXPECT_EQ(report.title, u"Anwesenheit der Kampfrichter");
    const ReportTable& all = report.csv;
    EXPECT_EQ(all.columns, (std::vector<std::u16string>{u"Abschnitt", u"Datum", u"Verein",
                                                        u"Familienname", u"Vorname", u"Lizenz-Nr",
                                                        u"Angemeldet um", u"Art", u"Anzahl"}));
    using Row = std::vector<std::u16string>;
    // The judges first, then the count rows, so that a program reads the data rows alone.
    EXPECT_EQ(
        all.rows,
        (std::vector<Row>{
            {u"1", u"17.12.2026", u"1. SC Lindenau", u"Acar", u"Deniz", u"KR-2022-1104",
             u"09:03:00", u"Scan", u""},
            {u"1", u"17.12.2026", u"SV Blautal 1921", u"Brandt", u"Jana", u"", u"09:02:00", u"Scan",
             u""},
            {u"1", u"17.12.2026", u"SV Blautal", u"Cremer", u"Ole", u"", u"09:00:00", u"Scan", u""},
            {u"1", u"17.12.2026", u"TSV Grünwiesen", u"Dietz", u"Ute", u"", u"09:01:00", u"Scan",
             u""},
            {u"3", u"18.12.2026", u"TSV Grünwiesen", u"Dietz", u"Ute", u"", u"09:00:00", u"Hand",
             u""},
            {u"1", u"17.12.2026", u"1. SC Lindenau", u"Anzahl im Verein", u"", u"", u"", u"", u"1"},
            {u"1", u"17.12.2026", u"SV Blautal", u"Anzahl im Verein", u"", u"", u"", u"", u"2"},
            {u"1", u"17.12.2026", u"TSV Grünwiesen", u"Anzahl im Verein", u"", u"", u"", u"", u"1"},
            {u"3", u"18.12.2026", u"TSV Grünwiesen", u"Anzahl im Verein", u"", u"", u"", u"", u"1"},
        }));

    // On paper each session is headed by its date and name, its judges apart from the count per
    // club, which ends in the session's sum.
    ASSERT_EQ(report.tables.size(), 4u);
    EXPECT_EQ(report.tables[0].title, u"Abschnitt 1 (17.12.2026, Abschnitt)");
    EXPECT_EQ(report.tables[0].columns.front(), u"Verein");
    EXPECT_EQ(report.tables[0].rows.at(2),
              (Row{u"SV Blautal", u"Cremer", u"Ole", u"", u"09:00:00", u"Scan"}));
    const ReportTable& counts = report.tables[1];
    EXPECT_EQ(counts.title, u"Anzahl je Verein, Abschnitt 1 (17.12.2026, Abschnitt)");
    EXPECT_EQ(counts.rows, (std::vector<Row>{{u"1. SC Lindenau", u"1"},
                                             {u"SV Blautal", u"2"},
                                             {u"TSV Grünwiesen", u"1"},
                                             {u"Summe", u"4"}}));
    EXPECT_EQ(counts.sumRows, std::vector<std::size_t>{3});
    EXPECT_EQ(counts.numberColumns, std::vector<std::size_t>{1});
    EXPECT_EQ(report.tables[2].title, u"Abschnitt 3 (18.12.2026, Abschnitt)");

    const Report third = attendanceReport(present, 3);
    EXPECT_EQ(third.title, u"Anwesenheit der Kampfrichter im Abschnitt 3");
    EXPECT_EQ(third.csv.rows.size(), 2u);
    EXPECT_TRUE(attendanceReport(present, 2).csv.rows.empty());
}

// Clubs and their judges in German order, "Ö" with "O", as the check-in window counts them.
TEST(AttendanceTest, ClubsAndJudgesStandInGermanOrder) {
    const std::vector<Presence> present = presentJudges(std::vector<JournalEntry>{
        line("2026-12-17T09:00:00+01:00", 1, judge(u"Weber", u"Ida", u"Ölbacher SV", u"1")),
        line("2026-12-17T09:01:00+01:00", 1, judge(u"Zahn", u"Tom", u"SV Zwickau", u"2")),
        line("2026-12-17T09:02:00+01:00", 1, judge(u"Özkan", u"Emre", u"Ölbacher SV", u"1")),
        line("2026-12-17T09:03:00+01:00", 1, judge(u"Ott", u"Eva", u"Post SV", u"3")),
    });
    const Report report = attendanceReport(present, 1);
    std::vector<std::u16string> judges;
    for (const auto& row : report.tables.at(0).rows) {
        judges.push_back(row.at(0) + u" " + row.at(1));
    }
    EXPECT_EQ(judges, (std::vector<std::u16string>{u"Ölbacher SV Özkan", u"Ölbacher SV Weber",
                                                   u"Post SV Ott", u"SV Zwickau Zahn"}));
}

// Each time is shown in the zone it was written in. Where a report's times were written in more
// than one (a station in UTC, summer time ending during the meet), each time says its offset;
// in one zone alone none does.
TEST(AttendanceTest, TimesOfMoreThanOneOffsetSayTheirOffset) {
    const std::vector<Presence> present = presentJudges(std::vector<JournalEntry>{
        line("2026-10-25T02:30:00+02:00", 1, Acar),
        line("2026-10-25T02:10:00+01:00", 1, Brandt),
        line("2026-10-25T01:40:00Z", 1, Dietz),
        line("2026-10-25T04:00:00-03:30", 2, Cremer),
    });
    std::vector<std::u16string> times;
    for (const auto& row : attendanceReport(present, std::nullopt).csv.rows) {
        if (!row[6].empty()) {
            times.push_back(row[6]);
        }
    }
    EXPECT_EQ(times, (std::vector<std::u16string>{u"02:30:00 UTC+02:00", u"02:10:00 UTC+01:00",
                                                  u"01:40:00 UTC", u"04:00:00 UTC-03:30"}));
    // "Z" and "+00:00" are one offset.
    const std::vector<Presence> utc = presentJudges(std::vector<JournalEntry>{
        line("2026-12-17T08:00:00Z", 1, Acar), line("2026-12-17T08:01:00+00:00", 1, Brandt)});
    EXPECT_EQ(attendanceReport(utc, std::nullopt).csv.rows[0][6], u"08:00:00");
}

// In German order of the names ("Özkan" with "Ozkan", before "Wendt"); where a kept plan knows
// the position served, it stands beside the session.
TEST(AttendanceTest, ServicesListEachJudgesSessionsWithTheirDatesAndPositions) {
    const std::vector<Presence> present = presentJudges(std::vector<JournalEntry>{
        line("2026-12-17T09:00:00+01:00", 1, Dietz),
        line("2026-12-17T09:01:00+01:00", 1, Acar),
        line("2026-12-17T09:02:00+01:00", 1, judge(u"Wendt", u"Ulrike", u"SG Möwensee", {})),
        line("2026-12-17T09:03:00+01:00", 1, judge(u"Özkan", u"Emre", u"SG Möwensee", {})),
        line("2026-12-17T14:00:00+01:00", 2, Acar),
        line("2026-12-18T09:00:00+01:00", 3,
             judge(u"ACAR", u"Deniz", u"SC Lindenau", u"6031", u"KR-2022-1104")),
    });
    const Report services = servicesReport(present);
    EXPECT_EQ(services.title, u"Einsätze der Kampfrichter");
    const ReportTable& report = services.csv;
    EXPECT_EQ(report.columns,
              (std::vector<std::u16string>{u"Familienname", u"Vorname", u"Verein", u"Lizenz-Nr",
                                           u"Vereins-ID", u"Anzahl", u"Abschnitte (Datum)"}));
    using Rows = std::vector<std::vector<std::u16string>>;
    EXPECT_EQ(report.rows,
              (Rows{
                  {u"Acar", u"Deniz", u"1. SC Lindenau", u"KR-2022-1104", u"6031", u"3",
                   u"1 (17.12.2026), 2 (17.12.2026), 3 (18.12.2026)"},
                  {u"Dietz", u"Ute", u"TSV Grünwiesen", u"", u"", u"1", u"1 (17.12.2026)"},
                  {u"Özkan", u"Emre", u"SG Möwensee", u"", u"", u"1", u"1 (17.12.2026)"},
                  {u"Wendt", u"Ulrike", u"SG Möwensee", u"", u"", u"1", u"1 (17.12.2026)"},
              }));
    // On paper a session a line, with all that is known of it.
    ASSERT_EQ(services.tables.size(), 1u);
    EXPECT_EQ(services.tables[0].rows[0].back(),
              u"1 (17.12.2026, Abschnitt)\n2 (17.12.2026, Abschnitt)\n3 (18.12.2026, Abschnitt)");
    EXPECT_EQ(services.tables[0].numberColumns, std::vector<std::size_t>{5});

    const Report withPositions = servicesReport(present, [](const JudgeFields& judge, int session) {
        return judgeKey(judge) == judgeKey(Acar) && session == 2
                   ? std::optional<std::u16string>(u"Schiedsrichter")
                   : std::nullopt;
    });
    EXPECT_EQ(withPositions.csv.rows[0].back(),
              u"1 (17.12.2026), 2 (17.12.2026): Schiedsrichter, 3 (18.12.2026)");
    EXPECT_EQ(withPositions.tables[0].rows[0].back(),
              u"1 (17.12.2026, Abschnitt)\n2 (17.12.2026, Abschnitt): Schiedsrichter\n"
              u"3 (18.12.2026, Abschnitt)");
    EXPECT_EQ(withPositions.csv.rows[1], report.rows[1]);
}

} // namespace
} // namespace jurix
