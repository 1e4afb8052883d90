/*
 * Builds and reads the text of a label's code. labelCodeText writes the marker, the version and
 * the seven fields, each followed by the separator, then the end mark. readLabelCodeFields splits
 * what follows the marker back apart by position, so a code of any version yields what its places
 * hold. qualificationsOf builds the qualifications field from a row's qualification columns.
 */
#include "labelcode/LabelCode.h"

#include "shared/Characters.h"
#include "shared/Digits.h"
#include "shared/Sentence.h"
#include "shared/Trim.h"

#include <array>
#include <vector>

namespace jurix {
namespace {

constexpr char16_t ListSeparator = u' ';
// A version with more digits is no version the labels ever had.
constexpr std::size_t MostVersionDigits = 4;

// There is always at least one field, an empty one for empty text; a trailing separator gives a
// trailing empty field, so "3;A;#;" splits into "3", "A", "#" and "".
std::vector<std::u16string_view> splitFields(std::u16string_view text) {
    std::vector<std::u16string_view> fields;
    std::size_t begin = 0;
    for (;;) {
        const auto end = text.find(labelcode::Separator, begin);
        fields.push_back(text.substr(begin, end - begin));
        if (end == std::u16string_view::npos) {
            return fields;
        }
        begin = end + 1;
    }
}

// Zero or more than four digits is no version.
std::optional<int> versionOf(std::u16string_view text) {
    const std::optional<int> version = digitsValue(text, MostVersionDigits);
    return version == 0 ? std::nullopt : version;
}

} // namespace

std::u16string qualificationsOf(const TableRow& row) {
    std::u16string list;
    for (int c = col::FirstQualification; c <= col::LastQualification; ++c) {
        const auto column = static_cast<std::size_t>(c);
        if (row[column].find(Ja) != std::u16string::npos) {
            // The list holds at most 40 characters; an abbreviation that would pass them is cut.
            list += ColumnCaptions[column];
            list += ListSeparator;
            // Cut after each append, so the list never passes the limit even while it grows; the
            // trim below then drops a trailing blank.
            list.resize(firstCharacters(list, QualificationCharacters).size());
        }
    }
    return std::u16string(firstCharacters(trim(list), QualificationCharacters));
}

std::u16string labelCodeText(const JudgeFields& judge) {
    std::u16string text(labelcode::Marker);
    text += labelcode::Separator;
    text += numberText(labelcode::CurrentVersion);
    text += labelcode::Separator;
    for (const std::u16string* field :
         {&judge.familienname, &judge.vorname, &judge.verein, &judge.lizenzNr, &judge.vereinsId,
          &judge.qualifications, &judge.mwd}) {
        text += *field;
        text += labelcode::Separator;
    }
    text += labelcode::End;
    return text;
}

std::optional<LabelCodeFields> readLabelCodeFields(std::u16string_view afterMarker) {
    const auto fields = splitFields(afterMarker);
    // front() always exists, because splitFields returns at least one field.
    const std::optional<int> version = versionOf(fields.front());
    // Fewer than two fields means no separator follows the version, so there are no judge fields.
    if (fields.size() < 2 || !version) {
        return std::nullopt;
    }
    LabelCodeFields read;
    read.version = *version;
    const std::array<std::u16string*, 7> targets = {
        &read.judge.familienname, &read.judge.vorname,   &read.judge.verein,
        &read.judge.lizenzNr,     &read.judge.vereinsId, &read.judge.qualifications,
        &read.judge.mwd};
    // Fields past the seventh, such as the end mark, are ignored; a short code leaves the
    // remaining fields empty.
    for (std::size_t i = 0; i < targets.size() && i + 1 < fields.size(); ++i) {
        *targets[i] = fields[i + 1];
    }
    return read;
}

} // namespace jurix
