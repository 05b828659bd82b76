/*
 * Answers requests that move items and money between a bag and one character's storage. Each
 * handler reads the fields of a raw message, checks them against both sides, then changes both and
 * replies with their new state; a refused request gets an empty list. Items go from a bag cell to
 * a named storage cell and back, and money goes either way under one ceiling. The bag is passed in
 * for each call, while cells_ and money_ stay here between calls.
 */
#include "world/world_storage.h"

#include <cstddef>

#include "gamedata/item_database.h"
#include "net/wire_bytes.h"
#include "world/world_message.h"

namespace vaelmoor::world {
namespace {

constexpr uint16_t kPageType = 170;
constexpr size_t kPageBytes = 7380;
constexpr size_t kRecordsAt = 16;
// Forty records of 184 bytes from 16 end at 7376, where the page word lies, and its 4 bytes
// complete the 7380. A change to kCells must keep this sum.
constexpr size_t kRecordBytes = 184;
constexpr size_t kRecordCountAt = 40;
constexpr size_t kRecordExpiryAt = 48;
constexpr size_t kPageWordAt = 7376;
// Withdrawals are checked against this length too, since both requests end with a 4-byte count at
// 20.
constexpr size_t kDepositBytes = 24;
constexpr uint16_t kMoneyInType = 174;
constexpr uint16_t kMoneyOutType = 175;
constexpr size_t kMoneyMoveBytes = 20;
constexpr uint16_t kStoredMoneyType = 171;
constexpr size_t kStoredMoneyBytes = 20;

}  // namespace

// A cell number outside the page gives an empty cell instead of reading past the array.
WorldBag::Cell WorldStorage::At(int32_t cell) const {
  return cell >= 0 && cell < kCells ? cells_[static_cast<size_t>(cell)] : WorldBag::Cell{};
}

std::vector<uint8_t> WorldStorage::PageMessage() const {
  std::vector<uint8_t> m = BlankFieldMessage(kPageType, kPageBytes);
  PutLe32(m.data() + 12, 0);
  for (size_t i = 0; i < cells_.size(); ++i) {
    uint8_t* record = m.data() + kRecordsAt + kRecordBytes * i;
    PutLe32(record, static_cast<uint32_t>(cells_[i].id));
    PutLe16(record + kRecordCountAt, static_cast<uint16_t>(cells_[i].count));
    PutLe32(record + kRecordExpiryAt, static_cast<uint32_t>(cells_[i].expiry));
  }
  PutLe32(m.data() + kPageWordAt, 0xFFFFFFFFu);
  return m;
}

std::vector<std::vector<uint8_t>> WorldStorage::AnswerDeposit(WorldBag& bag,
                                                              const std::vector<uint8_t>& message) {
  if (message.size() < kDepositBytes) return {};
  // Read as signed, so FFFF becomes -1 and fails the range checks below.
  const auto pocket = static_cast<int16_t>(GetLe16(message.data() + 12));
  const auto slot = static_cast<int16_t>(GetLe16(message.data() + 14));
  const auto tab = static_cast<int16_t>(GetLe16(message.data() + 16));
  const auto target = static_cast<int16_t>(GetLe16(message.data() + 18));
  const auto count = static_cast<int32_t>(GetLe32(message.data() + 20));
  if (tab != 0 || target < 0 || target >= kCells || pocket < 1 || pocket > WorldBag::kPockets ||
      slot < 0 || slot >= WorldBag::kCells || count < 1)
    return {};
  WorldBag::Cell& into = cells_[static_cast<size_t>(target)];
  // A copy, because the take below changes the bag cell while its id, count and expiry are still
  // needed.
  const WorldBag::Cell from = bag.At(pocket, slot);
  // Only a free storage cell is accepted, so a deposit neither merges with a stack nor overwrites
  // one.
  if (into.id > 0 || from.id <= 0) return {};
  // A cell of a non-stacking item holds one with the count 0 or 1.
  const int32_t moved = from.count <= 1 ? 1 : count;
  if (!bag.TakeFromCell(pocket, slot, from.id, moved)) return {};
  into = from;
  // A non-stacking item keeps its 0 or 1 as it was; a stack gets the part moved. With 50 in the
  // bag cell and 20 asked for, 20 are stored.
  into.count = static_cast<int16_t>(from.count <= 1 ? from.count : moved);
  return {bag.PocketMessage(pocket), PageMessage()};
}

std::vector<std::vector<uint8_t>> WorldStorage::AnswerWithdrawal(
    WorldBag& bag, const std::vector<uint8_t>& message) {
  if (message.size() < kDepositBytes) return {};
  const auto tab = static_cast<int16_t>(GetLe16(message.data() + 12));
  const auto cell = static_cast<int16_t>(GetLe16(message.data() + 14));
  const auto target = static_cast<int16_t>(GetLe16(message.data() + 16));
  auto pocket = static_cast<int32_t>(static_cast<int16_t>(GetLe16(message.data() + 18)));
  const auto count = static_cast<int32_t>(GetLe32(message.data() + 20));
  if (tab != 0 || cell < 0 || cell >= kCells || count < 1) return {};
  WorldBag::Cell& from = cells_[static_cast<size_t>(cell)];
  if (from.id <= 0) return {};
  // The pocket can be looked up only now, after the cell is known to hold an item.
  if (pocket == -1) pocket = GetItemPocket(from.id, -1);
  if (pocket < 1 || pocket > WorldBag::kPockets) return {};
  // A cell of a non-stacking item holds one with the count 0 or 1.
  const int32_t has = from.count <= 1 ? 1 : from.count;
  if (count > has) return {};
  WorldBag::Cell taken = from;
  // The copy carries the id and expiry along; only a real stack has its count replaced.
  if (from.count > 1) taken.count = static_cast<int16_t>(count);
  // The bag takes the item before the storage cell is touched, so a full pocket leaves the storage
  // as it was.
  if (!bag.PutInCellOrFree(pocket, target, taken)) return {};
  // Taking all clears the id as well, which makes the cell free for a deposit. Taking 20 of 50
  // leaves 30, so a remaining stack holds at least 1.
  if (count == has)
    from = WorldBag::Cell{};
  else
    from.count = static_cast<int16_t>(has - count);
  return {bag.PocketMessage(pocket), PageMessage()};
}

std::vector<uint8_t> WorldStorage::MoneyMessage() const {
  std::vector<uint8_t> m = BlankFieldMessage(kStoredMoneyType, kStoredMoneyBytes);
  PutLe64(m.data() + 12, static_cast<uint64_t>(money_));
  return m;
}

std::vector<std::vector<uint8_t>> WorldStorage::AnswerMoney(WorldBag& bag,
                                                            const std::vector<uint8_t>& message) {
  if (message.size() < kMoneyMoveBytes) return {};
  const uint16_t type = GetLe16(message.data() + 2);
  if (type != kMoneyInType && type != kMoneyOutType) return {};
  const auto amount = static_cast<int64_t>(GetLe64(message.data() + 12));
  // The type picks the direction once, so the same checks and the same move serve both ways.
  int64_t& from = type == kMoneyInType ? bag.money : money_;
  int64_t& to = type == kMoneyInType ? money_ : bag.money;
  // Comparing with the room left avoids a sum that could overflow. If the receiving side is 1000
  // below the ceiling, 999 passes and 1000 is refused.
  if (amount < 1 || amount > from || amount >= kMoneyCeiling - to) return {};
  from -= amount;
  to += amount;
  // The qualified name reaches the free function for the bag's money, which the member of the same
  // name hides here.
  return {MoneyMessage(), vaelmoor::world::MoneyMessage(bag.money)};
}

}  // namespace vaelmoor::world
