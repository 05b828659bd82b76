#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

namespace vaelmoor {

inline constexpr int kItemSectionCount = 26;
inline constexpr int kItemNameUnits = 31;  // 62 bytes of UTF-16LE, zero-padded

// Fields of the item file that the lookups read; their positions differ per section.
enum class ItemRole : uint8_t {
  kId,
  kName,
  kKind,
  kKind2,
  kFlag,
  kType,
  kPrice,
  kValueB,
  kValueBOn,
  kValueC,
  kByte3,
  kByte5,
  kSet,
  kClass,
  kWord6,
  kMultiplier,
  kFill,
  kCount
};

// One section's record layout: field widths in file order (field 1 first), where each field
// sits in the in-memory record, and which field carries each role (0 = none).
struct ItemSectionLayout {
  uint16_t recordSize = 0;
  uint8_t fieldCount = 0;
  std::array<uint16_t, 40> width{};         // index = field number - 1
  std::array<uint16_t, 40> memoryOffset{};  // index = field number - 1
  std::array<uint8_t, static_cast<size_t>(ItemRole::kCount)> roleField{};
};

// Layout of section 0..25; computed once.
const ItemSectionLayout& GetItemSectionLayout(int section);

inline constexpr std::array<uint16_t, kItemSectionCount> kItemRecordSizes = {
    163, 156, 143, 646, 640, 136, 638, 633, 131, 113, 113, 643, 643,
    625, 638, 631, 146, 97,  631, 620, 638, 631, 627, 645, 113, 636};

// A fixed-size value record of section S: the section's fields in memory order, little-endian,
// no padding, plus the name field decoded into an aligned, always terminated text (31 units at
// most, so no reader looks past the 62 bytes). Copied whole.
template <int S>
struct ItemRecord {
  static constexpr int kSection = S;
  static constexpr size_t kSize = kItemRecordSizes[S];
  char16_t name[kItemNameUnits + 1];
  uint8_t bytes[kSize];

  // Decodes the name field after the bytes were filled.
  void UpdateName() {
    for (int i = 0; i < kItemNameUnits; ++i) {
      name[i] = static_cast<char16_t>(bytes[4 + 2 * i] | (bytes[5 + 2 * i] << 8));
    }
    name[kItemNameUnits] = 0;
  }
};
static_assert(sizeof(ItemRecord<0>) == 64 + 164 && sizeof(ItemRecord<3>) == 64 + 646 &&
              sizeof(ItemRecord<17>) == 64 + 98 && sizeof(ItemRecord<25>) == 64 + 636);

// Reads a field of a record by number or by role (0 when the section has no such field).
// Widths 1 and 2 are unsigned unless `signedValue`; width 4 is returned as its 32 bits.
int64_t ReadItemField(int section, const uint8_t* record, int field, bool signedValue = false);
int64_t ReadItemRole(int section, const uint8_t* record, ItemRole role, bool signedValue = false);
bool ItemSectionHasRole(int section, ItemRole role);

// The seance card record's icon id (section 19): the skill-icon id its card is drawn with.
inline constexpr int kSection19IconField = 5;

// A growable list of fixed-size records: grows to count x 2 + 1 slots; records are copied in.
template <typename T>
class ItemRecordArray {
 public:
  ItemRecordArray() = default;
  ItemRecordArray(const ItemRecordArray&) = delete;
  ItemRecordArray& operator=(const ItemRecordArray&) = delete;
  // A moved-from list is empty.
  ItemRecordArray(ItemRecordArray&& other) noexcept { *this = std::move(other); }
  ItemRecordArray& operator=(ItemRecordArray&& other) noexcept {
    records_ = std::move(other.records_);
    capacity_ = std::exchange(other.capacity_, 0);
    count_ = std::exchange(other.count_, 0);
    return *this;
  }

  // False when memory runs out (the list then keeps what it held).
  bool Append(const T& record) {
    if (count_ + 1 > capacity_ && !Grow(count_ * 2 + 1)) return false;
    records_[count_++] = record;
    return true;
  }
  bool Grow(uint32_t capacity) {
    std::unique_ptr<T[]> block(new (std::nothrow) T[capacity]());
    if (!block && capacity != 0) return false;
    const uint32_t kept = count_ < capacity ? count_ : capacity;
    for (uint32_t i = 0; i < kept; ++i) block[i] = records_[i];
    records_ = std::move(block);
    capacity_ = capacity;
    count_ = kept;
    return true;
  }
  void Clear() {
    records_.reset();
    capacity_ = 0;
    count_ = 0;
  }
  uint32_t count() const { return count_; }
  uint32_t capacity() const { return capacity_; }
  T* records() { return records_.get(); }
  const T* records() const { return records_.get(); }
  T& operator[](uint32_t i) { return records_[i]; }
  const T& operator[](uint32_t i) const { return records_[i]; }

 private:
  std::unique_ptr<T[]> records_;
  uint32_t capacity_ = 0;
  uint32_t count_ = 0;
};

// A number of an item-database section record by its byte offset in the item file's record
// layout (each field at the next offset its width aligns to); 0 when no field starts there.
uint32_t ItemRecordWordAt(int section, const uint8_t* record, size_t offset);
// A section-7 item's maximum (its charge, soul capacity or use limit); 0 without a record.
uint32_t ProgressMaximumOf(const uint8_t* section7Record);

}  // namespace vaelmoor
