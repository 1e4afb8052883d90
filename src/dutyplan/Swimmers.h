#pragma once

#include "checkin/JudgeFields.h"
#include "judgefiles/MeetEntries.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

// A judge who swims in a session cannot sit at the pool's edge in it: the meet's entries name
// such judges.
namespace jurix {

// The swimmers of one session, found by name.
class SessionSwimmers {
public:
    // Nobody swims.
    SessionSwimmers() = default;
    // Keeps a pointer to `entries`, which must outlive it.
    SessionSwimmers(const MeetEntries& entries, int session);

    // The entry that shows the judge swimming in the session: the same family and given name
    // (without letter case and accents, as the check-in compares names) in the same club (the
    // same club ID, or the same name); none when the entries show no such swimmer.
    const MeetSwimmer* find(const JudgeFields& judge) const;

private:
    const MeetEntries* m_entries = nullptr;
    std::unordered_multimap<std::u16string, const MeetSwimmer*> m_byName;
};

// Why the proposal leaves the judge out, naming the file that enters him.
std::u16string swimmerLeftOut(const JudgeFields& judge, const MeetSwimmer& swimmer, int session);

// The warning when he is put at a position by hand all the same.
std::u16string swimmerPlacedByHand(const JudgeFields& judge, const MeetSwimmer& swimmer,
                                   int session, std::u16string_view position);

} // namespace jurix
