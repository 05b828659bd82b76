/*
 * Collects the message layouts into one pointer array, finds a layout by type, and uses it to
 * build the fixed-length local record of a received message. The array keeps the table's order,
 * and the binary search works only while that order ascends by type.
 */
#include "field/field_msg_layouts.h"

#include <algorithm>
#include <cstring>

namespace vaelmoor {
namespace {

#define VM_LAYOUT_POINTER(name, ...) &FieldMsg##name::kLayout,
constexpr const FieldLayout* kLayouts[] = {
    VAELMOOR_FIELD_MSG_LAYOUTS(VM_LAYOUT_POINTER, VM_LAYOUT_POINTER)};
#undef VM_LAYOUT_POINTER

}  // namespace

// The 12 bytes after the header and both 1200-byte name areas; the header stays.
void FieldMsg304::ClearBody() {
  std::memset(data() + kFieldMsgHeaderSize, 0, kBytes - kFieldMsgHeaderSize);
}

std::span<const FieldLayout* const> AllFieldLayouts() {
  return kLayouts;
}

const FieldLayout* FindFieldLayout(uint16_t type) {
  // The search stops at the first of equal types, or at the next larger type when there is no
  // match, hence the equality test after it.
  const auto it = std::lower_bound(std::begin(kLayouts), std::end(kLayouts), type,
                                   [](const FieldLayout* l, uint16_t t) { return l->type < t; });
  return it != std::end(kLayouts) && (*it)->type == type ? *it : nullptr;
}

// Built before start-up; the copied serials take the start value 1.
FieldMsg108 PrefilledMsg108 = FieldMsg108{}.Init();
FieldMsg125 PrefilledMsg125 = FieldMsg125{}.Init();
FieldMsg239 PrefilledMsg239 = FieldMsg239{}.Init();
FieldMsg244 PrefilledMsg244 = FieldMsg244{}.Init();
FieldMsg254 PrefilledMsg254 = FieldMsg254{}.Init();
FieldMsg461 PrefilledMsg461 = FieldMsg461{}.Init();
FieldMsg352 PrefilledMsg352 = FieldMsg352{}.Init();
FieldMsg414 PrefilledMsg414 = FieldMsg414{}.Init();
FieldMsg416 PrefilledMsg416 = FieldMsg416{}.Init();

std::vector<uint8_t> LocalFieldRecord(uint16_t type, size_t bytes, const uint8_t* message,
                                      size_t available) {
  std::vector<uint8_t> record(bytes);
  const FieldLayout* layout = FindFieldLayout(type);
  if (layout != nullptr && layout->bytes == bytes) InitFieldLayout(*layout, record.data());
  if (message == nullptr || available < kFieldMsgHeaderSize) return record;
  // The size word is only the message's own claim: with 40 claimed, 24 available and a 32-byte
  // record, 24 bytes are copied and the last 8 keep their initial values.
  size_t take = GetLe16(message + 4);
  if (take > available) take = available;
  if (take > bytes) take = bytes;
  std::memcpy(record.data(), message, take);
  return record;
}

}  // namespace vaelmoor
