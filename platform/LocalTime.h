#pragma once
// The wall-clock time as the user reads it.
#include <string>

namespace platform {

// The local time now as "YYYY-MM-DD_HH-MM-SS": sorts as time does, and fits a file name.
std::string LocalTimeStamp();

} // namespace platform
