/*
 * Hands a new file, through its open handle, to another file's owner; refusals are ignored.
 */
#include "platform/Ownership.h"

namespace platform {

namespace {
bool madeForAnotherOwner(const FileInfo &original)
{
    return original.Owner >= 0 && original.Owner != systemIo().userId();
}
} // namespace

void GiveToOwnerOf(FileHandle made, const FileInfo &original)
{
    if (!madeForAnotherOwner(original))
        return;
    SystemError ignored;
    constexpr std::int64_t Unchanged = -1;
    // A user who may not change the owner may still be allowed to set the group, so that is tried
    // alone.
    if (!systemIo().setOwner(made, original.Owner, original.Group, ignored))
        systemIo().setOwner(made, Unchanged, original.Group, ignored);
}

void TakeOwnershipOf(FileHandle made, const FileInfo &original)
{
    if (!madeForAnotherOwner(original))
        return;
    GiveToOwnerOf(made, original);
    SystemError ignored;
    // The mask drops execute and set-id bits: 0755 becomes 0644.
    systemIo().setPermissions(made, original.Permissions & 0666, ignored);
}

} // namespace platform
