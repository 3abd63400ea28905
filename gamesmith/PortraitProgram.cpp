#include "PortraitRun.h"

#include "platform/Errors.h"
#include "platform/SystemServices.h"

#include <QProcess>
#include <QStringList>

#include <filesystem>

namespace gamesmith {

namespace {

// The program beside gamesmith (in a build), else where the installed system keeps it:
// found from gamesmith's own place, never by the search path.
std::filesystem::path portraitProgram()
{
    const std::filesystem::path folder = platform::ProgramPath().parent_path();
    const std::filesystem::path beside = folder / SMITH_PORTRAIT_NAME;
    std::error_code unknown;
    if (std::filesystem::is_regular_file(beside, unknown))
        return beside;
    return (folder / SMITH_PORTRAIT_PROGRAM).lexically_normal();
}

} // namespace

// The program gets the same command line and the same standard streams, and its status is
// the run's.
int PortraitRun(const std::vector<std::string> &arguments, const std::vector<std::string> &, const QCommandLineParser &,
                const Streams &io)
{
    const std::filesystem::path program = portraitProgram();
    QStringList given;
    for (std::size_t i = 1; i < arguments.size(); ++i)
        given.append(QString::fromStdString(arguments[i]));
    io.out.flush();
    io.told.flush();
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    process.start(QString::fromStdString(program.string()), given);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        throw platform::Exception(
            SMITH_PHRASE("Messages", "The program that makes portraits, \"%1\", did not run to its end (%2)")
                .Arg(program.string())
                .Arg(process.errorString().toStdString()));
    return process.exitCode();
}

} // namespace gamesmith
