#pragma once
// An open file handle that is closed when it goes out of scope.
#include "platform/SystemIo.h"

namespace platform {

class OwnedHandle {
public:
    explicit OwnedHandle(FileHandle handle = NoHandle) : m_handle(handle) {}
    ~OwnedHandle()
    {
        SystemError ignored;
        if (m_handle != NoHandle)
            systemIo().close(m_handle, ignored);
    }
    OwnedHandle(OwnedHandle &&other) noexcept : m_handle(other.release()) {}
    OwnedHandle &operator=(OwnedHandle &&other) = delete;
    OwnedHandle(const OwnedHandle &) = delete;
    OwnedHandle &operator=(const OwnedHandle &) = delete;
    FileHandle handle() const { return m_handle; }
    bool isOpen() const { return m_handle != NoHandle; }
    // Gives the handle up to the caller, who closes it.
    FileHandle release()
    {
        const FileHandle handle = m_handle;
        m_handle = NoHandle;
        return handle;
    }
    // The handle, for a call that may close it (and then sets it to NoHandle).
    FileHandle &held() { return m_handle; }

private:
    FileHandle m_handle;
};

} // namespace platform
