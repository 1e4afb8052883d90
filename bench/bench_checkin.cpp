// Speed of checking judges in at the entrance, on a list of 50,000 judges.
//
//   bench_checkin    Google Benchmark run; the journals live in the system's temporary folder
//
// BM_FindJudge is the lookup alone; BM_ScanToResult what a station does between Enter and the
// panel, the journal line synced to the disk included; BM_OpenJournal a restarted station
// reading a journal of 100,000 lines (the index of its list, BM_BuildIndex, comes on top).
#include "checkin/CheckInDesk.h"
#include "checkin/JudgeMatching.h"
#include "checkin/ScannedCode.h"
#include "shared/Utf8.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace jurix;

constexpr int Judges = 50'000;
constexpr int JournalLines = 100'000;

std::string tempFile(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("jurix-bench-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

const std::vector<std::u16string> Families = {u"Müller",  u"Schmidt", u"Schäfer", u"Krüger",
                                              u"Özdemir", u"Dvořák",  u"Weber",   u"Yılmaz"};
const std::vector<std::u16string> Givens = {u"Anna",  u"Jürgen", u"Lena", u"Sören",
                                            u"Marie", u"Łukasz", u"Zoë",  u"Emre"};

std::u16string number(int value) {
    return decodeUtf8(std::to_string(value));
}

// 50,000 judges in 1,000 clubs; names repeat, licence numbers do not.
JudgeTable bigTable() {
    JudgeTable table;
    for (int i = 0; i < Judges; ++i) {
        if (i > 0) {
            table.appendNewRow();
        }
        TableRow& row = table.row(table.lastRow());
        row[col::Familienname] =
            Families[static_cast<std::size_t>(i) % Families.size()] + number(i);
        row[col::Vorname] = Givens[static_cast<std::size_t>(i / 7) % Givens.size()];
        row[col::Verein] = u"SV Verein " + number(i % 1000);
        row[col::VereinsId] = number(1000 + i % 1000);
        row[col::LizenzNr] = u"KR-" + number(100000 + i);
        row[col::WKR] = u"ja";
    }
    return table;
}

std::u16string payloadOf(const JudgeTable& table, int row) {
    const JudgeFields judge = judgeFieldsOf(table.row(row));
    return u"\uFEFFKAMPFRICHTER;3;" + judge.familienname + u";" + judge.vorname + u";" +
           judge.verein + u";" + judge.lizenzNr + u";" + judge.vereinsId + u";" +
           judge.qualifications + u";" + judge.mwd + u";#;";
}

const JudgeTable& table() {
    static const JudgeTable instance = bigTable();
    return instance;
}

void BM_FindJudge(benchmark::State& state) {
    const JudgeIndex index(table());
    std::vector<ScannedCode> codes;
    std::mt19937 random(3);
    for (int i = 0; i < 256; ++i) {
        codes.push_back(
            readScannedLine(payloadOf(table(), 1 + static_cast<int>(random() % Judges))));
    }
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(index.find(codes[next++ % codes.size()]));
    }
}
BENCHMARK(BM_FindJudge);

// What a name without a licence costs: the lookup falls through to the names.
void BM_FindJudgeByName(benchmark::State& state) {
    const JudgeIndex index(table());
    ScannedCode code = readScannedLine(payloadOf(table(), 4242));
    code.judge.lizenzNr.clear();
    for (auto _ : state) {
        benchmark::DoNotOptimize(index.find(code));
    }
}
BENCHMARK(BM_FindJudgeByName);

// Each iteration checks a new judge in, so every scan writes and syncs one journal line.
void BM_ScanToResult(benchmark::State& state) {
    const std::string journal = tempFile("scan.anwesenheit.csv");
    std::filesystem::remove(journal);
    CheckInDesk desk(table(), journal);
    desk.setSession(MeetSession{1, u"17.12.2026", u"09:00", u"Vorläufe"});
    int row = 1;
    for (auto _ : state) {
        const CheckInResult result = desk.scan(payloadOf(table(), row));
        if (result.outcome != CheckInOutcome::CheckedIn) {
            state.SkipWithError("not checked in");
            break;
        }
        row = row % Judges + 1;
    }
    std::filesystem::remove(journal);
}
BENCHMARK(BM_ScanToResult)->Unit(benchmark::kMillisecond);

// The index a desk builds when the list changes.
void BM_BuildIndex(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(JudgeIndex(table()));
    }
}
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMillisecond);

// 1,000 different lines as a station writes them (each synced), then repeated to 100,000: the
// reading costs the same, and the file is made in seconds instead of minutes of syncing.
std::string bigJournal() {
    constexpr int Distinct = 1000;
    const std::string sample = tempFile("muster.anwesenheit.csv");
    std::filesystem::remove(sample);
    JournalWriter writer(sample);
    for (int i = 0; i < Distinct; ++i) {
        JournalEntry entry;
        entry.time = "2026-12-17T09:15:02+01:00";
        entry.session = MeetSession{1 + i % 10, u"17.12.2026", u"", u"Vorläufe"};
        entry.judge = judgeFieldsOf(table().row(1 + i * 37 % Judges));
        entry.way = i % 50 == 49 ? CheckInWay::TakenBack : CheckInWay::Scan;
        entry.arrived = payloadOf(table(), 1 + i * 37 % Judges);
        writer.append(entry);
    }
    std::ifstream in(sample, std::ios::binary);
    std::string header;
    std::getline(in, header);
    const std::string lines((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(sample);

    const std::string path = tempFile("gross.anwesenheit.csv");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << header << '\n';
    for (int copy = 0; copy < JournalLines / Distinct; ++copy) {
        out << lines;
    }
    return path;
}

void BM_OpenJournal(benchmark::State& state) {
    const std::string path = bigJournal();
    CheckInDesk desk(table(), path);
    for (auto _ : state) {
        desk.openJournal();
        if (desk.entries().size() != JournalLines) {
            state.SkipWithError("journal not read whole");
            break;
        }
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_OpenJournal)->Unit(benchmark::kMillisecond);

// The reading alone, without the desk's counting of who stands checked in.
void BM_ReadJournal(benchmark::State& state) {
    const std::string path = bigJournal();
    for (auto _ : state) {
        benchmark::DoNotOptimize(readJournal(path));
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_ReadJournal)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
