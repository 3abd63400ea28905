#pragma once
// Keeping other openers out of a file: a whole-file flock, which the other program of
// the pair takes, and beside it a whole-file open-file-description lock, which programs
// that lock with fcntl or lockf see and which keeps theirs from us.
#include <sys/stat.h>
#include <sys/types.h>

#include <string>

namespace platform {

// Takes both locks on `fd`, shared or exclusive, without waiting. An exclusive lock on a
// handle that cannot write is a read lock towards fcntl lockers (the system allows no
// write lock there). Returns 0, or the system's error number; LockConflict when another
// opener holds a lock that excludes ours.
int LockWholeFile(int fd, bool exclusive, bool writable);
constexpr int LockConflict = -1;

// "The file is in use by another program" for LockConflict, else the system's text.
std::string LockFailureText(int error);

// Why a file of this type is not opened as a file of bytes; empty for a regular file.
std::string NotRegularFileText(mode_t mode);

} // namespace platform
