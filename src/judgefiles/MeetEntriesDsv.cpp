// A meet's entries from its DSV files: toolkit-free, as the DSV judge reader is.
#include "DsvLines.h"
#include "MeetEntryReaders.h"
#include "MeetSessionReaders.h"

#include "judgefiles/JudgeFileRefused.h"
#include "shared/Sentence.h"
#include "shared/Trim.h"

#include <utility>

namespace jurix {
namespace {

// Entries counted from a file that stops short would owe too few judges.
constexpr char CutOff[] =
    "Die DSV-Datei ist unvollständig: Sie bricht vor ihrer letzten Zeile DATEIENDE ab, es "
    "fehlen womöglich Meldungen.";

// VERANSTALTUNG: Bezeichnung; Ort; …
constexpr std::size_t MeetName = 0;
constexpr std::size_t MeetCity = 1;
// WETTKAMPF: Wettkampfnummer; Wettkampfart; Abschnittsnummer; …
constexpr std::size_t EventNumber = 0;
constexpr std::size_t EventSession = 2;
// VEREIN: Bezeichnung; Vereinskennzahl; Landesschwimmverband; Nationenkürzel.
constexpr std::size_t ClubName = 0;
constexpr std::size_t ClubCode = 1;
constexpr std::size_t ClubNation = 3;
// PNMELDUNG: Name "Nachname, Vorname"; DSV-ID; Veranstaltungs-ID; …
constexpr std::size_t SwimmerName = 0;
constexpr std::size_t SwimmerId = 2;
// STARTPN and STARTST: the swimmer's or team's Veranstaltungs-ID; Wettkampfnummer; Meldezeit.
constexpr std::size_t StartWho = 0;
constexpr std::size_t StartEvent = 1;
// KARIABSCHNITT: Nummer of the KARIMELDUNG; Abschnittsnummer; Einsatzwunsch.
constexpr std::size_t JudgeNumber = 0;
constexpr std::size_t JudgeSession = 1;

// STARTPN and WETTKAMPF must find each other however each writes the number ("7", " 07 ").
std::u16string eventKey(std::u16string_view number) {
    if (const std::optional<int> value = sessionNumber(number)) {
        return numberText(*value);
    }
    return std::u16string(trim(number));
}

class DsvEntriesReader {
public:
    explicit DsvEntriesReader(std::string_view bytes) : m_lines(bytes) {}

    EntryFile read() {
        const DsvFormat format = readDsvFormat(m_lines);
        m_file.listName = dsvListName(format);
        switch (format.listType->type) {
        case DsvListType::Definitions:
            m_file.kind = EntryFileKind::DsvDefinitions;
            break;
        case DsvListType::Entries:
            m_file.kind = EntryFileKind::DsvEntries;
            break;
        case DsvListType::Results:
            m_file.kind = EntryFileKind::DsvResults;
            return std::move(m_file);
        }
        DsvElement element;
        bool ended = false;
        // What follows the end mark is not read.
        while (m_lines.next(element)) {
            if (element.name == DsvEndElement) {
                ended = true;
                break;
            }
            take(element);
        }
        if (!ended) {
            throw JudgeFileRefused(CutOff);
        }
        // A club's list names its club once, before its entries; without any they belong to no
        // club that could owe judges.
        if (m_clubUnnamed) {
            m_file.clubs.clear();
            m_file.withoutClub = true;
        } else {
            addSwimmerStarts();
        }
        return std::move(m_file);
    }

private:
    void take(const DsvElement& element) {
        if (element.name == DsvSessionElement) {
            if (std::optional<MeetSession> session = dsvSessionOf(element)) {
                m_file.sessions.push_back(std::move(*session));
            }
        } else if (element.name == DsvEventElement) {
            if (const std::optional<int> session = sessionNumber(element.value(EventSession))) {
                // A number named twice (heats and final) takes its entries in the first.
                m_file.eventSessions.try_emplace(eventKey(element.value(EventNumber)), *session);
            }
        } else if (element.name == DsvMeetElement) {
            if (m_file.meetName.empty()) {
                m_file.meetName = trim(element.value(MeetName));
                m_file.meetCity = trim(element.value(MeetCity));
            }
        } else if (m_file.kind != EntryFileKind::DsvEntries) {
            // A Wettkampfdefinitionsliste's VEREIN is the host, who enters nothing.
            return;
        } else if (element.name == DsvClubElement) {
            addClub(element);
        } else if (element.name == DsvSwimmerElement) {
            addSwimmer(element);
        } else if (element.name == DsvSwimmerStartElement || element.name == DsvRelayStartElement) {
            ++club().startsByEvent[eventKey(element.value(StartEvent))];
            if (element.name == DsvSwimmerStartElement) {
                m_swimmerStarts.emplace_back(trim(element.value(StartWho)),
                                             eventKey(element.value(StartEvent)));
            }
        } else if (element.name == DsvJudgeSessionElement) {
            const std::u16string_view judge = trim(element.value(JudgeNumber));
            const std::optional<int> session = sessionNumber(element.value(JudgeSession));
            if (!judge.empty() && session) {
                club().judgesBySession[*session].emplace(judge);
            }
        }
    }

    void addClub(const DsvElement& element) {
        if (!m_clubUnnamed) {
            m_file.clubs.emplace_back();
        }
        m_clubUnnamed = false;
        MeetClub& club = m_file.clubs.back().club;
        club.name = trim(element.value(ClubName));
        club.code = trim(element.value(ClubCode));
        club.nation = trim(element.value(ClubNation));
    }

    // "Nachname, Vorname" as the judge import splits a KARIMELDUNG's name.
    void addSwimmer(const DsvElement& element) {
        const std::u16string_view name = element.value(SwimmerName);
        const std::size_t comma = name.find(u',');
        SwimmerInFile& swimmer = club().swimmers.emplace_back();
        swimmer.familyName = trim(name.substr(0, comma));
        if (comma != std::u16string_view::npos) {
            swimmer.givenName = trim(name.substr(comma + 1));
        }
        // The ID is the file's own: each swimmer's starts refer to it, wherever they stand.
        m_swimmerIds.try_emplace(std::u16string(trim(element.value(SwimmerId))),
                                 std::pair(m_file.clubs.size() - 1, club().swimmers.size() - 1));
    }

    void addSwimmerStarts() {
        for (const auto& [id, event] : m_swimmerStarts) {
            const auto found = m_swimmerIds.find(id);
            if (found != m_swimmerIds.end()) {
                const auto [clubIndex, swimmerIndex] = found->second;
                m_file.clubs[clubIndex].swimmers[swimmerIndex].events.insert(event);
            }
        }
    }

    // The club named last; entries before the first VEREIN wait in a club for it to name.
    ClubInFile& club() {
        if (m_file.clubs.empty()) {
            m_file.clubs.emplace_back();
            m_clubUnnamed = true;
        }
        return m_file.clubs.back();
    }

    DsvLines m_lines;
    EntryFile m_file;
    bool m_clubUnnamed = false;
    // Veranstaltungs-ID → (club, swimmer) of the PNMELDUNG lines, and the STARTPN lines.
    std::map<std::u16string, std::pair<std::size_t, std::size_t>> m_swimmerIds;
    std::vector<std::pair<std::u16string, std::u16string>> m_swimmerStarts;
};

} // namespace

EntryFile readDsvEntries(std::string_view bytes) {
    return DsvEntriesReader(bytes).read();
}

} // namespace jurix
