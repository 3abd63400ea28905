// gamesmith: the game files of Charsmith and Namesmith from the command line.
#include "PortraitRun.h"

int main(int argc, char *argv[])
{
    return gamesmith::Main(argc, argv, gamesmith::PortraitRun);
}
