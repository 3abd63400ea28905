/*
 * Runs the helper program through CreateProcessW with its standard output on a pipe, and collects
 * the output and the exit code. Windows passes one command line instead of a list, so quoted()
 * wraps each argument to survive being split again.
 */
#include "OtherProcess.h"

#include "platform/Paths.h"

#include <windows.h>

namespace {

// One argument as the C library of the started program splits its command line again.
std::wstring quoted(const std::wstring &argument)
{
    std::wstring result = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are special only before a quote: there each is doubled and one more escapes
        // the quote, so one backslash and a quote become three and a quote. Before other
        // characters they stay as counted.
        result.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        result += c;
    }
    // The closing quote follows, so trailing backslashes are doubled too; otherwise the last would
    // escape it.
    result.append(2 * backslashes, L'\\');
    return result + L"\"";
}

} // namespace

ProgramRun runHelper(const std::vector<std::string> &arguments)
{
    const std::wstring program = platform::PathOf(platform::ProgramFolder() + "smith_test_helper.exe").wstring();
    std::wstring commandLine = quoted(program);
    for (const std::string &argument : arguments)
        commandLine += L" " + quoted(platform::PathOf(argument).wstring());

    // Makes both pipe ends inheritable; the read end is then taken back, as only the write end is
    // for the helper.
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!::CreatePipe(&readEnd, &writeEnd, &inherited, 0))
        return {};
    ::SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // With this flag all three handles are used, so error and input are filled with this process's
    // own.
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION process{};
    const BOOL started = ::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                          nullptr, &startup, &process);
    ::CloseHandle(writeEnd);
    ProgramRun run;
    char buffer[4096];
    DWORD n = 0;
    // Once the helper has exited and no write end is left, ReadFile fails and the loop ends.
    while (started && ::ReadFile(readEnd, buffer, sizeof buffer, &n, nullptr) && n > 0)
        run.output.append(buffer, n);
    ::CloseHandle(readEnd);
    if (!started)
        return run;
    DWORD code = 0;
    if (::WaitForSingleObject(process.hProcess, INFINITE) == WAIT_OBJECT_0 &&
        ::GetExitCodeProcess(process.hProcess, &code))
        run.exitCode = static_cast<int>(code);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return run;
}

bool othersCanReadAHeldFile()
{
    return false;
}

std::u32string systemDecodeCp1251(unsigned char byte)
{
    const char in = static_cast<char>(byte);
    wchar_t out[2] = {};
    // Byte 0xC0 gives one unit, 0x0410; a failed conversion returns 0 and so an empty string.
    const int count = ::MultiByteToWideChar(1251, MB_ERR_INVALID_CHARS, &in, 1, out, 2);
    return count == 1 ? std::u32string(1, static_cast<char32_t>(out[0])) : std::u32string();
}
