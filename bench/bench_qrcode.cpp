// Encoding speed of label-like payloads: 60 to 110 UTF-8 bytes with umlauts, behind the
// byte-order mark, quiet zone 0 (versions 4 to 6).
//
//   bench_qrcode                       Google Benchmark run
//   bench_qrcode --encode-times N      encodes N symbols and exits (for callgrind)
#include "qrcode/QRCodeGenerator.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace jurix;

std::vector<std::u16string> LabelPayloads() {
    const std::vector<std::u16string> names = {
        u"Müller;Jürgen;SV Blau-Weiß Bochum 1921;",
        u"Schäfer;Anna-Lena;SG Neukölln;",
        u"Groß;Björn;Schwimmverein Lüdenscheid e.V.;",
        u"Weiß;Sören;SC Wiesbaden 1911;",
        u"Köhler;Maximilian-Günther;Schwimmgemeinschaft Frankfurt am Main;",
        u"Özdemir;Aylin;TSV Übach-Palenberg;",
    };
    std::vector<std::u16string> payloads;
    int licence = 104233;
    for (const std::u16string& name : names) {
        // The middle field is "1", the last digit of licence, then "4711", so the six payloads
        // differ in name and in one digit. The first one reads "KAMPFRICHTER;3;Müller;Jürgen;SV
        // Blau-Weiß Bochum 1921;134711;2305;WKR ST AW;M;#;".
        payloads.push_back(u"KAMPFRICHTER;3;" + name + u"1" +
                           std::u16string(1, char16_t(u'0' + licence % 10)) + u"4711;" +
                           u"2305;WKR ST AW;M;#;");
        ++licence;
    }
    return payloads;
}

const std::vector<std::u16string>& Payloads() {
    // Built once on the first call; C++ makes this initialization thread-safe, so the timed loops
    // never pay for building the strings.
    static const std::vector<std::u16string> payloads = LabelPayloads();
    return payloads;
}

// What a label does: a fresh generator, three settings (three encodings), every module read.
int LabelSymbol(const std::u16string& payload) {
    TQRCodeGenerator generator;
    generator.SetData(payload);
    generator.SetEncoding(qrUTF8NoBOM);
    generator.SetQuietZone(0);
    int dark = 0;
    // Every module is read and the dark ones are counted. Returning the count gives DoNotOptimize
    // a value that depends on the whole grid.
    for (int r = 0; r < generator.Rows(); ++r) {
        for (int c = 0; c < generator.Columns(); ++c) {
            dark += generator.IsBlack(r, c) ? 1 : 0;
        }
    }
    return dark;
}

void BM_LabelSymbol(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        // i % size steps through the six payloads in turn, so successive iterations encode
        // different symbols.
        benchmark::DoNotOptimize(LabelSymbol(Payloads()[i++ % Payloads().size()]));
    }
}
BENCHMARK(BM_LabelSymbol);

void BM_OneSymbol(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        // A single call with the encoding passed directly, set against LabelSymbol's generator
        // with its three setters.
        benchmark::DoNotOptimize(
            EncodeToModuleGrid(Payloads()[i++ % Payloads().size()], qrUTF8NoBOM));
    }
}
BENCHMARK(BM_OneSymbol);

} // namespace

int main(int argc, char** argv) {
    // Only exactly "--encode-times N" takes this path; any other arguments go to Google Benchmark.
    if (argc == 3 && std::strcmp(argv[1], "--encode-times") == 0) {
        const int times = std::stoi(argv[2]);
        int size = 0;
        for (int i = 0; i < times; ++i) {
            size += EncodeToModuleGrid(Payloads()[static_cast<std::size_t>(i) % Payloads().size()],
                                       qrUTF8NoBOM)
                        .Size();
        }
        // Summing the sizes keeps the encodes from being dropped. Exit code 1 means N was positive
        // yet every grid had size zero.
        return size == 0 && times > 0 ? 1 : 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
