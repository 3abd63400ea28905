#pragma once
// Both windows, for the tests that run over each of them.
#include "charsmith/ui/Unit1.h"
#include "namesmith/ui/Unit1.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

struct WindowUnderTest {
    const char *name;
    std::function<std::unique_ptr<QWidget>(const std::string &folder)> make;
    const char *edit;  // an edit a test types into, with a saved game open
    const char *field; // what a backup copy's differences call the field that edit holds (its label's caption)
};

inline const WindowUnderTest WindowsUnderTest[] = {
    {"Charsmith", [](const std::string &folder) { return std::make_unique<charsmith::TForm1>(folder); }, "EditCR1",
     "MЖ"},
    {"Namesmith", [](const std::string &folder) { return std::make_unique<namesmith::TForm1>(folder); }, "EditChar1",
     "name"},
};

inline void PrintTo(const WindowUnderTest &window, std::ostream *out)
{
    *out << window.name;
}

inline std::string windowName(const ::testing::TestParamInfo<WindowUnderTest> &info)
{
    return info.param.name;
}
