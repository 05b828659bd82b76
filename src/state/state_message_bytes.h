#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/code_page_fonts.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"

namespace vaelmoor {

// Little-endian reads of a received message by byte offset; the handlers check the message's
// size against their layout before reading.
inline uint8_t MsgU8(const uint8_t* m, size_t at) {
  return m[at];
}
inline int8_t MsgI8(const uint8_t* m, size_t at) {
  return static_cast<int8_t>(m[at]);
}
inline uint16_t MsgU16(const uint8_t* m, size_t at) {
  return GetLe16(m + at);
}
inline int16_t MsgI16(const uint8_t* m, size_t at) {
  return static_cast<int16_t>(GetLe16(m + at));
}
inline uint32_t MsgU32(const uint8_t* m, size_t at) {
  return GetLe32(m + at);
}
inline int32_t MsgI32(const uint8_t* m, size_t at) {
  return static_cast<int32_t>(GetLe32(m + at));
}
inline int64_t MsgI64(const uint8_t* m, size_t at) {
  return static_cast<int64_t>(static_cast<uint64_t>(GetLe32(m + at)) |
                              (static_cast<uint64_t>(GetLe32(m + at + 4)) << 32));
}
inline float MsgF32(const uint8_t* m, size_t at) {
  const uint32_t bits = GetLe32(m + at);
  float f = 0.0f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

// A text of the client code page held in `bound` bytes, read up to its NUL or the bound.
inline std::u16string MsgText(const uint8_t* m, size_t at, size_t bound) {
  const auto* p = reinterpret_cast<const char*>(m + at);
  return MultiByteToWide(ClientCodePage, std::string_view(p, strnlen(p, bound)));
}

// Stores a text into a fixed wide field, cut to leave room for the terminator.
template <size_t N>
void StoreWide(char16_t (&out)[N], std::u16string_view text) {
  const size_t n = text.size() < N - 1 ? text.size() : N - 1;
  std::copy_n(text.begin(), n, out);
  for (size_t i = n; i < N; ++i) out[i] = 0;
}

// A pet name of 20 bytes into a 40-unit field, at most `max_units` long, the last unit 0.
inline void StorePetName(char16_t (&out)[40], const uint8_t* m, size_t at, size_t max_units) {
  std::u16string name = MsgText(m, at, 20);
  if (name.size() > max_units) name.resize(max_units);
  StoreWide(out, name);
}

// Bytes of a 184-byte item record by their offset in the record.
template <typename Record>
void PutRecordBytes(Record& record, size_t at, const uint8_t* from, size_t n) {
  static_assert(sizeof(Record) == 184);
  std::memcpy(reinterpret_cast<uint8_t*>(&record) + at, from, n);
}
template <typename Record>
void PutRecordU32(Record& record, size_t at, uint32_t v) {
  uint8_t b[4];
  PutLe32(b, v);
  PutRecordBytes(record, at, b, 4);
}
template <typename Record>
void PutRecordU16(Record& record, size_t at, uint16_t v) {
  uint8_t b[2];
  PutLe16(b, v);
  PutRecordBytes(record, at, b, 2);
}
template <typename Record>
uint32_t RecordU32(const Record& record, size_t at) {
  static_assert(sizeof(Record) == 184);
  return GetLe32(reinterpret_cast<const uint8_t*>(&record) + at);
}

}  // namespace vaelmoor
