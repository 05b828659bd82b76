#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "net/wire_bytes.h"

namespace vaelmoor {

// The 12-byte header of every field, character-select and relay message: marker 0x0105 (in the
// compressed type 129 the unpacked length), type, size of the whole message (in type 129 the
// packed body's length), check = marker + type + size modulo 65536, the send serial.
#pragma pack(push, 1)
struct FieldMsgHeader {
  uint16_t marker;
  uint16_t type;
  uint16_t size;
  uint16_t check;
  uint32_t serial;
};
#pragma pack(pop)
static_assert(sizeof(FieldMsgHeader) == 12);

inline constexpr uint16_t kFieldMsgMarker = 0x0105;
inline constexpr uint16_t kFieldMsgCompressedType = 129;
inline constexpr int32_t kFieldMsgHeaderSize = 12;

// The serial every built field message carries; kFirstSendSerial while not connected. The field
// protocol sets and advances it; main thread and connection thread read it.
inline constexpr uint32_t kFirstSendSerial = 1;
extern std::atomic<uint32_t>& SendSerial;

inline uint16_t FieldMsgCheck(uint16_t marker, uint16_t type, uint16_t size) {
  return static_cast<uint16_t>(marker + type + size);
}

// Writes a plain header (marker 0x0105) at `out`.
inline void WriteFieldMsgHeader(uint8_t* out, uint16_t type, uint16_t size, uint32_t serial) {
  PutLe16(out, kFieldMsgMarker);
  PutLe16(out + 2, type);
  PutLe16(out + 4, size);
  PutLe16(out + 6, FieldMsgCheck(kFieldMsgMarker, type, size));
  PutLe32(out + 8, serial);
}

// Writes the header of the compressed type 129 at `out`: the unpacked length stands in the
// marker's place and `packed` (the sealed body's length) is the size word.
inline void WriteCompressedFieldMsgHeader(uint8_t* out, uint16_t unpacked, uint16_t packed,
                                          uint32_t serial) {
  PutLe16(out + offsetof(FieldMsgHeader, marker), unpacked);
  PutLe16(out + offsetof(FieldMsgHeader, type), kFieldMsgCompressedType);
  PutLe16(out + offsetof(FieldMsgHeader, size), packed);
  PutLe16(out + offsetof(FieldMsgHeader, check),
          FieldMsgCheck(unpacked, kFieldMsgCompressedType, packed));
  PutLe32(out + offsetof(FieldMsgHeader, serial), serial);
}

// Overwrites the serial word of a built message (the relay copy carries the character index).
inline void WriteFieldMsgSerial(uint8_t* out, uint32_t serial) {
  PutLe32(out + offsetof(FieldMsgHeader, serial), serial);
}

inline FieldMsgHeader ReadFieldMsgHeader(const uint8_t* in) {
  return FieldMsgHeader{GetLe16(in), GetLe16(in + 2), GetLe16(in + 4), GetLe16(in + 6),
                        GetLe32(in + 8)};
}

// A zeroed field message of `N` bytes with its header (the current send serial).
template <size_t N>
std::array<uint8_t, N> NewFieldMessage(uint16_t type) {
  std::array<uint8_t, N> m{};
  WriteFieldMsgHeader(m.data(), type, static_cast<uint16_t>(N), SendSerial.load());
  return m;
}
// The same with send serial 0, for the messages that go without one.
template <size_t N>
std::array<uint8_t, N> NewUnnumberedFieldMessage(uint16_t type) {
  std::array<uint8_t, N> m{};
  WriteFieldMsgHeader(m.data(), type, static_cast<uint16_t>(N), 0);
  return m;
}

// The same two for a message whose fields have names (`FieldMsg<id>`): every body byte 0, whatever
// defaults its layout's Init would write.
template <typename Msg>
Msg NewFieldMessage() {
  static_assert(Msg::kBytes == Msg::kSize, "a message that is sent whole");
  Msg m;
  WriteFieldMsgHeader(m.data(), Msg::kType, Msg::kSize, SendSerial.load());
  return m;
}
template <typename Msg>
Msg NewUnnumberedFieldMessage() {
  static_assert(Msg::kBytes == Msg::kSize, "a message that is sent whole");
  Msg m;
  WriteFieldMsgHeader(m.data(), Msg::kType, Msg::kSize, 0);
  return m;
}

}  // namespace vaelmoor
