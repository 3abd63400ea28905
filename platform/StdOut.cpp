/*
 * Joins line and line end first, so both go out in one write request, and turns a refusal into an
 * exception.
 */
#include "platform/StdOut.h"

#include "platform/Errors.h"
#include "platform/SystemServices.h"

namespace platform {

namespace {
constexpr int FileNotOpenForOutput = 105;
}

void WriteLnToStdOut(const std::string &line)
{
    const std::string text = line + "\r\n";
    if (!WriteStandardOutput(text.data(), text.size()))
        throw EInOutError(FileNotOpenForOutput);
}

} // namespace platform
