// Speed of the judge table's import, sort and export.
//
//   bench_table    Google Benchmark run; the files live in the system's temporary folder
#include "judgefiles/CsvExport.h"
#include "judgefiles/JudgeFile.h"
#include "platform/LocalTextFiles.h"
#include "table/RowSort.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace jurix;

// The process id in the name keeps two runs at the same time from sharing files.
std::string tempFile(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("jurix-bench-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

// Realistic lines: 60 clubs, common family and given names with umlauts, a few names from
// further east whose letters the code page lacks, qualifications and marks mixed.
std::vector<std::string> judgeLines(int count, std::uint32_t seed) {
    static const std::vector<std::string> families = {
        "Müller",  "Schmidt",    "Schneider", "Fischer",  "Weber",    "Meyer",
        "Wagner",  "Becker",     "Schulz",    "Hoffmann", "Schäfer",  "Koch",
        "Bauer",   "Richter",    "Klein",     "Wolf",     "Schröder", "Neumann",
        "Schwarz", "Zimmermann", "Braun",     "Krüger",   "Hofmann",  "Hartmann",
        "Lange",   "Schmitt",    "Werner",    "Krause",   "Köhler",   "Özdemir",
        "Nowak",   "Dvořák",     "Szőke",     "Yılmaz",   "von Berg", "de Vries"};
    static const std::vector<std::string> givens = {
        "Anna", "Jürgen", "Lena", "Sören", "Paul", "Marie", "Jonas", "Hanna",  "Björn",
        "Eva",  "Tim",    "Zoë",  "Lukas", "Jörg", "Ida",   "Emre",  "Łukasz", "Katarzyna"};
    // With a fixed seed, every run gets the same lines, since std::mt19937's sequence is set by
    // the standard.
    std::mt19937 random(seed);
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(count));
    const auto pick = [&](const std::vector<std::string>& from) {
        return from[random() % from.size()];
    };
    const auto yesNo = [&] {
        // About one answer in three is "ja;".
        return random() % 3 == 0 ? "ja;" : "nein;";
    };
    for (int i = 0; i < count; ++i) {
        // The club number runs from 0 to 59, and its Vereins-ID is 1000 + club, so club 7 always
        // has ID 1007.
        const int club = static_cast<int>(random() % 60);
        // Licence numbers start at KR-100000 and go up by one per line, so no two match. A line
        // reads like "Müller;Anna;SV Wasserfreunde 7;1007;KR-100000;nein;ja;nein;nein;nein;M;".
        std::string line = pick(families) + ";" + pick(givens) + ";SV Wasserfreunde " +
                           std::to_string(club) + ";" + std::to_string(1000 + club) + ";KR-" +
                           std::to_string(100000 + i) + ";";
        for (int q = 0; q < 5; ++q) {
            line += yesNo();
        }
        line += random() % 2 == 0 ? "M;" : "W;";
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string writeCsv(const std::string& name, int count) {
    const std::string path = tempFile(name);
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : judgeLines(count, 42)) {
        out << line << "\r\n";
    }
    return path;
}

TableEditor tableOf(int rows) {
    // A static local, so the 10000-line file is written on the first call and read again by later
    // calls.
    static const std::string path = writeCsv("sort.csv", 10000);
    TableEditor editor;
    LocalTextFiles files;
    // Any other row count writes its own file, reads it and then deletes it within this call.
    if (rows == 10000) {
        appendJudges(editor, readJudgeFile(files, path));
    } else {
        const std::string other = writeCsv("rows-" + std::to_string(rows) + ".csv", rows);
        appendJudges(editor, readJudgeFile(files, other));
        std::filesystem::remove(other);
    }
    return editor;
}

// Imports the file into a fresh table once per iteration, then removes it.
void importRepeatedly(benchmark::State& state, const std::string& path) {
    LocalTextFiles files;
    for (auto _ : state) {
        // A new editor in every iteration, so each import starts from an empty table.
        TableEditor editor;
        appendJudges(editor, readJudgeFile(files, path));
        benchmark::DoNotOptimize(editor.table().rowCount());
    }
    std::filesystem::remove(path);
}

void BM_Import100000Lines(benchmark::State& state) {
    const std::string path = writeCsv("import.csv", 100000);
    importRepeatedly(state, path);
}
BENCHMARK(BM_Import100000Lines)->Unit(benchmark::kMillisecond);

// One line of 64 MB without a line feed: the import keeps 255 characters of it.
void BM_ImportOneHugeLine(benchmark::State& state) {
    const std::string path = tempFile("huge.csv");
    {
        std::ofstream out(path, std::ios::binary);
        // One chunk of 1 MiB, written 64 times after "Meier;Anna;", makes a single 64 MiB line
        // with no line end.
        const std::string chunk(1 << 20, 'x');
        out << "Meier;Anna;";
        for (int i = 0; i < 64; ++i) {
            out << chunk;
        }
    }
    importRepeatedly(state, path);
}
BENCHMARK(BM_ImportOneHugeLine)->Unit(benchmark::kMillisecond);

void sortBenchmark(benchmark::State& state, const TableEditor& original) {
    // Declared outside the loop, so the previous table is freed during the untimed assignment.
    JudgeTable table;
    for (auto _ : state) {
        // Copying the table, and freeing the last one, is not part of the sort.
        state.PauseTiming();
        table = original.table();
        state.ResumeTiming();
        sortRows(table);
        benchmark::DoNotOptimize(table.rowCount());
    }
}

void BM_Sort10000Rows(benchmark::State& state) {
    sortBenchmark(state, tableOf(10000));
}
BENCHMARK(BM_Sort10000Rows)->Unit(benchmark::kMillisecond);

// The usual case of a list sorted before and edited a little.
void BM_Sort10000SortedRows(benchmark::State& state) {
    TableEditor editor = tableOf(10000);
    // Sorted once before the measurement, so every timed sort starts from rows already in order.
    sortRows(editor.table());
    sortBenchmark(state, editor);
}
BENCHMARK(BM_Sort10000SortedRows)->Unit(benchmark::kMillisecond);

void BM_Sort100000Rows(benchmark::State& state) {
    sortBenchmark(state, tableOf(100000));
}
BENCHMARK(BM_Sort100000Rows)->Unit(benchmark::kMillisecond);

void BM_Export10000Rows(benchmark::State& state) {
    TableEditor editor = tableOf(10000);
    const std::string path = tempFile("export.csv");
    LocalTextFiles files;
    for (auto _ : state) {
        // Each iteration rewrites the same path, so the timing covers the file output as well as
        // the CSV formatting.
        writeCsvFile(editor, files, path);
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_Export10000Rows)->Unit(benchmark::kMillisecond);

} // namespace

// Google Benchmark's macro supplies main, which runs every benchmark registered above.
BENCHMARK_MAIN();
