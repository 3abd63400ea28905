#pragma once
// Where the programs keep what they remember (the language, the game folder): the user's
// settings of the system (the registry on Windows, ~/.config on Linux), or, when a file named
// "portable" lies beside the program, the file "smith.ini" beside it, so that the programs
// copied onto a stick or into a game folder leave no trace on the machine.
#include <QSettings>
#include <QString>

#include <memory>

namespace catalogue {

enum class SettingsScope {
    Shared,  // what both programs share (the game folder)
    Program, // this program's own (its language)
};

// Opens the settings of `scope` for the program in `programFolder` (the running program's
// when empty).
std::unique_ptr<QSettings> openSettings(SettingsScope scope, const QString &programFolder = {});

// The file beside the program that makes it keep its settings beside itself.
inline constexpr const char *PortableMarker = "portable";

} // namespace catalogue
