// The sample world's item storage: its first page as the field role sends it and its answers to
// a deposit, which moves the item out of the bag into the named storage cell, and to a
// withdrawal, which moves a stored stack or part of it back into the bag.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "world/world_bag.h"
#include "world/world_settings.h"
#include "world/world_storage.h"

namespace vaelmoor::world {
namespace {

// Builds a 24-byte deposit request of type 172: four 16-bit fields at 12, 14, 16 and 18, then a
// 32-bit count at 20. The casts keep the bits of a negative argument, so a target of -1 goes out
// as 0xFFFF and the refusal cases can send cells that do not exist. Pockets count from 1, slots
// and storage cells from 0.
std::vector<uint8_t> Deposit(int16_t pocket, int16_t slot, int16_t tab, int16_t target,
                             int32_t count) {
  std::vector<uint8_t> m(24, 0);
  WriteFieldMsgHeader(m.data(), 172, 24, 0);
  PutLe16(m.data() + 12, static_cast<uint16_t>(pocket));
  PutLe16(m.data() + 14, static_cast<uint16_t>(slot));
  PutLe16(m.data() + 16, static_cast<uint16_t>(tab));
  PutLe16(m.data() + 18, static_cast<uint16_t>(target));
  PutLe32(m.data() + 20, static_cast<uint32_t>(count));
  return m;
}

// The id of record `cell` of a page message (40 records of 184 bytes from 16).
int32_t PageItem(const std::vector<uint8_t>& page, size_t cell) {
  // Cell 3, for example, starts at 16 + 3 * 184 = 568. Nothing here checks the length, so the page
  // must be a whole one and the cell below 40.
  return static_cast<int32_t>(GetLe32(page.data() + 16 + 184 * cell));
}

TEST(WorldStorageTest, TheFirstPageIsEmptyAndDoesNotRunOut) {
  const std::vector<uint8_t> page = WorldStorage().PageMessage();
  // 16 bytes before the records, 40 * 184 = 7360 bytes of records and 4 bytes of expiry make 7380,
  // which puts the expiry at 7376.
  ASSERT_EQ(page.size(), 7380u);
  EXPECT_EQ(GetLe16(page.data() + 2), 170);
  EXPECT_EQ(GetLe32(page.data() + 12), 0u) << "page 0";
  EXPECT_EQ(GetLe32(page.data() + 7376), 0xFFFFFFFFu) << "its expiry: never";
  for (size_t cell = 0; cell < 40; ++cell) EXPECT_EQ(PageItem(page, cell), 0) << cell;
}

TEST(WorldStorageTest, ADepositMovesTheBagItemIntoTheNamedCell) {
  WorldBag bag(GetWorldSettings());
  // Held by value, because the deposit clears the bag cell and the id is still needed for the
  // comparisons afterwards.
  const WorldBag::Cell blade = bag.At(1, 0);
  ASSERT_GT(blade.id, 0) << "the sample character carries an item in pocket 1's first cell";
  WorldStorage storage;
  const auto answers = storage.AnswerDeposit(bag, Deposit(1, 0, 0, 3, 1));
  ASSERT_EQ(answers.size(), 2u);
  // The pocket's message type is 101 plus the pocket number: 102 here, 104 for pocket 3 in the
  // withdrawal test. The changed pocket comes before the page.
  EXPECT_EQ(GetLe16(answers[0].data() + 2), 102) << "pocket 1's contents";
  EXPECT_EQ(GetLe16(answers[1].data() + 2), 170) << "the page";
  EXPECT_EQ(PageItem(answers[1], 3), blade.id);
  EXPECT_EQ(bag.At(1, 0).id, 0) << "the bag cell is empty";
  EXPECT_EQ(storage.At(3).id, blade.id);
}

// Each built message differs in one field from Deposit(1, 0, 0, 0, 1), so that field alone
// accounts for the refusal. The limits are probed at the first value outside: storage cell 40,
// pocket 6, bag cell 72. Bag cell 71 is still inside the pocket but holds nothing. The short
// message ends at byte 20, just where the count would begin.
TEST(WorldStorageTest, ADepositTheStorageCannotTakeIsNotAnswered) {
  const struct {
    const char* what;
    std::vector<uint8_t> message;
  } cases[] = {{"another page", Deposit(1, 0, 1, 0, 1)},
               {"a cell past the page", Deposit(1, 0, 0, 40, 1)},
               {"a negative cell", Deposit(1, 0, 0, -1, 1)},
               {"no pocket", Deposit(0, 0, 0, 0, 1)},
               {"a pocket past the bag", Deposit(6, 0, 0, 0, 1)},
               {"a bag cell past the pocket", Deposit(1, 72, 0, 0, 1)},
               {"an empty bag cell", Deposit(1, 71, 0, 0, 1)},
               {"no count", Deposit(1, 0, 0, 0, 0)},
               {"short", std::vector<uint8_t>(20, 0)}};
  for (const auto& c : cases) {
    // A new bag and storage for each case keep a deposit taken by mistake from changing the
    // outcome of the next one.
    WorldBag bag(GetWorldSettings());
    const int32_t before = bag.At(1, 0).id;
    WorldStorage storage;
    EXPECT_TRUE(storage.AnswerDeposit(bag, c.message).empty()) << c.what;
    EXPECT_EQ(bag.At(1, 0).id, before) << c.what;
  }
  // A taken cell keeps what it holds, and the second item stays in the bag.
  WorldBag bag(GetWorldSettings());
  WorldStorage storage;
  ASSERT_FALSE(storage.AnswerDeposit(bag, Deposit(1, 0, 0, 0, 1)).empty());
  // The second item has to exist, or the refusal below could come from an empty bag cell instead
  // of the taken storage cell.
  const int32_t second = bag.At(1, 1).id;
  ASSERT_GT(second, 0);
  EXPECT_TRUE(storage.AnswerDeposit(bag, Deposit(1, 1, 0, 0, 1)).empty());
  EXPECT_EQ(bag.At(1, 1).id, second);
}

// The same 24 bytes as a deposit but with type 173 and another field order: the storage side comes
// first, and the bag cell stands before its pocket. A pocket of -1 names none.
std::vector<uint8_t> Withdrawal(int16_t tab, int16_t cell, int16_t target, int16_t pocket,
                                int32_t count) {
  std::vector<uint8_t> m(24, 0);
  WriteFieldMsgHeader(m.data(), 173, 24, 0);
  PutLe16(m.data() + 12, static_cast<uint16_t>(tab));
  PutLe16(m.data() + 14, static_cast<uint16_t>(cell));
  PutLe16(m.data() + 16, static_cast<uint16_t>(target));
  PutLe16(m.data() + 18, static_cast<uint16_t>(pocket));
  PutLe32(m.data() + 20, static_cast<uint32_t>(count));
  return m;
}

// A stored stack comes out by the count asked into the bag cell named, or the pocket's first
// free cell when that one is taken; what is left stays stored.
TEST(WorldStorageTest, AWithdrawalMovesTheCountedPartOfTheStackIntoTheBag) {
  const WorldSettings& settings = GetWorldSettings();
  WorldBag bag(settings);
  WorldStorage storage;
  // With only 2 potions the first withdrawal would empty the storage cell, leaving no rest for the
  // second one to move.
  ASSERT_GT(settings.field_potion_count, 2);
  // The whole stack goes in, which frees cell 0 of pocket 3; the rest lands there later.
  ASSERT_FALSE(
      storage.AnswerDeposit(bag, Deposit(3, 0, 0, 4, settings.field_potion_count)).empty());
  ASSERT_EQ(bag.At(3, 0).id, 0);
  const auto answers = storage.AnswerWithdrawal(bag, Withdrawal(0, 4, 30, 3, 2));
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(GetLe16(answers[0].data() + 2), 104) << "pocket 3's contents";
  EXPECT_EQ(GetLe16(answers[1].data() + 2), 170) << "the page";
  EXPECT_EQ(bag.At(3, 30).id, settings.field_potion);
  EXPECT_EQ(bag.At(3, 30).count, 2);
  EXPECT_EQ(storage.At(4).count, settings.field_potion_count - 2);

  // The rest, confirmed by a click (pocket -1) and named for a taken cell: the item's own
  // pocket's first free cell.
  const auto rest = storage.AnswerWithdrawal(
      bag, Withdrawal(0, 4, 30, -1, static_cast<int32_t>(settings.field_potion_count - 2)));
  ASSERT_EQ(rest.size(), 2u);
  // Cell 30 already holds the same potion, yet the rest is not added to that stack: it takes cell
  // 0, the first free one.
  EXPECT_EQ(bag.At(3, 0).id, settings.field_potion);
  EXPECT_EQ(bag.At(3, 0).count, settings.field_potion_count - 2);
  EXPECT_EQ(storage.At(4).id, 0) << "the storage cell is empty";
}

TEST(WorldStorageTest, AWithdrawalTheStorageCannotGiveIsNotAnswered) {
  const struct {
    const char* what;
    std::vector<uint8_t> message;
  } cases[] = {{"another page", Withdrawal(1, 0, 0, 3, 1)},
               {"a cell past the page", Withdrawal(0, 40, 0, 3, 1)},
               {"a negative cell", Withdrawal(0, -1, 0, 3, 1)},
               {"an empty storage cell", Withdrawal(0, 1, 0, 3, 1)},
               {"more than the stack", Withdrawal(0, 0, 0, 3, 6)},
               {"no count", Withdrawal(0, 0, 0, 3, 0)},
               {"a pocket past the bag", Withdrawal(0, 0, 0, 6, 1)},
               {"short", std::vector<uint8_t>(20, 0)}};
  for (const auto& c : cases) {
    WorldBag bag(GetWorldSettings());
    WorldStorage storage;
    // Cell 0 gets a stack of 5, so the case asking for 6 is one too many, while cell 1 stays empty
    // for the empty-cell case.
    ASSERT_FALSE(storage.AnswerDeposit(bag, Deposit(3, 0, 0, 0, 5)).empty());
    const WorldBag::Cell stored = storage.At(0);
    EXPECT_TRUE(storage.AnswerWithdrawal(bag, c.message).empty()) << c.what;
    EXPECT_EQ(storage.At(0).count, stored.count) << c.what;
    // The deposit emptied this bag cell, so an item here would mean that a refused withdrawal
    // still handed something out.
    EXPECT_EQ(bag.At(3, 0).id, 0) << c.what;
  }
}

// Both directions share this layout and differ in type only. The 64-bit amount is split into its
// low half at 12 and its high half at 16; -10 becomes 0xFFFFFFF6 and 0xFFFFFFFF, so the sign
// survives the trip.
std::vector<uint8_t> MoneyMove(uint16_t type, int64_t amount) {
  std::vector<uint8_t> m(20, 0);
  WriteFieldMsgHeader(m.data(), type, 20, 0);
  const auto bits = static_cast<uint64_t>(amount);
  PutLe32(m.data() + 12, static_cast<uint32_t>(bits));
  PutLe32(m.data() + 16, static_cast<uint32_t>(bits >> 32));
  return m;
}

int64_t MoneyAt12(const std::vector<uint8_t>& m) {
  // Each half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
  return static_cast<int64_t>(static_cast<uint64_t>(GetLe32(m.data() + 12)) |
                              static_cast<uint64_t>(GetLe32(m.data() + 16)) << 32);
}

// Put in (174) moves money from the bag into the storage, take out (175) back; each answer is
// the stored money (171) and the bag's money (107).
TEST(WorldStorageTest, MoneyMovesBetweenTheBagAndTheStorage) {
  WorldBag bag(GetWorldSettings());
  // A fixed purse makes the sums below independent of the sample settings: 5000 - 1200 = 3800,
  // then 3800 + 200 = 4000 with 1000 left stored.
  bag.money = 5000;
  WorldStorage storage;
  auto answers = storage.AnswerMoney(bag, MoneyMove(174, 1200));
  ASSERT_EQ(answers.size(), 2u);
  ASSERT_EQ(answers[0].size(), 20u);
  EXPECT_EQ(GetLe16(answers[0].data() + 2), 171);
  EXPECT_EQ(MoneyAt12(answers[0]), 1200);
  ASSERT_EQ(answers[1].size(), 28u);
  EXPECT_EQ(GetLe16(answers[1].data() + 2), 107);
  EXPECT_EQ(MoneyAt12(answers[1]), 3800);
  answers = storage.AnswerMoney(bag, MoneyMove(175, 200));
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(MoneyAt12(answers[0]), 1000);
  EXPECT_EQ(MoneyAt12(answers[1]), 4000);
  // All of either side may move.
  ASSERT_EQ(storage.AnswerMoney(bag, MoneyMove(175, 1000)).size(), 2u);
  EXPECT_EQ(storage.money(), 0);
  ASSERT_EQ(storage.AnswerMoney(bag, MoneyMove(174, 5000)).size(), 2u);
  EXPECT_EQ(bag.money, 0);
  EXPECT_EQ(storage.money(), 5000);
}

// A move is refused when the receiving side would reach the ceiling, not only pass it: kCeiling -
// 100 stored plus 100 is already too much. In both ceiling cases the paying side holds enough, so
// only the ceiling can refuse. The case of another type likewise names an amount that both sides
// could cover.
TEST(WorldStorageTest, AMoneyMoveEitherSideCannotTakeIsNotAnswered) {
  constexpr int64_t kCeiling = WorldStorage::kMoneyCeiling;
  const struct {
    const char* what;
    int64_t bag;
    int64_t stored;
    std::vector<uint8_t> message;
  } cases[] = {{"more than the bag holds", 100, 0, MoneyMove(174, 101)},
               {"more than the storage holds", 100, 50, MoneyMove(175, 51)},
               {"nothing", 100, 50, MoneyMove(174, 0)},
               {"a negative amount in", 100, 50, MoneyMove(174, -10)},
               {"a negative amount out", 100, 50, MoneyMove(175, -10)},
               {"the storage at the ceiling", kCeiling, kCeiling - 100, MoneyMove(174, 100)},
               {"the bag at the ceiling", kCeiling - 99, kCeiling - 1, MoneyMove(175, 99)},
               {"another type", 100, 50, MoneyMove(173, 10)},
               {"short", 100, 50, std::vector<uint8_t>(16, 0)}};
  for (const auto& c : cases) {
    WorldBag bag(GetWorldSettings());
    // The stored money is set up through a real deposit: the purse first holds exactly that
    // amount, moves it in, and only then gets the case's own value.
    bag.money = c.stored;
    WorldStorage storage;
    // A case that starts with nothing stored sends a deposit of 0, which is itself refused, so an
    // empty answer is expected just there.
    ASSERT_EQ(storage.AnswerMoney(bag, MoneyMove(174, c.stored)).empty(), c.stored == 0);
    bag.money = c.bag;
    EXPECT_TRUE(storage.AnswerMoney(bag, c.message).empty()) << c.what;
    EXPECT_EQ(bag.money, c.bag) << c.what;
    EXPECT_EQ(storage.money(), c.stored) << c.what;
  }
  // One below the ceiling is taken.
  WorldBag bag(GetWorldSettings());
  bag.money = kCeiling - 1;
  WorldStorage storage;
  EXPECT_EQ(storage.AnswerMoney(bag, MoneyMove(174, kCeiling - 1)).size(), 2u);
}

}  // namespace
}  // namespace vaelmoor::world
