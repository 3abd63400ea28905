#pragma once
// What diff and backups report, as JSON documents written by hand (keys in one order):
//
//   diff:     {"same": false, "otherBytes": false, "characters": [{"slot": 2, "name": "BOB",
//              "inFirst": true, "inSecond": true, "fields": [{"field": "CR", "from": "12 13",
//              "to": "14 13"}]}]}
//   backups:  {"file": "GAME1.GAM", "copies": [{"number": "000012", "madeUtc": "2026-12-15 10:30:12",
//              "path": "...", "restorable": true, "refusal": null, "changes": <as diff's>}]}
//
// Texts are the file's own (names as the name field shows them) or English words of the
// layout ("portrait", "other bytes", a refusal), never translated.
#include "gamedata/GameContent.h"
#include "session/GameFileSession.h"

#include <string>
#include <vector>

namespace gamesmith {

std::string ChangesToJson(const gamedata::ContentChanges &changes);
std::string CopiesToJson(const std::string &file, const std::vector<session::GameFileSession::Copy> &copies);

} // namespace gamesmith
