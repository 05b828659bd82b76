#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "core/five_slot_record.h"

namespace vaelmoor {

struct CashShopCatalogue;

#pragma pack(push, 1)
// One catalogue item, the same 32 bytes inside the catalogue messages.
struct CashShopEntry {
  int32_t nItemId = 0;
  int32_t nCount = 1;
  int32_t nPrice = 0;
  int32_t nTime = -1;
  int32_t nListPrice = 0;
  int32_t nDays = 0;
  uint8_t unread = 0;
  uint8_t bFlag = 0;
  uint16_t wMark = 0;
  int8_t nBundle = 0;
  uint8_t bEvent = 0;
  uint8_t unused[2] = {};
};
static_assert(sizeof(CashShopEntry) == 32);

// One package, the shop's typed view of a FiveSlotRecord: how many of its five entries are
// used, then the entries.
struct CashShopPackage {
  uint16_t wCount = 0;
  uint8_t unread[2] = {};
  CashShopEntry aEntries[5];

  // Empties the five entries; the count bytes stay as they are.
  void Init();
};
static_assert(sizeof(CashShopPackage) == sizeof(FiveSlotRecord));
#pragma pack(pop)

// The one conversion between the shop's view and the shared record: one layout, two types.
inline FiveSlotRecord ToFiveSlotRecord(const CashShopPackage& package) {
  return std::bit_cast<FiveSlotRecord>(package);
}
inline CashShopPackage ToCashShopPackage(const FiveSlotRecord& record) {
  return std::bit_cast<CashShopPackage>(record);
}

#pragma pack(push, 1)

// A package sub-category's list, then one package record per list entry.
struct CashShopPackagePage {
  CashShopEntry aList[300];
  CashShopPackage aPackages[300];

  CashShopPackagePage& Init();
};
static_assert(sizeof(CashShopPackagePage) == 58800);
#pragma pack(pop)

// The shop's working copy of the catalogue: the images of messages 284..299 laid one after
// another in one block (290 has no place in it). A list is 300 entries; the shop reads it at its
// fixed offset.
class CashShopCatalogueCopy {
 public:
  static constexpr size_t kBytes = 694108;
  static constexpr size_t kListEntries = 300;
  static constexpr size_t kListBytes = kListEntries * sizeof(CashShopEntry);
  // Offsets of the pieces, in message order 284..289 (one piece), 291..296 (one piece), 297..299.
  static constexpr std::array<size_t, 9> kPieces = {0,      38412,  76824,  134436, 198448,
                                                    275260, 578872, 607684, 665296};

  // Headers of the whole-message pieces and every entry and package at its empty value.
  CashShopCatalogueCopy();

  // Lays the received catalogue's pieces at their places.
  void CopyFrom(const CashShopCatalogue& received);

  // The byte offset of sub-category `sub`'s list, or -1 for an id with no list (1185, 1118 has
  // one). Package sub-categories 1152..1156 have their records right after the list.
  static int64_t ListOffset(int32_t sub);
  // Entry `index` (0..299) of sub-category `sub`'s list; false (out untouched) outside the lists.
  // Read and written by copy: the block is bytes.
  bool ReadEntry(int32_t sub, int32_t index, CashShopEntry& out) const;
  bool WriteEntry(int32_t sub, int32_t index, const CashShopEntry& entry);
  // Package record `index` of 1152..1156.
  bool ReadPackage(int32_t sub, int32_t index, CashShopPackage& out) const;
  bool WritePackage(int32_t sub, int32_t index, const CashShopPackage& record);

  const uint8_t* data() const { return bytes_.data(); }
  uint8_t* data() { return bytes_.data(); }

 private:
  std::array<uint8_t, kBytes> bytes_{};
};

}  // namespace vaelmoor
