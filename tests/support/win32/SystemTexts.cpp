/*
 * Takes the expected wording from the system error for ERROR_PATH_NOT_FOUND.
 */
#include "SystemTexts.h"

#include "platform/SystemError.h"

#include <windows.h>

std::string missingFolderText()
{
    return platform::SystemError::FromCode(ERROR_PATH_NOT_FOUND).Text();
}
