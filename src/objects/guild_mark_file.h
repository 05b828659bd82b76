#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device/jdib16.h"
#include "platform/image_codec.h"

namespace vaelmoor {

struct GuildListEntry;

// The mark file of a key on the selected server (net's safe file name); none for an empty key.
std::optional<std::u16string> GuildMarkPath(std::u16string_view key);
// The whole file, at most 64 KiB; empty when it does not open (an opened empty file gives one
// zero byte, so it still counts as there).
std::vector<uint8_t> ReadGuildMarkFile(const std::u16string& path);
// A 16 x 16 texture of the decoded mark (nearest pixels), every texel opaque; uploaded when
// there is a device.
std::unique_ptr<jDib16> MakeGuildMarkImage(const ImageArgb& image);

// The guild list's name as wide text, cut to what a character's guild field holds.
std::u16string WideGuildName(const GuildListEntry& entry);

// A character's fixed guild text field: written zero-filled and cut to leave its terminator, read
// up to the terminator.
template <size_t N>
void StoreGuildText(std::array<char16_t, N>& field, std::u16string_view text) {
  field.fill(0);
  std::copy_n(text.begin(), std::min(text.size(), N - 1), field.begin());
}
template <size_t N>
std::u16string_view GuildTextView(const std::array<char16_t, N>& field) {
  return std::u16string_view(field.data());
}

}  // namespace vaelmoor
