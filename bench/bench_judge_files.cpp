// Speed of the import of the federations' judge files.
//
//   bench_judge_files    Google Benchmark run; the files live in the system's temporary folder
#include "judgefiles/JudgeFile.h"
#include "platform/LocalTextFiles.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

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
}

void BM_Lenex5000Officials(benchmark::State& state) {
    importRepeatedly(state, "officials.lef", lenexFile(5000));
}
BENCHMARK(BM_Lenex5000Officials)->Unit(benchmark::kMillisecond);

void BM_DsvPanel5000Lines(benchmark::State& state) {
    importRepeatedly(state, "panel.dsv7", dsvPanel(5000));
}
BENCHMARK(BM_DsvPanel5000Lines)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
