#include "field/field_msg_layouts.h"

#include <algorithm>
#include <cstring>

namespace vaelmoor {
namespace {

FieldRecordConstructor g_item_data_constructor = nullptr;
FieldRecordConstructor g_board_record_constructor = nullptr;

#define VM_LAYOUT_POINTER(name, ...) &FieldMsg##name::kLayout,
constexpr const FieldLayout* kLayouts[] = {
    VAELMOOR_FIELD_MSG_LAYOUTS(VM_LAYOUT_POINTER, VM_LAYOUT_POINTER)};
#undef VM_LAYOUT_POINTER

void WriteField(uint8_t* at, uint8_t width, int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  if (width == 1)
    at[0] = static_cast<uint8_t>(v);
  else if (width == 2)
    PutLe16(at, static_cast<uint16_t>(v));
  else if (width == 4)
    PutLe32(at, v);
}

}  // namespace

void SetFieldRecordConstructor(FieldRecordKind kind, FieldRecordConstructor constructor) {
  (kind == kItemDataRecord ? g_item_data_constructor : g_board_record_constructor) = constructor;
}

void InitFieldLayout(const FieldLayout& layout, uint8_t* out) {
  std::memset(out + kFieldMsgHeaderSize, 0, layout.bytes - kFieldMsgHeaderSize);
  PutLe16(out, kFieldMsgMarker);
  PutLe16(out + 2, layout.type);
  PutLe16(out + 4, layout.size);
  if (layout.serial != kHeaderPartial) {
    PutLe16(out + 6, FieldMsgCheck(kFieldMsgMarker, layout.type, layout.size));
    PutLe32(out + 8, layout.serial == kSerialCopied ? SendSerial.load() : 0u);
  }
  for (uint32_t f = 0; f < layout.fill_count; ++f) {
    const FieldFill& fill = layout.fills[f];
    for (uint32_t i = 0; i < fill.count; ++i) {
      const uint32_t at = fill.offset + i * fill.stride;
      if (fill.width == 0) {
        const FieldRecordConstructor make =
            fill.value == kItemDataRecord ? g_item_data_constructor : g_board_record_constructor;
        if (make != nullptr && at + fill.stride <= layout.bytes) make(out + at);
      } else if (at + fill.width <= layout.bytes) {
        WriteField(out + at, fill.width, fill.value);
      }
    }
  }
}

// The 12 bytes after the header and both 1200-byte name areas; the header stays.
void FieldMsg304::ClearBody() {
  std::memset(data() + kFieldMsgHeaderSize, 0, kBytes - kFieldMsgHeaderSize);
}

std::span<const FieldLayout* const> AllFieldLayouts() {
  return kLayouts;
}

const FieldLayout* FindFieldLayout(uint16_t type) {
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
  size_t take = GetLe16(message + 4);
  if (take > available) take = available;
  if (take > bytes) take = bytes;
  std::memcpy(record.data(), message, take);
  return record;
}

}  // namespace vaelmoor
