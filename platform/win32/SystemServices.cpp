// The services of Windows the platform layer builds on.
#include "platform/SystemServices.h"

#include "platform/SystemIo.h"

#include "platform/CommandLine.h"

#include "platform/win32/Wide.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <shellapi.h> // after <windows.h>, whose types it uses

namespace platform {

std::filesystem::path ProgramPath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::vector<std::string> CommandLineArguments(int argc, char *argv[])
{
    int count = 0;
    wchar_t **wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide == nullptr)
        return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i)
        arguments.push_back(Narrow(wide[i]));
    ::LocalFree(wide);
    return arguments;
}

// Windows has no signal for a closed output: a write to it fails.
void ShowUtf8OnConsole()
{
    ::SetConsoleOutputCP(CP_UTF8);
}

void KeepRunningWhenOutputCloses() {}

void UseBinaryStandardStreams()
{
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
}

bool WriteStandardOutput(const char *data, std::size_t size)
{
    // The handle's own write: no C library text mode to turn "\n" into "\r\n".
    const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    if (output == nullptr || output == INVALID_HANDLE_VALUE)
        return false;
    std::size_t done = 0;
    while (done < size) {
        DWORD written = 0;
        const auto count = static_cast<DWORD>(std::min<std::size_t>(size - done, 1u << 30));
        if (!::WriteFile(output, data + done, count, &written, nullptr) || written == 0)
            return false;
        done += written;
    }
    return true;
}

std::optional<std::vector<TSearchRec>> SystemIo::listFolder(const std::string &folder, const std::string &mask,
                                                            bool /*withReadOnly: the listing always tells it*/)
{
    // The attribute bits the programs know are Windows' own: read-only, hidden, system,
    // folder and archive.
    constexpr DWORD known = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                            FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_ARCHIVE;
    WIN32_FIND_DATAW data{};
    const HANDLE search =
        ::FindFirstFileExW(Widen((folder.empty() ? std::string(".\\") : folder) + "*").c_str(), FindExInfoBasic, &data,
                           FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE)
        return ::GetLastError() == ERROR_FILE_NOT_FOUND ? std::optional(std::vector<TSearchRec>()) : std::nullopt;
    std::vector<TSearchRec> entries;
    do {
        const std::string name = Narrow(data.cFileName);
        if (name == "." || name == ".." || (data.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) != 0 ||
            !MatchesMask(name, mask))
            continue;
        entries.push_back({name, static_cast<int>(data.dwFileAttributes & known)});
    } while (::FindNextFileW(search, &data));
    ::FindClose(search);
    return entries;
}

} // namespace platform
