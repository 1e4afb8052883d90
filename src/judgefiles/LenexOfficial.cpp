/*
 * Converts one Lenex official into a judge entry: it joins name prefix and family name, keeps a
 * club code only when it is all digits, and maps the Lenex gender letters to the table's.
 */
#include "LenexOfficial.h"

#include "JudgeQualifications.h"

#include "shared/Trim.h"

#include <algorithm>

namespace jurix {
namespace {

bool allDigits(std::u16string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// Only M and F are known, in any case and with any blanks around them; every other gender gives an
// empty text.
std::u16string genderOf(std::u16string_view lenexGender) {
    const std::u16string code = normalisedCode(lenexGender);
    if (code == u"M") {
        return u"M";
    }
    if (code == u"F") {
        return u"W";
    }
    return {};
}

} // namespace

JudgeEntry judgeOfLenexOfficial(const LenexOfficial& official) {
    JudgeEntry judge;
    const std::u16string_view prefix = trim(official.nameprefix);
    // With a prefix, both parts are trimmed and joined by one space; without one, the family name
    // stays as the file holds it until it becomes a cell.
    judge.familienname =
        prefix.empty() ? official.lastname
                       : std::u16string(prefix) + u" " + std::u16string(trim(official.lastname));
    judge.vorname = official.firstname;
    judge.verein = official.clubName;
    const std::u16string_view code = trim(official.clubCode);
    // A club code " 1234 " gives "1234", while "DE-12" leaves the club ID empty.
    if (allDigits(code)) {
        judge.vereinsId = code;
    }
    judge.lizenzNr = official.license;
    judge.mwd = genderOf(official.gender);
    judge.qualifications = official.qualifications;
    return judge;
}

} // namespace jurix
