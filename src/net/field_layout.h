#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

#include "net/field_msg_header.h"
#include "net/wire_bytes.h"

// The machinery of fixed message layouts shared by every table of them (the field's, the
// character-select link's, the shared records'): the layout record, its initialiser, the byte
// access and the macros that turn a table row into a named structure.

namespace vaelmoor {

// How a layout's initialiser treats the serial word: 0, a copy of SendSerial taken when Init
// runs, or (receive-only layouts) neither the check word nor the serial written.
enum FieldSerialRule : uint8_t { kSerialZero, kSerialCopied, kHeaderPartial };

// Records inside message bodies that their own features construct.
enum FieldRecordKind : int32_t { kItemDataRecord = 1, kBoardRecord = 2 };

// One default of a layout: `count` fields of `width` bytes (1, 2 or 4) holding `value`, at
// offset, offset + stride, ...; width 0 runs the record constructor named by `value` there.
struct FieldFill {
  uint8_t width = 0;
  int32_t value = 0;
  uint32_t offset = 0;
  uint32_t stride = 0;
  uint32_t count = 0;
};

struct FieldLayout {
  const char* name;
  uint16_t type;
  uint16_t size;   // the header's size word
  uint32_t bytes;  // the structure's length (larger than `size` for receive-only layouts)
  FieldSerialRule serial;
  const FieldFill* fills;
  uint32_t fill_count;
};

// Writes the header and every default of `layout` into `out` (layout.bytes long); body bytes
// without a default become 0.
void InitFieldLayout(const FieldLayout& layout, uint8_t* out);

// Constructors of the embedded records (item instance, board record); null leaves them zero.
// Owned by the inventory and mini-game code, installed at start-up on the main thread.
using FieldRecordConstructor = void (*)(uint8_t* record);
void SetFieldRecordConstructor(FieldRecordKind kind, FieldRecordConstructor constructor);

// The bytes of one fixed-layout message with little-endian field access by offset.
template <size_t N>
class FieldMsgBytes {
 public:
  static constexpr size_t kBytes = N;

  uint8_t* data() { return bytes_.data(); }
  const uint8_t* data() const { return bytes_.data(); }
  const std::array<uint8_t, N>& Whole() const { return bytes_; }

  uint8_t U8(size_t at) const { return bytes_[at]; }
  uint16_t U16(size_t at) const { return GetLe16(bytes_.data() + at); }
  uint32_t U32(size_t at) const { return GetLe32(bytes_.data() + at); }
  int32_t I32(size_t at) const { return static_cast<int32_t>(U32(at)); }
  float F32(size_t at) const {
    float f;
    const uint32_t bits = U32(at);
    std::memcpy(&f, &bits, 4);
    return f;
  }
  void SetU8(size_t at, uint8_t v) { bytes_[at] = v; }
  void SetU16(size_t at, uint16_t v) { PutLe16(bytes_.data() + at, v); }
  void SetU32(size_t at, uint32_t v) { PutLe32(bytes_.data() + at, v); }
  void SetF32(size_t at, float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    SetU32(at, bits);
  }
  // A named field's value: T is a 1-, 2-, 4- or 8-byte integer, a float or a double,
  // little-endian at `at`.
  template <typename T>
  T Get(size_t at) const {
    static_assert(std::is_arithmetic_v<T> &&
                  (sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8));
    if constexpr (sizeof(T) == 8) {
      const uint64_t bits =
          static_cast<uint64_t>(U32(at)) | (static_cast<uint64_t>(U32(at + 4)) << 32);
      if constexpr (std::is_floating_point_v<T>)
        return std::bit_cast<T>(bits);
      else
        return static_cast<T>(bits);
    } else {
      uint32_t bits = sizeof(T) == 1 ? U8(at) : sizeof(T) == 2 ? U16(at) : U32(at);
      if constexpr (std::is_floating_point_v<T>)
        return std::bit_cast<T>(bits);
      else
        return static_cast<T>(bits);
    }
  }
  template <typename T>
  void Set(size_t at, T v) {
    static_assert(std::is_arithmetic_v<T> &&
                  (sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8));
    if constexpr (sizeof(T) == 8) {
      uint64_t bits = 0;
      if constexpr (std::is_floating_point_v<T>)
        bits = std::bit_cast<uint64_t>(v);
      else
        bits = static_cast<uint64_t>(v);
      SetU32(at, static_cast<uint32_t>(bits));
      SetU32(at + 4, static_cast<uint32_t>(bits >> 32));
    } else {
      uint32_t bits = 0;
      if constexpr (std::is_floating_point_v<T>)
        bits = std::bit_cast<uint32_t>(v);
      else
        bits = static_cast<uint32_t>(v);
      if constexpr (sizeof(T) == 1)
        SetU8(at, static_cast<uint8_t>(bits));
      else if constexpr (sizeof(T) == 2)
        SetU16(at, static_cast<uint16_t>(bits));
      else
        SetU32(at, bits);
    }
  }
  // Copies a received message over the record: at most its header's size word, at most
  // `available` bytes and at most N; the rest keeps what Init wrote.
  size_t CopyReceived(const uint8_t* message, size_t available) {
    if (message == nullptr || available < kFieldMsgHeaderSize) return 0;
    size_t take = GetLe16(message + 4);
    if (take > available) take = available;
    if (take > N) take = N;
    std::memcpy(bytes_.data(), message, take);
    return take;
  }

 protected:
  std::array<uint8_t, N> bytes_{};
};

#define VM_FILL(w, v, o, s, n) \
  FieldFill {                  \
    w, v, o, s, n              \
  }
#define VM_RECORD(kind, o, s, n) \
  FieldFill {                    \
    0, kind, o, s, n             \
  }

// A named field of a row: `Name()` reads it and `SetName(v)` writes it (and returns the
// message); it must lie in the body, inside the header's size word.
#define VM_FIELD(name_, type_, offset_)                                                 \
  type_ name_() const {                                                                 \
    return Get<type_>(offset_);                                                         \
  }                                                                                     \
  auto& Set##name_(type_ v) {                                                           \
    Set<type_>(offset_, v);                                                             \
    return *this;                                                                       \
  }                                                                                     \
  static_assert((offset_) >= kFieldMsgHeaderSize && (offset_) + sizeof(type_) <= kSize, \
                "field " #name_ " lies outside the message");
// A named run of `count_` fields: `Name(i)` reads entry i and `SetName(i, v)` writes it; an
// index past the run reads 0 and writes nothing. A run of bytes (a text field) also gives
// `NameBytes()`, the whole run as a span.
#define VM_ARRAY(name_, type_, offset_, count_)                                                    \
  static constexpr size_t k##name_##Count = (count_);                                              \
  template <typename Byte_ = type_>                                                                \
  requires std::is_same_v<Byte_, uint8_t> std::span<const uint8_t, (count_)> name_##Bytes()        \
      const {                                                                                      \
    return std::span<const uint8_t, (count_)>(data() + (offset_), (count_));                       \
  }                                                                                                \
  template <typename Byte_ = type_>                                                                \
  requires std::is_same_v<Byte_, uint8_t> std::span<uint8_t, (count_)> name_##Bytes() {            \
    return std::span<uint8_t, (count_)>(data() + (offset_), (count_));                             \
  }                                                                                                \
  type_ name_(size_t i) const {                                                                    \
    return i < (count_) ? Get<type_>((offset_) + sizeof(type_) * i) : type_{};                     \
  }                                                                                                \
  auto& Set##name_(size_t i, type_ v) {                                                            \
    if (i < (count_)) Set<type_>((offset_) + sizeof(type_) * i, v);                                \
    return *this;                                                                                  \
  }                                                                                                \
  static_assert((offset_) >= kFieldMsgHeaderSize && (offset_) + sizeof(type_) * (count_) <= kSize, \
                "fields " #name_ " lie outside the message");
#define VM_UNPARENTHESISE(...) __VA_ARGS__

// A table row turned into its structure `prefix_<name>`: the header constants, the layout
// record, Init and the named fields. Each folder with a table of its own names its prefix.
#define VM_DECLARE_LAYOUT_MSG_WITH(prefix_, name_, type_, size_, bytes_, serial_, fields_, ...) \
  struct prefix_##name_ : FieldMsgBytes<bytes_> {                                               \
    static constexpr uint16_t kType = type_;                                                    \
    static constexpr uint16_t kSize = size_;                                                    \
    static constexpr FieldFill kFills[] = {__VA_ARGS__ __VA_OPT__(, ) FieldFill{}};             \
    static constexpr FieldLayout kLayout{                                                       \
        #name_,                                                                                 \
        type_,                                                                                  \
        size_,                                                                                  \
        bytes_,                                                                                 \
        serial_,                                                                                \
        kFills,                                                                                 \
        static_cast<uint32_t>(sizeof(kFills) / sizeof(FieldFill) - 1)};                         \
    prefix_##name_& Init() {                                                                    \
      InitFieldLayout(kLayout, data());                                                         \
      return *this;                                                                             \
    }                                                                                           \
    VM_UNPARENTHESISE fields_                                                                   \
  };
#define VM_DECLARE_LAYOUT_MSG(prefix_, name_, type_, size_, bytes_, serial_, ...) \
  VM_DECLARE_LAYOUT_MSG_WITH(prefix_, name_, type_, size_, bytes_, serial_,       \
                             () __VA_OPT__(, ) __VA_ARGS__)

}  // namespace vaelmoor
