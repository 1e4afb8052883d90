#include "dutyplan/Swimmers.h"

#include "dutyplan/SessionPlan.h"

#include "checkin/JudgeMatching.h"
#include "report/StoredRows.h"
#include "shared/Trim.h"
#include "table/JudgeIdentity.h"

#include <algorithm>

namespace jurix {
namespace {

constexpr std::u16string_view SwimsStart = u" ist laut \"";
constexpr std::u16string_view SwimsMiddle = u"\" im Abschnitt ";
constexpr std::u16string_view SwimsEnd = u" als Schwimmer gemeldet";
constexpr std::u16string_view LeftOut = u" und wird nicht vorgeschlagen.";
constexpr std::u16string_view ByHandStart = u", ist aber von Hand als ";
constexpr std::u16string_view ByHandEnd = u" eingeteilt.";

std::u16string personKey(std::u16string_view family, std::u16string_view given) {
    return nameKey(trim(family)) + u'\x1F' + nameKey(trim(given));
}

bool sameClub(const JudgeFields& judge, const MeetClub& club) {
    const std::u16string_view id = trim(judge.vereinsId);
    if (!id.empty() && id == trim(club.code)) {
        return true;
    }
    const std::u16string_view name = trim(judge.verein);
    return !name.empty() && nameKey(name) == nameKey(trim(club.name));
}

std::u16string swims(const JudgeFields& judge, const MeetSwimmer& swimmer, int session) {
    return judgeText(judge) + std::u16string(SwimsStart) + swimmer.file +
           std::u16string(SwimsMiddle) + storedText(session) + std::u16string(SwimsEnd);
}

} // namespace

SessionSwimmers::SessionSwimmers(const MeetEntries& entries, int session) : m_entries(&entries) {
    for (const MeetSwimmer& swimmer : entries.swimmers) {
        if (std::binary_search(swimmer.sessions.begin(), swimmer.sessions.end(), session)) {
            m_byName.emplace(personKey(swimmer.familyName, swimmer.givenName), &swimmer);
        }
    }
}

const MeetSwimmer* SessionSwimmers::find(const JudgeFields& judge) const {
    if (m_byName.empty()) {
        return nullptr;
    }
    const auto [first, last] = m_byName.equal_range(personKey(judge.familienname, judge.vorname));
    for (auto found = first; found != last; ++found) {
        if (sameClub(judge, m_entries->clubs[found->second->club])) {
            return found->second;
        }
    }
    return nullptr;
}

std::u16string swimmerLeftOut(const JudgeFields& judge, const MeetSwimmer& swimmer, int session) {
    return swims(judge, swimmer, session) + std::u16string(LeftOut);
}

std::u16string swimmerPlacedByHand(const JudgeFields& judge, const MeetSwimmer& swimmer,
                                   int session, std::u16string_view position) {
    return swims(judge, swimmer, session) + std::u16string(ByHandStart) + std::u16string(position) +
           std::u16string(ByHandEnd);
}

} // namespace jurix
