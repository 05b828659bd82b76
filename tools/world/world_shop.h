#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tables/tbl_file_writer.h"
#include "world/world_settings.h"

namespace vaelmoor::world {

// The guide's store: the store its script's shop button offers (the button's shop kind), its
// one store list record for the sample map (its row id is the list id every purchase carries,
// its title, its one tab) and its goods, all on tab 1.
inline constexpr int32_t kFieldStoreId = 31;
inline constexpr int32_t kFieldStoreListId = 5;
inline constexpr const char* kFieldStoreTitle = "Moorside Wares";
struct WorldStoreGoods {
  int32_t row;
  int32_t item;
  uint32_t price;
};
// The blade does not stack and is bought one at a time; the draught stacks (its stack size is
// kFieldDraughtStack), so the count box asks how many.
inline constexpr std::array<WorldStoreGoods, 2> kFieldStoreGoods{
    {{11, 8010001, 150}, {12, 8800101, 20}}};
inline constexpr int32_t kFieldDraughtStack = 100;
// What the guide's store buys back: the staff (its item record's price, of which the store pays
// a fifth, as the item's tooltip tells).
struct WorldSaleGoods {
  int32_t item;
  uint32_t price;
};
inline constexpr std::array<WorldSaleGoods, 1> kFieldStoreBuys{{{8010002, 1000}}};
inline constexpr uint32_t kFieldSalePriceDivisor = 5;
// The money the character enters with (message 100).
inline constexpr int64_t kFieldMoney = 5000;
// The caption of the store button (text 1012188) and the count box's prompt (1110006 from the
// buy button, 1110005 from a click on the goods).
inline constexpr const char* kFieldStoreCaption = "Shop";
inline constexpr const char* kFieldCountPrompt = "How many?";

// The records of tb_NpcStoreL.tbl and tb_NpcStoreItem.tbl, cell by cell as the world's tables
// lay them out (a 4-byte key, then one byte a cell up to the text).
void AddStoreListRecords(TblFileWriter& table, const WorldSettings& settings);
void AddStoreGoodsRecords(TblFileWriter& table);

// The field role's store on one link: what the character has paid and bought there.
class WorldBag;
class WorldStore {
 public:
  // With a bag, the money and what is bought are the bag's (the role's link); without one the
  // store keeps its own, from pocket 3's slot 0.
  explicit WorldStore(WorldBag* bag = nullptr);
  // The answer to a purchase (965: list id at 12, row at 16, count at 20): the new money (107)
  // and, for goods of pocket 3, that pocket with what was bought so far (104). Nothing for
  // another list, a row the store does not have, a count outside 1 to 100 or too little money.
  std::vector<std::vector<uint8_t>> Buy(const std::vector<uint8_t>& message);
  // The answer to a sale (35: item id at 12, pocket at 16, cell at 17, count at 18): the item
  // taken out of that cell, the pocket's new contents (102-106) and the money with a fifth of
  // the price of each sold (107). Nothing without a bag, for an item the store does not buy, a
  // cell that does not hold it or a count outside 1 to what the cell holds.
  std::vector<std::vector<uint8_t>> Sell(const std::vector<uint8_t>& message);
  // The answer to the buy-back message (755: entry index at 12, item id at 16). Index -1 asks
  // for the list: the buy-back list (756) of what was sold here, newest first. Another index
  // buys that entry back for what the store paid: the item into its pocket (102-106), the money
  // (107) and the shorter list. Nothing without a bag, for an entry the list does not hold or
  // another item there, too little money or a full pocket.
  std::vector<std::vector<uint8_t>> AnswerBuyback(const std::vector<uint8_t>& message);
  // The buy-back list (756): twelve entries as parallel arrays.
  std::vector<uint8_t> BuybackMessage() const;
  int64_t money() const;

 private:
  WorldBag* bag_;
  int64_t money_;
  // Pocket 3 from slot 0: item id and count.
  std::vector<std::pair<int32_t, int32_t>> pocket3_;
  // What was sold here, newest first, at most kBuybackEntries: the price is what the store paid.
  struct SoldEntry {
    int32_t item;
    int16_t count;
    int64_t price;
  };
  std::vector<SoldEntry> sold_;
};
// The entries the buy-back list holds; an older sale drops out of it.
inline constexpr size_t kBuybackEntries = 12;

}  // namespace vaelmoor::world
