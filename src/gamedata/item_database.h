#pragma once

#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "gamedata/item_data.h"
#include "gamedata/item_records.h"
#include "gamedata/pet_data.h"

namespace vaelmoor {

namespace item_detail {
template <typename Seq>
struct SectionTuple;
template <int... S>
struct SectionTuple<std::integer_sequence<int, S...>> {
  using type = std::tuple<ItemRecordArray<ItemRecord<S>>...>;
};
}  // namespace item_detail

// Where an id belongs: a section 0..25, the pet list, or nothing.
inline constexpr int kItemPets = 26;
inline constexpr int kItemNoSection = -1;

// The static item data: the item file's header table and 26 sections, the pet records and the
// pet speech. Filled once by the start-up data step, read everywhere afterwards; main thread.
class ItemDatabase {
 public:
  using Sections =
      item_detail::SectionTuple<std::make_integer_sequence<int, kItemSectionCount>>::type;

  ItemDatabase() = default;
  ItemDatabase(const ItemDatabase&) = delete;
  ItemDatabase& operator=(const ItemDatabase&) = delete;
  ItemDatabase(ItemDatabase&&) = default;
  ItemDatabase& operator=(ItemDatabase&&) = default;

  // 1 when the file (enciphered or plain) was read, 0 for a null path, a file that cannot be
  // opened, or an enciphered file that fails its checksum.
  int LoadItemFile(const char16_t* path);
  // Loads the plain stream of an item file (what LoadItemFile reads after deciphering).
  void ParseItemStream(const uint8_t* data, size_t size);
  // Pet.etb into the pet list; 1 on success, 0 when the table cannot be loaded.
  int LoadPetFile(const char16_t* path);
  // Writes the five parts of a packed bonus word into that pet's record (sign kept in the top
  // nine bits).
  void UnpackPetValue(int32_t value, int32_t petId);

  template <int S>
  ItemRecordArray<ItemRecord<S>>& Section() {
    return std::get<S>(sections_);
  }
  template <int S>
  const ItemRecordArray<ItemRecord<S>>& Section() const {
    return std::get<S>(sections_);
  }
  // The first record of section S with that id, or null (id below 1, outside the section's
  // ranges, or an empty list).
  template <int S>
  const ItemRecord<S>* FindSection(int32_t id) const;
  // Section record bytes by section number (26: nothing; use FindPet).
  const uint8_t* FindSectionBytes(int section, int32_t id) const;
  const PetRecord* FindPet(int32_t id) const;
  bool SectionAccepts(int section, int32_t id) const;

  const ItemRecord<0>* FindSection0(int32_t id) const { return FindSection<0>(id); }
  const ItemRecord<1>* FindSection1(int32_t id) const { return FindSection<1>(id); }
  const ItemRecord<2>* FindSection2(int32_t id) const { return FindSection<2>(id); }
  const ItemRecord<5>* FindSection5(int32_t id) const { return FindSection<5>(id); }
  const ItemRecord<6>* FindSection6(int32_t id) const { return FindSection<6>(id); }
  const ItemRecord<8>* FindSection8(int32_t id) const { return FindSection<8>(id); }
  const ItemRecord<16>* FindSection16(int32_t id) const { return FindSection<16>(id); }
  const ItemRecord<17>* FindSection17(int32_t id) const { return FindSection<17>(id); }
  const ItemRecord<18>* FindSection18(int32_t id) const { return FindSection<18>(id); }
  const ItemRecord<19>* FindSection19(int32_t id) const { return FindSection<19>(id); }
  const ItemRecord<9>* FindSection9(int32_t id) const { return FindSection<9>(id); }
  const ItemRecord<10>* FindSection10(int32_t id) const { return FindSection<10>(id); }
  const ItemRecord<11>* FindSection11(int32_t id) const { return FindSection<11>(id); }
  const ItemRecord<12>* FindSection12(int32_t id) const { return FindSection<12>(id); }
  const ItemRecord<13>* FindSection13(int32_t id) const { return FindSection<13>(id); }
  const ItemRecord<14>* FindSection14(int32_t id) const { return FindSection<14>(id); }
  const ItemRecord<15>* FindSection15(int32_t id) const { return FindSection<15>(id); }
  const ItemRecord<21>* FindSection21(int32_t id) const { return FindSection<21>(id); }
  const ItemRecord<22>* FindSection22(int32_t id) const { return FindSection<22>(id); }
  const ItemRecord<23>* FindSection23(int32_t id) const { return FindSection<23>(id); }
  const ItemRecord<24>* FindSection24(int32_t id) const { return FindSection<24>(id); }
  const ItemRecord<25>* FindSection25(int32_t id) const { return FindSection<25>(id); }

  // Lookups by item id; a negative id gives the default at once.
  const char16_t* GetItemName(int32_t id) const;
  bool IsItemKind7(int32_t id) const;
  bool IsItemKind6(int32_t id) const;
  bool CheckItemUse2(int32_t id) const;
  int32_t GetItemClassCode(int32_t id) const;
  const char16_t* GetNameForKind12(int32_t id) const;
  int32_t CheckItemUse(int32_t id) const;
  bool IsItemFlagged(int32_t id) const;
  bool IsItemFlag2(int32_t id) const;
  int32_t GetItemValueA(int32_t id) const;
  int32_t GetItemValueB(int32_t id) const;
  int32_t GetItemValueC(int32_t id) const;
  int32_t GetItemValueD(int32_t id) const;
  int32_t GetItemByteField(int32_t id) const;
  uint32_t GetItemPrice(int32_t id) const;
  int32_t GetItemField6(int32_t id) const;
  void FillSection6Value(ItemData& item) const;
  uint32_t GetWeightedTotal(const ItemData& item) const;
  // The character window's defence share of an equipped item: the weighted total of its ten
  // option bytes; 0 for no record or an empty one.
  int32_t GetSection18Value(const ItemData* item) const;

  // Set members (records sharing the item's set key) appended to the caller's list.
  void CollectSameSetItems(int32_t id, std::vector<ItemRecord<2>>& out) const;
  void CollectSameSetItems8(int32_t id, std::vector<ItemRecord<8>>& out) const;
  void CollectSameSetItems5(int32_t id, std::vector<ItemRecord<5>>& out) const;

  int32_t header[10][5] = {};
  std::vector<PetSayEntry> PetSayTable;
  ItemRecordArray<PetRecord> pets;

 private:
  struct Lookup {
    uint32_t covered;  // bit per section, bit 26 pets
    uint32_t variants;
  };
  // The section (or kItemPets) the lookup's dispatch places the id in, when covered.
  int Place(int32_t id, const Lookup& lookup) const;
  // The role of the record the lookup finds: false when there is none.
  bool ReadRole(int32_t id, const Lookup& lookup, ItemRole role, int64_t& value,
                bool signedValue = false, int* sectionOut = nullptr) const;
  template <int S>
  void CollectSet(int32_t id, int32_t lo, int32_t hi, std::initializer_list<int32_t> special,
                  std::vector<ItemRecord<S>>& out) const;

  Sections sections_;
};

// The one item database of the process (static initialisation, main thread).
ItemDatabase& GetItemDatabase();

// Inventory pocket 1..5 of an id, or -1; container codes 0, 6, 7, 8, 9 reset a held item.
int32_t GetItemPocket(int32_t id, int32_t containerCode);
bool IsItemRangeA(int32_t id);
bool IsItemRangeB(int32_t id);

// PetSay.etb into PetSayTable (added behind what it holds); 1 on success, 0 when the table
// cannot be loaded.
int LoadPetSayFile(const char16_t* path);

// The number of ids a section's find accepts: no real section holds more records.
uint32_t SectionIdCapacity(int section);

}  // namespace vaelmoor
