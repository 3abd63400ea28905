#pragma once
// Keeping other openers out of a file. On POSIX: a whole-file flock, which the other
// program of the pair takes, and beside it a whole-file open-file-description lock, which
// programs that lock with fcntl or lockf see and which keeps theirs from us. On Windows
// the open's share mode keeps them out, and both locks are granted at once.
#include "platform/SystemIo.h"

#include <string>

namespace platform {

// Takes the locks that `sharing` asks for on `file` (none for Everyone), without
// waiting. An exclusive lock on a handle that cannot write is a read lock towards fcntl
// lockers (the system allows no write lock there). False with `error` set when the system
// refuses; InUse when another opener holds a lock that excludes ours.
bool LockWholeFile(FileHandle file, Sharing sharing, bool writable, SystemError &error);

// Why a file could not be opened or locked, as the programs say it: "The file is in use
// by another program" for InUse, what the path is for IsFolder, else the system's text.
std::string RefusalText(const SystemError &error);

// Why a file of this kind is not opened as a file of bytes; empty for a regular file.
std::string NotRegularFileText(FileKind kind);

} // namespace platform
