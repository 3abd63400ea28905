#pragma once
// Tables indexed by an enumeration: a table must hold one entry per enumerator, up to the
// one given, or the program does not compile.
#include <cstddef>

namespace platform {

// The entry of `table` for `value`, `Last` being the table's last enumerator.
template <auto Last, typename T, std::size_t N>
constexpr const T &EntryFor(const T (&table)[N], decltype(Last) value)
{
    static_assert(N == static_cast<std::size_t>(Last) + 1, "one entry per enumerator");
    return table[static_cast<std::size_t>(value)];
}

} // namespace platform
