#pragma once
// The error classes the programs raise and show. Each carries what it says as a message
// value (Phrase.h); what() and Message() are its English text, UTF-8.
#include "platform/Phrase.h"

#include <stdexcept>
#include <string>

namespace platform {

class Exception : public std::runtime_error {
public:
    explicit Exception(::platform::Phrase said) : std::runtime_error(said.Text()), m_said(std::move(said)) {}
    std::string Message() const { return what(); }
    // What it says, for the language of the program that shows it.
    const ::platform::Phrase &Said() const { return m_said; }

private:
    ::platform::Phrase m_said;
};

class EStreamError : public Exception {
    using Exception::Exception;
};

// "Cannot open file "<full path>". <reason>"
class EFOpenError : public EStreamError {
public:
    EFOpenError(const std::string &fullPath, ::platform::Phrase reason);
};

// An open refused because another opener's lock excludes it.
class EFileInUse : public EFOpenError {
    using EFOpenError::EFOpenError;
};

// "Cannot create file "<full path>". <reason>"
class EFCreateError : public EStreamError {
public:
    EFCreateError(const std::string &fullPath, ::platform::Phrase reason);
};

// "Cannot read file "<full path>". <reason>"
class EReadError : public EStreamError {
public:
    EReadError(const std::string &fullPath, ::platform::Phrase reason);
};

// "Cannot write file "<full path>". <reason>"
class EWriteError : public EStreamError {
public:
    EWriteError(const std::string &fullPath, ::platform::Phrase reason);
};

// "<reason>. The file was left as it was.": why a write failed that changed nothing.
Phrase LeftAsItWas(Phrase reason);

// "List index out of bounds (<index>)"
class EStringListError : public Exception {
public:
    using Exception::Exception;
    static EStringListError IndexOutOfBounds(int index);
};

// "I/O error <code>"
class EInOutError : public Exception {
public:
    explicit EInOutError(int code);
    int ErrorCode;
};

// "Invalid class typecast"
class EInvalidCast : public Exception {
public:
    EInvalidCast();
};

// "Resource <name> not found"
class EResNotFound : public Exception {
public:
    explicit EResNotFound(const std::string &name);
};

// "Bitmap image is not valid"
class EInvalidGraphic : public Exception {
public:
    EInvalidGraphic();
};

// What a save makes before its first byte so that it can be undone: a backup copy and a
// rollback journal; the journal alone (the player said so when no copy could be made);
// the copy alone (the player said so when no journal could be made); or neither (the
// player said so when neither could be made).
enum class SafetyNet { CopyAndJournal, JournalOnly, CopyOnly, Nothing };

// "No backup copy could be made (<reason>)": a save stopped before its first byte.
class EBackupFailed : public Exception {
public:
    explicit EBackupFailed(::platform::Phrase reason);
    ::platform::Phrase Reason;
};

// "No rollback journal can be made (<reason>)": a save stopped before its first byte, its
// backup copy taken back.
class ENoJournal : public Exception {
public:
    explicit ENoJournal(::platform::Phrase reason);
};

// "No backup copy and no rollback journal can be made (<copy's reason>; <journal's>)": a save stopped
// before its first byte.
class ENoSafetyNet : public Exception {
public:
    ENoSafetyNet(::platform::Phrase copyFailure, ::platform::Phrase journalFailure);
};

} // namespace platform
