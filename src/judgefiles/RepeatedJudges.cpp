#include "RepeatedJudges.h"

#include "shared/Trim.h"
#include "table/JudgeIdentity.h"

#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace jurix {
namespace {

// Family and given name, trimmed, joined by a character no cell holds.
using Name = std::u16string;

std::u16string keyOf(const TableRow& row) {
    return judgeKey(row[col::LizenzNr], row[col::VereinsId], row[col::Familienname],
                    row[col::Vorname], row[col::Verein]);
}

// A row whose family name, given name and licence number are all empty names nobody, whatever
// its club.
bool namesNobody(const TableRow& row) {
    return trim(std::u16string_view(row[col::Familienname])).empty() &&
           trim(std::u16string_view(row[col::Vorname])).empty() &&
           trim(std::u16string_view(row[col::LizenzNr])).empty();
}

// A name without its parts in parentheses ("Güßmann (Ausbildung)" is "Güßmann"), blanks run
// together: some producers mark a trainee so, and the same person then comes twice.
std::u16string withoutParentheses(std::u16string_view text) {
    std::u16string kept;
    int depth = 0;
    for (const char16_t c : text) {
        if (c == u'(') {
            ++depth;
        } else if (c == u')' && depth > 0) {
            --depth;
        } else if (depth == 0 && !(c == u' ' && (kept.empty() || kept.back() == u' '))) {
            kept += c;
        }
    }
    return std::u16string(trim(std::u16string_view(kept)));
}

Name nameOf(const TableRow& row) {
    Name name(trim(std::u16string_view(row[col::Familienname])));
    name += u'\0';
    name += trim(std::u16string_view(row[col::Vorname]));
    return name;
}

bool hasParentheses(const Name& name) {
    return name.find(u'(') != Name::npos;
}

// Each part of the name without its parentheses.
Name plainName(const Name& name) {
    const std::size_t gap = name.find(u'\0');
    Name plain = withoutParentheses(std::u16string_view(name).substr(0, gap));
    plain += u'\0';
    plain += withoutParentheses(std::u16string_view(name).substr(gap + 1));
    return plain;
}

} // namespace

std::vector<int> repeatedJudges(const JudgeTable& table, int firstNew) {
    std::unordered_set<std::u16string> known;
    // Every name so far by its form without parentheses, as it first stood.
    std::unordered_map<Name, Name> names;
    const auto remember = [&names](const TableRow& row) {
        Name name = nameOf(row);
        if (name.size() > 1) {
            names.try_emplace(plainName(name), std::move(name));
        }
    };
    for (int r = 1; r < firstNew && r <= table.lastRow(); ++r) {
        if (!namesNobody(table.row(r))) {
            known.insert(keyOf(table.row(r)));
        }
        remember(table.row(r));
    }
    std::vector<int> repeated;
    for (int r = firstNew; r <= table.lastRow(); ++r) {
        const TableRow& row = table.row(r);
        const Name name = nameOf(row);
        const auto same = names.find(plainName(name));
        const bool differsInParentheses = same != names.end() && same->second != name &&
                                          (hasParentheses(name) || hasParentheses(same->second));
        if (known.contains(keyOf(row)) || differsInParentheses) {
            repeated.push_back(r);
        }
        remember(row);
    }
    return repeated;
}

} // namespace jurix
