/*
 * Decides where a program starts by trying its sources in a fixed order and taking the first that
 * fits, and keeps the last game folder in the settings. An argument is final: it yields a start or
 * an error and never falls through to the other sources. Folders given by the user, the system or
 * the settings pass through folderPath, while the program's folder is used as the caller gives it.
 */
#include "session/window/StartFolder.h"

#include "catalogue/Settings.h"
#include "gamedata/GameFileName.h"
#include "gui/FileDialog.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace session {

namespace {

constexpr const char *FolderKey = "gameFolder";

StartChoice fromArgument(const QString &argument)
{
    // The checks go from general to specific so that the message names the first real obstacle. A
    // folder is accepted before names are looked at, so one called "OLD.GAM" is still listed as a
    // folder.
    const QFileInfo info(argument);
    if (!info.exists())
        return {std::nullopt, QStringLiteral("No such folder or file: %1").arg(argument)};
    if (!info.isReadable())
        return {std::nullopt, QStringLiteral("Cannot read %1").arg(argument)};
    if (info.isDir())
        return {StartFolder{folderPath(argument), std::nullopt, true, std::nullopt}, {}};
    if (!info.isFile() || !gamedata::IsGameFileName(info.fileName().toStdString()))
        return {std::nullopt, QStringLiteral("Not a game folder nor a game file (*.CHR, *.GAM): %1").arg(argument)};
    // Splits the path in two: "/games/a/GAME1.GAM" gives the folder "/games/a/" and the entry
    // "GAME1.GAM".
    return {StartFolder{folderPath(info.absolutePath()), info.fileName().toStdString(), true, std::nullopt}, {}};
}

} // namespace

std::string folderPath(const QString &folder)
{
    // A relative path is resolved against the current directory, and "." and ".." are removed by
    // text alone, without following links: "/games/a/../b" becomes "/games/b/". A root that
    // already ends with the separator gets no second one.
    std::string path = gui::fileSystemName(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    if (path.empty() || path.back() != platform::PathDelim)
        path += platform::PathDelim;
    return path;
}

StartChoice chooseStartFolder(const QStringList &arguments, const std::string &programFolder,
                              const std::string &workingFolder, const std::optional<std::string> &remembered,
                              GameFilesLister listGameFiles)
{
    if (arguments.size() > 1)
        return {std::nullopt, QStringLiteral("One game folder or game file at most")};
    if (!arguments.isEmpty())
        return fromArgument(arguments.first());
    // Kept until the end: if no other source fits, this empty listing goes along with the
    // program's folder, which then needs no second listing.
    std::vector<std::string> own = listGameFiles(programFolder);
    if (!own.empty())
        return {StartFolder{programFolder, std::nullopt, false, std::move(own)}, {}};
    if (!workingFolder.empty()) {
        const std::string working = folderPath(QString::fromStdString(workingFolder));
        if (std::vector<std::string> listing = listGameFiles(working); !listing.empty())
            return {StartFolder{working, std::nullopt, false, std::move(listing)}, {}};
    }
    // Only its existence as a folder is checked, not its content, so no listing goes with it and
    // it may turn out to hold no game files.
    if (remembered && QFileInfo(QString::fromStdString(*remembered)).isDir())
        return {StartFolder{folderPath(QString::fromStdString(*remembered)), std::nullopt, false, std::nullopt}, {}};
    return {StartFolder{programFolder, std::nullopt, false, std::move(own)}, {}};
}

// Both programs remember one game folder, in ~/.config/smith/smith.conf on Linux (or beside
// them, catalogue/Settings.h). The one a program remembered for itself alone before is read
// while the shared one is not set.
std::optional<std::string> rememberedGameFolder()
{
    using catalogue::openSettings, catalogue::SettingsScope;
    // A missing key reads as empty, so an empty value counts as not set in both scopes.
    QByteArray folder = openSettings(SettingsScope::Shared)->value(QLatin1String(FolderKey)).toByteArray();
    if (folder.isEmpty())
        folder = openSettings(SettingsScope::Program)->value(QLatin1String(FolderKey)).toByteArray();
    if (folder.isEmpty())
        return std::nullopt;
    return folder.toStdString();
}

void rememberGameFolder(const std::string &folder)
{
    // Only the shared value is written; once set, it hides the program's own. The settings object
    // lives for this statement only, and its destruction writes the value out.
    catalogue::openSettings(catalogue::SettingsScope::Shared)
        ->setValue(QLatin1String(FolderKey), QByteArray::fromStdString(folder));
}

} // namespace session
