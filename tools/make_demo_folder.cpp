// Writes a demo game folder: make_demo_folder <folder>
#include "DemoFolder.h"

#include <exception>
#include <iostream>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::cerr << "usage: make_demo_folder <folder>\n";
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
