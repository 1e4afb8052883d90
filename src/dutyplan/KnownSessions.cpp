/*
 * Merges the sessions named by several sources into one list, keyed and sorted by number. Each
 * source passes through learn in turn. learn creates a bare entry for a number it has not seen and
 * fills only the fields that are still empty. So an earlier source's date, start time or name wins
 * over a later one's. knownSession runs the same merge with the wanted number first and no plans.
 */
#include "dutyplan/KnownSessions.h"

#include <algorithm>
#include <map>

namespace jurix {
namespace {

void learn(std::map<int, MeetSession>& known, const MeetSession& more) {
    // try_emplace leaves an entry that already exists untouched, so a later source can never
    // overwrite it.
    MeetSession& session =
        known.try_emplace(more.number, MeetSession{more.number, {}, {}, {}}).first->second;
    // If the first source gives only a name and a check-in gives the date, the result has both; a
    // second name from a later source is ignored.
    for (const auto field : {&MeetSession::date, &MeetSession::startTime, &MeetSession::name}) {
        if ((session.*field).empty()) {
            session.*field = more.*field;
        }
    }
}

} // namespace

std::vector<MeetSession> knownSessions(std::span<const MeetSession> first,
                                       std::span<const Presence> present,
                                       const MeetEntries* entries,
                                       std::span<const SessionPlan> plans) {
    std::map<int, MeetSession> known;
    for (const MeetSession& session : first) {
        learn(known, session);
    }
    for (const Presence& presence : present) {
        learn(known, presence.session);
    }
    if (entries != nullptr) {
        for (const MeetSession& session : entries->sessions) {
            learn(known, session);
        }
    }
    for (const SessionPlan& plan : plans) {
        // Plans add only their number, so a session known only from a kept plan appears with empty
        // fields.
        learn(known, MeetSession{plan.session, {}, {}, {}});
    }
    std::vector<MeetSession> sessions;
    sessions.reserve(known.size());
    // std::map yields its entries by ascending number; moving them out is fine because the map is
    // local.
    for (auto& [number, session] : known) {
        sessions.push_back(std::move(session));
    }
    return sessions;
}

MeetSession knownSession(int number, std::span<const Presence> present,
                         const MeetEntries* entries) {
    const MeetSession bare{number, {}, {}, {}};
    // Passing the bare session first puts its number in the result even when no other source names
    // it.
    const std::vector<MeetSession> sessions =
        knownSessions(std::span(&bare, 1), present, entries, {});
    const auto found = std::find_if(sessions.begin(), sessions.end(),
                                    [&](const MeetSession& s) { return s.number == number; });
    return found != sessions.end() ? *found : bare;
}

} // namespace jurix
