#pragma once
// What the system said when it refused a call: its own code (errno on POSIX, the last
// error on Windows), the kind of refusal the programs act on, and the system's text.
#include "platform/Phrase.h"

#include <string>

namespace platform {

enum class ErrorKind {
    None,
    Other,
    NotFound,      // no file or folder has that name
    NotFolder,     // a part of the path is no folder
    IsFolder,      // a folder where a file was asked for
    AlreadyExists, // a new name that is taken
    Interrupted,   // a call to repeat
    InUse,         // another opener's lock or share mode excludes ours
    NoSpace,       // the disk is full
    DeviceError,   // the device failed
};

struct SystemError {
    int Code = 0;
    ErrorKind Kind = ErrorKind::None;

    // The error of this system's code `code`, its kind told from the code.
    static SystemError FromCode(int code);
    // The system's own error for a kind of refusal (Other: a general failure).
    static SystemError Of(ErrorKind kind);

    bool Is(ErrorKind kind) const { return Kind == kind; }
    // The system's text for the code.
    std::string Text() const;
    // The same as a phrase: the catalogue has translations of the texts met most.
    Phrase Said() const { return Phrase(MessagesContext, Text()); }
};

} // namespace platform
