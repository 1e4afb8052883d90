// Speed of the duty plan's proposal: 3,000 candidates for the usual panel on 10 lanes.
//
//   bench_dutyplan    Google Benchmark run
//
// BM_ProposeSession is the proposal alone, from the candidates as the check-in gives them;
// BM_ProposeAfterAMeet the same with nine sessions already planned, so that every judge's
// positions elsewhere are counted; BM_ProposeScarce a panel whose referee and Auswerter are the
// list's last judges, so that the searches for them fail through thousands of others first;
// BM_ProposeWithSwimmers the same as the first with 2,000 swimmers in the meet's entries;
// BM_CandidatesOfSession the candidates from the list and a day's check-ins, which come before;
// BM_ModelPropose what the window waits for after "Vorschlag": the proposal over a list of
// 3,000 judges and the kept plan written to the disk; BM_ReadLargeTemplate a position template
// edited by hand to 100,000 rows (2.8 MB), every name checked against those before it.
#include "dutyplan/Candidates.h"
#include "dutyplan/DutyPlanModel.h"
#include "dutyplan/PositionTemplate.h"
#include "dutyplan/Proposal.h"
#include "dutyplan/SessionPositions.h"
#include "platform/LocalTextFiles.h"
#include "shared/Utf8.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace jurix;

constexpr int Candidates = 3'000;
constexpr int Lanes = 10;

std::u16string number(int value) {
    return decodeUtf8(std::to_string(value));
}

// Every judge a WKR; one in ten a starter, one in fifteen an Auswerter, one in thirty a referee.
JudgeFields judgeNumber(int i) {
    std::u16string qualifications = u"WKR";
    if (i % 10 == 0) {
        qualifications += u" ST";
    }
    if (i % 15 == 0) {
        qualifications += u" AW";
    }
    if (i % 30 == 0) {
        qualifications += u" SCH";
    }
    return {u"Kampfrichter" + number(i),
            u"Vorname" + number(i % 97),
            u"SV Verein " + number(i % 300),
            u"KR-" + number(100000 + i),
            number(1000 + i % 300),
            qualifications,
            u"W"};
}

std::vector<Candidate> candidates() {
    std::vector<Candidate> all;
    for (int i = 0; i < Candidates; ++i) {
        all.push_back({judgeNumber(i), i + 1, true});
    }
    return all;
}

SessionPlan emptyPlan(int session) {
    return openPlan(session, sessionPositions(defaultTemplate(), Lanes));
}

void BM_ProposeSession(benchmark::State& state) {
    const std::vector<Candidate> all = candidates();
    for (auto _ : state) {
        SessionPlan plan = emptyPlan(1);
        benchmark::DoNotOptimize(propose(plan, all, {}, {}));
        benchmark::DoNotOptimize(plan);
    }
}
BENCHMARK(BM_ProposeSession)->Unit(benchmark::kMillisecond);

void BM_ProposeAfterAMeet(benchmark::State& state) {
    const std::vector<Candidate> all = candidates();
    std::vector<SessionPlan> meet;
    for (int session = 1; session <= 9; ++session) {
        SessionPlan plan = emptyPlan(session);
        // Each session a different share of the list, so that the counts differ.
        std::vector<Candidate> some(all.begin() + session * 100, all.end());
        propose(plan, some, meet, {});
        meet.push_back(std::move(plan));
    }
    for (auto _ : state) {
        SessionPlan plan = emptyPlan(10);
        benchmark::DoNotOptimize(propose(plan, all, meet, {}));
        benchmark::DoNotOptimize(plan);
    }
}
BENCHMARK(BM_ProposeAfterAMeet)->Unit(benchmark::kMillisecond);

void BM_ProposeScarce(benchmark::State& state) {
    std::vector<Candidate> all;
    for (int i = 0; i < Candidates; ++i) {
        JudgeFields judge = judgeNumber(i);
        judge.qualifications = i == Candidates - 1   ? u"WKR SCH"
                               : i == Candidates - 2 ? u"AW"
                                                     : u"WKR";
        all.push_back({judge, i + 1, true});
    }
    for (auto _ : state) {
        SessionPlan plan = emptyPlan(1);
        benchmark::DoNotOptimize(propose(plan, all, {}, {}));
        benchmark::DoNotOptimize(plan);
    }
}
BENCHMARK(BM_ProposeScarce)->Unit(benchmark::kMillisecond);

void BM_ProposeWithSwimmers(benchmark::State& state) {
    const std::vector<Candidate> all = candidates();
    MeetEntries entries;
    for (int club = 0; club < 300; ++club) {
        entries.clubs.push_back({u"SV Verein " + number(club), number(1000 + club), u"GER"});
    }
    // Every judge of an even number swims.
    for (int i = 0; i < 2 * 2'000; i += 2) {
        const JudgeFields judge = judgeNumber(i);
        entries.swimmers.push_back({judge.familienname,
                                    judge.vorname,
                                    static_cast<std::size_t>(i % 300),
                                    {1},
                                    u"meldungen.lef"});
    }
    const SessionSwimmers swimmers(entries, 1);
    for (auto _ : state) {
        SessionPlan plan = emptyPlan(1);
        benchmark::DoNotOptimize(propose(plan, all, {}, swimmers));
        benchmark::DoNotOptimize(plan);
    }
}
BENCHMARK(BM_ProposeWithSwimmers)->Unit(benchmark::kMillisecond);

void BM_CandidatesOfSession(benchmark::State& state) {
    std::vector<JudgeFields> list;
    std::vector<Presence> present;
    for (int i = 0; i < 2 * Candidates; ++i) {
        list.push_back(judgeNumber(i));
        if (i % 2 == 0) {
            present.push_back(
                {"2025-06-07T08:00:00+02:00", {1, {}, {}, {}}, list.back(), CheckInWay::Scan});
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(sessionCandidates(list, present, 1));
    }
}
BENCHMARK(BM_CandidatesOfSession)->Unit(benchmark::kMillisecond);

void BM_ModelPropose(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("jurix-bench-plan-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    JudgeTable table;
    for (int i = 0; i < Candidates; ++i) {
        if (i > 0) {
            table.appendNewRow();
        }
        const JudgeFields judge = judgeNumber(i);
        table.row(table.lastRow()) = rowOf(judge, table.lastRow());
    }
    LocalTextFiles files;
    {
        DutyPlanModel model(files, (folder / "liste.csv").string());
        model.open(table);
        model.setLanes(Lanes);
        for (auto _ : state) {
            model.propose();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ModelPropose)->Unit(benchmark::kMillisecond);

void BM_ReadLargeTemplate(benchmark::State& state) {
    std::string bytes = toUtf8(TemplateHeader) + "\n";
    for (int i = 0; i < 100'000; ++i) {
        bytes += "Position " + std::to_string(i) + ";1;0;WKR;JOS\n";
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(parseTemplate(bytes, u"vorlage.csv"));
    }
}
BENCHMARK(BM_ReadLargeTemplate)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
