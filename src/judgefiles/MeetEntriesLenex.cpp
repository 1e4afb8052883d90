// A meet's entries from its Lenex file: XML read with QtCore, as the Lenex judge reader reads
// it; a build without Qt refuses Lenex files in LenexWithoutQt.cpp instead.
#include "LenexXml.h"
#include "MeetEntryReaders.h"

#include "shared/Sentence.h"
#include "shared/Trim.h"

#include <optional>
#include <utility>

namespace jurix {
namespace {

// Gathers one Lenex file's entries while the XML reader calls opened and closing for each element,
// then joins them in entries(); entries() moves the result out, so each reader serves one file
// only.
class EntriesReader final : public LenexElements {
public:
    // The whole document is read first, so entries, results and judges met before their club,
    // official or session are still resolved afterwards.
    EntryFile entries(std::string_view xml) {
        readLenexXml(xml, *this);
        // A results file counts what was swum; one that also holds entries counts those alone.
        const bool fromEntries = !m_entries.empty();
        // Entries and results are only recorded inside an open club, so a file whose ENTRY or
        // RESULT elements all stand outside any club also counts as without entries.
        m_file.withoutEntries = m_entries.empty() && m_results.empty();
        // Each pair adds one start: three entries of club 0 under the same event key give
        // startsByEvent[key] == 3 for that club.
        for (const auto& [club, event] : fromEntries ? m_entries : m_results) {
            ++m_file.clubs[club].startsByEvent[event];
        }
        // A judge whose official no club lists is dropped; a judge named twice for one session
        // counts once, since the set keeps each key once.
        for (const auto& [official, session] : m_judges) {
            const auto club = m_officialClubs.find(official);
            if (club != m_officialClubs.end()) {
                m_file.clubs[club->second].judgesBySession[session].insert(official);
            }
        }
        return std::move(m_file);
    }

    // The branches are tested in order and the first match wins; every branch after the !m_club
    // test may dereference m_club, because that test returns when no club is open.
    void opened(const LenexPath& path, const QXmlStreamReader& reader) override {
        if (path.within({LenexTag::Lenex, LenexTag::Meets, LenexTag::Meet})) {
            openMeet(reader.attributes());
        } else if (path.within({LenexTag::Meet, LenexTag::Sessions, LenexTag::Session})) {
            openSession(reader.attributes());
        } else if (path.within({LenexTag::Session, LenexTag::Events, LenexTag::Event})) {
            // An EVENT or JUDGE outside a session that had a valid number is ignored; try_emplace
            // keeps the first session an event key is named in.
            if (m_session) {
                m_file.eventSessions.try_emplace(key(reader, "eventid"), *m_session);
            }
        } else if (path.within({LenexTag::Session, LenexTag::Judges, LenexTag::Judge})) {
            if (m_session) {
                m_judges.emplace_back(key(reader, "officialid"), *m_session);
            }
        } else if (path.within({LenexTag::Meet, LenexTag::Clubs, LenexTag::Club})) {
            openClub(reader.attributes());
        } else if (!m_club) {
            return;
        } else if (path.within({LenexTag::Club, LenexTag::Officials, LenexTag::Official})) {
            // The first club that lists an official keeps it.
            m_officialClubs.try_emplace(key(reader, "officialid"), *m_club);
        } else if (path.within({LenexTag::Club, LenexTag::Athletes, LenexTag::Athlete})) {
            openAthlete(reader.attributes());
        } else if (path.within({LenexTag::Club, LenexTag::Athletes, LenexTag::Athlete,
                                LenexTag::Entries, LenexTag::Entry})) {
            m_entries.emplace_back(*m_club, key(reader, "eventid"));
            // The athlete opened in this club, whatever else a broken file nests in between.
            if (std::vector<SwimmerInFile>& swimmers = m_file.clubs[*m_club].swimmers;
                !swimmers.empty()) {
                // back() is the athlete opened last in this club, because openAthlete appends to
                // this same vector.
                swimmers.back().events.insert(m_entries.back().second);
            }
        } else if (path.within({LenexTag::Club, LenexTag::Relays, LenexTag::Relay,
                                LenexTag::Entries, LenexTag::Entry})) {
            // Relay entries count as starts of the club but belong to no swimmer.
            m_entries.emplace_back(*m_club, key(reader, "eventid"));
        } else if (path.within({LenexTag::Club, LenexTag::Athletes, LenexTag::Athlete,
                                LenexTag::Results, LenexTag::Result}) ||
                   path.within({LenexTag::Club, LenexTag::Relays, LenexTag::Relay,
                                LenexTag::Results, LenexTag::Result})) {
            // Results are kept apart and used only when the file holds no entries at all.
            m_results.emplace_back(*m_club, key(reader, "eventid"));
        }
    }

    // Leaving a session or club clears the context, so that later elements are not credited to it.
    void closing(const LenexPath& path) override {
        if (path.within({LenexTag::Meet, LenexTag::Sessions, LenexTag::Session})) {
            m_session.reset();
        } else if (path.within({LenexTag::Meet, LenexTag::Clubs, LenexTag::Club})) {
            m_club.reset();
        }
    }

private:
    // Every MEET raises the count that key() puts in front of each id, but only the first meet's
    // name, nation and city are kept.
    void openMeet(const QXmlStreamAttributes& attributes) {
        ++m_meet;
        if (m_meet == 1) {
            m_file.meetName = trim(lenexAttribute(attributes, "name"));
            m_file.meetNation = trim(lenexAttribute(attributes, "nation"));
            m_file.meetCity = trim(lenexAttribute(attributes, "city"));
        }
    }

    void openSession(const QXmlStreamAttributes& attributes) {
        // Cleared first, so a SESSION without a valid number leaves its events and judges
        // unassigned instead of giving them to the session before.
        m_session.reset();
        if (std::optional<MeetSession> session = lenexSessionOf(attributes)) {
            m_session = session->number;
            m_file.sessions.push_back(std::move(*session));
        }
    }

    void openClub(const QXmlStreamAttributes& attributes) {
        // An index rather than a reference, since later emplace_back calls on clubs may move its
        // elements.
        m_club = m_file.clubs.size();
        MeetClub& club = m_file.clubs.emplace_back().club;
        club.name = trim(lenexAttribute(attributes, "name"));
        club.code = trim(lenexAttribute(attributes, "code"));
        club.nation = trim(lenexAttribute(attributes, "nation"));
    }

    // The name as the judge import builds it from an official's, so that the two compare.
    void openAthlete(const QXmlStreamAttributes& attributes) {
        SwimmerInFile& swimmer = m_file.clubs[*m_club].swimmers.emplace_back();
        const std::u16string prefix(trim(lenexAttribute(attributes, "nameprefix")));
        const std::u16string lastname(trim(lenexAttribute(attributes, "lastname")));
        // For example, nameprefix "van" and lastname "Dijk" give "van Dijk"; without a prefix the
        // last name stands alone.
        swimmer.familyName = prefix.empty() ? lastname : prefix + u" " + lastname;
        swimmer.givenName = trim(lenexAttribute(attributes, "firstname"));
    }

    // Ids are unique within their meet only; a file of two meets keeps them apart.
    std::u16string key(const QXmlStreamReader& reader, const char* attribute) const {
        // The meet's count, then U+001F, then the trimmed id, so eventid "5" in the first and the
        // second meet give two different keys.
        std::u16string key = numberText(m_meet);
        key += u'\x1F';
        key += trim(lenexAttribute(reader.attributes(), attribute));
        return key;
    }

    EntryFile m_file;
    // How many MEET elements have been opened so far; 0 before the first.
    int m_meet = 0;
    // The number of the SESSION being read, or none.
    std::optional<int> m_session;
    // The index in m_file.clubs of the CLUB being read, or none.
    std::optional<std::size_t> m_club;
    // Judges and entries may come before or after what they refer to.
    std::vector<std::pair<std::u16string, int>> m_judges;
    // Official key → index of the first club that lists it.
    std::map<std::u16string, std::size_t> m_officialClubs;
    // Club index → event key, one pair per ENTRY.
    std::vector<std::pair<std::size_t, std::u16string>> m_entries;
    std::vector<std::pair<std::size_t, std::u16string>> m_results;
};

} // namespace

// A fresh reader for each call, since a reader cannot be used twice.
EntryFile readLenexEntries(std::string_view xml) {
    return EntriesReader().entries(xml);
}

} // namespace jurix
