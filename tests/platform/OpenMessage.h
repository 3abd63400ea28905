#pragma once
// What opening `path` with `mode` says: "opened", or the message of the refusal.
#include "platform/Errors.h"
#include "platform/FileStream.h"

#include <string>

inline std::string messageOfOpen(const std::string &path, std::uint16_t mode)
{
    try {
        platform::TFileStream stream(path, mode);
    } catch (const platform::EFOpenError &error) {
        return error.Message();
    }
    return "opened";
}
