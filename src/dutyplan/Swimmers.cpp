/*
 * Finds the swimmers of one session by name and club, and words the warnings about them. The
 * constructor indexes the session's swimmers by a name key. find then looks up a judge's key and
 * checks the club of each hit.
 */
#include "dutyplan/Swimmers.h"

#include "dutyplan/SessionPlan.h"

#include "checkin/JudgeMatching.h"
#include "report/StoredRows.h"
#include "shared/Sentence.h"
#include "shared/Trim.h"
#include "table/JudgeIdentity.h"

#include <algorithm>

namespace jurix {
namespace {

constexpr std::u16string_view Swims = u"%1 ist laut \"%2\" im Abschnitt %3 als Schwimmer gemeldet";
constexpr std::u16string_view LeftOut = u"%1 und wird nicht vorgeschlagen.";
constexpr std::u16string_view ByHand = u"%1, ist aber von Hand als %2 eingeteilt.";

std::u16string personKey(std::u16string_view family, std::u16string_view given) {
    // The separator keeps the boundary between family and given name inside the key.
    return nameKey(trim(family)) + u'\x1F' + nameKey(trim(given));
}

bool sameClub(const JudgeFields& judge, const MeetClub& club) {
    const std::u16string_view id = trim(judge.vereinsId);
    // A club ID decides only when it matches; otherwise the club names are compared, and an empty
    // name matches nothing.
    if (!id.empty() && id == trim(club.code)) {
        return true;
    }
    const std::u16string_view name = trim(judge.verein);
    return !name.empty() && nameKey(name) == nameKey(trim(club.name));
}

// "Wendt, Anna (SV Blau) ist laut "meldung.dsv7" im Abschnitt 2 als Schwimmer gemeldet".
std::u16string swims(const JudgeFields& judge, const MeetSwimmer& swimmer, int session) {
    return filledIn(Swims, {judgeText(judge), swimmer.file, numberText(session)});
}

} // namespace

SessionSwimmers::SessionSwimmers(const MeetEntries& entries, int session) : m_entries(&entries) {
    for (const MeetSwimmer& swimmer : entries.swimmers) {
        // binary_search needs each swimmer's sessions sorted in ascending order.
        if (std::binary_search(swimmer.sessions.begin(), swimmer.sessions.end(), session)) {
            // A multimap keeps every swimmer of one name, for instance from different clubs.
            m_byName.emplace(personKey(swimmer.familyName, swimmer.givenName), &swimmer);
        }
    }
}

const MeetSwimmer* SessionSwimmers::find(const JudgeFields& judge) const {
    // This also covers a default-constructed object, whose m_entries is null.
    if (m_byName.empty()) {
        return nullptr;
    }
    const auto [first, last] = m_byName.equal_range(personKey(judge.familienname, judge.vorname));
    for (auto found = first; found != last; ++found) {
        // The swimmer's club is an index into entries.clubs.
        if (sameClub(judge, m_entries->clubs[found->second->club])) {
            return found->second;
        }
    }
    return nullptr;
}

std::u16string swimmerLeftOut(const JudgeFields& judge, const MeetSwimmer& swimmer, int session) {
    // The swims sentence becomes %1 of LeftOut, ending in "… gemeldet und wird nicht
    // vorgeschlagen."
    return filledIn(LeftOut, {swims(judge, swimmer, session)});
}

std::u16string swimmerPlacedByHand(const JudgeFields& judge, const MeetSwimmer& swimmer,
                                   int session, std::u16string_view position) {
    return filledIn(ByHand, {swims(judge, swimmer, session), position});
}

} // namespace jurix
