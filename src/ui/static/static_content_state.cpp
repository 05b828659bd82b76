/*
 * Fills, reads and hands out the state that static drawing shares. The viewed player's record
 * stays raw bytes: Store replaces them, and the number readers put little-endian values together
 * on each call after checking the range.
 */
#include "ui/static/static_content_state.h"

#include <algorithm>
#include <cstring>

#include "core/code_page_fonts.h"
#include "core/text_helpers.h"

namespace vaelmoor {

namespace {

// Whether `width` bytes from `offset` lie inside the record.
bool Inside(size_t offset, size_t width) {
  // Subtracting avoids the wrap that offset + width could cause. At offset 30818 a width of 4
  // fails, as 30820 - 30818 leaves only 2.
  return offset <= ViewedPlayerRecord::kSize && width <= ViewedPlayerRecord::kSize - offset;
}

}  // namespace

uint8_t ViewedPlayerRecord::U8(size_t offset) const {
  return Inside(offset, 1) ? bytes[offset] : 0;
}

uint16_t ViewedPlayerRecord::U16(size_t offset) const {
  if (!Inside(offset, 2)) return 0;
  return static_cast<uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

uint32_t ViewedPlayerRecord::U32(size_t offset) const {
  if (!Inside(offset, 4)) return 0;
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(bytes[offset + i]) << (8 * i);
  return v;
}

int64_t ViewedPlayerRecord::I64(size_t offset) const {
  if (!Inside(offset, 8)) return 0;
  // Built unsigned so that the top byte can be shifted into what becomes the sign bit.
  uint64_t v = 0;
  for (size_t i = 0; i < 8; ++i) v |= static_cast<uint64_t>(bytes[offset + i]) << (8 * i);
  return static_cast<int64_t>(v);
}

// The block readers pass offset kSize for an index past their run, which fails the test and zeroes
// the output.
void ViewedPlayerRecord::CopyBlock(size_t offset, void* out, size_t size) const {
  if (Inside(offset, size))
    std::memcpy(out, bytes.data() + offset, size);
  else
    std::memset(out, 0, size);
}

std::u16string ViewedPlayerRecord::Text(size_t offset, size_t limit) const {
  if (offset >= kSize) return {};
  const size_t end = offset + std::min(limit, kSize - offset);
  size_t n = offset;
  while (n < end && bytes[n] != 0) ++n;
  // The copy gives the conversion a terminator, which a text that fills its whole limit lacks.
  std::string narrow(reinterpret_cast<const char*>(bytes.data() + offset), n - offset);
  char16_t wide[257] = {};
  AnsiToWide(wide, narrow.c_str(), ClientCodePage, 257);
  return wide;
}

void ViewedPlayerRecord::Store(const uint8_t* message, size_t size) {
  // Clearing first keeps the tail of an earlier, longer message out; a null message leaves the
  // record all zeros.
  bytes.fill(0);
  if (message != nullptr) std::memcpy(bytes.data(), message, std::min(size, kSize));
}

void ViewedPlayerRecord::SetSoulTime(int32_t points) {
  const auto v = static_cast<uint32_t>(points);
  for (size_t i = 0; i < 4; ++i) bytes[kSoulTimeAt + i] = static_cast<uint8_t>(v >> (8 * i));
}

StaticContentState& GetStaticContentState() {
  static StaticContentState state;
  return state;
}

}  // namespace vaelmoor
