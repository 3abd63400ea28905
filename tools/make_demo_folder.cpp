// Writes a demo game folder: make_demo_folder <folder>
#include "DemoFolder.h"

#include <exception>
#include <iostream>
#include <string>

int main(int argc, char *argv[])
{
    const std::string usage = "usage: make_demo_folder <folder>\n";
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::cout << usage;
        return 0;
    }
    // A folder whose name starts with "-" is an option mistyped, not a place to write.
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << usage;
        return 2;
    }
    try {
        demo::makeDemoFolder(argv[1]);
    } catch (const std::exception &error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
