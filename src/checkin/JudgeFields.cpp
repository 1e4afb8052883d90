#include "JudgeFields.h"

#include "shared/Trim.h"

namespace jurix {
namespace {

constexpr char16_t ListSeparator = u' ';

// The label's rule: a qualification counts when its cell says "ja".
bool hasQualification(const TableRow& row, std::size_t column) {
    return row[column].find(Ja) != std::u16string::npos;
}

bool listNames(std::u16string_view list, std::u16string_view abbreviation) {
    std::size_t begin = 0;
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
    JudgeFields judge{cell(col::Familienname), cell(col::Vorname),   cell(col::Verein),
                      cell(col::LizenzNr),     cell(col::VereinsId), {},
                      cell(col::MWD)};
    for (int c = col::FirstQualification; c <= col::LastQualification; ++c) {
        const auto column = static_cast<std::size_t>(c);
        if (hasQualification(row, column)) {
            if (!judge.qualifikationen.empty()) {
                judge.qualifikationen += ListSeparator;
            }
            judge.qualifikationen += ColumnCaptions[column];
        }
    }
    return judge;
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
        row[column] = listNames(judge.qualifikationen, ColumnCaptions[column]) ? Ja : Nein;
    }
    row[col::MWD] = judge.mwd;
    return row;
}

} // namespace jurix
