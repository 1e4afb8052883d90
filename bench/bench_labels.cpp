// Prints 1,000 and 5,000 judges as label sheets to PDF with `jurix-qr-cli labels`, as a user
// would: the whole program, from reading the CSV to the finished file. Reports the wall time,
// the program's peak memory and the bytes per page of the PDF.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A table of judges from a handful of clubs, with umlauts, as a large competition has it.
fs::path writeJudges(const fs::path& folder, int count) {
    static const char* const surnames[] = {"Müller",   "Schäfer", "Weiß",   "Groß",     "Öztürk",
                                           "Hoffmann", "Nguyen",  "Lüders", "Kießling", "Brandt"};
    static const char* const firstNames[] = {"Jürgen", "Erika", "Sönke", "Anna",
                                             "Malte",  "Leyla", "Ilse",  "Karl-Heinz"};
    static const char* const clubs[] = {"SV Blautal 1921", "TSV Grünwiesen", "SG Möwensee",
                                        "1. SC Lindenau", "Schwimmfreunde Ostheim"};
    const fs::path path = folder / ("kampfrichter-" + std::to_string(count) + ".csv");
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < count; ++i) {
        out << surnames[i % 10] << ";" << firstNames[(i / 10) % 8] << ";" << clubs[(i / 80) % 5]
            << ";" << 1000 + i % 97 << ";KR-2020-" << i << ";ja;nein;"
            << (i % 3 == 0 ? "ja" : "nein") << ";nein;ja;" << (i % 2 == 0 ? "W" : "M") << ";\n";
    }
    return path;
}

struct Run {
    double seconds;
    long peakKilobytes;
};

Run runLabels(const std::string& csv, const std::string& pdf) {
    std::vector<std::string> args = {JURIX_CLI, "labels", csv, "-o", pdf};
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, JURIX_CLI, nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("jurix-qr-cli could not be started");
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("jurix-qr-cli labels failed");
    }
    return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss};
}

void BM_LabelsToPdf(benchmark::State& state) {
    const int judges = static_cast<int>(state.range(0));
    const fs::path folder = fs::temp_directory_path() / "jurix-bench-labels";
    fs::create_directories(folder);
    const std::string csv = writeJudges(folder, judges).string();
    const std::string pdf = (folder / "etiketten.pdf").string();
    long peak = 0;
    for (auto _ : state) {
        const Run run = runLabels(csv, pdf);
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakKilobytes);
    }
    const int pages = (judges + 11) / 12; // AVERY, 12 labels a sheet, from label 1
    state.counters["pages"] = pages;
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
    state.counters["bytes_per_page"] =
        static_cast<double>(fs::file_size(pdf)) / static_cast<double>(pages);
    fs::remove_all(folder);
}

} // namespace

BENCHMARK(BM_LabelsToPdf)
    ->Arg(1000)
    ->Arg(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

BENCHMARK_MAIN();
