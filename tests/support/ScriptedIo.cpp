/*
 * Overrides ask the matching rule about the path and go on to the real system call unless it
 * refuses. The rules and the clock are public fields read at each call, so a test can change them
 * while the object is installed.
 */
#include "ScriptedIo.h"

using platform::FileHandle;
using platform::SystemError;

ScriptedIo::ScriptedIo()
{
    platform::setSystemIo(this);
}

ScriptedIo::~ScriptedIo()
{
    platform::setSystemIo(nullptr);
}

bool ScriptedIo::refused(const Refuses &rule, const std::string &path, SystemError &error) const
{
    // An unset rule refuses nothing; it is tested first because calling an empty std::function
    // throws.
    if (!rule || !rule(path))
        return false;
    // `this->` reaches the field the test sets, which the parameter of the same name hides.
    error = SystemError::Of(this->error);
    return true;
}

FileHandle ScriptedIo::open(const std::string &path, const platform::OpenRequest &request, SystemError &error)
{
    // Opening an existing file passes even where making one is refused.
    if (request.creation != platform::Creation::OpenExisting && refused(refuseMaking, path, error))
        return platform::NoHandle;
    return SystemIo::open(path, request, error);
}

bool ScriptedIo::makeFolder(const std::string &path, SystemError &error)
{
    return !refused(refuseMaking, path, error) && SystemIo::makeFolder(path, error);
}

bool ScriptedIo::rename(const std::string &from, const std::string &to, FileHandle &heldTarget, SystemError &error)
{
    // Only the new name is checked, so a file can still be moved out of a refusing folder.
    return !refused(refuseMaking, to, error) && SystemIo::rename(from, to, heldTarget, error);
}

bool ScriptedIo::remove(const std::string &path, SystemError &error)
{
    // Only what is there can be refused: a missing file stays NotFound.
    platform::FileInfo info;
    // Keeps the outcome of this extra query out of the caller's `error`.
    SystemError ignored;
    if (SystemIo::queryPath(path, info, ignored) && refused(refuseRemoving, path, error))
        return false;
    return SystemIo::remove(path, error);
}

std::int64_t ScriptedIo::secondsNow()
{
    return clock != 0 ? clock : SystemIo::secondsNow();
}

std::optional<std::vector<platform::TSearchRec>> ScriptedIo::listFolder(const std::string &folder,
                                                                        const std::string &mask, bool withReadOnly)
{
    if (refuseListing && refuseListing(folder))
        return std::nullopt;
    return SystemIo::listFolder(folder, mask, withReadOnly);
}
