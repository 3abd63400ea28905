#include "gamedata/Translit.h"

#include "foundation/StringListEX.h"
#include "platform/Resources.h"

namespace gamedata {

namespace {

// Every occurrence of `pattern`, left to right, by `replacement`, without rescanning what
// was put in. The result is built in one pass into a new string, so a row costs time in
// proportion to the text however many replacements change its length.
void replaceAll(std::string &text, const std::string &pattern, const std::string &replacement)
{
    std::size_t at = pattern.empty() ? std::string::npos : text.find(pattern);
    if (at == std::string::npos)
        return;
    std::string result;
    result.reserve(text.size());
    std::size_t copied = 0;
    for (; at != std::string::npos; at = text.find(pattern, copied)) {
        result.append(text, copied, at - copied);
        result += replacement;
        copied = at + pattern.size();
    }
    result.append(text, copied, std::string::npos);
    text = std::move(result);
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
