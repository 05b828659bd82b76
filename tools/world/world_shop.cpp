/*
 * Writes the table records that describe one store, and answers the purchase, sale and buy-back
 * requests made to it. A request carries only ids, positions and counts; the prices come from the
 * goods arrays or from sold_, so the client does not set them. Money and items live in the bag
 * when there is one, and a purchase also works on the store's own money and pocket without it. A
 * sale adds to the front of sold_ and a buy-back takes its entry out, so the indexes a client
 * holds are good only until the next of either.
 */
#include "world/world_shop.h"

#include <algorithm>

#include "gamedata/item_database.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "world/world_bag.h"
#include "world/world_field_map.h"
#include "world/world_message.h"

namespace vaelmoor::world {
namespace {

constexpr uint16_t kPocket3Type = 104;
constexpr uint16_t kPocket3Size = 1528;
constexpr size_t kPocket3Ids = 12;
constexpr size_t kPocket3Counts = 300;
// The cells the message has room for: 72 ids of 4 bytes from 12 end at 300, just where the counts
// start.
constexpr size_t kPocketCells = 72;
constexpr int32_t kMostAtOnce = 100;
// The buy-back list (756) and its request (755).
constexpr uint16_t kBuybackListType = 756;
constexpr size_t kBuybackListBytes = 1128;
// Twelve 4-byte ids from 12 end at 60, where the 2-byte counts begin, so kBuybackEntries cannot
// grow without moving these offsets.
constexpr size_t kBuybackIdsAt = 12;
constexpr size_t kBuybackCountsAt = 60;
constexpr size_t kBuybackDurabilityAt = 552;
constexpr uint32_t kBuybackFullDurability = 100;
constexpr size_t kBuybackPricesAt = 696;
constexpr size_t kBuybackRequestBytes = 20;

void Bytes(TblFileWriter& table, const std::vector<uint8_t>& cells) {
  for (uint8_t b : cells) table.U8(b);
}

// Low byte first, so 31 becomes 1F 00 00 00: a 4-byte value takes four one-byte cells.
void Le32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

void AddStoreListRecords(TblFileWriter& table, const WorldSettings& settings) {
  // Store id, NPC id, theme (2 bytes), stage, enabled, five tab bytes.
  std::vector<uint8_t> cells;
  // The order of the pushes is the record's layout: 4 + 4 + 2 + 1 + 1 + 5 = 17 cells between the
  // key and the title. A cell added or left out shifts all that follow.
  Le32(cells, static_cast<uint32_t>(kFieldStoreId));
  Le32(cells, static_cast<uint32_t>(kFieldNpcTypeId));
  cells.push_back(static_cast<uint8_t>(settings.map_theme));
  cells.push_back(static_cast<uint8_t>(static_cast<uint16_t>(settings.map_theme) >> 8));
  cells.push_back(static_cast<uint8_t>(settings.map_stage));
  cells.push_back(1);
  for (uint8_t tab : {1, 0, 0, 0, 0}) cells.push_back(tab);
  // The key is the list id that Buy compares with the one in the purchase.
  table.Record().U32(static_cast<uint32_t>(kFieldStoreListId));
  Bytes(table, cells);
  table.Text(kFieldStoreTitle);
}

void AddStoreGoodsRecords(TblFileWriter& table) {
  for (const WorldStoreGoods& g : kFieldStoreGoods) {
    // Store id, enabled, tab, item, price, kind (money), cost item (-1), display, discount.
    std::vector<uint8_t> cells;
    // Ties the goods to the store through the same id the store list record carries; 21 cells
    // follow the key.
    Le32(cells, static_cast<uint32_t>(kFieldStoreId));
    cells.push_back(1);
    cells.push_back(1);
    Le32(cells, static_cast<uint32_t>(g.item));
    Le32(cells, g.price);
    cells.push_back(0);
    Le32(cells, 0xFFFFFFFFu);
    cells.push_back(0);
    cells.push_back(0);
    // The row is the key here and what a purchase names, so Buy can find the goods by it.
    table.Record().U32(static_cast<uint32_t>(g.row));
    Bytes(table, cells);
  }
}

// The starting money is set in either case, but with a bag money_ is neither read nor changed.
WorldStore::WorldStore(WorldBag* bag) : bag_(bag), money_(kFieldMoney) {}

int64_t WorldStore::money() const {
  return bag_ != nullptr ? bag_->money : money_;
}

// Looks the goods up by row, takes the cost, then builds the replies from the state after the
// change, the money first.
std::vector<std::vector<uint8_t>> WorldStore::Buy(const std::vector<uint8_t>& message) {
  // The last field read is the 4-byte count at 20, hence 24 bytes.
  if (message.size() < 24) return {};
  const auto list = static_cast<int32_t>(GetLe32(message.data() + 12));
  const auto row = static_cast<int32_t>(GetLe32(message.data() + 16));
  const auto count = static_cast<int32_t>(GetLe32(message.data() + 20));
  const auto goods = std::find_if(kFieldStoreGoods.begin(), kFieldStoreGoods.end(),
                                  [row](const WorldStoreGoods& g) { return g.row == row; });
  if (list != kFieldStoreListId || goods == kFieldStoreGoods.end() || count < 1 ||
      count > kMostAtOnce)
    return {};
  // Widened before multiplying, so the product is not cut to 32 bits. A hundred draughts at 20
  // cost 2000 and leave 3000 of the first 5000.
  const int64_t cost = static_cast<int64_t>(goods->price) * count;
  // A reference, so the subtraction below lands in the bag or in the store's own money.
  int64_t& money_left = bag_ != nullptr ? bag_->money : money_;
  if (cost > money_left) return {};
  money_left -= cost;
  std::vector<std::vector<uint8_t>> out;
  out.push_back(MoneyMessage(money_left));
  if (GetItemPocket(goods->item, -1) != 3) return out;
  if (bag_ != nullptr) {
    if (bag_->AddToPocket(3, goods->item, count, kFieldDraughtStack))
      out.push_back(bag_->PocketMessage(3));
    return out;
  }
  auto held = std::find_if(pocket3_.begin(), pocket3_.end(),
                           [&](const auto& cell) { return cell.first == goods->item; });
  if (held == pocket3_.end()) {
    if (pocket3_.size() >= kPocketCells) return out;
    pocket3_.emplace_back(goods->item, 0);
    held = pocket3_.end() - 1;
  }
  held->second = std::min(held->second + count, kFieldDraughtStack);
  std::vector<uint8_t> pocket(kPocket3Size, 0);
  WriteFieldMsgHeader(pocket.data(), kPocket3Type, kPocket3Size, 0);
  for (size_t i = 0; i < pocket3_.size(); ++i) {
    PutLe32(pocket.data() + kPocket3Ids + 4 * i, static_cast<uint32_t>(pocket3_[i].first));
    PutLe16(pocket.data() + kPocket3Counts + 2 * i, static_cast<uint16_t>(pocket3_[i].second));
  }
  out.push_back(std::move(pocket));
  return out;
}

// Takes the items out of the named cell, pays for them and remembers the sale for a later
// buy-back.
std::vector<std::vector<uint8_t>> WorldStore::Sell(const std::vector<uint8_t>& message) {
  if (bag_ == nullptr || message.size() < 20) return {};
  const auto item = static_cast<int32_t>(GetLe32(message.data() + 12));
  const int32_t pocket = message[16];
  const int32_t cell = message[17];
  const auto count = static_cast<int16_t>(GetLe16(message.data() + 18));
  const auto bought = std::find_if(kFieldStoreBuys.begin(), kFieldStoreBuys.end(),
                                   [item](const WorldSaleGoods& g) { return g.item == item; });
  // The take stands last because it changes the bag: an item the store does not buy or a count
  // below 1 ends the test before it.
  if (bought == kFieldStoreBuys.end() || count < 1 ||
      !bag_->TakeFromCell(pocket, cell, item, count))
    return {};
  // The division comes before the multiplication, so rounding is per piece. Three staffs at 1000
  // pay 1000 / 5 * 3 = 600.
  const int64_t paid = static_cast<int64_t>(bought->price / kFieldSalePriceDivisor) * count;
  bag_->money += paid;
  // The price kept is for the whole count, which is what a buy-back costs.
  sold_.insert(sold_.begin(), SoldEntry{item, count, paid});
  // New sales enter at the front, so the cut drops the oldest one.
  if (sold_.size() > kBuybackEntries) sold_.resize(kBuybackEntries);
  return {bag_->PocketMessage(pocket), MoneyMessage(bag_->money)};
}

std::vector<uint8_t> WorldStore::BuybackMessage() const {
  std::vector<uint8_t> m = BlankFieldMessage(kBuybackListType, kBuybackListBytes);
  // Durability is written for all twelve entries, also those with no sale behind them.
  for (size_t i = 0; i < kBuybackEntries; ++i)
    PutLe32(m.data() + kBuybackDurabilityAt + 4 * i, kBuybackFullDurability);
  for (size_t i = 0; i < sold_.size(); ++i) {
    PutLe32(m.data() + kBuybackIdsAt + 4 * i, static_cast<uint32_t>(sold_[i].item));
    PutLe16(m.data() + kBuybackCountsAt + 2 * i, static_cast<uint16_t>(sold_[i].count));
    PutLe64(m.data() + kBuybackPricesAt + 8 * i, static_cast<uint64_t>(sold_[i].price));
  }
  return m;
}

std::vector<std::vector<uint8_t>> WorldStore::AnswerBuyback(const std::vector<uint8_t>& message) {
  if (bag_ == nullptr || message.size() < kBuybackRequestBytes) return {};
  const auto index = static_cast<int32_t>(GetLe32(message.data() + 12));
  const auto item = static_cast<int32_t>(GetLe32(message.data() + 16));
  if (index == -1) return {BuybackMessage()};
  if (index < 0 || static_cast<size_t>(index) >= sold_.size()) return {};
  // Negative indexes were refused before the cast, which would turn them into huge values.
  const SoldEntry entry = sold_[static_cast<size_t>(index)];
  const int32_t pocket = GetItemPocket(entry.item, -1);
  // The item id must match too, so an index from an outdated list does not buy whatever has moved
  // to that place.
  if (entry.item != item || entry.price > bag_->money || pocket < 1 || pocket > WorldBag::kPockets)
    return {};
  // The item goes back into a cell of its own, as it was sold.
  if (!bag_->PutInFreeCell(pocket, entry.item, entry.count)) return {};
  // The money and the entry change only after the item has found a cell, so a full pocket costs
  // nothing and the entry stays on offer.
  bag_->money -= entry.price;
  sold_.erase(sold_.begin() + index);
  return {bag_->PocketMessage(pocket), MoneyMessage(bag_->money), BuybackMessage()};
}

}  // namespace vaelmoor::world
