// Draws preview pages as the preview window does, through the print run: one full sheet for
// the screen, and the first page of a list of 1,000 judges (which includes planning where every
// label of the run lands). Goals: under 30 ms for a sheet, under 0.3 s until the first page
// of 1,000 judges is drawn.
#include "preview/Vorschauseite.h"
#include "printing/SheetFormat.h"
#include "table/JudgeTable.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace jurix;

JudgeTable judges(int count) {
    static const char16_t* const surnames[] = {u"Müller", u"Schäfer",  u"Weiß",   u"Groß",
                                               u"Öztürk", u"Hoffmann", u"Nguyen", u"Lüders"};
    static const char16_t* const clubs[] = {u"SV Blautal 1921", u"TSV Grünwiesen", u"SG Möwensee"};
    JudgeTable table;
    table.deleteRowsIf([](const TableRow&) { return true; });
    for (int i = 0; i < count; ++i) {
        table.appendNewRow();
        const int row = table.lastRow();
        const std::string number = std::to_string(1000 + i);
        table.setCell(col::Familienname, row, surnames[i % 8]);
        table.setCell(col::Vorname, row, u"Jürgen");
        table.setCell(col::Verein, row, clubs[(i / 50) % 3]);
        table.setCell(col::VereinsId, row, std::u16string(number.begin(), number.end()));
        table.setCell(col::LizenzNr, row,
                      u"KR-2020-" + std::u16string(number.begin(), number.end()));
        table.setCell(col::WKR, row, u"ja");
        table.setCell(col::MWD, row, i % 2 == 0 ? u"W" : u"M");
    }
    return table;
}

void drawPage(benchmark::State& state, int count, int dpi) {
    const JudgeTable table = judges(count);
    const PrintChoice auswahl{FormatAvery, 1, false, std::nullopt};
    for (auto _ : state) {
        benchmark::DoNotOptimize(zeichneVorschauseite(table, auswahl, 0, 0, 1, dpi));
    }
}

void BM_OneSheetForTheScreen(benchmark::State& state) {
    drawPage(state, 12, 96);
}
BENCHMARK(BM_OneSheetForTheScreen)->Unit(benchmark::kMillisecond);

void BM_OneSheetAt150PercentOnADenseScreen(benchmark::State& state) {
    drawPage(state, 12, 288);
}
BENCHMARK(BM_OneSheetAt150PercentOnADenseScreen)->Unit(benchmark::kMillisecond);

void BM_FirstPageOf1000Judges(benchmark::State& state) {
    drawPage(state, 1000, 96);
}
BENCHMARK(BM_FirstPageOf1000Judges)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
