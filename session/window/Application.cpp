/*
 * Turns the command line into the folder the program starts on, or into an exit status. The checks
 * run in order: parse errors, help, version, start folder, language; the first that ends the
 * program returns nothing. Errors go to stderr with UsageError, while help and version go to
 * stdout with status 0. A folder or language accepted from the line is stored for later starts.
 */
#include "session/window/Application.h"

#include "catalogue/Language.h"
#include "gamedata/GameFolder.h"

namespace session {

// runApplication calls this before it makes the QApplication, so nothing here may need an
// application object. `language` is written only for an accepted --language; left empty, it makes
// runApplication fall back to the remembered one.
std::optional<StartFolder> readCommandLine(const QStringList &arguments, const QString &summary, QString &language,
                                           int &status)
{
    QCoreApplication::setApplicationVersion(QStringLiteral(SMITH_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(summary);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption languageOption(
        QStringLiteral("language"),
        QStringLiteral("The language of the window: en or ru (remembered). Without it: "
                       "the one chosen last, else the program's own texts."),
        QStringLiteral("CODE"));
    parser.addOption(languageOption);
    // A short name: Qt breaks a name wider than the options' column across lines.
    parser.addPositionalArgument(QStringLiteral("PATH"),
                                 QStringLiteral("The game folder to list, or a game file (*.CHR, *.GAM) to open. "
                                                "Without it: the program's own folder when it holds game files, "
                                                "else the game folder used last."),
                                 QStringLiteral("[GAME_FOLDER | GAME_FILE]"));
    status = 0;
    // parse() only reports an error, whereas process() would print it and end the program itself,
    // leaving the caller no status to return.
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        status = UsageError;
        return std::nullopt;
    }
    // addHelpOption also registers --help-all, but the option it returns does not cover that name,
    // so it is asked for separately. Help wins when --version is given as well.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // The arguments are read before the application exists, so Qt knows no program name.
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), QCoreApplication::applicationName().toLower());
        std::fputs(qPrintable(text), stdout);
        return std::nullopt;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()), SMITH_VERSION);
        return std::nullopt;
    }
    const StartChoice choice =
        chooseStartFolder(parser.positionalArguments(), platform::ProgramFolder(), platform::GetCurrentDir(),
                          rememberedGameFolder(), gamedata::ListGameFiles);
    if (!choice.start) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName().toLower()),
                     qPrintable(choice.error));
        status = UsageError;
        return std::nullopt;
    }
    // A folder found without an argument is not stored here, so such a start leaves the remembered
    // one as it was.
    if (choice.start->fromArgument)
        rememberGameFolder(choice.start->folder);
    if (parser.isSet(languageOption)) {
        const QString code = parser.value(languageOption);
        // An empty code is refused too, because runApplication could not tell it from a missing
        // option: `--language=` ends with status 2.
        if (!catalogue::isLanguage(code) || code.isEmpty()) {
            std::fprintf(stderr, "%s: Unknown language: %s (en or ru)\n",
                         qPrintable(QCoreApplication::applicationName().toLower()), qPrintable(code));
            status = UsageError;
            return std::nullopt;
        }
        catalogue::rememberLanguage(code);
        language = code;
    }
    return choice.start;
}

} // namespace session
