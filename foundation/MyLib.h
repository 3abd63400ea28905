#pragma once
// Finding files beside the program, and fitting text into fixed-width fields.
#include "platform/StringList.h"

#include <cstdint>
#include <string>

// Appends prefix + name for every file (not folder) of Base + Prefix that matches
// Mask, hidden files included. A missing folder or no match appends nothing.
void FindFilesInDir(const std::string &Base, const std::string &Prefix, platform::TStringList &List,
                    const std::string &Mask);

// Appends the matching files of every immediate, not hidden subfolder of Base + Prefix,
// then those of Base + Prefix itself. Without a list it does nothing.
void FindFiles(const std::string &Base, const std::string &Prefix, platform::TStringList *List,
               const std::string &Mask);

// Fills the N + 1 bytes of Field with Text and zero bytes after it. A longer text is
// cut to N + 1 bytes after a two-line warning on the standard output; when that
// cannot be written, EInOutError 105 is raised and Field is left as it was.
void CopyToFixedField(const std::string &Text, std::uint8_t *Field, int N);
