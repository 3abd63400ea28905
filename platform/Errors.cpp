/*
 * Builds the message of the exception classes from a Phrase with its placeholders filled, and
 * hands it to the base class, which takes the what() text from it. Paths, reasons and codes go in
 * through chained Arg calls, the first for %1 and the next for %2, so the calls must keep the
 * order of the numbers.
 */
#include "platform/Errors.h"

namespace platform {

EFOpenError::EFOpenError(const std::string &fullPath, Phrase reason)
    : EStreamError(SMITH_PHRASE("Messages", "Cannot open file \"%1\". %2").Arg(fullPath).Arg(std::move(reason)))
{
}

EFCreateError::EFCreateError(const std::string &fullPath, Phrase reason)
    : EStreamError(SMITH_PHRASE("Messages", "Cannot create file \"%1\". %2").Arg(fullPath).Arg(std::move(reason)))
{
}

EReadError::EReadError(const std::string &fullPath, Phrase reason)
    : EStreamError(SMITH_PHRASE("Messages", "Cannot read file \"%1\". %2").Arg(fullPath).Arg(std::move(reason)))
{
}

EWriteError::EWriteError(const std::string &fullPath, Phrase reason)
    : EStreamError(SMITH_PHRASE("Messages", "Cannot write file \"%1\". %2").Arg(fullPath).Arg(std::move(reason)))
{
}

// The full stop after %1 is added here, so the reason comes without one: "It is a folder, not a
// regular file" becomes "It is a folder, not a regular file. The file was left as it was."
Phrase LeftAsItWas(Phrase reason)
{
    return SMITH_PHRASE("Messages", "%1. The file was left as it was.").Arg(std::move(reason));
}

EStringListError EStringListError::IndexOutOfBounds(int index)
{
    return EStringListError(SMITH_PHRASE("Messages", "List index out of bounds (%1)").Arg(index));
}

EInOutError::EInOutError(int code) : Exception(SMITH_PHRASE("Messages", "I/O error %1").Arg(code)), ErrorCode(code) {}

EInvalidCast::EInvalidCast() : Exception(SMITH_PHRASE("Messages", "Invalid class typecast")) {}

EResNotFound::EResNotFound(const std::string &name)
    : Exception(SMITH_PHRASE("Messages", "Resource %1 not found").Arg(name))
{
}

EInvalidGraphic::EInvalidGraphic() : Exception(SMITH_PHRASE("Messages", "Bitmap image is not valid")) {}

// The base class is initialised before the member, so the message takes a copy of the reason and
// the member then takes the original; a move into the message would leave Reason moved-from.
EBackupFailed::EBackupFailed(Phrase reason)
    : Exception(SMITH_PHRASE("Messages", "No backup copy could be made (%1)").Arg(reason)), Reason(std::move(reason))
{
}

ENoJournal::ENoJournal(Phrase reason)
    : Exception(SMITH_PHRASE("Messages", "No rollback journal can be made (%1)").Arg(std::move(reason)))
{
}

ENoSafetyNet::ENoSafetyNet(Phrase copyFailure, Phrase journalFailure)
    : Exception(SMITH_PHRASE("Messages", "No backup copy and no rollback journal can be made (%1; %2)")
                    .Arg(std::move(copyFailure))
                    .Arg(std::move(journalFailure)))
{
}

} // namespace platform
