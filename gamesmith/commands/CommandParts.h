#pragma once
// What the commands share: their options' values, the slot a command names, the save that
// says what it did, the standard streams given as "-".
#include "gamedata/CharacterRecord.h"
#include "gamedata/NameCodec.h"
#include "gamesmith/commands/OpenFile.h"
#include "platform/Phrase.h"

#include <QCommandLineParser>

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace gamesmith {

// The name that stands for the standard input or output.
inline const std::string StandardStream = "-";

// The value of option `name`, UTF-8.
std::string text(const QCommandLineParser &options, const char *name);
// What a save may go without, as --no-backup and --no-journal say.
Waived waivedBy(const QCommandLineParser &options);
// The names' encoding of the game.
const gamedata::NameCodec &names();
// The slot --slot names, from 0; refuses one missing or out of range (EUsage).
int slotOf(const QCommandLineParser &options);
// The record of slot `slot` among `records`, read from `file`; refuses a slot without a
// character (ERefused).
gamedata::CharacterRecord &characterIn(OpenFile &file, gamedata::SlotArray &records, int slot);
// Saves `records` into `file`, saying on `told` what it did.
int saveAndSay(OpenFile &file, const gamedata::SlotArray &records, std::ostream &told);
// Says each of `lines` on `told`, as a warning of gamesmith's.
void tellAll(const std::vector<platform::Phrase> &lines, std::ostream &told);
// The standard input as a whole, refused past the size a file would be refused at.
std::string readLimited(std::istream &in);

} // namespace gamesmith
