#pragma once
// The real system calls, but for what a test sets: the clock, and refusals of the calls
// that make or delete a name or list a folder whose path a test picks (a folder the user
// may not write or read, a journal that cannot be deleted). Installed for its lifetime.
#include "platform/SystemIo.h"

#include <functional>
#include <string>

class ScriptedIo : public platform::SystemIo {
public:
    using Refuses = std::function<bool(const std::string &path)>;

    ScriptedIo();
    ~ScriptedIo() override;
    ScriptedIo(const ScriptedIo &) = delete;
    ScriptedIo &operator=(const ScriptedIo &) = delete;

    std::int64_t clock = 0;  // seconds since 1970 the clock shows; 0: the real clock
    Refuses refuseMaking;    // opens that create, folders made, rename targets: refused
    Refuses refuseRemoving;  // deletions of a file that exists: refused
    Refuses refuseListing;   // listings of a folder: refused
    platform::ErrorKind error = platform::ErrorKind::Other;

    platform::FileHandle open(const std::string &path, const platform::OpenRequest &request,
                              platform::SystemError &error) override;
    bool makeFolder(const std::string &path, platform::SystemError &error) override;
    bool rename(const std::string &from, const std::string &to, platform::FileHandle &heldTarget,
                platform::SystemError &error) override;
    bool remove(const std::string &path, platform::SystemError &error) override;
    std::int64_t secondsNow() override;
    std::optional<std::vector<platform::TSearchRec>> listFolder(const std::string &folder, const std::string &mask,
                                                                bool withReadOnly) override;

private:
    bool refused(const Refuses &rule, const std::string &path, platform::SystemError &error) const;
};
