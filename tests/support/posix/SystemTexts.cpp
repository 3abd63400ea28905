/*
 * Takes the expected wording from the system error for ENOENT.
 */
#include "SystemTexts.h"

#include "platform/SystemError.h"

#include <cerrno>

std::string missingFolderText()
{
    return platform::SystemError::FromCode(ENOENT).Text();
}
