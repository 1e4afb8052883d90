/*
 * Moves a judge between a table row and the fields a label's code carries, and makes the keys that
 * tell judges and clubs apart. judgeFieldsOf trims each cell the way the print run does; rowOf
 * turns the space-separated qualification list back into Ja or Nein per column. Both keys come
 * from table/JudgeIdentity.
 */
#include "JudgeFields.h"

#include "table/JudgeIdentity.h"

#include "shared/Trim.h"

namespace jurix {
namespace {

constexpr char16_t ListSeparator = u' ';

bool listNames(std::u16string_view list, std::u16string_view abbreviation) {
    std::size_t begin = 0;
    // Only whole words count: in "SR KR", "KR" matches at begin 3, but "K" never does. The <= also
    // tests the last word, and two spaces in a row make an empty word.
    while (begin <= list.size()) {
        auto end = list.find(ListSeparator, begin);
        if (end == std::u16string_view::npos) {
            end = list.size();
        }
        if (list.substr(begin, end - begin) == abbreviation) {
            return true;
        }
        begin = end + 1;
    }
    return false;
}

} // namespace

JudgeFields judgeFieldsOf(const TableRow& row) {
    // The print run trims the cells before it makes a code of them.
    const auto cell = [&row](int column) {
        return std::u16string(trim(row[static_cast<std::size_t>(column)]));
    };
    return {cell(col::Familienname), cell(col::Vorname),    cell(col::Verein), cell(col::LizenzNr),
            cell(col::VereinsId),    qualificationsOf(row), cell(col::MWD)};
}

TableRow rowOf(const JudgeFields& judge, int rowNumber) {
    TableRow row = newRow(rowNumber);
    row[col::Familienname] = judge.familienname;
    row[col::Vorname] = judge.vorname;
    row[col::Verein] = judge.verein;
    row[col::VereinsId] = judge.vereinsId;
    row[col::LizenzNr] = judge.lizenzNr;
    for (int c = col::FirstQualification; c <= col::LastQualification; ++c) {
        const auto column = static_cast<std::size_t>(c);
        // A column gets Ja only where the list holds its caption exactly as written.
        row[column] = listNames(judge.qualifications, ColumnCaptions[column]) ? Ja : Nein;
    }
    row[col::MWD] = judge.mwd;
    return row;
}

std::u16string judgeKey(const JudgeFields& judge) {
    return jurix::judgeKey(judge.lizenzNr, judge.vereinsId, judge.familienname, judge.vorname,
                           judge.verein);
}

std::u16string clubKey(const JudgeFields& judge) {
    return jurix::clubKey(judge.vereinsId, judge.verein);
}

} // namespace jurix
