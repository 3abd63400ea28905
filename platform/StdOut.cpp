#include "platform/StdOut.h"

#include "platform/Errors.h"

#include <cerrno>
#include <unistd.h>

namespace platform {

namespace {
constexpr int FileNotOpenForOutput = 105;
}

void WriteLnToStdOut(const std::string &line)
{
    const std::string text = line + "\r\n";
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw EInOutError(FileNotOpenForOutput);
        done += static_cast<std::size_t>(n);
    }
}

} // namespace platform
