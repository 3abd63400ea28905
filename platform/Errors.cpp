#include "platform/Errors.h"

namespace platform {

namespace {
std::string fileMessage(const char *verb, const std::string &fullPath, const std::string &reason)
{
    return std::string("Cannot ") + verb + " file \"" + fullPath + "\". " + reason;
}
} // namespace

EFOpenError::EFOpenError(const std::string &fullPath, const std::string &reason)
    : EStreamError(fileMessage("open", fullPath, reason))
{
}

EFCreateError::EFCreateError(const std::string &fullPath, const std::string &reason)
    : EStreamError(fileMessage("create", fullPath, reason))
{
}

EReadError::EReadError(const std::string &fullPath, const std::string &reason)
    : EStreamError(fileMessage("read", fullPath, reason))
{
}

EWriteError::EWriteError(const std::string &fullPath, const std::string &reason)
    : EStreamError(fileMessage("write", fullPath, reason))
{
}

EStringListError EStringListError::IndexOutOfBounds(int index)
{
    return EStringListError("List index out of bounds (" + std::to_string(index) + ")");
}

EInOutError::EInOutError(int code) : Exception("I/O error " + std::to_string(code)), ErrorCode(code) {}

EInvalidCast::EInvalidCast() : Exception("Invalid class typecast") {}

EResNotFound::EResNotFound(const std::string &name) : Exception("Resource " + name + " not found") {}

EInvalidGraphic::EInvalidGraphic() : Exception("Bitmap image is not valid") {}

EBackupFailed::EBackupFailed(const std::string &reason)
    : Exception("No backup copy could be made (" + reason + ")"), Reason(reason)
{
}

ENoSafetyNet::ENoSafetyNet(const std::string &reasons)
    : Exception("No backup copy and no rollback journal can be made (" + reasons + ")")
{
}

} // namespace platform
