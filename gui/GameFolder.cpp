/*
 * Lists a folder's game files: both searches fill one list, *.CHR first and *.GAM second, which is
 * then copied out.
 */
#include "gui/GameFolder.h"

#include "foundation/MyLib.h"

namespace gui {

std::vector<std::string> listGameFiles(const std::string &programFolder)
{
    platform::TStringList list;
    FindFiles(programFolder, "", &list, "*.CHR");
    FindFiles(programFolder, "", &list, "*.GAM");
    std::vector<std::string> paths;
    for (int i = 0; i < list.Count(); ++i)
        paths.push_back(list[i]);
    return paths;
}

} // namespace gui
