// gamesmith-portrait: gamesmith with its portrait command in process (gamesmith runs it for
// that command).
#include "gamesmith/pictures/Portrait.h"

int main(int argc, char *argv[])
{
    return gamesmith::Main(argc, argv, gamesmith::Portrait);
}
