/*
 * Maps federation codes for judge groups, panel positions and Lenex roles to qualification bits.
 * Each code goes through a small table that lookUp scans in order, after normalisedCode has
 * trimmed the code and put its ASCII letters in capitals.
 */
#include "JudgeQualifications.h"

#include "shared/LetterCase.h"
#include "shared/Trim.h"

#include <algorithm>
#include <string>
#include <utility>

namespace jurix {
namespace {

using CodeTable = std::initializer_list<std::pair<std::u16string_view, Qualifications>>;

// Returns the bits of the first name equal to the normalised code, or 0 when none is; " sch " is
// compared as "SCH".
Qualifications lookUp(const CodeTable& table, std::u16string_view code) {
    const std::u16string key = normalisedCode(code);
    for (const auto& [name, qualifications] : table) {
        if (name == key) {
            return qualifications;
        }
    }
    return 0;
}

} // namespace

std::u16string normalisedCode(std::u16string_view code) {
    return asciiUpperCase(trim(code));
}

Qualifications qualificationsOfDsvGroup(std::u16string_view group) {
    using namespace qualification;
    // SPR (the announcer) needs none of the table's qualifications.
    return lookUp({{u"WKR", WKR}, {u"AUS", AW}, {u"SCH", Referee}}, group);
}

Qualifications qualificationsOfDsvPosition(std::u16string_view position) {
    using namespace qualification;
    // SCH and ASCH give every bit of Referee, STA only ST and AUS only AW; each remaining code
    // gives WKR.
    return lookUp({{u"SCH", Referee},
                   {u"ASCH", Referee},
                   {u"STA", ST},
                   {u"AUS", AW},
                   {u"ZRO", WKR},
                   {u"ZR", WKR},
                   {u"ZNO", WKR},
                   {u"ZN", WKR},
                   {u"RZN", WKR},
                   {u"SR", WKR},
                   {u"WRO", WKR},
                   {u"WR", WKR},
                   {u"STO", WKR}},
                  position);
}

Qualifications qualificationsOfLenexRole(std::u16string_view role) {
    using namespace qualification;
    // REF gives every bit of Referee and STA gives ST; the four codes after STA give AW and the
    // rest WKR. An empty role matches none and gives 0.
    return lookUp({{u"REF", Referee},
                   {u"STA", ST},
                   {u"CREC", AW},
                   {u"REC", AW},
                   {u"CRS", AW},
                   {u"CR", AW},
                   {u"JOS", WKR},
                   {u"CTIK", WKR},
                   {u"TIK", WKR},
                   {u"CFIN", WKR},
                   {u"FIN", WKR},
                   {u"CIOT", WKR},
                   {u"IOT", WKR}},
                  role);
}

} // namespace jurix
