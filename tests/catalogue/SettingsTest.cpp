// Where the programs keep what they remember: the system's settings, or, with a file
// "portable" beside the program, one ini file beside it that both programs share.
#include "TempFolder.h"
#include "catalogue/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(Settings, BesideAProgramMarkedPortableTheyGoIntoOneIniFileThere)
{
    TempFolder folder;
    const QString programFolder = QString::fromStdString(folder.path());
    using catalogue::openSettings, catalogue::SettingsScope;
    EXPECT_EQ(openSettings(SettingsScope::Shared, programFolder)->format(), QSettings::NativeFormat);

    folder.write(catalogue::PortableMarker, {});
    {
        const std::unique_ptr<QSettings> shared = openSettings(SettingsScope::Shared, programFolder);
        const std::unique_ptr<QSettings> own = openSettings(SettingsScope::Program, programFolder);
        EXPECT_EQ(shared->format(), QSettings::IniFormat);
        EXPECT_EQ(shared->fileName(), QDir(programFolder).filePath("smith.ini"));
        shared->setValue("folder", "C:/GAMES");
        own->setValue("language", "ru");
    }
    QFile ini(QDir(programFolder).filePath("smith.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(ini.readAll()).remove(QLatin1Char('\r')); // CR LF on Windows
    EXPECT_TRUE(text.contains("folder=C:/GAMES")) << text.toStdString();
    EXPECT_TRUE(text.contains("[" + QCoreApplication::applicationName() + "]\nlanguage=ru")) << text.toStdString();
    EXPECT_EQ(openSettings(SettingsScope::Program, programFolder)->value("language").toString(), "ru");
}
