/*
 * Reads the local calendar time and prints it as zero-padded fields, largest unit first.
 */
#include "platform/LocalTime.h"

#include "platform/SystemServices.h"

#include <cstdio>

namespace platform {

std::string LocalTimeStamp()
{
    const std::tm local = LocalCalendarNow();
    char text[80] = {};
    // std::tm counts years from 1900 and months from 0.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d_%02d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

} // namespace platform
