#pragma once

#include <string>
#include <string_view>

// Who is the same judge and which is the same club, wherever the program compares them: the
// check-in finding a scanned judge, the journal's and the reports' counting, the club account,
// the meet's entries and the import's repeated judges. One rule each, so that the check-in
// window's count per club and the reports can never disagree.
namespace jurix {

// A name, club name, club ID or licence number as people write it differently: trimmed,
// letter case, accents and strokes not counting, "ß" as "ss".
std::u16string nameKey(std::u16string_view text);

// The same without what a scanner on the wrong keyboard loses: every character outside ASCII,
// and the question marks some type instead.
std::u16string nameKeyWithoutLostLetters(std::u16string_view text);

// A club: by its ID where it has one, else by its name.
std::u16string clubKey(std::u16string_view clubId, std::u16string_view clubName);

// Clubs in German order of their names as shown ("Ölbach" with "Olbach"); two clubs of one name
// by their keys. Every list of clubs (the check-in's count, its report, the club account) keeps
// this order, so that a club is found at the same place in each.
bool clubLess(std::u16string_view nameA, std::u16string_view keyA, std::u16string_view nameB,
              std::u16string_view keyB);

// A judge: by his licence number within his club where he has one, else by family name, given
// name and club.
std::u16string judgeKey(std::u16string_view licence, std::u16string_view clubId,
                        std::u16string_view familyName, std::u16string_view givenName,
                        std::u16string_view clubName);

} // namespace jurix
