#include "RepeatedJudges.h"

#include "shared/Trim.h"

#include <set>
#include <tuple>

namespace jurix {
namespace {

using JudgeKey = std::tuple<std::u16string_view, std::u16string_view, std::u16string_view>;

JudgeKey keyOf(const TableRow& row) {
    return {trim(std::u16string_view(row[col::Familienname])),
            trim(std::u16string_view(row[col::Vorname])),
            trim(std::u16string_view(row[col::LizenzNr]))};
}

bool namesNobody(const JudgeKey& key) {
    return std::get<0>(key).empty() && std::get<1>(key).empty() && std::get<2>(key).empty();
}

} // namespace

std::vector<int> repeatedJudges(const JudgeTable& table, int firstNew) {
    std::set<JudgeKey> known;
    for (int r = 1; r < firstNew && r <= table.lastRow(); ++r) {
        const JudgeKey key = keyOf(table.row(r));
        if (!namesNobody(key)) {
            known.insert(key);
        }
    }
    std::vector<int> repeated;
    for (int r = firstNew; r <= table.lastRow(); ++r) {
        if (known.contains(keyOf(table.row(r)))) {
            repeated.push_back(r);
        }
    }
    return repeated;
}

} // namespace jurix
