// Any bytes through the string lists and the name conversion: nothing fails, columns
// agree with a plain split, and converting a name leaves the bytes after its first
// zero byte alone.
#include "FuzzChecks.h"
#include "foundation/StringListEX.h"
#include "gamedata/NameCodec.h"
#include "gamedata/Translit.h"

#include <algorithm>
#include <cstdint>
#include <string>

void checkTextInput(const std::uint8_t *data, std::size_t size)
{
    // Byte 0 becomes the delimiter and byte 1 the quote character; what follows is the text, which
    // may be empty.
    if (size < 2)
        return;
    // Static, so the resources are loaded at the first input that gets this far and reused for
    // later ones.
    static const gamedata::NameCodec codec = gamedata::NameCodec::LoadFromResources();
    static const gamedata::TranslitTableType forward = gamedata::LoadTranslitTable("translit");
    static const gamedata::TranslitTableType reverse = gamedata::LoadTranslitTable("translit_revers");
    const std::string text(reinterpret_cast<const char *>(data) + 2, size - 2);

    TStringListCSVEX list;
    list.Delimiter = static_cast<char>(data[0]);
    list.QuoteChar = static_cast<char>(data[1]);
    list.SetText(text);
    for (int row = 0; row < list.Count(); ++row) {
        const std::string line = list[row];
        list.QuotedMode = false;
        // With quoting off, n delimiters make n + 1 pieces: "a;b;" split at ';' gives 3, the last
        // one empty.
        const auto pieces = static_cast<int>(std::count(line.begin(), line.end(), list.Delimiter)) + 1;
        std::string joined;
        for (int column = 0; column < pieces; ++column)
            joined += (column > 0 ? std::string(1, list.Delimiter) : std::string()) + list.Column(row, column);
        // The column just past the last piece must come back empty, not fail.
        require(joined == line && list.Column(row, pieces).empty(), "a line's columns joined again give the line");
        list.QuotedMode = true;
        // Quoted results are compared with nothing; the calls only have to return, again up to one
        // column past the plain count.
        for (int column = 0; column <= pieces; ++column)
            list.Column(row, column);
    }
    list.Sort();

    for (const bool reversing : {false, true}) {
        std::string converted = text;
        gamedata::ApplyTranslit(reversing ? reverse : forward, converted, reversing);
        const std::size_t zero = text.find('\0');
        // Each string is cut at its own first zero, so the part before it may change its length
        // while the tails must still match.
        require(zero == std::string::npos || converted.substr(converted.find('\0')) == text.substr(zero),
                "the conversion keeps the bytes from the first zero on");
    }
    try {
        // The codec gets the text up to its first zero, or all of it when there is none.
        // ENameRefused is an accepted answer; another exception would escape and count as a
        // failure.
        const gamedata::NameField field = codec.ToField(text.substr(0, text.find('\0')));
        (void)field;
    } catch (const gamedata::ENameRefused &) {
    }
}
