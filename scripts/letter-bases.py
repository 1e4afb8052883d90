#!/usr/bin/env python3
"""Writes src/shared/LetterBases.cpp: the base letter of every Latin letter with an accent in
Latin-1, Latin Extended-A and -B and Latin Extended Additional, from Python's Unicode data (the
first character of the canonical decomposition), with the letters whose stroke is no accent in
Unicode's eyes (ł, đ, ø, ı, ħ, ŧ, ŀ) added by hand. Run it again after a Python upgrade:
    scripts/letter-bases.py | clang-format --assume-filename=LetterBases.cpp > src/shared/LetterBases.cpp
"""
import unicodedata

STROKES = {'ı': 'i', 'ł': 'l', 'Ł': 'l', 'đ': 'd', 'Đ': 'd', 'ø': 'o', 'Ø': 'o', 'ħ': 'h',
           'Ħ': 'h', 'ŧ': 't', 'Ŧ': 't', 'ŀ': 'l', 'Ŀ': 'l', 'ƀ': 'b', 'ɨ': 'i', 'ƚ': 'l'}

pairs = []
for cp in list(range(0xC0, 0x250)) + list(range(0x1E00, 0x1F00)):
    c = chr(cp)
    if not c.isalpha():
        continue
    base = STROKES.get(c, unicodedata.normalize('NFD', c)[0]).lower()
    if base.isascii() and 'a' <= base <= 'z' and c.lower() != base:
        pairs.append((cp, base))

print('// Written by scripts/letter-bases.py from the Unicode character database; do not edit.')
print('#include "LetterBases.h"')
print()
print('#include <algorithm>')
print('#include <array>')
print('#include <utility>')
print()
print('namespace jurix {')
print('namespace {')
print()
print(f'constexpr std::array<std::pair<char16_t, char>, {len(pairs)}> Bases{{{{')
line = '   '
for cp, base in pairs:
    item = f" {{0x{cp:04X}, '{base}'}},"
    if len(line) + len(item) > 99:
        print(line)
        line = '   '
    line += item
print(line)
print('}};')
print()
print('} // namespace')
print()
print('char letterBase(char16_t c) {')
print('    const auto found = std::lower_bound(')
print('        Bases.begin(), Bases.end(), c,')
print('        [](const std::pair<char16_t, char>& entry, char16_t key) { return entry.first < key; });')
print("    return found != Bases.end() && found->first == c ? found->second : '\\0';")
print('}')
print()
print('} // namespace jurix')
