/*
 * Tests the app's rules that need no window: when an import counts as the saved state, how row
 * marks follow the row count and choose what to print, which messages a print run, a read or a
 * save yields, how printers are ordered and found, and where the label group's controls sit. Each
 * rule is called as a plain function or object, mostly over a table of cases named by
 * SCOPED_TRACE.
 */
#include "app/Dateimeldungen.h"
#include "app/Druckablauf.h"
#include "app/Etikettengruppe.h"
#include "app/Speicherstand.h"
#include "app/Zeilenmarkierung.h"

#include "judgefiles/CsvExport.h"
#include "printing/PrinterList.h"

#include <gtest/gtest.h>

namespace jurix {
namespace {

// The first name goes into row 1 without appending, and each later name into a row appended first,
// so n names fill rows 1 to n.
JudgeTable tabelleMit(std::initializer_list<std::u16string> familiennamen) {
    JudgeTable tabelle;
    int zeile = 1;
    for (const std::u16string& name : familiennamen) {
        if (zeile > 1) {
            tabelle.appendNewRow();
        }
        tabelle.setCell(col::Familienname, zeile++, name);
    }
    return tabelle;
}

TEST(AppRules, AnImportMakesTheFileTheSavedStateOnlyOfAnUnchangedList) {
    struct Case {
        const char* what;
        bool changedBefore;
        bool readWhole;
        bool changedAfter;
    };
    // The read appends a row in every case, so only Speicherstand decides geaendert: an unchanged
    // list adopts the read result as saved, a list changed before stays changed, and a failed read
    // leaves the list counted as changed.
    const Case cases[] = {
        {"an unchanged list takes the file as saved", false, true, false},
        {"a changed list keeps asking", true, true, true},
        {"a failed read leaves the question open", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JudgeTable tabelle = tabelleMit({u"Meier"});
        Speicherstand stand;
        stand.merke(tabelle);
        if (c.changedBefore) {
            tabelle.setCell(col::Vorname, 1, u"Anna");
        }
        const bool gelesen = stand.liesEin(tabelle, [&] {
            tabelle.appendNewRow();
            tabelle.setCell(col::Familienname, tabelle.lastRow(), u"Schulz");
            return c.readWhole;
        });
        EXPECT_EQ(gelesen, c.readWhole);
        EXPECT_EQ(stand.geaendert(tabelle), c.changedAfter);
    }
}

TEST(AppRules, MarksGoWhenRowsLeaveAndStayWhenRowsAreAdded) {
    Zeilenmarkierung markierung;
    markierung.zeilenzahl(5);
    markierung.klick(2);
    markierung.strgKlick(4);
    // Growing from five to six rows and repeating six keep rows 2 and 4, while shrinking back to
    // five clears every mark, not only marks past the new end.
    markierung.zeilenzahl(6);
    EXPECT_EQ(markierung.zeilen(), (std::vector<int>{2, 4}));
    markierung.zeilenzahl(6);
    EXPECT_EQ(markierung.zeilen(), (std::vector<int>{2, 4}));
    markierung.zeilenzahl(5);
    EXPECT_TRUE(markierung.leer());
}

TEST(AppRules, OnlyMarkedRowsPrintTheMarkedOnesAndNoneMarkedIsRefused) {
    Zeilenmarkierung markierung;
    const PrintChoice grund{FormatHerma, 3, true};

    // With false the choice has no rows, which stands for the whole table, and keeps the start
    // label 3 from grund.
    const Druckwahl alle = waehleZeilen(grund, false, markierung);
    ASSERT_TRUE(alle.auswahl);
    EXPECT_FALSE(alle.auswahl->rows);
    EXPECT_EQ(alle.auswahl->startLabel, 3);

    const Druckwahl keine = waehleZeilen(grund, true, markierung);
    EXPECT_FALSE(keine.auswahl);
    ASSERT_TRUE(keine.fehler);
    EXPECT_EQ(keine.fehler->text, KeineZeileMarkiert);
    EXPECT_EQ(keine.fehler->art, 'E');

    markierung.klick(7);
    // A shift-click from 7 back to 5 marks the whole range, and the rows come out ascending.
    markierung.umschaltKlick(5);
    const Druckwahl markierte = waehleZeilen(grund, true, markierung);
    ASSERT_TRUE(markierte.auswahl);
    EXPECT_EQ(markierte.auswahl->rows, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(markierte.auswahl->format, FormatHerma);
}

TEST(AppRules, ARunSaysItsFailureThenItsWarning) {
    using Kind = PrintResult::Kind;
    struct Case {
        Kind kind;
        std::vector<Meldung> expected;
        bool printersAgain;
    };
    // The error text is reported only for Refused, Failed and PrinterGone, always before the
    // warning; only PrinterGone asks for the printer list again, and a default PrintResult yields
    // no message at all.
    const Case cases[] = {
        {Kind::Printed, {{u"geklemmt", 'W'}}, false},
        {Kind::Refused, {{u"Zeile 3: leer", 'E'}, {u"geklemmt", 'W'}}, false},
        {Kind::Failed, {{u"Zeile 3: leer", 'E'}, {u"geklemmt", 'W'}}, false},
        {Kind::PrinterGone, {{u"Zeile 3: leer", 'E'}, {u"geklemmt", 'W'}}, true},
        {Kind::WithoutOffsets, {{u"geklemmt", 'W'}}, false},
        {Kind::Declined, {{u"geklemmt", 'W'}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        PrintResult ergebnis{c.kind, "Zeile 3: leer"};
        ergebnis.warning = "geklemmt";
        EXPECT_EQ(meldungenNachDruck(ergebnis), c.expected);
        EXPECT_EQ(druckerlisteVeraltet(ergebnis), c.printersAgain);
    }
    EXPECT_TRUE(meldungenNachDruck(PrintResult{}).empty());
}

TEST(AppRules, PrintersAreListedInGermanOrderAndFoundWhateverTheirCase) {
    const std::vector<std::u16string> installed{u"Zebra", u"\u00dcbersee", u"buero",
                                                u"Uhu",   u"Vordruck",     u"PDF"};
    // The order ignores case and sorts Ü as U, so "buero" precedes "PDF" and "Übersee" precedes
    // "Uhu"; positions are indices in the unsorted list, found regardless of case, with -1 for an
    // unknown name.
    EXPECT_EQ(printerListOrder(installed),
              (std::vector<std::u16string>{u"buero", u"PDF", u"\u00dcbersee", u"Uhu", u"Vordruck",
                                           u"Zebra"}));
    EXPECT_EQ(printerPosition(installed, u"BUERO"), 2);
    EXPECT_EQ(printerPosition(installed, u"\u00fcbersee"), 1);
    EXPECT_EQ(printerPosition(installed, u"Drucker"), -1);
    // The printer shown at the start: the current one, none where the system chose none.
    EXPECT_EQ(printerNameAt(installed, 1), u"\u00dcbersee");
    // -1 and 6 lie just outside the six names, and both give an empty name.
    for (const int outside : {-1, 6}) {
        EXPECT_EQ(printerNameAt(installed, outside), u"") << outside;
    }
}

TEST(AppRules, AFileSaysItsRefusalAloneOrItsOneWarning) {
    ImportReport leer;
    ImportReport gekuerzt;
    gekuerzt.cutRows = {3};
    EXPECT_TRUE(meldungenNachEinlesen(std::nullopt, leer).empty());
    EXPECT_EQ(meldungenNachEinlesen(std::nullopt, gekuerzt),
              (std::vector<Meldung>{{importWarning(gekuerzt), 'W'}}));
    // Nothing of a refused file reached the table, so there is nothing else to warn of.
    EXPECT_EQ(meldungenNachEinlesen("Die Datei \xc3\xbc"
                                    "berschreitet 100 MB.",
                                    gekuerzt),
              (std::vector<Meldung>{{u"Die Datei \u00fcberschreitet 100 MB.", 'E'}}));

    EXPECT_TRUE(meldungenNachSpeichern({}).empty());
    EXPECT_EQ(meldungenNachSpeichern({2, 7}), (std::vector<Meldung>{{exportWarning({2, 7}), 'W'}}));
}

TEST(AppRules, TheLabelGroupCentresItsRowsAfterTheScaling) {
    struct Case {
        const char* what;
        WindowRect ausdruck;
        WindowRect format;
        int startZahl;
        int text;
        int seitenwechsel;
        EtikettenGruppenLage expected;
    };
    // The first three fields fit top + (row height − control height) / 2: 500 + (40 − 30) / 2 =
    // 505, 500 + (40 − 20) / 2 = 510 and 440 + (30 − 20) / 2 = 445. With heights 41 and 31 the
    // half pixel is dropped. In the last case the offset (20 − 25) / 2 = −2.5 becomes −2, giving
    // 498, so halves are cut toward zero in both directions.
    const Case cases[] = {
        {"even differences",
         {600, 500, 120, 40},
         {100, 440, 200, 30},
         30,
         20,
         21,
         {505, 510, 445, 477}},
        {"odd differences drop the half pixel",
         {600, 500, 120, 41},
         {100, 440, 200, 31},
         30,
         20,
         21,
         {505, 510, 445, 477}},
        {"the page-break box's half goes up to the even neighbour",
         {600, 500, 120, 40},
         {100, 440, 200, 30},
         30,
         20,
         20,
         {505, 510, 445, 478}},
        {"and down to it",
         {600, 500, 120, 40},
         {100, 440, 200, 30},
         30,
         20,
         22,
         {505, 510, 445, 476}},
        {"a control taller than its row stands out above it",
         {600, 500, 120, 20},
         {100, 440, 200, 30},
         25,
         20,
         20,
         {498, 500, 445, 472}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(etikettenGruppenLage(c.ausdruck, c.format, c.startZahl, c.text, c.seitenwechsel),
                  c.expected);
    }
}

} // namespace
} // namespace jurix
