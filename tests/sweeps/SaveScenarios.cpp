/*
 * Builds the scenarios the sweeps run and puts three ways of saving behind one interface: a
 * scripted window, a backup copy restored, and a run of the command line. startSession() picks the
 * way from the fields a scenario fills in. A sweep calls startAfresh() before each session, then
 * open() and save(); isOpen() tells it whether a retry has to open the file again.
 */
#include "SaveScenarios.h"
#include "platform/Backups.h"
#include "platform/Paths.h"

#ifdef SMITH_WITH_GAMESMITH
#include "gamesmith/pictures/Portrait.h"
#endif

#include <filesystem>
#include <sstream>

using namespace gamedata;

namespace {

class WindowSession : public SessionUnderTest {
public:
    WindowSession(ScriptedSession::Window window, const std::string &path) : m_session(window, path) {}
    void open() override { m_session.open(); }
    bool save() override { return m_session.save(); }
    void close() override { m_session.close(); }
    bool isOpen() const override { return m_session.file() != nullptr; }

private:
    ScriptedSession m_session;
};

// A backup copy put back into the open file, as the windows' and the command line's restore
// writes it.
class RestoreSession : public SessionUnderTest {
public:
    RestoreSession(Bytes copy, const std::string &path) : m_copy(std::move(copy)), m_path(path) {}
    void open() override
    {
        // Kept in a local until the slots are read: if either step raises, m_file stays as it was
        // and the session does not count as open.
        std::unique_ptr<GameFile> file = OpenGameFile(m_path);
        SlotArray slots{};
        file->ReadCharacterSlots(slots);
        m_file = std::move(file);
    }
    // Written or not, the file is read again afterwards, as the session does after a restore.
    bool save() override
    {
        // Needs an open() before it. The file moves into a local, so it is closed on return and
        // also when WriteWhole raises; isOpen() is then false and a retry opens it anew.
        std::unique_ptr<GameFile> file = std::move(m_file);
        file->WriteWhole(m_copy);
        return true;
    }
    void close() override { m_file.reset(); }
    bool isOpen() const override { return m_file != nullptr; }

private:
    Bytes m_copy;
    std::string m_path;
    std::unique_ptr<GameFile> m_file;
};

#ifdef SMITH_WITH_GAMESMITH
// One run of the command line opens, reads, edits and saves: a failure it tells raises
// with its text, and a retry is the whole run again.
class CommandLineSession : public SessionUnderTest {
public:
    CommandLineSession(std::vector<std::string> arguments, const std::string &path) : m_arguments(std::move(arguments))
    {
        // The path goes in after the first word, then the program name before it: "set --slot 3"
        // becomes "gamesmith set <path> --slot 3". The list must hold at least one word.
        m_arguments.insert(m_arguments.begin() + 1, path);
        m_arguments.insert(m_arguments.begin(), "gamesmith");
    }
    void open() override {}
    bool save() override
    {
        std::istringstream in;
        std::ostringstream out;
        std::ostringstream told;
        // Raising the told text lets a sweep search it for the same phrases as a window's error.
        if (gamesmith::Run(m_arguments, {in, out, told}) != gamesmith::Done)
            throw platform::Exception(platform::Phrase::Given(told.str()));
        return true;
    }
    void close() override {}
    // Nothing stays open between runs, so a retry goes through the empty open() and then the whole
    // run.
    bool isOpen() const override { return false; }

private:
    std::vector<std::string> m_arguments;
};
#endif

} // namespace

std::unique_ptr<SessionUnderTest> startSession(const SaveScenario &scenario, const std::string &path)
{
    // Restored bytes win over a command line, and the window is used only when neither is given,
    // so its value is merely a filler in those scenarios.
    if (!scenario.restored.empty())
        return std::make_unique<RestoreSession>(scenario.restored, path);
#ifdef SMITH_WITH_GAMESMITH
    if (!scenario.commandLine.empty())
        return std::make_unique<CommandLineSession>(scenario.commandLine, path);
#endif
    return std::make_unique<WindowSession>(scenario.window, path);
}

std::vector<SaveScenario> saveScenarios()
{
    Bytes shortCharacter = characterRecord(1, "SHORT");
    shortCharacter.resize(1000); // the save makes it a whole record
    Bytes cutGame = savedGame(100, 7, 0);
    // Takes the end off the last record, leaving the ones before it whole.
    cutGame.resize(cutGame.size() - 600);
    std::vector<SaveScenario> scenarios = {
        {"Charsmith, saved game of 7", "S.GAM", savedGame(100, 7, 0), ScriptedSession::Window::Editor},
        {"Charsmith, saved game, last record cut", "C.GAM", cutGame, ScriptedSession::Window::Editor},
        {"Charsmith, character file (grows)", "H.CHR", shortCharacter, ScriptedSession::Window::Editor},
        {"Namesmith, saved game of 7", "N.GAM", savedGame(100, 7, 40), ScriptedSession::Window::Renamer},
        {"Namesmith, character file", "H.CHR", characterRecord(2, "HERO"), ScriptedSession::Window::Renamer},
    };
    const Bytes game = savedGame(100, 6, 0);
    Bytes otherBytes = game;
    // Changes bytes 100, 197, 294 and so on. XOR with a value other than zero alters each one, so
    // the copy is sure to differ from the game, as the sweeps assert.
    for (std::size_t i = 100; i < otherBytes.size(); i += 97)
        otherBytes[i] ^= 0x5A;
    Bytes cutCopy(game.begin(), game.end() - 700);
    cutCopy[200] ^= 0xFF;
    // The three share one file name, which works because the file is written anew before each
    // session.
    for (const auto &[name, copy] : {std::pair{"restore of a copy of the same size", otherBytes},
                                     std::pair{"restore of a copy cut in a record", cutCopy},
                                     std::pair{"restore of a copy a record longer", savedGame(100, 7, 0)}})
        scenarios.push_back({name, "R.GAM", game, ScriptedSession::Window::Editor, {}, copy});
#ifdef SMITH_WITH_GAMESMITH
    // Added only where the command line is built in; without it startSession() would run this as a
    // window session.
    scenarios.push_back({"gamesmith set, saved game of 7",
                         "G.GAM",
                         savedGame(100, 7, 0),
                         ScriptedSession::Window::Editor,
                         {"set", "--slot", "3", "--name", "ZED", "--value", "CR1=200", "--lp", "9,9"}});
#endif
    return scenarios;
}

void startAfresh(const std::string &path, const Bytes &before)
{
    writeFileBytes(path, before);
    const std::filesystem::path file = platform::PathOf(path);
    // A backups folder that does not exist is no error for remove_all.
    std::filesystem::remove_all(file.parent_path() / platform::BackupFolderName);
}
