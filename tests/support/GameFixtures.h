#pragma once
// Game files built as bytes: character records and saved games with recognisable content.
#include "TempFolder.h"
#include "gamedata/CharacterRecord.h"
#include "gamedata/GameFile.h"

#include <map>

#include <string>

// A record whose every byte depends on `seed`, with the given name (game encoding) in
// both ListName and HeroName.
Bytes characterRecord(int seed, const std::string &gameName);

// A saved game: 16 header bytes, FirstRecordOffset, filler up to it, `count` records of
// characterRecord(i + 1, names[i] or "HERO<i>"), then `trailer` more bytes.
Bytes savedGame(std::int32_t firstRecordOffset, int count, std::size_t trailer = 0);

// What opening says of a folder that holds the name of the file's journal (Windows cannot
// open a folder as a file; POSIX systems tell what it is).
std::string journalFolderNotice(const std::string &gamePath, const std::string &journal);

// The field `make(i)` for every name the file found present, as WritePartyNames takes them.
template <typename Make> std::map<int, gamedata::NameField> fieldsFor(const gamedata::GameFile &file, Make make)
{
    std::map<int, gamedata::NameField> fields;
    for (const int i : file.PresentNames())
        fields[i] = make(i);
    return fields;
}

// The field of every present name, each of `names` (as ReadPartyNames gave them) written
// back as the renamer writes a name: its bytes, then zeros.
std::map<int, gamedata::NameField> fieldsOfNames(const gamedata::GameFile &file, const std::vector<std::string> &names);

// Whether a program holds `path` open (it cannot be opened for reading and writing).
bool held(const std::string &path);

// Replaces bytes of `bytes` from `offset` on.
void putBytes(Bytes &bytes, std::size_t offset, const Bytes &content);
// A 16-byte name field holding `gameName`.
Bytes nameField(const std::string &gameName);

// Leaves `path` as a save cut short leaves it: every record of the saved game edited,
// the disk refusing writes after the first two records and the undo, the journal beside.
void leaveUnfinishedSave(const std::string &path);
