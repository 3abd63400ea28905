#pragma once
// System calls that fail one at a time: every call through the seam that makes a system call
// (no lock and no permission change where the system has none) is counted, and
// call number `failAt` (from 1) fails once with `error`. With failAt 0 nothing fails,
// which counts the calls a scenario makes. From call number `dieAt` on (0: never), the
// process is as good as dead: no call has any effect any more (each fails with a device
// error), but for close, which the system makes for a dead process too. Installed for
// its lifetime.
#include "platform/SystemIo.h"

#include <string>

class CallFailingIo : public platform::SystemIo {
public:
    explicit CallFailingIo(long failAt = 0, platform::ErrorKind error = platform::ErrorKind::DeviceError,
                           long dieAt = 0);
    ~CallFailingIo() override;
    CallFailingIo(const CallFailingIo &) = delete;
    CallFailingIo &operator=(const CallFailingIo &) = delete;

    long calls() const { return m_calls; }
    // The name of the call that was failed, empty while none was.
    const std::string &failedCall() const { return m_failedCall; }

    using FileHandle = platform::FileHandle;
    using SystemError = platform::SystemError;
    FileHandle open(const std::string &path, const platform::OpenRequest &request, SystemError &error) override;
    bool lock(FileHandle file, platform::Sharing sharing, bool writable, SystemError &error) override;
    bool lockContent(FileHandle file, platform::ContentUse use, SystemError &error) override;
    bool queryHolder(FileHandle file, bool &held, SystemError &error) override;
    bool close(FileHandle file, SystemError &error) override;
    bool queryFile(FileHandle file, platform::FileInfo &info, SystemError &error) override;
    bool queryPath(const std::string &path, platform::FileInfo &info, SystemError &error) override;
    std::int64_t seek(FileHandle file, std::int64_t offset, platform::SeekFrom from, SystemError &error) override;
    std::int64_t read(FileHandle file, void *buffer, std::size_t count, SystemError &error) override;
    std::int64_t write(FileHandle file, const void *buffer, std::size_t count, SystemError &error) override;
    std::int64_t readAt(FileHandle file, void *buffer, std::size_t count, std::int64_t offset,
                        SystemError &error) override;
    std::int64_t writeAt(FileHandle file, const void *buffer, std::size_t count, std::int64_t offset,
                         SystemError &error) override;
    bool flush(FileHandle file, SystemError &error) override;
    bool reserve(FileHandle file, std::int64_t offset, std::int64_t length, SystemError &error) override;
    bool resize(FileHandle file, std::int64_t length, SystemError &error) override;
    bool setPermissions(FileHandle file, std::uint32_t permissions, SystemError &error) override;
    bool makeFolder(const std::string &path, SystemError &error) override;
    bool rename(const std::string &from, const std::string &to, FileHandle &heldTarget, SystemError &error) override;
    bool remove(const std::string &path, SystemError &error) override;

private:
    // Counts a call; true (with `error` set) when this is the one to fail.
    bool fails(const char *name, SystemError &error);

    long m_failAt;
    SystemError m_error;
    long m_dieAt;
    long m_calls = 0;
    std::string m_failedCall;
};
