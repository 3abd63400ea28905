/*
 * Holds the process-wide SystemIo that systemIo() hands out, and flushes several files at once.
 * With the real implementation each file after the first gets its own thread, while the caller
 * flushes the first.
 */
#include "platform/SystemIo.h"

#include <system_error>
#include <thread>
#include <typeinfo>

namespace platform {

namespace {
SystemIo realIo;
SystemIo *currentIo = &realIo;
} // namespace

SystemIo &systemIo()
{
    return *currentIo;
}

void setSystemIo(SystemIo *io)
{
    // Null brings the real one back. The pointer is not owned, so a replacement must live until it
    // is switched out.
    currentIo = io ? io : &realIo;
}

void SystemIo::flushTogether(const std::vector<FileHandle> &files, std::vector<bool> &flushed,
                             std::vector<SystemError> &errors)
{
    flushed.assign(files.size(), false);
    errors.assign(files.size(), SystemError());
    // A derived implementation, or a list of fewer than two files, is flushed in order on the
    // caller's thread.
    if (typeid(*this) != typeid(SystemIo) || files.size() < 2) {
        for (std::size_t i = 0; i < files.size(); ++i)
            flushed[i] = flush(files[i], errors[i]);
        return;
    }
    std::vector<char> done(files.size(), 0); // not vector<bool>: each thread writes its own element
    {
        // The jthreads join at the end of this block, so every result is written before it is read
        // below.
        std::vector<std::jthread> others;
        for (std::size_t i = 1; i < files.size(); ++i) {
            try {
                others.emplace_back([&, i] { done[i] = SystemIo::flush(files[i], errors[i]); });
            } catch (const std::system_error &) { // no thread to be had: this one flushes it
                done[i] = SystemIo::flush(files[i], errors[i]);
            }
        }
        done[0] = SystemIo::flush(files[0], errors[0]);
    }
    for (std::size_t i = 0; i < files.size(); ++i)
        flushed[i] = done[i] != 0;
}

} // namespace platform
