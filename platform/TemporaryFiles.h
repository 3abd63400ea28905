#pragma once
// Files written beside their final name and renamed over it once whole:
// "<final name>.<process>-<attempt>.tmp". One that a killed process left is deleted by a
// later writer, once its process no longer runs.
#include "platform/SystemIo.h"

#include <functional>
#include <string>

namespace platform {

// Creates a new, empty file beside `fullPath` under a name no other file has, readable
// and writable; NoHandle with `error` set when the system refuses.
FileHandle CreateBeside(const std::string &fullPath, std::string &tempPath, SystemError &error);

// Deletes the temporary files in `folder` (which ends with a separator) that match
// `mask`, whose final name `belongs` accepts, and whose writer no longer runs (or is
// this process, which writes one at a time). Deletions that fail are left for later.
void RemoveDeadTemporaries(const std::string &folder, const std::string &mask,
                           const std::function<bool(const std::string &finalName)> &belongs);

} // namespace platform
