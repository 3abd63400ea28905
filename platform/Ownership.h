#pragma once
// What a file made beside another user's file takes of it: a journal or a backup copy made
// by the superuser (or by a user the file's group or mode lets write it) for a file of
// another owner goes to that owner and group, with the file's permission bits, so that the
// owner's next open can read and trust it. Systems without owners make no call.
#include "platform/SystemIo.h"

namespace platform {

// Gives `made` (a file or a folder) the owner and group of `original` when the running user
// is not its owner, as far as the system lets; a refusal leaves `made` as it was.
void GiveToOwnerOf(FileHandle made, const FileInfo &original);

// GiveToOwnerOf, and the read and write bits of `original` for the file `made`.
void TakeOwnershipOf(FileHandle made, const FileInfo &original);

} // namespace platform
