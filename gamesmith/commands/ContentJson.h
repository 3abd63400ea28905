#pragma once
// A game file's characters as a JSON document, and edits read from a document of the same
// shape. The document is written by hand so that its keys keep one order (the record's) and
// a portrait takes 32 lines of 32 palette indices:
//
//   {
//     "kind": "saved game",              (or "character file")
//     "firstRecordOffset": 100,          (null for a character file)
//     "characters": [
//       {
//         "slot": 1,                     (counted from 1)
//         "listName": "HERO",
//         "name": "HERO",
//         "attributes": {"CR": [12, 13], ..., "VI": [5, 5]},
//         "LP": [30, 30],
//         "AP": [0, 0],
//         "portrait": [0, 0, ...]        (1024 palette indices, top row first)
//       }
//     ]
//   }
#include "gamedata/GameContent.h"
#include "gamedata/NameCodec.h"
#include "gamesmith/commands/CharacterEdit.h"

#include <string>
#include <vector>

namespace gamesmith {

// With `file`, the document's first key is "file", the path it was read from (as show of
// several files gives each).
std::string ContentToJson(const gamedata::GameContent &content, const gamedata::NameCodec &names,
                          const std::string &file = {});

// The edits of a document shaped as ContentToJson's: only the keys given change ("slot" is
// needed; "kind", "firstRecordOffset" and "listName", when given, must be the file's), and
// an attribute's value given as null stays. A document that is no such JSON raises EUsage;
// one made for another file (another kind or layout, a slot without a character, another
// list name) raises ERefused.
std::vector<CharacterEdit> EditsFromJson(const std::string &document, const gamedata::GameContent &content,
                                         const gamedata::NameCodec &names);

} // namespace gamesmith
