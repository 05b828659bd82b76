#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace vaelmoor {

// A fixed table of record slots, made a block at a time as they are first written: a table
// sized for thousands of records but holding a few hundred keeps only the blocks it uses. A
// slot never written reads as a value-initialised record (its defaults); a slot outside the
// table reads as the defaults and writes into a scratch record. A made slot keeps its address
// until Clear, so callers may hold pointers to it. Not locked: one thread uses a table.
template <typename Record, int32_t kSlots, int32_t kBlockRecords>
class LazyRecordSlots {
  static_assert(kSlots % kBlockRecords == 0);
  static_assert(std::is_default_constructible_v<Record>);

 public:
  Record& operator[](int32_t slot) {
    if (slot < 0 || slot >= kSlots) {
      // Made again rather than assigned: some records (sprites) cannot be copied or moved.
      static Record scratch;
      std::destroy_at(&scratch);
      std::construct_at(&scratch);
      return scratch;
    }
    std::unique_ptr<Record[]>& block = blocks_[static_cast<size_t>(slot / kBlockRecords)];
    if (!block) block = std::make_unique<Record[]>(kBlockRecords);
    return block[static_cast<size_t>(slot % kBlockRecords)];
  }
  const Record& operator[](int32_t slot) const {
    static const Record defaults{};
    if (slot < 0 || slot >= kSlots) return defaults;
    const std::unique_ptr<Record[]>& block = blocks_[static_cast<size_t>(slot / kBlockRecords)];
    return block ? block[static_cast<size_t>(slot % kBlockRecords)] : defaults;
  }
  // Every slot back to its defaults.
  void Clear() {
    for (std::unique_ptr<Record[]>& block : blocks_) block.reset();
  }
  static constexpr int32_t size() { return kSlots; }

 private:
  std::array<std::unique_ptr<Record[]>, kSlots / kBlockRecords> blocks_;
};

}  // namespace vaelmoor
