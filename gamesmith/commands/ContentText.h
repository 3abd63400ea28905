#pragma once
// What the command line prints for people: a game file's characters, what differs between
// two files, a file's backup copies. A control byte of a name is shown as \xNN, never raw.
#include "gamedata/GameContent.h"
#include "gamedata/NameCodec.h"
#include "session/GameFileSession.h"

#include <string>
#include <vector>

namespace gamesmith {

// "GAME1.GAM: saved game, first record at byte 100, 3 characters", then per character
// "Slot 1: HERO (list name HERO)" and its values, seven attributes a line.
std::string ContentText(const std::string &name, const gamedata::GameContent &content,
                        const gamedata::NameCodec &names);

// Per differing character "Slot 1, HERO:" and a line per field ("  CR: 12 13 -> 14 13"),
// a character only one file has ("Slot 5, BOB: only in B.GAM"), then "Other bytes differ."
// when bytes outside the characters do; "No differences." when none.
std::string ChangesText(const gamedata::ContentChanges &changes, const std::string &fromName,
                        const std::string &toName);

// Per copy, newest first: its label and path, then why it cannot be restored or what a
// restore would change.
std::string CopiesText(const std::vector<session::GameFileSession::Copy> &copies);

} // namespace gamesmith
