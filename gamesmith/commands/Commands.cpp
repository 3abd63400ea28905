/*
 * Parses the command line, picks the command from a table, checks its options and number of files
 * against its entry there, and runs it. Commands report trouble by throwing; Run turns what was
 * thrown into a message and an exit status, and Main adds the standard streams and the check that
 * the output was taken. The commands that save edit a copy of the records or name a backup copy,
 * and touch the file only in their last step, so a refusal before it leaves the file unchanged.
 * What a command shows goes to `out`, and what it did or refused goes to `told`.
 */
#include "gamesmith/commands/Commands.h"

#include "catalogue/Language.h"
#include "catalogue/Localized.h"
#include "gamesmith/commands/CharacterEdit.h"
#include "gamesmith/commands/CommandParts.h"
#include "gamesmith/commands/ContentJson.h"
#include "gamesmith/commands/ContentText.h"
#include "gamesmith/commands/OpenFile.h"
#include "gamesmith/commands/ReadFile.h"
#include "gamesmith/commands/ReportJson.h"
#include "gamesmith/commands/Usage.h"
#include "platform/CommandLine.h"
#include "platform/DurableFile.h"
#include "platform/Paths.h"
#include "platform/SystemServices.h"

#include <QCommandLineParser>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <set>

namespace gamesmith {

using namespace gamedata;

namespace {

// Printed as it stands, in English whatever --language says, since it does not pass through the
// catalogue.
const char *const UsageText = "Usage: gamesmith COMMAND ...\n"
                              "Reads and edits the character files (*.CHR) and saved games (*.GAM) of the game, as\n"
                              "Charsmith and Namesmith do: the file is held while it is read and saved, a backup copy\n"
                              "is made first, and nothing is written when an edit is refused. Slots count from 1.\n"
                              "On Linux, show, backups and diff read a file a window holds, between its saves.\n"
                              "\n"
                              "  show FILE... [--json]        the files' characters (--json: one JSON document, an\n"
                              "                               array of them, each with its \"file\", for several)\n"
                              "  set FILE --slot N [--name TEXT] [--value CODE=V]... [--lp A,B] [--ap A,B]\n"
                              "                               edits one character and saves; CODE is an attribute's\n"
                              "                               code and 1 or 2 (CR1, VI2), or LP1, LP2, AP1, AP2\n"
                              "  apply FILE EDITS.json        the edits of a document shaped as show --json prints\n"
                              "                               (only the keys given change), in one save; - reads\n"
                              "                               the document from the standard input\n"
                              "  diff FILE_A FILE_B [--json]  what differs, by character and field\n"
                              "  portrait FILE --slot N --export OUT.bmp\n"
                              "  portrait FILE --slot N --import IN.bmp [--keep-pixel-values]\n"
                              "                               the portrait to or from a 32 x 32 BMP picture; colours\n"
                              "                               not of the game's palette are matched to it\n"
                              "  backups FILE... [--json]     the files' backup copies, newest first\n"
                              "  restore FILE COPY            puts a backup copy (its path or number) back\n"
                              "\n"
                              "  --no-backup                  saves without a backup copy when none can be made\n"
                              "  --no-journal                 saves without a rollback journal when none can be made\n"
                              "  --language en|ru             the language of what it says (else the system's)\n"
                              "  --help, --version\n"
                              "\n"
                              "Exit status: 0 done; 1 a file could not be read or saved, or refused the edits;\n"
                              "2 the command line or the edits document cannot be used. Nothing is written unless\n"
                              "the status is 0. diff, as cmp: 0 the same, 1 different, 2 trouble.\n";

// One command: its files, the options it takes, what it does (nothing: the portrait's, which
// the caller gives).
struct Command {
    std::string usage; // after the command's name
    std::size_t files; // the files it takes; with `more`, at least so many
    // Names without dashes; --language is left out, as runCommand accepts it for every command.
    std::set<std::string> options;
    std::function<int(const std::vector<std::string> &files, const QCommandLineParser &options, const Streams &io)> run;
    // Last and with a default, so that entries taking an exact number of files can leave it out.
    bool more = false;
};

// Runs `each` on every file in turn, its reports written one after another: as one JSON
// array of them with --json when there are several, blank lines between texts otherwise.
void forEachFile(const std::vector<std::string> &files, bool json, const Streams &io,
                 const std::function<std::string(const std::string &file, bool named)> &each)
{
    // One file with --json gives its bare document; the array appears only from two files up.
    const bool several = files.size() > 1;
    if (json && several)
        io.out << "[\n";
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i > 0)
            io.out << (json ? ",\n" : "\n");
        std::string report = each(files[i], several);
        // The report's own line end is dropped so that the comma or the closing bracket is placed
        // by this function: two reports A and B come out as "[", "A,", "B", "]", each on its line.
        if (json && several && !report.empty() && report.back() == '\n')
            report.pop_back();
        io.out << report;
    }
    if (json && several)
        io.out << "\n]\n";
}

int show(const std::vector<std::string> &files, const QCommandLineParser &options, const Streams &io)
{
    const bool json = options.isSet("json");
    forEachFile(files, json, io, [&](const std::string &path, bool named) {
        const GameFileRead file = ReadGameFile(path, io.told);
        // The path goes into the JSON as the user typed it, and only when several files have to be
        // told apart; the text form always has the file's name.
        return json ? ContentToJson(file.content, names(), named ? path : std::string())
                    : ContentText(platform::FileNameOf(file.fullPath), file.content, names());
    });
    return Done;
}

// "A,B" of --lp and --ap as the values CODE1 and CODE2.
void addPair(const QCommandLineParser &options, const char *option, const std::string &code, CharacterEdit &edit)
{
    if (!options.isSet(option))
        return;
    const std::string given = text(options, option);
    const std::size_t comma = given.find(',');
    // Without a comma, substr takes the whole text here, and the missing second number is what
    // refuses it.
    const std::optional<std::uint32_t> first = ReadNumber(given.substr(0, comma));
    // The rest after the first comma must be one number: "10,20" gives 10 and 20, while "1,2,3"
    // leaves "2,3", which ReadNumber refuses.
    const std::optional<std::uint32_t> second =
        comma == std::string::npos ? std::nullopt : ReadNumber(given.substr(comma + 1));
    if (!first || !second)
        throw EUsage(SMITH_PHRASE("Messages", "--%1 takes two numbers: A,B").Arg(option));
    edit.Values.push_back({code + "1", *first});
    edit.Values.push_back({code + "2", *second});
}

// Builds the edit from the options alone, without the file. Each --value code is tested here,
// which is what lets StoreEdit use FieldOfCode's result unchecked.
CharacterEdit editOf(const QCommandLineParser &options)
{
    CharacterEdit edit;
    edit.Slot = slotOf(options);
    // Asked by isSet, so that an empty name given on purpose stays distinct from no --name at all.
    if (options.isSet("name"))
        edit.Name = text(options, "name");
    // --value may be repeated; values() gives them all, where value() would give only the last.
    for (const QString &value : options.values("value")) {
        const std::string given = value.toStdString();
        // The text is cut at the first "=": "CR1=15" gives code CR1 and number 15, and a second
        // "=" would fall into the number and be refused there.
        const std::size_t equals = given.find('=');
        const std::string code = given.substr(0, equals);
        if (equals == std::string::npos || !FieldOfCode(code))
            throw EUsage(SMITH_PHRASE("Messages",
                                      "--value takes CODE=V, CODE being an attribute's code and 1 or 2 (CR1, VI2), "
                                      "or LP1, LP2, AP1, AP2: %1")
                             .Arg(given));
        const std::optional<std::uint32_t> number = ReadNumber(given.substr(equals + 1));
        if (!number)
            throw EUsage(SMITH_PHRASE("Messages", "--value takes a whole number from 0 to 4294967295: %1").Arg(given));
        edit.Values.push_back({code, *number});
    }
    // The pairs follow every --value, wherever they stood on the command line, so with --value
    // LP1=5 --lp 10,20 the field LP1 ends as 10.
    addPair(options, "lp", "LP", edit);
    addPair(options, "ap", "AP", edit);
    if (!edit.Name && edit.Values.empty())
        throw EUsage(SMITH_PHRASE("Messages", "set needs --name, --value, --lp or --ap"));
    return edit;
}

int set(const std::vector<std::string> &files, const QCommandLineParser &options, const Streams &io)
{
    // Comes before the file is opened, so a mistake in the options is reported without holding the
    // file.
    const CharacterEdit edit = editOf(options);
    OpenFile file(files[0], waivedBy(options), io.told);
    // A copy: the edit changes only this array, and the file gets it through saveAndSay.
    gamedata::SlotArray records = file.records();
    // characterIn refuses an empty slot before StoreEdit starts, and the warnings are told ahead
    // of the save's own message.
    tellAll(StoreEdit(edit, characterIn(file, records, edit.Slot), names()), io.told);
    return saveAndSay(file, records, io.told);
}

std::string readWhole(const std::string &path)
{
    std::vector<std::uint8_t> bytes;
    platform::FileInfo info;
    if (!platform::ReadFileIfExists(path, LargestInput, bytes, info))
        throw platform::EFOpenError(platform::ExpandFileName(path), SMITH_PHRASE("Messages", "No such file"));
    // A successful read is not enough: a path that is no regular file, or one whose size is past
    // the limit, is refused here, so the bytes returned are a whole document.
    if (info.Kind != platform::FileKind::Regular || info.State.Size > LargestInput)
        throw platform::EFOpenError(platform::ExpandFileName(path),
                                    SMITH_PHRASE("Messages", "It is not a file of a game's size"));
    return {bytes.begin(), bytes.end()};
}

int apply(const std::vector<std::string> &files, const QCommandLineParser &options, const Streams &io)
{
    // Read before the game file is opened, so waiting for the standard input does not keep that
    // file held.
    const std::string document = files[1] == StandardStream ? readLimited(io.in) : readWhole(files[1]);
    OpenFile file(files[0], waivedBy(options), io.told);
    // All edits of the document go into this one array and are saved together; if any of them
    // throws, none reaches the file.
    gamedata::SlotArray records = file.records();
    // Collected first and told after the loop, so a document refused halfway prints its error
    // without warnings about values that were never saved.
    std::vector<platform::Phrase> warnings;
    // Edits run in the document's order on the same records, so each one sees what the earlier
    // ones stored.
    for (const CharacterEdit &edit : EditsFromJson(document, file.content(), names()))
        for (platform::Phrase &line : StoreEdit(edit, characterIn(file, records, edit.Slot), names()))
            warnings.push_back(SMITH_PHRASE("Messages", "slot %1, %2").Arg(edit.Slot + 1).Arg(std::move(line)));
    tellAll(warnings, io.told);
    return saveAndSay(file, records, io.told);
}

// Declared ahead so that diff, which only decides the exit status, can stand before the comparison
// it wraps.
int compare(const std::vector<std::string> &files, bool json, const Streams &io);

// As cmp answers: a file that cannot be read is trouble (2), never "different" (1).
int diff(const std::vector<std::string> &files, const QCommandLineParser &options, const Streams &io)
{
    try {
        return compare(files, options.isSet("json"), io);
    } catch (const EUsage &) {
        // Already leads to status 2, so it goes on unchanged.
        throw;
    } catch (const platform::Exception &error) {
        // The same message is thrown again as a usage error: otherwise Run would answer Failed,
        // which is 1, the same number as Differ, and a script could not tell an unreadable file
        // from a changed one.
        throw EUsage(error.Said());
    }
}

int compare(const std::vector<std::string> &files, bool json, const Streams &io)
{
    TFileKind kindA = GameFileKind(files[0]);
    TFileKind kindB = GameFileKind(files[1]);
    // One name without a known kind is allowed, since it may be a backup copy; with two there is
    // nothing to tell how the bytes should be read.
    if (kindA == fkNone && kindB == fkNone)
        throw EUsage(SMITH_PHRASE("Messages", "Neither file is a game file (*.CHR or *.GAM)"));
    if (kindA != fkNone && kindB != fkNone && kindA != kindB)
        throw ERefused(SMITH_PHRASE("Messages", "A character file and a saved game cannot be compared"));
    // A backup copy is of the kind of the file it was taken of.
    const TFileKind kind = kindA != fkNone ? kindA : kindB;
    // Both files are decoded as the same kind, also the one whose own name does not show it.
    const auto contentOf = [kind](const std::string &path) {
        const std::string bytes = ReadBetweenSaves(path);
        return ReadGameContent(kind, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    };
    // The two reads are arguments of one call, so C++ leaves their order open; neither may depend
    // on the other having run first.
    const ContentChanges changes = CompareContents(contentOf(files[0]), contentOf(files[1]), names());
    io.out << (json ? ChangesToJson(changes)
                    : ChangesText(changes, platform::FileNameOf(files[0]), platform::FileNameOf(files[1])));
    // The status follows from the changes found and is the same for text and JSON.
    return changes.Any() ? Differ : Done;
}

int backups(const std::vector<std::string> &files, const QCommandLineParser &options, const Streams &io)
{
    const bool json = options.isSet("json");
    forEachFile(files, json, io, [&](const std::string &path, bool named) {
        // The file itself is read first, because its full path and its content are what the copies
        // are looked up with.
        const GameFileRead file = ReadGameFile(path, io.told);
        const std::vector<session::GameFileSession::Copy> copies =
            session::GameFileSession::BackupCopiesOf(file.fullPath, file.content, names());
        if (json)
            return CopiesToJson(path, copies);
        // With one file the heading is left out, as there is nothing to tell apart.
        return (named ? path + ":\n" : std::string()) + CopiesText(copies);
    });
    return Done;
}

// The copy `given` names: its path, or its number.
session::GameFileSession::Copy copyNamed(const std::vector<session::GameFileSession::Copy> &copies,
                                         const std::string &given)
{
    // Only the comparison with paths uses the expanded form, so a relative path works; the number
    // is compared with the text as typed, and the first copy that fits either way is taken.
    const std::string path = platform::ExpandFileName(given);
    for (const session::GameFileSession::Copy &copy : copies)
        if (copy.path == path || copy.number == given)
            return copy;
    throw ERefused(
        SMITH_PHRASE("Messages", "\"%1\" is not a backup copy of the file (gamesmith backups lists them)").Arg(given));
}

int restore(const std::vector<std::string> &files, const QCommandLineParser &options, const Streams &io)
{
    OpenFile file(files[0], waivedBy(options), io.told);
    // Only copies that the session lists for this very file can be named, so another file's backup
    // or an arbitrary path is refused by copyNamed.
    const session::GameFileSession::Copy copy = copyNamed(file.session().backupCopies(names()), files[1]);
    // A copy can be listed and yet carry a reason why it cannot be put back; that reason is
    // checked before the restore and becomes part of the message.
    if (!copy.refusal.Empty())
        throw ERefused(
            SMITH_PHRASE("Messages", "The copy %1 cannot be restored: %2").Arg(copy.Label()).Arg(copy.refusal));
    // Uses the path of the copy found, since the user may have given only its number.
    file.restore(copy.path);
    io.told << catalogue::localizedText(
                   SMITH_PHRASE("Messages",
                                "Restored %1 into \"%2\"; what the file held before is its newest backup copy.")
                       .Arg(copy.Label())
                       .Arg(file.file().FullPath()))
            << '\n';
    return Done;
}

// The commands by name, each with its usage, file count, options and function. A new command needs
// an entry here, and any option it brings must also be added in addOptions, or the parser will not
// know it.
const std::map<std::string, Command> &commands()
{
    // Built once and never changed, so runCommand can keep a reference to an entry while the
    // command runs.
    static const std::map<std::string, Command> table = {
        {"show", {"FILE... [--json]", 1, {"json"}, show, true}},
        {"set",
         {"FILE --slot N [--name TEXT] [--value CODE=V]... [--lp A,B] [--ap A,B] [--no-backup] [--no-journal]",
          1,
          {"slot", "name", "value", "lp", "ap", "no-backup", "no-journal"},
          set}},
        {"apply", {"FILE EDITS.json [--no-backup] [--no-journal]", 2, {"no-backup", "no-journal"}, apply}},
        {"diff", {"FILE_A FILE_B [--json]", 2, {"json"}, diff}},
        {"portrait",
         {"FILE --slot N (--export OUT.bmp | --import IN.bmp [--keep-pixel-values]) [--no-backup] [--no-journal]",
          1,
          {"slot", "export", "import", "keep-pixel-values", "no-backup", "no-journal"},
          nullptr}},
        {"backups", {"FILE... [--json]", 1, {"json"}, backups, true}},
        {"restore", {"FILE COPY [--no-backup] [--no-journal]", 2, {"no-backup", "no-journal"}, restore}},
    };
    return table;
}

// Registers the options of all commands at once, as the command is known only after parsing;
// runCommand then refuses those that do not belong to it. Help and version are plain options here,
// so Qt neither prints nor exits for them.
void addOptions(QCommandLineParser &parser)
{
    for (const char *flag : {"json", "no-backup", "no-journal", "keep-pixel-values", "help", "version"})
        parser.addOption(QCommandLineOption(QString::fromLatin1(flag)));
    // The value's name is what makes Qt expect a value after the option; without one it would be a
    // flag like those above.
    for (const char *valued : {"slot", "name", "value", "lp", "ap", "export", "import", "language"})
        parser.addOption(QCommandLineOption(QString::fromLatin1(valued), QString(), QStringLiteral("value")));
}

// The language --language names, else the system's when the catalogue has it, else the
// program's English.
void speakLanguageOf(const QCommandLineParser &parser)
{
    if (!parser.isSet("language")) {
        catalogue::setLanguage(catalogue::systemLanguage().value_or(QString()));
        return;
    }
    const QString code = parser.value("language");
    // An empty code is refused first, because an empty string is also how this function asks for
    // the program's English.
    if (code.isEmpty() || !catalogue::setLanguage(code)) {
        // A language has to be set before throwing, as the error's own message is put into words
        // by Run later on.
        catalogue::setLanguage(catalogue::systemLanguage().value_or(QString()));
        throw EUsage(SMITH_PHRASE("Messages", "Unknown language: %1 (en or ru)").Arg(code.toStdString()));
    }
}

int runCommand(const std::vector<std::string> &arguments, const Streams &io, const PortraitCommand &portrait)
{
    QCommandLineParser parser;
    // Makes "-json" mean --json instead of the four short options j, s, o and n. A lone "-" is
    // still a positional argument, which apply needs for the standard input.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    addOptions(parser);
    // The program's name stays in front, since parse() skips the first entry.
    QStringList list;
    for (const std::string &argument : arguments)
        list.append(QString::fromStdString(argument));
    // The result is only kept here, so that the language is set before any error is reported; an
    // unknown language is therefore told ahead of other parsing mistakes.
    const bool parsed = parser.parse(list);
    speakLanguageOf(parser);
    if (!parsed)
        throw EUsage(platform::Phrase::Given(parser.errorText().toStdString()));
    // Help and version come before the checks of the command, so they work without one and also
    // beside one, as in "gamesmith set --help".
    if (parser.isSet("help")) {
        io.out << UsageText;
        return Done;
    }
    if (parser.isSet("version")) {
        io.out << "gamesmith " SMITH_VERSION "\n";
        return Done;
    }
    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        throw EUsage(SMITH_PHRASE("Messages", "A command is needed (gamesmith --help lists them)"));
    // Taking the name out leaves only the files in `positional`, which the count below relies on.
    const std::string name = positional.takeFirst().toStdString();
    const auto found = commands().find(name);
    if (found == commands().end())
        throw EUsage(SMITH_PHRASE("Messages", "Unknown command: %1 (gamesmith --help lists them)").Arg(name));
    const Command &command = found->second;
    // Refuses an option the command would ignore: "show --slot 1" is an error, not a show of every
    // slot.
    for (const QString &option : parser.optionNames())
        if (option != QLatin1String("language") && !command.options.count(option.toStdString()))
            throw EUsage(SMITH_PHRASE("Messages", "%1 takes no --%2").Arg(name).Arg(option.toStdString()));
    const auto given = static_cast<std::size_t>(positional.size());
    // show with three files passes, since its count of 1 is a minimum; set with two fails, since
    // its 1 is exact.
    if (command.more ? given < command.files : given != command.files)
        throw EUsage(SMITH_PHRASE("Messages", "Usage: gamesmith %1 %2").Arg(name).Arg(command.usage));
    std::vector<std::string> files;
    for (const QString &file : positional)
        files.push_back(file.toStdString());
    // An entry without a function is the portrait's. It gets the whole command line besides the
    // files, because it may hand it to another program that parses it again.
    return command.run ? command.run(files, parser, io) : portrait(arguments, files, parser, io);
}

} // namespace

// The one place where exceptions become exit statuses. Handlers are tried from the top, so the one
// for EUsage has to stay first to give 2 and not 1.
int Run(const std::vector<std::string> &arguments, const Streams &io, const PortraitCommand &portrait)
{
    std::ostream &told = io.told;
    try {
        return runCommand(arguments, io, portrait);
    } catch (const EUsage &error) {
        told << "gamesmith: " << catalogue::localizedText(error.Said()) << '\n';
        return UsageError;
    } catch (const platform::Exception &error) {
        told << "gamesmith: " << catalogue::localizedText(error.Said()) << '\n';
        return Failed;
    } catch (const std::exception &error) {
        // Such errors, from the standard library for instance, carry no phrase to translate, so
        // their text is shown as it is.
        told << "gamesmith: " << error.what() << '\n';
        return Failed;
    }
}

int Main(int argc, char *argv[], const PortraitCommand &portrait)
{
    // Has to come before any output: the check for EPIPE below works only if the program is still
    // running after its reader has gone.
    platform::KeepRunningWhenOutputCloses();
    platform::ShowUtf8OnConsole();
    const int status = Run(platform::CommandLineArguments(argc, argv), {std::cin, std::cout, std::cerr}, portrait);
    // What a command shows is its work: an output that could not take it is a failure (a
    // save is told on the standard error, so it is never reported as failed for this). One
    // its reader closed (show | head) ends quietly: the reader has what it wanted.
    if (!std::cout.flush()) {
        // errno is read right after the flush, before another call can change it.
        if (errno != EPIPE)
            std::cerr << "gamesmith: the standard output could not be written\n";
        // Only a status of Done turns into Failed; one that already reports trouble, such as 2, is
        // kept. This holds for a closed reader too, which is spared the message but not the
        // status.
        return status == Done ? Failed : status;
    }
    return status;
}

} // namespace gamesmith
