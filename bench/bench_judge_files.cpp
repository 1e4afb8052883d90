// Speed of the import of the federations' judge files.
//
//   bench_judge_files    Google Benchmark run; the files live in the system's temporary folder
//
// Each benchmark also reports the process's peak memory so far (peak_MB); run one alone with
// --benchmark_filter for its own figure.
#include "judgefiles/JudgeFile.h"
#include "platform/LocalTextFiles.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

using namespace jurix;

std::string tempFile(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("jurix-bench-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

const std::vector<std::string> Families = {
    "Müller", "Schmidt",  "Schneider", "Fischer", "Weber",    "Meyer",   "Wagner", "Becker",
    "Schulz", "Hoffmann", "Schäfer",   "Koch",    "Bauer",    "Richter", "Klein",  "Wolf",
    "Krüger", "Özdemir",  "Nowak",     "Dvořák",  "de Vries", "Yılmaz"};
const std::vector<std::string> Givens = {"Anna",  "Jürgen", "Lena",   "Sören", "Paul",
                                         "Marie", "Jonas",  "Łukasz", "Zoë",   "Emre"};
const char* const Roles[] = {"REF", "STA", "TIK", "FIN", "IOT", "CR", "ANN", "OTH"};

// A meet's result file: 100 clubs with 50 officials each, four sessions in which every fifth
// official served.
std::string lenexFile(int officials) {
    std::mt19937 random(7);
    const auto pick = [&](const std::vector<std::string>& from) {
        return from[random() % from.size()];
    };
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LENEX version=\"3.0\">"
                      "<MEETS><MEET name=\"Bench\" city=\"Musterstadt\" nation=\"GER\">\n"
                      "<SESSIONS>\n";
    for (int session = 1; session <= 4; ++session) {
        xml += "<SESSION number=\"" + std::to_string(session) + "\"><JUDGES>\n";
        for (int id = session; id <= officials; id += 5) {
            xml += "<JUDGE officialid=\"" + std::to_string(id) + "\" role=\"" +
                   Roles[random() % std::size(Roles)] + "\"/>\n";
        }
        xml += "</JUDGES></SESSION>\n";
    }
    xml += "</SESSIONS><CLUBS>\n";
    const int perClub = 50;
    for (int first = 1; first <= officials; first += perClub) {
        const int club = first / perClub;
        xml += "<CLUB name=\"SV Wasserfreunde " + std::to_string(club) + "\" code=\"" +
               std::to_string(1000 + club) + "\" nation=\"GER\"><OFFICIALS>\n";
        for (int id = first; id < first + perClub && id <= officials; ++id) {
            xml += "<OFFICIAL officialid=\"" + std::to_string(id) + "\" lastname=\"" +
                   pick(Families) + "\" firstname=\"" + pick(Givens) + "\" gender=\"" +
                   (random() % 2 == 0 ? "M" : "F") + "\" license=\"KR-" +
                   std::to_string(100000 + id) + "\"/>\n";
        }
        xml += "</OFFICIALS></CLUB>\n";
    }
    return xml + "</CLUBS></MEET></MEETS></LENEX>\n";
}

// A result list's panel: 5,000 lines, four sessions of the same 1,250 people.
std::string dsvPanel(int lines) {
    std::mt19937 random(11);
    const char* const positions[] = {"SCH", "STA", "ZR", "ZN", "AUS", "WR", "SPR"};
    std::string text = "FORMAT:Wettkampfergebnisliste;7;\r\n";
    const int people = lines / 4;
    for (int i = 0; i < lines; ++i) {
        const int person = i % people;
        text += "KAMPFGERICHT:" + std::to_string(1 + i / people) + ";" +
                positions[random() % std::size(positions)] + ";" +
                Families[static_cast<std::size_t>(person) % Families.size()] + ", " +
                Givens[static_cast<std::size_t>(person / 7) % Givens.size()] + " " +
                std::to_string(person) + ";SV Wasserfreunde " + std::to_string(person % 60) +
                ";\r\n";
    }
    for (int club = 0; club < 60; ++club) {
        text += "VEREIN:SV Wasserfreunde " + std::to_string(club) + ";" +
                std::to_string(1000 + club) + ";17;GER;\r\n";
    }
    return text + "DATEIENDE\r\n";
}

// As many clubs as judges, each judge on the panel in his own club, the clubs after the panel
// as result lists have them: every judge's club is looked up among all of them.
std::string dsvClubsAndJudges(int count) {
    std::string text = "FORMAT:Wettkampfergebnisliste;7;\r\n";
    for (int i = 0; i < count; ++i) {
        text += "KAMPFGERICHT:1;ZR;" + Families[static_cast<std::size_t>(i) % Families.size()] +
                ", " + Givens[static_cast<std::size_t>(i / 3) % Givens.size()] + " " +
                std::to_string(i) + ";SV Wasserfreunde " + std::to_string(i) + ";\r\n";
    }
    for (int i = 0; i < count; ++i) {
        text += "VEREIN:SV Wasserfreunde " + std::to_string(i) + ";" + std::to_string(10000 + i) +
                ";17;GER;\r\n";
    }
    return text + "DATEIENDE\r\n";
}

// Short panel lines by the million, as a hostile file has them: 20 bytes each, 100 MB in all,
// the largest input the import takes; 62 people in every session and position.
std::string dsvShortLines(int lines) {
    constexpr std::string_view Positions[] = {"ZR", "ZN", "WR", "SR"};
    constexpr std::string_view Names =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string text = "FORMAT:Wettkampfergebnisliste;7;\n";
    text.reserve(static_cast<std::size_t>(lines) * 20 + 64);
    for (int i = 0; i < lines; ++i) {
        text += "KAMPFGERICHT:";
        text += static_cast<char>('1' + i % 9);
        text += ';';
        text += Positions[static_cast<std::size_t>(i) % std::size(Positions)];
        text += ';';
        text += Names[static_cast<std::size_t>(i) % Names.size()];
        text += '\n';
    }
    return text + "DATEIENDE\n";
}

void reportPeakMemory(benchmark::State& state) {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void importRepeatedly(benchmark::State& state, const std::string& name,
                      const std::string& content) {
    const std::string path = tempFile(name);
    std::ofstream(path, std::ios::binary) << content;
    LocalTextFiles files;
    for (auto _ : state) {
        TableEditor editor;
        appendJudges(editor, readJudgeFile(files, path));
        benchmark::DoNotOptimize(editor.table().rowCount());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(content.size()));
    std::filesystem::remove(path);
    reportPeakMemory(state);
}

void BM_Lenex5000Officials(benchmark::State& state) {
    importRepeatedly(state, "officials.lef", lenexFile(5000));
}
BENCHMARK(BM_Lenex5000Officials)->Unit(benchmark::kMillisecond);

void BM_DsvPanel5000Lines(benchmark::State& state) {
    importRepeatedly(state, "panel.dsv7", dsvPanel(5000));
}
BENCHMARK(BM_DsvPanel5000Lines)->Unit(benchmark::kMillisecond);

void BM_Dsv80000ClubsAndJudges(benchmark::State& state) {
    importRepeatedly(state, "clubs.dsv7", dsvClubsAndJudges(80000));
}
BENCHMARK(BM_Dsv80000ClubsAndJudges)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Dsv5MillionShortLines(benchmark::State& state) {
    importRepeatedly(state, "lines.dsv7", dsvShortLines(5000000));
}
BENCHMARK(BM_Dsv5MillionShortLines)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
