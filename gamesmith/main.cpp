// gamesmith: the game files of Charsmith and Namesmith from the command line.
#include "gamesmith/Commands.h"
#include "platform/CommandLine.h"
#include "platform/SystemServices.h"

#include <iostream>

int main(int argc, char *argv[])
{
    platform::KeepRunningWhenOutputCloses();
    platform::ShowUtf8OnConsole();
    const int status = gamesmith::Run(platform::CommandLineArguments(argc, argv), std::cout, std::cerr);
    std::cout.flush();
    return std::cout.good() ? status : gamesmith::Failed;
}
