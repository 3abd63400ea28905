#pragma once
// Files built into the program, looked up by type and name.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Made by the generated source of each embedded file: registers its bytes when the
// program starts.
struct ResourceRegistration {
    ResourceRegistration(const char *type, const char *name, const unsigned char *bytes, std::size_t size);
};

// The bytes of the resource of that type and name (the name without regard to case).
// A missing one raises EResNotFound naming it.
std::string_view FindResourceBytes(const std::string &type, const std::string &name);

} // namespace platform
