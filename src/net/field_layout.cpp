/*
 * Builds a message's initial bytes from its layout: a cleared body, then the header words, then
 * the listed defaults. Embedded records are filled by constructors registered beforehand through
 * SetFieldRecordConstructor.
 */
#include "net/field_layout.h"

namespace vaelmoor {
namespace {

FieldRecordConstructor g_item_data_constructor = nullptr;
FieldRecordConstructor g_board_record_constructor = nullptr;

// Keeps the low bytes of the value, so -1 at width 2 gives FF FF; widths other than 1, 2 and 4
// write nothing.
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
  // Clears the body only, so under kHeaderPartial the check word and serial keep what the buffer
  // held.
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
      // Offset 20, stride 8 and count 3 give 20, 28 and 36.
      const uint32_t at = fill.offset + i * fill.stride;
      if (fill.width == 0) {
        const FieldRecordConstructor make =
            fill.value == kItemDataRecord ? g_item_data_constructor : g_board_record_constructor;
        // For a record the stride doubles as its length in the bounds check.
        if (make != nullptr && at + fill.stride <= layout.bytes) make(out + at);
      } else if (at + fill.width <= layout.bytes) {
        WriteField(out + at, fill.width, fill.value);
      }
    }
  }
}

}  // namespace vaelmoor
