#pragma once
// Opening a regular file with other openers kept out (SystemIo::lock), and what the
// programs say when that is refused.
#include "platform/OwnedHandle.h"
#include "platform/Phrase.h"
#include "platform/SystemIo.h"

#include <string>

namespace platform {

// Opens `path` as `request` asks, keeps it only when it is a regular file (told in `info`),
// and takes the locks its sharing asks for. On a refusal the handle is closed and none is
// returned, with `error` the system's error and `refusal` what the programs say of it.
OwnedHandle OpenRegularFile(const std::string &path, const OpenRequest &request, FileInfo &info, SystemError &error,
                            Phrase &refusal);

// Why a file could not be opened or locked, as the programs say it: "The file is in use
// by another program" for InUse, what the path is for IsFolder, else the system's text.
Phrase Refusal(const SystemError &error);

// Why a file of this kind is not opened as a file of bytes; empty for a regular file.
Phrase NotRegularFile(FileKind kind);

} // namespace platform
