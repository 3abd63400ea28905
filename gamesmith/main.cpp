// gamesmith: the game files of Charsmith and Namesmith from the command line.
#include "gamesmith/commands/Commands.h"
#include "platform/CommandLine.h"
#include "platform/SystemServices.h"

#include <cerrno>
#include <iostream>

int main(int argc, char *argv[])
{
    platform::KeepRunningWhenOutputCloses();
    platform::ShowUtf8OnConsole();
    const int status = gamesmith::Run(platform::CommandLineArguments(argc, argv), {std::cin, std::cout, std::cerr});
    // What a command shows is its work: an output that could not take it is a failure (a
    // save is told on the standard error, so it is never reported as failed for this). One
    // its reader closed (show | head) ends quietly: the reader has what it wanted.
    if (!std::cout.flush()) {
        if (errno != EPIPE)
            std::cerr << "gamesmith: the standard output could not be written\n";
        return status == gamesmith::Done ? gamesmith::Failed : status;
    }
    return status;
}
