#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "world/world_bag.h"

namespace vaelmoor::world {

// The item storage of one character of the field role: its first page of 40 cells, which does
// not run out, and its money. It tells the client the page (170) and answers the deposit (172)
// as the field server does: the item leaves its bag cell for the storage cell the client names,
// and the changed pocket and the page are sent back; money moves between the bag and the
// storage (174, 175). One link owns one storage; not thread-safe.
class WorldStorage {
 public:
  static constexpr int32_t kCells = 40;

  WorldBag::Cell At(int32_t cell) const;
  // The first page (170) with its cells and its expiry word, -1: the page does not run out.
  std::vector<uint8_t> PageMessage() const;
  // The answers to a whole client message 172: nothing when it names another page, a cell
  // outside the page or the bag, an empty bag cell or a taken storage cell; else the bag
  // pocket's contents and the page.
  std::vector<std::vector<uint8_t>> AnswerDeposit(WorldBag& bag,
                                                  const std::vector<uint8_t>& message);
  // The answers to a whole client message 173 (tab at 12, storage cell at 14, bag cell at 16,
  // pocket at 18, count at 20): nothing when it names another page, a cell outside the page, an
  // empty storage cell, a count the cell does not hold or a full pocket; else the stack (or the
  // counted part of it) goes into the bag cell when it is free, or the pocket's first free
  // cell, and the bag pocket's contents and the page are sent back. A pocket of -1 (the count
  // box confirmed by a click) is the item's own pocket.
  std::vector<std::vector<uint8_t>> AnswerWithdrawal(WorldBag& bag,
                                                     const std::vector<uint8_t>& message);
  // The answers to a whole client message 174 (put in) or 175 (take out), the amount an i64 at
  // 12: the stored money (171) and the bag's money (107). Nothing for a short message, an amount
  // below 1 or above what its side holds, or one that would bring the other side to
  // kMoneyCeiling.
  std::vector<std::vector<uint8_t>> AnswerMoney(WorldBag& bag, const std::vector<uint8_t>& message);
  // The stored money (171).
  std::vector<uint8_t> MoneyMessage() const;
  int64_t money() const { return money_; }

  // Neither the bag's nor the stored money may reach it.
  static constexpr int64_t kMoneyCeiling = 100000000000;

 private:
  std::array<WorldBag::Cell, kCells> cells_{};
  int64_t money_ = 0;
};

}  // namespace vaelmoor::world
