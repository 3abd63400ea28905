#pragma once
// A phrase of the file layers or the command line (platform/Phrase.h) in the language
// loaded: each pattern looked up in the catalogue by its context, the arguments put in
// the places the translation gives them; a pattern without a translation stays English.
#include "platform/Phrase.h"

#include <QString>

#include <string>

namespace catalogue {

QString localized(const platform::Phrase &phrase);
// The same as UTF-8, for a stream.
std::string localizedText(const platform::Phrase &phrase);

} // namespace catalogue
