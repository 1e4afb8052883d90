#pragma once

#include "JudgeEntry.h"

#include <string_view>

// What a judge may do, read from the federations' codes. Codes are compared without regard to
// letter case and surrounding blanks; an unknown code gives no qualification.
namespace jurix {

// A judge group of a club's entry list in the DSV-Standard: WKR, AUS, SCH or SPR.
Qualifications qualificationsOfDsvGroup(std::u16string_view group);

// A position on the panel of a DSV-Standard result list (SCH, STA, ZR …).
Qualifications qualificationsOfDsvPosition(std::u16string_view position);

// A Lenex JUDGE role (REF, STA, TIK …); an empty role is OTH.
Qualifications qualificationsOfLenexRole(std::u16string_view role);

// The code as the tables above compare it: trimmed, ASCII letters in capitals.
std::u16string normalisedCode(std::u16string_view code);

} // namespace jurix
