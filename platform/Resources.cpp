/*
 * Keeps one map of embedded files, filled by ResourceRegistration constructors and read by
 * FindResourceBytes. Both sides upper-case type and name, so lookups ignore ASCII case.
 */
#include "platform/Resources.h"

#include "platform/AsciiCase.h"
#include "platform/Errors.h"

#include <algorithm>
#include <map>
#include <utility>

namespace platform {

namespace {

// A function-local registry, so registrations from other sources' static
// initialisers never meet an unconstructed map.
std::map<std::pair<std::string, std::string>, std::string_view> &registry()
{
    static std::map<std::pair<std::string, std::string>, std::string_view> resources;
    return resources;
}

} // namespace

ResourceRegistration::ResourceRegistration(const char *type, const char *name, const unsigned char *bytes,
                                           std::size_t size)
{
    // Only a view is stored, so the bytes must outlive every lookup. Registering the same type and
    // name again replaces the earlier entry.
    registry()[{AsciiUpper(type), AsciiUpper(name)}] = std::string_view(reinterpret_cast<const char *>(bytes), size);
}

std::string_view FindResourceBytes(const std::string &type, const std::string &name)
{
    const auto found = registry().find({AsciiUpper(type), AsciiUpper(name)});
    if (found == registry().end())
        throw EResNotFound(name);
    // The view points at the registered bytes themselves, not a copy.
    return found->second;
}

} // namespace platform
