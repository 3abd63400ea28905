#include "gamedata/Translit.h"

#include "foundation/StringListEX.h"
#include "platform/Resources.h"

namespace gamedata {

namespace {

void replaceAll(std::string &text, const std::string &pattern, const std::string &replacement)
{
    if (pattern.empty())
        return;
    for (std::size_t at = text.find(pattern); at != std::string::npos;
         at = text.find(pattern, at + replacement.size())) {
        text.replace(at, pattern.size(), replacement);
    }
}

} // namespace

std::string LoadTextResource(const std::string &name)
{
    return std::string(platform::FindResourceBytes("TEXT", name));
}

TranslitTableType LoadTranslitTable(const std::string &name)
{
    TStringListCSVEX list;
    list.SetText(LoadTextResource(name));
    std::string text = list.GetText();
    replaceAll(text, ":=", "\t");
    list.SetText(text);
    list.Delimiter = '\t';
    list.QuotedMode = false;

    TranslitTableType table;
    table.reserve(static_cast<std::size_t>(list.Count()));
    for (int row = 0; row < list.Count(); ++row)
        table.push_back({list.Column(row, 0), list.Column(row, 1)});
    return table;
}

void ApplyTranslit(const TranslitTableType &table, std::string &text, bool Reverse)
{
    const std::size_t zero = text.find('\0');
    std::string searched = text.substr(0, zero);
    for (const TTRA &pair : table) {
        if (Reverse)
            replaceAll(searched, pair.ToText, pair.FromText);
        else
            replaceAll(searched, pair.FromText, pair.ToText);
    }
    text = zero == std::string::npos ? searched : searched + text.substr(zero);
}

} // namespace gamedata
