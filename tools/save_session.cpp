// One session of a window, without the window: opens a game file, reads it as the
// editor or the renamer does, edits what was read, and saves. The editor changes a
// value, the name and a portrait byte of every present character; the renamer renames
// every present name. Used to sweep real system-call failures and deaths (scripts/faults).
//
//   save_session editor|renamer FILE [--retry | --open]
//
// Prints "saved", or the error that was reported. With --retry, a reported failure is
// followed by what a user does next: the save again while the file is open, else the
// whole pick again. With --open, it only opens and reads the file, as the next start of
// a window after a crash does, and prints "put back" when the open undid a save that
// did not finish. Exits 0 when the last attempt saved (or opened), 1 when it reported an error.
#include "gamedata/GameFile.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

using gamedata::GameFile;

struct Session {
    bool editor;
    std::unique_ptr<GameFile> file;
    bool read = false; // the file is open and was read: a save may follow
    gamedata::SlotArray slots{};

    void open(const std::string &path)
    {
        file.reset();
        file = gamedata::OpenGameFile(path);
        if (!file)
            throw std::runtime_error("not a game file: " + path);
        if (file->RecoveredUnfinishedSave())
            std::printf("put back: %s\n", file->OpeningNotice().c_str());
        else if (!file->OpeningNotice().empty())
            std::printf("journal: %s\n", file->OpeningNotice().c_str());
        if (editor)
            file->ReadCharacterSlots(slots);
        else
            file->ReadPartyNames();
        read = true;
    }

    void save()
    {
        if (!editor) {
            std::map<int, gamedata::NameField> fields;
            for (const int i : file->PresentNames()) {
                std::memcpy(fields[i].data(), "RENAMED", 7);
                fields[i][7] = static_cast<std::uint8_t>('0' + i);
            }
            file->WritePartyNames(fields);
            return;
        }
        gamedata::SlotArray edited = slots;
        for (std::size_t i = 0; i < edited.size(); ++i) {
            gamedata::SetValue(edited[i], gamedata::AttributeFirst(0), static_cast<std::uint32_t>(200 + i));
            edited[i][static_cast<std::size_t>(gamedata::HeroName.Offset)] = 'Z';
            edited[i][static_cast<std::size_t>(gamedata::Portrait.Offset + 5)] = 77;
        }
        file->WriteCharacterSlots(edited);
    }
};

// Opens, reads and saves; true when it saved, else prints the error.
bool attempt(Session &session, const std::string &path)
{
    try {
        if (!session.read)
            session.open(path);
        session.save();
        session.file.reset();
        return true;
    } catch (const std::exception &error) {
        std::printf("error: %s\n", error.what());
        return false;
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3 || (std::strcmp(argv[1], "editor") != 0 && std::strcmp(argv[1], "renamer") != 0)) {
        std::fprintf(stderr, "usage: save_session editor|renamer FILE [--retry | --open]\n");
        return 2;
    }
    const bool retry = argc > 3 && std::strcmp(argv[3], "--retry") == 0;
    Session session{std::strcmp(argv[1], "editor") == 0, nullptr};
    if (argc > 3 && std::strcmp(argv[3], "--open") == 0) {
        try {
            session.open(argv[2]);
            return 0;
        } catch (const std::exception &error) {
            std::printf("error: %s\n", error.what());
            return 1;
        }
    }
    bool saved = attempt(session, argv[2]);
    if (!saved && retry) {
        std::printf("retry\n");
        saved = attempt(session, argv[2]);
    }
    if (saved)
        std::printf("saved\n");
    return saved ? 0 : 1;
}
