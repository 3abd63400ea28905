#pragma once
// What each system provides to the platform layer beyond the file calls of SystemIo,
// implemented once in posix/ and once in win32/.
#include <cstddef>
#include <filesystem>

namespace platform {

// The path of the running program's executable.
std::filesystem::path ProgramPath();

// Writes every byte to the standard output as it is (no line-end translation); false
// when the output cannot take them.
bool WriteStandardOutput(const char *data, std::size_t size);

// A console the program writes to shows UTF-8 text as such (Windows' consoles take the
// local code page otherwise); nothing elsewhere.
void ShowUtf8OnConsole();

// A standard output that went away fails a write instead of ending the program.
void KeepRunningWhenOutputCloses();

// The standard input and output carry bytes as they are (a picture through a pipe): no
// line-end translation, which Windows makes otherwise; nothing elsewhere.
void UseBinaryStandardStreams();

} // namespace platform
