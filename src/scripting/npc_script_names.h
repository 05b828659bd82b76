#pragma once

#include <array>
#include <cstddef>

namespace vaelmoor {

// The names of the C functions that scripts call, as Lua globals, in the order they are
// registered. Each is registered once.
inline constexpr size_t kNpcScriptFunctionCount = 393;
extern const std::array<const char*, kNpcScriptFunctionCount> kNpcScriptFunctionNames;

}  // namespace vaelmoor
