#include "TempFolder.h"

#include "clubaccount/AccountSettingsFile.h"
#include "clubaccount/ClubAccountModel.h"
#include "platform/LocalTextFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

namespace jurix {
namespace {

TEST(ClubAccountSteps, ANewRowAndTheRowThatGoes) {
    const std::pair<OwedRule, OwedStep> added[] = {
        {OwedRule{}, {92, 5}},
        {OwedRule{{}}, {1, 1}},
        // Judges stop at the most a step may name; steps stay in the order the user left them.
        {OwedRule{{{1, 1}, {50, MaxStepJudges}}}, {51, MaxStepJudges}},
        {OwedRule{{{40, 3}, {5, 1}}}, {6, 2}},
    };
    for (const auto& [rule, step] : added) {
        EXPECT_EQ(nextStep(rule), step);
    }
    const std::tuple<OwedRule, std::optional<std::size_t>, std::optional<std::size_t>> removed[] = {
        {OwedRule{}, 1, 1},
        {OwedRule{}, std::nullopt, 3},
        // A selection the table no longer has takes the last.
        {OwedRule{}, 4, 3},
        {OwedRule{{}}, std::nullopt, std::nullopt},
        {OwedRule{{}}, 0, std::nullopt},
    };
    for (const auto& [rule, selected, step] : removed) {
        EXPECT_EQ(stepToRemove(rule, selected), step);
    }
    // A step edited to more starts moves down; equal starts keep their order, for the rule to
    // refuse with the rows as the user sees them.
    EXPECT_EQ(sortedSteps({{20, 2}, {16, 3}, {61, 3}, {16, 1}}),
              (std::vector<OwedStep>{{16, 3}, {16, 1}, {20, 2}, {61, 3}}));
}

TEST(ClubAccountSteps, TheFineInEurosIsKeptInWholeCents) {
    const std::pair<double, std::optional<int>> cases[] = {
        {0.0, std::nullopt}, {-5.0, std::nullopt}, {0.001, std::nullopt},    {0.01, 1},
        {25.5, 2550},        {19.99, 1999},        {100000.0, MaxFineCents}, {1e9, MaxFineCents},
    };
    for (const auto& [euros, cents] : cases) {
        EXPECT_EQ(fineCentsOf(euros), cents) << euros;
        AccountSettings settings;
        settings.fineCentsPerMissing = cents;
        EXPECT_EQ(fineCentsOf(fineEurosOf(settings)), cents) << euros;
    }
}

JudgeFields judge(std::u16string name, std::u16string verein, std::u16string vereinsId) {
    return JudgeFields{std::move(name), u"Vorname", std::move(verein), {}, std::move(vereinsId),
                       u"WKR",          u"W"};
}

JournalEntry checkIn(int session, JudgeFields fields) {
    return JournalEntry{"2025-06-07T09:00:00+02:00",
                        MeetSession{session, {}, {}, {}},
                        std::move(fields),
                        CheckInWay::Scan,
                        {}};
}

// The model over a list in a temporary folder, with the meet's Lenex entries of the fixtures:
// Schwimmfreunde Ostheim (1 start a session), SV Blautal 1921 (4, then 1), and the Dutch guest.
class ClubAccountModelTest : public testing::Test {
protected:
    ClubAccountModelTest() {
        m_model.subscribe([this] { ++m_notices; });
    }

    std::string listPath() const { return m_folder.file("liste.csv"); }

    void openTheMeet() {
        ASSERT_EQ(m_model.openEntries({std::string(JURIX_FIXTURES) + "/meldungen/meldungen.lef"}),
                  ClubAccountModel::Problems{});
    }

    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const ClubAccountLine& line : m_model.lines()) {
            out.push_back(std::to_string(line.owed) + " " + std::to_string(line.present) + " " +
                          std::to_string(line.missing));
        }
        return out;
    }

    test::TempFolder m_folder;
    LocalTextFiles m_files;
    ClubAccountModel m_model{m_files, listPath()};
    int m_notices = 0;
};

TEST_F(ClubAccountModelTest, ShowsTheCheckInWindowsSessionAsTheEntriesKnowIt) {
    EXPECT_EQ(m_model.load(), ClubAccountModel::Problems{});
    EXPECT_FALSE(m_model.entries().has_value());
    EXPECT_EQ(m_model.session(), std::nullopt);
    openTheMeet();
    EXPECT_TRUE(std::filesystem::exists(meetEntriesPathFor(listPath())));
    // No session chosen yet: nothing to count.
    EXPECT_TRUE(m_model.lines().empty());

    const std::vector<JournalEntry> entries = {
        checkIn(1, judge(u"Lange", u"Schwimmfreunde Ostheim", u"6031")),
        checkIn(2, judge(u"Berg", u"SV Blautal 1921", u"4711")),
    };
    const int before = m_notices;
    m_model.setCheckIns(MeetSession{1, {}, {}, {}}, entries);
    EXPECT_EQ(m_notices, before + 1);
    EXPECT_EQ(m_model.session(), (MeetSession{1, u"07.06.2025", u"09:00", u"Samstag Vormittag"}));
    // Ostheim, Blautal, the Dutch guest: owed, present, missing.
    EXPECT_EQ(lines(), (std::vector<std::string>{"1 1 0", "1 0 1", "0 0 0"}));

    // A session the entries do not know stays as the check-in names it.
    m_model.setCheckIns(MeetSession{7, u"08.06.2025", {}, u"Zusatz"}, entries);
    EXPECT_EQ(m_model.session(), (MeetSession{7, u"08.06.2025", {}, u"Zusatz"}));
    EXPECT_TRUE(m_model.lines().empty());
}

TEST_F(ClubAccountModelTest, EachSoundChangeIsKeptAndAWrongRuleRefused) {
    m_model.load();
    openTheMeet();
    m_model.setCheckIns(MeetSession{1, {}, {}, {}}, {});
    const std::string settingsFile = accountSettingsPathFor(listPath());

    // Wrong rules change nothing, on the disk neither, but still redraw the window.
    for (const std::vector<OwedStep>& wrong :
         {std::vector<OwedStep>{{0, 1}}, std::vector<OwedStep>{{1, 100}},
          std::vector<OwedStep>{{1, 3}, {16, 2}}, std::vector<OwedStep>{}}) {
        const int before = m_notices;
        const ClubAccountModel::Problems problems = m_model.setSteps(wrong);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0], *ruleProblem(OwedRule{wrong}));
        EXPECT_EQ(m_notices, before + 1);
        EXPECT_EQ(m_model.settings(), AccountSettings{});
    }
    EXPECT_FALSE(std::filesystem::exists(settingsFile));

    // A row edited out of order takes its place; every club then owes two.
    EXPECT_TRUE(m_model.setSteps({{16, 2}, {1, 2}, {61, 3}, {91, 4}}).empty());
    EXPECT_EQ(m_model.settings().rule.steps,
              (std::vector<OwedStep>{{1, 2}, {16, 2}, {61, 3}, {91, 4}}));
    EXPECT_TRUE(m_model.addStep().empty());
    EXPECT_EQ(m_model.settings().rule.steps.back(), (OwedStep{92, 5}));
    EXPECT_TRUE(m_model.removeStep(1).empty());
    EXPECT_TRUE(m_model.setForeignClubsExempt(false).empty());
    EXPECT_TRUE(m_model.setFine(25.0).empty());
    EXPECT_EQ(lines(), (std::vector<std::string>{"2 0 2", "2 0 2", "2 0 2"}));

    AccountSettings expected;
    expected.rule.steps = {{1, 2}, {61, 3}, {91, 4}, {92, 5}};
    expected.foreignClubsOwe = true;
    expected.fineCentsPerMissing = 2500;
    EXPECT_EQ(m_model.settings(), expected);
    ClubAccountModel again(m_files, listPath());
    EXPECT_TRUE(again.load().empty());
    EXPECT_EQ(again.settings(), expected);
    EXPECT_TRUE(again.entries().has_value());
}

// Where the settings cannot be written, the account still counts with what the user set, and
// he is told that it is not kept.
TEST_F(ClubAccountModelTest, SettingsThatCannotBeKeptAreSaid) {
    ClubAccountModel model(m_files, m_folder.file("fehlt") + "/liste.csv");
    const ClubAccountModel::Problems problems = model.setFine(10.0);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(u"fehlt"), std::u16string::npos);
    EXPECT_EQ(model.settings().fineCentsPerMissing, 1000);
    // Entries that cannot be read leave those counted before.
    EXPECT_EQ(model.openEntries({listPath()}).size(), 1u);
    EXPECT_FALSE(model.entries().has_value());
}

TEST_F(ClubAccountModelTest, TheReportCoversTheSessionOrTheWholeMeet) {
    m_model.load();
    EXPECT_FALSE(m_model.report(false).has_value());
    openTheMeet();
    EXPECT_EQ(m_model.reportedSession(false), std::nullopt);
    m_model.setCheckIns(MeetSession{2, {}, {}, {}}, {});
    const std::tuple<bool, std::optional<int>, std::u16string_view> cases[] = {
        {false, 2,
         u"Kampfrichtergestellung – Internationales Pfingstschwimmen, Abschnitt 2 (07.06.2025, "
         u"15:00, Samstag Nachmittag)"},
        {true, std::nullopt, u"Kampfrichtergestellung – Internationales Pfingstschwimmen"},
    };
    for (const auto& [all, session, title] : cases) {
        EXPECT_EQ(m_model.reportedSession(all), session);
        const std::optional<Report> report = m_model.report(all);
        ASSERT_TRUE(report.has_value());
        EXPECT_EQ(report->title, title);
        EXPECT_EQ(report->csv.rows.size(), session ? 3u : 6u);
    }
}

} // namespace
} // namespace jurix
