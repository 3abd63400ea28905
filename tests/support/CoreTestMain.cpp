// The main of the tests of Qt's non-graphical side: an application object (for the
// translators), settings in a test folder, not the user's.
#include <QCoreApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Charsmith"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
