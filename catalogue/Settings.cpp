/*
 * Chooses between the system's settings store and a portable file, and hands the caller an open
 * QSettings to own.
 */
#include "catalogue/Settings.h"

#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace catalogue {

std::unique_ptr<QSettings> openSettings(SettingsScope scope, const QString &programFolder)
{
    const QDir folder(programFolder.isEmpty() ? QString::fromStdString(platform::ProgramFolder()) : programFolder);
    const QString program = QCoreApplication::applicationName();
    // isFile() turns away a folder that bears the marker's name.
    if (!QFileInfo(folder.filePath(QString::fromLatin1(PortableMarker))).isFile())
        return scope == SettingsScope::Shared
                   ? std::make_unique<QSettings>(QStringLiteral("smith"), QStringLiteral("smith"))
                   : std::make_unique<QSettings>(program, program);
    auto settings = std::make_unique<QSettings>(folder.filePath(QStringLiteral("smith.ini")), QSettings::IniFormat);
    // The portable file serves both programs, so a program's own keys go in a group under its name
    // and shared ones stay at the top.
    if (scope == SettingsScope::Program)
        settings->beginGroup(program);
    return settings;
}

} // namespace catalogue
