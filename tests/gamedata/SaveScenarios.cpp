/*
 * Supplies the runs that the sweeps of faults and crashes repeat: a list of files with their
 * starting bytes, and a session that edits and saves one of them. Most scenarios go through a
 * ScriptedSession, whose open, save and close are passed on one for one. A scenario with command
 * line arguments instead does all its work inside save(), so its open and close are empty. A file
 * is put back with startAfresh before a session is started on the same path.
 */
#include "SaveScenarios.h"
#include "platform/Backups.h"
#include "platform/Paths.h"

#ifdef SMITH_WITH_GAMESMITH
#include "gamesmith/Commands.h"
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

#ifdef SMITH_WITH_GAMESMITH
// One run of the command line opens, reads, edits and saves: a failure it tells raises
// with its text, and a retry is the whole run again.
class CommandLineSession : public SessionUnderTest {
public:
    CommandLineSession(std::vector<std::string> arguments, const std::string &path) : m_arguments(std::move(arguments))
    {
        // The path goes in behind the command word, then the program name in front: {"set",
        // "--slot", ...} becomes {"gamesmith", "set", path, "--slot", ...}. This needs at least
        // the command word, which startSession makes sure of by testing for an empty list.
        m_arguments.insert(m_arguments.begin() + 1, path);
        m_arguments.insert(m_arguments.begin(), "gamesmith");
    }
    void open() override {}
    bool save() override
    {
        std::istringstream in;
    std::ostringstream out;
        std::ostringstream told;
        if (gamesmith::Run(m_arguments, {in, out, told}) != gamesmith::Done)
            throw platform::Exception(platform::Phrase::Given(told.str()));
        return true;
    }
    void close() override {}
    bool isOpen() const override { return false; }

private:
    std::vector<std::string> m_arguments;
};
#endif

} // namespace

std::unique_ptr<SessionUnderTest> startSession(const SaveScenario &scenario, const std::string &path)
{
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
    // 600 bytes are less than one record, whose portrait alone takes 1024, so the six records
    // before the last stay whole.
    cutGame.resize(cutGame.size() - 600);
    std::vector<SaveScenario> scenarios = {
        {"Charsmith, saved game of 7", "S.GAM", savedGame(100, 7, 0), ScriptedSession::Window::Editor},
        {"Charsmith, saved game, last record cut", "C.GAM", cutGame, ScriptedSession::Window::Editor},
        {"Charsmith, character file (grows)", "H.CHR", shortCharacter, ScriptedSession::Window::Editor},
        {"Namesmith, saved game of 7", "N.GAM", savedGame(100, 7, 40), ScriptedSession::Window::Renamer},
        {"Namesmith, character file", "H.CHR", characterRecord(2, "HERO"), ScriptedSession::Window::Renamer},
    };
#ifdef SMITH_WITH_GAMESMITH
    // The window named here is not used: startSession looks at the arguments first.
    scenarios.push_back({"gamesmith set, saved game of 7", "G.GAM", savedGame(100, 7, 0), ScriptedSession::Window::Editor,
                         {"set", "--slot", "3", "--name", "ZED", "--value", "CR1=200", "--lp", "9,9"}});
#endif
    return scenarios;
}

void startAfresh(const std::string &path, const Bytes &before)
{
    writeFileBytes(path, before);
    const std::filesystem::path file = platform::PathOf(path);
    // An absent folder is no error for remove_all, so the first run needs no special case.
    std::filesystem::remove_all(file.parent_path() / platform::BackupFolderName);
}
