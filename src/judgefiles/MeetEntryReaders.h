#pragma once

#include "judgefiles/MeetEntries.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The readers of a meet's entry files, one per format, and what each gives of one file before
// the files are joined.
namespace jurix {

// A swimmer as one file names him, with the events he is entered in.
struct SwimmerInFile {
    std::u16string familyName;
    std::u16string givenName;
    std::set<std::u16string> events;
};

// One club as one file names it.
struct ClubInFile {
    MeetClub club;
    // Event key → starts: the sessions are looked up when the files are joined, since a club's
    // DSV list may leave its events to the meet's Wettkampfdefinitionsliste.
    std::map<std::u16string, int> startsByEvent;
    // Session number → the judges (by their key in the file) promised for it.
    std::map<int, std::set<std::u16string>> judgesBySession;
    // Its swimmers with their entries (Lenex ATHLETE, DSV PNMELDUNG): not its relay teams.
    std::vector<SwimmerInFile> swimmers;
};

enum class EntryFileKind {
    // A DSV Wettkampfdefinitionsliste: sessions and events for the clubs' lists.
    DsvDefinitions,
    // A club's DSV Vereinsmeldeliste.
    DsvEntries,
    // A DSV result list: no entries in it.
    DsvResults,
    Lenex,
};

struct EntryFile {
    EntryFileKind kind = EntryFileKind::Lenex;
    // "DSV-Wettkampfergebnisliste (Format 7)", for a message about a DSV file.
    std::string listName;
    std::u16string meetName;
    std::u16string meetNation;
    std::u16string meetCity;
    std::vector<MeetSession> sessions;
    // Event key → session number: the DSV Wettkampfnummer in digits, the Lenex eventid.
    std::map<std::u16string, int> eventSessions;
    std::vector<ClubInFile> clubs;
    // A DSV list whose starts or judges stand without any VEREIN, so they were left out.
    bool withoutClub = false;
    // A Lenex file with neither ENTRY nor RESULT elements.
    bool withoutEntries = false;
};

// The sessions, events, clubs, starts (STARTPN, STARTST) and promised judges (KARIABSCHNITT) of
// a DSV file. A result list gives nothing but its kind. Refuses what readDsvJudges refuses for
// not being a DSV file, and a file that breaks off before DATEIENDE.
EntryFile readDsvEntries(std::string_view bytes);

// The sessions with their events, clubs, entries (else results) and promised judges (officials
// with a JUDGE in a session) of a Lenex file. Refuses what readLenexJudges refuses for not
// being a Lenex file.
EntryFile readLenexEntries(std::string_view xml);

} // namespace jurix
