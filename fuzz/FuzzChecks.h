#pragma once
// What each fuzzer checks of one input; each raises BrokenRule, naming the rule, when the
// input breaks one. The fuzzers (FuzzEntry.cpp), where it ends the run as a crash, and the
// replay of the kept findings (tests/fuzz), which reports the rule and the input, run the
// same checks.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

struct BrokenRule : std::logic_error {
    using std::logic_error::logic_error;
};

// Raises BrokenRule for `rule` unless it `held`.
inline void require(bool held, const char *rule)
{
    if (!held)
        throw BrokenRule(rule);
}

// Any bytes as a saved game and a character file, read and written back.
void checkGameFileInput(const std::uint8_t *data, std::size_t size);
// Any text through the string lists, the name conversion and the name field.
void checkTextInput(const std::uint8_t *data, std::size_t size);
// Any bytes as a picture imported into a portrait and exported again.
void checkPictureImportInput(const std::uint8_t *data, std::size_t size);
// Any bytes as the edits document of the command line's apply.
void checkEditsDocumentInput(const std::uint8_t *data, std::size_t size);

// A folder of this process's own under the system's temporary folder ("fuzz-game" makes
// ".../fuzz-game-<process>/"), ending with a separator; deleted when the process ends.
std::string scratchFolder(const std::string &name);
