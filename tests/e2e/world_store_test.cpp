// The guide's store of the sample world: its tables as the client reads them, its goods' stack
// sizes, the guide's store button and the field role's answers to a purchase as the client's
// own state takes them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gamedata/item_database.h"
#include "gamedata/startup_data.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "support/scratch_dir.h"
#include "tables/table_catalogue.h"
#include "ui/shop/npc_store_case.h"
#include "world/world_bag.h"
#include "world/world_field_map.h"
#include "world/world_generator.h"
#include "world/world_shop.h"

namespace vaelmoor::world {
namespace {

// Builds raw request messages, hands them to a WorldStore and reads the answers at fixed byte
// offsets, so the store's rules and the wire layout are checked together. An empty answer means a
// refusal, and the tables of refused cases also check that the money stayed as it was. A store
// made without a bag serves purchases but neither sales nor buy-backs; with one, it changes the
// bag it points to, so each test declares the bag first and lets it outlive the store. The later
// tests generate the world's files and compare the client's tables, item data and guide script
// with the same constants.
std::vector<uint8_t> Purchase(int32_t list, int32_t row, int32_t count) {
  std::vector<uint8_t> m(24, 0);
  WriteFieldMsgHeader(m.data(), 965, 24, 0);
  PutLe32(m.data() + 12, static_cast<uint32_t>(list));
  PutLe32(m.data() + 16, static_cast<uint32_t>(row));
  PutLe32(m.data() + 20, static_cast<uint32_t>(count));
  return m;
}

// The amount is one 64-bit value in two little-endian words, low at 12 and high at 16. The high
// word is widened before the shift, because shifting a 32-bit value by 32 is undefined: low 5 and
// high 1 give 4294967301.
int64_t MoneyOf(const std::vector<uint8_t>& m) {
  return static_cast<int64_t>(static_cast<uint64_t>(GetLe32(m.data() + 12)) |
                              static_cast<uint64_t>(GetLe32(m.data() + 16)) << 32);
}

// Goods are picked by their place in kFieldStoreGoods, so the order of that array matters: the
// tests need entry 0 to be answered with money alone and entry 1 to stack in pocket 3.
constexpr WorldStoreGoods kBlade = kFieldStoreGoods[0];
constexpr WorldStoreGoods kDraught = kFieldStoreGoods[1];

TEST(WorldStoreTest, APurchaseAnswersTheMoneyAndThePocketWithWhatWasBought) {
  WorldStore store;
  auto answer = store.Buy(Purchase(kFieldStoreListId, kDraught.row, 3));
  ASSERT_EQ(answer.size(), 2u);
  ASSERT_EQ(answer[0].size(), 28u);
  EXPECT_EQ(GetLe16(answer[0].data() + 2), 107);
  EXPECT_EQ(MoneyOf(answer[0]), kFieldMoney - 3 * kDraught.price);
  ASSERT_EQ(answer[1].size(), 1528u);
  EXPECT_EQ(GetLe16(answer[1].data() + 2), 104);
  // Item ids start at byte 12, four bytes a cell, so cell 1's id is at 16; the count of cell 0 is
  // the 16-bit value at 300.
  EXPECT_EQ(static_cast<int32_t>(GetLe32(answer[1].data() + 12)), kDraught.item);
  EXPECT_EQ(GetLe16(answer[1].data() + 300), 3);
  // A second purchase adds to the same cell.
  answer = store.Buy(Purchase(kFieldStoreListId, kDraught.row, 2));
  ASSERT_EQ(answer.size(), 2u);
  EXPECT_EQ(GetLe16(answer[1].data() + 300), 5);
  EXPECT_EQ(GetLe32(answer[1].data() + 16), 0u) << "one cell";
  // Goods of another pocket: the money only.
  answer = store.Buy(Purchase(kFieldStoreListId, kBlade.row, 1));
  ASSERT_EQ(answer.size(), 1u);
  // The balance runs on across purchases of one store: 3 and 2 draughts and a blade are paid for
  // by now, and the message carries what is left, not the last price.
  EXPECT_EQ(MoneyOf(answer[0]), kFieldMoney - 5 * kDraught.price - kBlade.price);
}

TEST(WorldStoreTest, APurchaseTheStoreCannotServeIsNotAnswered) {
  struct Case {
    const char* what;
    std::vector<uint8_t> message;
  };
  // The number of the first single purchase that cannot be paid. With 1000 money and a price of
  // 300 it would be 1000 / 300 + 1 = 4: three purchases pass, and the fourth finds only 100 left.
  const int64_t too_many = kFieldMoney / kBlade.price + 1;
  // The short message ends at byte 20, just where the count would begin, so it has to be turned
  // down by its length before the count is read.
  const std::vector<Case> cases = {
      {"another list", Purchase(kFieldStoreListId + 1, kDraught.row, 1)},
      {"an unknown row", Purchase(kFieldStoreListId, 99, 1)},
      {"no count", Purchase(kFieldStoreListId, kDraught.row, 0)},
      {"more than 100", Purchase(kFieldStoreListId, kDraught.row, 101)},
      {"a negative count", Purchase(kFieldStoreListId, kDraught.row, -3)},
      {"short", std::vector<uint8_t>(20, 0)},
  };
  for (const Case& c : cases) {
    // A new store for each case, so a purchase served by mistake cannot change the balance that
    // the next case compares.
    WorldStore store;
    EXPECT_TRUE(store.Buy(c.message).empty()) << c.what;
    EXPECT_EQ(store.money(), kFieldMoney) << c.what;
  }
  WorldStore store;
  // Blades are bought one at a time, so the refusal after the loop comes from the empty purse and
  // not from the size of the count.
  for (int64_t i = 1; i < too_many; ++i)
    ASSERT_FALSE(store.Buy(Purchase(kFieldStoreListId, kBlade.row, 1)).empty());
  EXPECT_TRUE(store.Buy(Purchase(kFieldStoreListId, kBlade.row, 1)).empty()) << "no money left";
}

// Feeds the store's bytes straight into the client's own setters, which shows that both sides
// agree on the layout and not only that the store matches the offsets written in these tests.
TEST(WorldStoreTest, TheClientsOwnStateTakesTheAnswers) {
  MyInfoState state;
  state.OnStageEnter();
  state.loaded = 1;
  WorldStore store;
  const auto answer = store.Buy(Purchase(kFieldStoreListId, kDraught.row, 3));
  ASSERT_EQ(answer.size(), 2u);
  state.SetMoney(answer[0].data(), answer[0].size());
  state.SetPocket3(answer[1].data(), answer[1].size());
  EXPECT_EQ(state.Pockets().money, kFieldMoney - 3 * kDraught.price);
  // Pockets are numbered from 1 on the wire but indexed from 0 here, so pocket 3 is pockets[2].
  EXPECT_EQ(int32_t{state.Pockets().pockets[2][0].itemId}, kDraught.item);
  EXPECT_EQ(ItemStackCount(state.Pockets().pockets[2][0]), 3);
}

// Pocket and cell are single bytes at 16 and 17, and the count is 16 bits at 18, which fills the
// 20 bytes exactly. A count of -1 travels as 0xFFFF, so the store has to read it as signed to
// refuse it.
std::vector<uint8_t> Sale(int32_t item, uint8_t pocket, uint8_t cell, int16_t count) {
  std::vector<uint8_t> m(20, 0);
  WriteFieldMsgHeader(m.data(), 35, 20, 0);
  PutLe32(m.data() + 12, static_cast<uint32_t>(item));
  m[16] = pocket;
  m[17] = cell;
  PutLe16(m.data() + 18, static_cast<uint16_t>(count));
  return m;
}

constexpr WorldSaleGoods kStaff = kFieldStoreBuys[0];

// The road's bag holds the blade in cell 0 and the staff in cell 1 of pocket 1.
TEST(WorldStoreTest, ASaleTakesTheStaffOutAndPaysAFifthOfItsPrice) {
  WorldBag bag(GetWorldSettings());
  // Stops here if the sample bag changes, since the request below names this cell and a sale must
  // match the item the cell holds.
  ASSERT_EQ(bag.At(1, 1).id, kStaff.item);
  WorldStore store(&bag);
  const auto answer = store.Sell(Sale(kStaff.item, 1, 1, 1));
  // A sale answers the pocket first and the money second, the reverse of a purchase.
  ASSERT_EQ(answer.size(), 2u);
  EXPECT_EQ(GetLe16(answer[0].data() + 2), 102) << "pocket 1's contents";
  EXPECT_EQ(GetLe32(answer[0].data() + 16), 0u) << "cell 1 empty";
  EXPECT_EQ(static_cast<int32_t>(GetLe32(answer[0].data() + 12)), kBlade.item);
  EXPECT_EQ(GetLe16(answer[1].data() + 2), 107);
  // The division drops the remainder: a price of 104 would pay 20.
  EXPECT_EQ(MoneyOf(answer[1]), kFieldMoney + kStaff.price / 5);
  EXPECT_EQ(bag.At(1, 1).id, 0);
}

TEST(WorldStoreTest, ASaleTheStoreCannotTakeIsNotAnswered) {
  struct Case {
    const char* what;
    std::vector<uint8_t> message;
  };
  // Each message differs from the valid sale of one staff from pocket 1, cell 1 in one respect, so
  // each refusal has one cause. Cell 0 holds the blade, which is why the same cell serves both the
  // unwanted item and the mismatched one.
  const std::vector<Case> cases = {
      {"an item the store does not buy", Sale(kBlade.item, 1, 0, 1)},
      {"a cell without the item", Sale(kStaff.item, 1, 0, 1)},
      {"another pocket", Sale(kStaff.item, 3, 1, 1)},
      {"a pocket past the bag", Sale(kStaff.item, 9, 1, 1)},
      {"a cell past the pocket", Sale(kStaff.item, 1, 200, 1)},
      {"no count", Sale(kStaff.item, 1, 1, 0)},
      {"a negative count", Sale(kStaff.item, 1, 1, -1)},
      {"more than the cell holds", Sale(kStaff.item, 1, 1, 2)},
      {"short", std::vector<uint8_t>(18, 0)},
  };
  for (const Case& c : cases) {
    WorldBag bag(GetWorldSettings());
    WorldStore store(&bag);
    EXPECT_TRUE(store.Sell(c.message).empty()) << c.what;
    EXPECT_EQ(bag.money, kFieldMoney) << c.what;
    // The staff must still be in its cell: a refusal that had already emptied it would lose the
    // player's item.
    EXPECT_EQ(bag.At(1, 1).id, kStaff.item) << c.what;
  }
  // With no bag there is nothing to take the staff from, so even the otherwise valid sale gets no
  // answer.
  WorldStore without_bag;
  EXPECT_TRUE(without_bag.Sell(Sale(kStaff.item, 1, 1, 1)).empty());
}

// Index -1 with item 0 asks for the list alone. An index from 0 up asks for that entry, and the
// item must match what the entry holds, so a request made from an outdated list does not buy
// something else.
std::vector<uint8_t> Buyback(int32_t index, int32_t item) {
  std::vector<uint8_t> m(20, 0);
  WriteFieldMsgHeader(m.data(), 755, 20, 0);
  PutLe32(m.data() + 12, static_cast<uint32_t>(index));
  PutLe32(m.data() + 16, static_cast<uint32_t>(item));
  return m;
}

// Entry `i` of a buy-back list (756): item id, stack count and price.
struct ListEntry {
  int32_t item;
  int16_t count;
  int64_t price;
};
// The list is stored as parallel arrays, not as records: ids from 12, counts from 60 and prices
// from 696. Twelve ids take 48 bytes and so end where the counts begin. For entry 11 the id is at
// 56, the count at 82 and the price at 784 and 788. Valid for `i` from 0 to 11.
ListEntry EntryOf(const std::vector<uint8_t>& list, size_t i) {
  const uint64_t low = GetLe32(list.data() + 696 + 8 * i);
  const uint64_t high = GetLe32(list.data() + 700 + 8 * i);
  return {static_cast<int32_t>(GetLe32(list.data() + 12 + 4 * i)),
          static_cast<int16_t>(GetLe16(list.data() + 60 + 2 * i)),
          static_cast<int64_t>(low | high << 32)};
}

// Before a sale the list is empty; the sold staff is listed at what the store paid, and bought
// back for that into a free cell of its pocket, after which the list is empty again.
TEST(WorldStoreTest, TheSoldStaffIsListedAndBoughtBackForWhatTheStorePaid) {
  WorldBag bag(GetWorldSettings());
  WorldStore store(&bag);
  auto answer = store.AnswerBuyback(Buyback(-1, 0));
  ASSERT_EQ(answer.size(), 1u);
  ASSERT_EQ(answer[0].size(), 1128u);
  EXPECT_EQ(GetLe16(answer[0].data() + 2), 756);
  EXPECT_EQ(EntryOf(answer[0], 0).item, 0) << "nothing sold yet";
  // The twelve words from 552 to 596 hold 100 even while the list is empty, so they do not depend
  // on a sale.
  for (size_t i = 0; i < 12; ++i) EXPECT_EQ(GetLe32(answer[0].data() + 552 + 4 * i), 100u) << i;

  ASSERT_FALSE(store.Sell(Sale(kStaff.item, 1, 1, 1)).empty());
  const int64_t paid = kStaff.price / 5;
  answer = store.AnswerBuyback(Buyback(-1, 0));
  ASSERT_EQ(answer.size(), 1u);
  EXPECT_EQ(EntryOf(answer[0], 0).item, kStaff.item);
  EXPECT_EQ(EntryOf(answer[0], 0).count, 1);
  EXPECT_EQ(EntryOf(answer[0], 0).price, paid);
  EXPECT_EQ(EntryOf(answer[0], 1).item, 0);

  answer = store.AnswerBuyback(Buyback(0, kStaff.item));
  // A buy-back changes three things the client shows, and each gets its message: the pocket, the
  // money, then the shortened list.
  ASSERT_EQ(answer.size(), 3u);
  EXPECT_EQ(GetLe16(answer[0].data() + 2), 102) << "pocket 1's contents";
  EXPECT_EQ(static_cast<int32_t>(GetLe32(answer[0].data() + 16)), kStaff.item)
      << "back in the cell it left, the first free one";
  EXPECT_EQ(GetLe16(answer[1].data() + 2), 107);
  // The price asked is the amount paid at the sale, so selling and buying back ends at the
  // starting money.
  EXPECT_EQ(MoneyOf(answer[1]), kFieldMoney);
  EXPECT_EQ(GetLe16(answer[2].data() + 2), 756);
  EXPECT_EQ(EntryOf(answer[2], 0).item, 0) << "bought back, it leaves the list";
  EXPECT_EQ(bag.At(1, 1).id, kStaff.item);
  EXPECT_TRUE(store.AnswerBuyback(Buyback(0, kStaff.item)).empty()) << "only once";
}

// The newest sale comes first; a thirteenth pushes the oldest out; a buy-back of a later entry
// keeps the others in order, and a second staff goes into a cell of its own.
TEST(WorldStoreTest, TheListKeepsTheTwelveNewestSalesNewestFirst) {
  WorldBag bag(GetWorldSettings());
  // Starting from zero lets the money check further down count the sales alone.
  bag.money = 0;
  WorldStore store(&bag);
  // Sell, buy back and sell again: each sale is listed, the money stays what the store paid.
  for (int i = 0; i < 13; ++i) {
    ASSERT_FALSE(store.Sell(Sale(kStaff.item, 1, 1, 1)).empty()) << i;
    // The refill goes straight into the bag and not through a buy-back, so it costs nothing and
    // removes no entry. Cell 0 holds the blade, which makes the cell just emptied the first free
    // one again.
    ASSERT_TRUE(bag.PutInFreeCell(1, kStaff.item, 1));
    ASSERT_EQ(bag.At(1, 1).id, kStaff.item);
  }
  std::vector<uint8_t> list = store.BuybackMessage();
  for (size_t i = 0; i < 12; ++i) EXPECT_EQ(EntryOf(list, i).item, kStaff.item) << i;
  // All 13 sales are paid although only 12 stay listed. Each payment is rounded down by itself: a
  // price of 104 gives 13 * 20 = 260, not 270.
  EXPECT_EQ(bag.money, 13 * (kStaff.price / 5));
  // Entry 11 bought back: the staff goes into a cell of its own beside the one the bag holds.
  const auto answer = store.AnswerBuyback(Buyback(11, kStaff.item));
  ASSERT_EQ(answer.size(), 3u);
  int staffs = 0;
  for (int32_t cell = 0; cell < WorldBag::kCells; ++cell)
    staffs += bag.At(1, cell).id == kStaff.item ? 1 : 0;
  // One staff from the last refill and one from the buy-back; had they been stacked, only one cell
  // would match.
  EXPECT_EQ(staffs, 2);
  EXPECT_EQ(EntryOf(answer[2], 10).item, kStaff.item);
  EXPECT_EQ(EntryOf(answer[2], 11).item, 0);
}

TEST(WorldStoreTest, ABuybackTheStoreCannotServeIsNotAnswered) {
  struct Case {
    const char* what;
    std::vector<uint8_t> message;
    int64_t money;
  };
  // One sale has been made, so entry 0 is the only valid index and 1 is the first past the end.
  // The negative case uses -2 because -1 is the request for the list. The money of the poor case
  // is one less than the price of the entry.
  const std::vector<Case> cases = {
      {"an entry past the list", Buyback(1, kStaff.item), kFieldMoney},
      {"a negative entry", Buyback(-2, kStaff.item), kFieldMoney},
      {"another item at the entry", Buyback(0, kBlade.item), kFieldMoney},
      {"too little money", Buyback(0, kStaff.item), kStaff.price / 5 - 1},
      {"short", std::vector<uint8_t>(16, 0), kFieldMoney},
  };
  for (const Case& c : cases) {
    WorldBag bag(GetWorldSettings());
    WorldStore store(&bag);
    ASSERT_FALSE(store.Sell(Sale(kStaff.item, 1, 1, 1)).empty());
    // Set after the sale, because the sale itself pays into the bag.
    bag.money = c.money;
    EXPECT_TRUE(store.AnswerBuyback(c.message).empty()) << c.what;
    EXPECT_EQ(bag.money, c.money) << c.what;
    EXPECT_EQ(bag.At(1, 1).id, 0) << c.what;
    EXPECT_EQ(EntryOf(store.BuybackMessage(), 0).item, kStaff.item) << c.what;
  }
  // A full pocket keeps the entry and the money.
  WorldBag bag(GetWorldSettings());
  WorldStore store(&bag);
  ASSERT_FALSE(store.Sell(Sale(kStaff.item, 1, 1, 1)).empty());
  // Adds blades until no cell is free, including the one the staff left, so the buy-back has
  // nowhere to put it.
  while (bag.PutInFreeCell(1, kBlade.item, 1)) {
  }
  const int64_t money = bag.money;
  EXPECT_TRUE(store.AnswerBuyback(Buyback(0, kStaff.item)).empty()) << "a full pocket";
  EXPECT_EQ(bag.money, money);
  EXPECT_EQ(EntryOf(store.BuybackMessage(), 0).item, kStaff.item);
  WorldStore without_bag;
  EXPECT_TRUE(without_bag.AnswerBuyback(Buyback(-1, 0)).empty());
}

// The world is generated into the current directory, and the client's global tables then load from
// there. TearDown drops those tables and the item database, so no test sees records loaded from
// another test's files.
class WorldStoreDataTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    std::string error;
    GenerateWorld(".", LaunchForm::kArea, error);
    // A fatal failure here keeps the test body from running, so no table is loaded from a
    // half-written world.
    ASSERT_TRUE(error.empty()) << error;
    ClearPathCache();
  }
  void TearDown() override {
    g_pNpcStorelTbl.reset();
    g_pNpcStoreItemTbl.reset();
    GetItemDatabase() = ItemDatabase{};
  }
};

TEST_F(WorldStoreDataTest, TheStoreTablesHoldTheGuidesStoreOnTheSampleMap) {
  const WorldSettings& settings = GetWorldSettings();
  NpcStorelTbl& lists = CreateAndLoad(g_pNpcStorelTbl);
  // Checked before begin() is dereferenced, which would be undefined on an empty table.
  ASSERT_EQ(lists.Records().size(), 1u);
  const auto& [key, list] = *lists.Records().begin();
  // Records are read as raw bytes to pin the file's layout. The store id at 4 is what ties this
  // record to the goods, which carry the same id at their own offset 4.
  const auto* b = reinterpret_cast<const uint8_t*>(list);
  EXPECT_EQ(key, kFieldStoreListId);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(b + 4)), kFieldStoreId);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(b + 8)), kFieldNpcTypeId);
  EXPECT_EQ(static_cast<int16_t>(GetLe16(b + 12)), settings.map_theme);
  EXPECT_EQ(b[14], settings.map_stage);
  EXPECT_EQ(b[15], 1) << "enabled";
  EXPECT_EQ(std::vector<uint8_t>(b + 16, b + 21), (std::vector<uint8_t>{1, 0, 0, 0, 0}));
  EXPECT_EQ(std::u16string(lists.TextOf(list->szText)), u"Moorside Wares");

  NpcStoreItemTbl& goods = CreateAndLoad(g_pNpcStoreItemTbl);
  // Equal sizes keep `i` inside kFieldStoreGoods below; the loop also needs the table to yield its
  // rows in the order of that array.
  ASSERT_EQ(goods.Records().size(), kFieldStoreGoods.size());
  size_t i = 0;
  for (const auto& [row, record] : goods.Records()) {
    const auto* g = reinterpret_cast<const uint8_t*>(record);
    SCOPED_TRACE(row);
    EXPECT_EQ(row, kFieldStoreGoods[i].row);
    EXPECT_EQ(static_cast<int32_t>(GetLe32(g + 4)), kFieldStoreId);
    EXPECT_EQ(g[8], 1) << "enabled";
    EXPECT_EQ(g[9], 1) << "tab";
    // The item at 10, the price at 14 and the word at 19 are not aligned to four bytes, so they
    // are read with GetLe32 and not through an int pointer.
    EXPECT_EQ(static_cast<int32_t>(GetLe32(g + 10)), kFieldStoreGoods[i].item);
    EXPECT_EQ(GetLe32(g + 14), kFieldStoreGoods[i].price);
    EXPECT_EQ(g[18], 0) << "money";
    EXPECT_EQ(GetLe32(g + 19), 0xFFFFFFFFu) << "no cost item";
    ++i;
  }
}

TEST_F(WorldStoreDataTest, TheDraughtStacksSoTheCountBoxAsksAndTheBladeIsBoughtAtOnce) {
  // Has to exist before InitGameData so that a box raised while the data loads is recorded; an
  // empty record then shows that loading complained about nothing.
  RecordedMessageBoxes boxes;
  ASSERT_EQ(InitGameData(), 1);
  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_EQ(GetItemDatabase().GetItemValueC(kDraught.item), kFieldDraughtStack);
  EXPECT_FALSE(IsSingleStoreItem(kDraught.item));
  EXPECT_TRUE(IsSingleStoreItem(kBlade.item));
  // The same pocket that the purchase answer fills, so the item data and the store agree on where
  // a draught goes.
  EXPECT_EQ(GetItemPocket(kDraught.item, -1), 3);
}

TEST(WorldStoreScriptTest, TheGuidesScriptOffersTheStoreOfItsKind) {
  // The script names the store by the id that the store tables carry, not by the list id that
  // purchases send.
  const std::string wanted = "ADD_NEW_SHOP_BTN(id, " + std::to_string(kFieldStoreId) + ")";
  bool found = false;
  for (const WorldFile& file : FieldNpcScripts()) {
    const std::string text(file.bytes.begin(), file.bytes.end());
    // The script's file name uses the kind's number less 4000000: a kind 4000012 would be looked
    // up as npc_12.luc. If no file has that name, `found` stays false and the test fails.
    if (file.path == "npc_" + std::to_string(kFieldNpcTypeId - 4000000) + ".luc")
      found = text.find(wanted) != std::string::npos;
  }
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace vaelmoor::world
