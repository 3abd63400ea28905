#pragma once
// Converting names between Windows text (code page 1251) and the game's encoding with
// ordered tables of replacement pairs, built into the program as text resources.
#include <string>
#include <vector>

namespace gamedata {

struct TTRA {
    std::string FromText; // Windows side
    std::string ToText;   // game side
};

using TranslitTableType = std::vector<TTRA>;

// All bytes of the "TEXT" resource of that name (without regard to case).
std::string LoadTextResource(const std::string &name);

// One pair for each line "FromText:=ToText" of the resource, in line order.
TranslitTableType LoadTranslitTable(const std::string &name);

// Replaces, pair after pair in table order, every occurrence of FromText by ToText
// (ToText by FromText when Reverse), left to right without rescanning replaced text.
// Only the part before the first zero byte is converted; the bytes after it stay.
void ApplyTranslit(const TranslitTableType &table, std::string &text, bool Reverse);

} // namespace gamedata
