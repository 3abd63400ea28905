#pragma once
// Which game folder a program lists when it starts, and which game file it opens:
//   charsmith [GAME_FOLDER | GAME_FILE]
// A folder is listed as the program's own folder is; a game file's folder is listed and
// the file opened. Without an argument: the program's own folder when it holds game files,
// else the working folder when it does (a program started in a game folder from a
// terminal), else the game folder used last (while it still is a folder), else the
// program's folder. A folder listed to choose it is not listed again: its listing goes
// with it to the window.
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace session {

struct StartFolder {
    std::string folder;               // ends with the separator
    std::optional<std::string> entry; // the list entry to open, for a game file given
    bool fromArgument = false;        // named by the user, so it is remembered
    std::optional<std::vector<std::string>> listing; // its game files, when choosing it listed them
};

struct StartChoice {
    std::optional<StartFolder> start;
    QString error; // why the argument cannot be used, when there is no start
};

// A folder as the windows take it: absolute, lexically clean, with the system's separators
// (Qt's own paths use "/" everywhere), ending with one.
std::string folderPath(const QString &folder);

// `arguments` are the positional ones (none or one); `remembered` the folder used last;
// `listGameFiles` lists a folder's game files (gamedata::ListGameFiles).
using GameFilesLister = std::vector<std::string> (*)(const std::string &folder);
StartChoice chooseStartFolder(const QStringList &arguments, const std::string &programFolder,
                              const std::string &workingFolder, const std::optional<std::string> &remembered,
                              GameFilesLister listGameFiles);

// The game folder used last by either program, remembered per user in the platform's usual place.
std::optional<std::string> rememberedGameFolder();
void rememberGameFolder(const std::string &folder);

} // namespace session
