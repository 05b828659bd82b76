#pragma once

#include <cstdint>
#include <string_view>

namespace vaelmoor {

// The width of map-object layer 1 above which a background gets its sky decorations.
inline constexpr int32_t kDecorationLayerWidth = 1024;
// The object type the sky decorations are made of.
inline constexpr int32_t kSkyDecorationType = 3109007;

// The decoration group of a background's file-name part (the text after its last backslash):
// 'A', 'B', 'C', 'D', or 0 for none. The part is compared over its own length.
char SkyDecorationGroup(std::u16string_view fileNamePart);

}  // namespace vaelmoor
