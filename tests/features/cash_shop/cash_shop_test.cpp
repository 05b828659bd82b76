/*
 * Drives the cash shop through its catalogue, dialogs, adapter, mouse handling and drawing, and
 * checks the values they leave behind. Entries arrive as raw messages or are written into the two
 * catalogue copies; choosing a category and a sub-category turns the first copy into a page of ten
 * cells, from which the buy and gift dialogs start, while price look-ups search the second. Much
 * of the outcome lives in process-wide state, so the fixtures clear it around a case. They build
 * on one another: a bare shop, then a temporary folder for the table files, then an opened shop
 * with balances.
 */
#include "features/cash_shop/cash_shop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <algorithm>
#include "charselect/character_list_port.h"
#include "core/app_globals.h"
#include "core/launch_forms.h"
#include "core/screen_size.h"
#include "features/cash_shop/cash_shop_adapter.h"
#include "features/cash_shop/cash_shop_catalogue.h"
#include "features/cash_shop/cash_shop_messages.h"
#include "features/cash_shop/cash_shop_pocket_answer_case.h"
#include "features/cash_shop/cash_shop_state.h"
#include "features/cash_shop/limited_edition.h"
#include "features/features_state.h"
#include "field/field_msg_layouts.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gamedata/pet_data.h"
#include "gui/button_drawing.h"
#include "gui/cash_buy_ids.h"
#include "gui/cash_shop_port.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "gui/item_drag_state.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/object_fixtures.h"
#include "platform/format.h"
#include "platform/paths.h"
#include "platform/process_memory.h"
#include "platform/window_messages.h"
#include "stage/my_stage_limited_items.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "support/string_table_fixture.h"
#include "support/test_text_renderer.h"
#include "tables/tbl_file_writer.h"
#include "ui/dialogs/cash_buy_dialogs.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Count and time keep the entry's defaults, which the grid cases below see as 1 and -1.
CashShopEntry Item(int32_t id, int32_t price = 100) {
  CashShopEntry entry;
  entry.nItemId = id;
  entry.nPrice = price;
  return entry;
}

// An item of section S made for `sex` (0 for both).
template <int S>
void AddItem(int32_t id, uint8_t sex) {
  // Builds the record through the section's layout instead of fixed offsets, so one helper serves
  // sections whose sex byte lies in different places. The id is the first four bytes. A failed
  // ASSERT leaves just this helper, not the calling test.
  ItemRecord<S> record{};
  PutLe32(record.bytes, static_cast<uint32_t>(id));
  const ItemSectionLayout& layout = GetItemSectionLayout(S);
  const uint8_t field = layout.roleField[static_cast<size_t>(ItemRole::kByte3)];
  // Field numbers count from 1 and the offset table from 0, hence the step down by one.
  record.bytes[layout.memoryOffset[field - 1]] = sex;
  ASSERT_TRUE(GetItemDatabase().Section<S>().Append(record));
}

// Holds a bare, unopened shop. Shop state, item database, dialogs and position table are
// process-wide, so they are cleared here and not left to the shop's destructor. Cases that need a
// player call PlayerOfSex, since no info state exists until then.
class CashShopTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetFeaturesState();
    ClearShopDialogs();
    ShopPositions() = RelativeShopPositions();
    shop_ = std::make_unique<CashShop>();
  }
  // The shop's dialogs live as long as the process: no test sees another's.
  static void ClearShopDialogs() {
    CashBuyDialogs& dialogs = GetCashBuyDialogs();
    for (CGUIDialog* d : {&dialogs.CashBuyDialog, &dialogs.CashGiftDialog,
                          &dialogs.CashLoadingDialog, &dialogs.LimitedEditionDialog}) {
      d->RemoveAllControls();
      d->SetVisible(0);
    }
    CloseSystemMessage();
  }
  void TearDown() override {
    shop_.reset();
    GetCashShopState() = CashShopState{};
    // The info state belongs to this fixture, so the global pointer must not outlast it.
    g_pMyInfoState = nullptr;
    // Records are appended, so those of one case would still be found by the next if the database
    // were not replaced.
    GetItemDatabase() = ItemDatabase{};
    ShopPositions() = RelativeShopPositions();
    ClearShopDialogs();
    ResetFeaturesState();
    ResetStageState();
  }
  CashShopCatalogueCopy& Copy(int n) { return shop_->Catalogue()[static_cast<size_t>(n)]; }
  // Fills `count` entries of sub-category `sub` in both copies with ids first, first + 1, ...
  void FillList(int32_t sub, int32_t first, int32_t count) {
    // Entry i gets the id first + i and the price 10 * (i + 1), so a cell tells which entry it
    // came from: index 10 of a list starting at 8010000 is 8010010 at 110.
    for (int32_t i = 0; i < count; ++i)
      for (int n = 0; n < 2; ++n) Copy(n).WriteEntry(sub, i, Item(first + i, 10 * (i + 1)));
  }
  // Replaces the whole info state. Pockets or levels have to be set after this call, because an
  // earlier state is destroyed with its contents.
  void PlayerOfSex(uint8_t sex) {
    state_ = std::make_unique<MyInfoState>();
    state_->Character().sex = sex;
    g_pMyInfoState = state_.get();
  }
  // An id without a button counts as not shown, the same as a hidden button.
  bool Shown(int32_t id) const {
    const jObject* button = shop_->FindButton(id);
    return button != nullptr && button->IsVisible() != 0;
  }

  std::unique_ptr<CashShop> shop_;
  std::unique_ptr<MyInfoState> state_;
};

TEST_F(CashShopTest, CatalogueBlockHasItsPiecesAndEmptyEntries) {
  EXPECT_EQ(sizeof(std::array<uint8_t, CashShopCatalogueCopy::kBytes>), 694108u);
  // A piece starts where the one before it ends: 0 + 38412 = 38412, and the last, 665296 + 28812,
  // ends at 694108, the size of the block. The message sizes are a 12-byte header and the lists:
  // 38412 is 12 + 4 * 9600, and 9600 bytes are 300 entries of 32 bytes.
  const std::array<size_t, 9> pieces = {0,      38412,  76824,  134436, 198448,
                                        275260, 578872, 607684, 665296};
  EXPECT_EQ(CashShopCatalogueCopy::kPieces, pieces);
  // Whole-message pieces keep their header: marker, id, size, check, serial 0.
  struct Header {
    size_t offset;
    uint16_t id;
    uint16_t size;
  };
  const Header headers[] = {{0, 284, 38412},      {38412, 285, 38412},  {76824, 286, 57612},
                            {134436, 287, 64012}, {578872, 297, 28812}, {607684, 298, 57612},
                            {665296, 299, 28812}};
  const uint8_t* block = Copy(0).data();
  for (const Header& h : headers) {
    SCOPED_TRACE(h.id);
    EXPECT_EQ(GetLe16(block + h.offset), 0x0105);
    EXPECT_EQ(GetLe16(block + h.offset + 2), h.id);
    EXPECT_EQ(GetLe16(block + h.offset + 4), h.size);
    // The check is the marker, id and size added up: for message 284 that is 261 + 284 + 38412 =
    // 38957.
    EXPECT_EQ(GetLe16(block + h.offset + 6), static_cast<uint16_t>(0x0105 + h.id + h.size));
    EXPECT_EQ(GetLe32(block + h.offset + 8), 0u);
  }
  // The two pieces made of bodies start with 12 bytes nothing writes.
  EXPECT_EQ(GetLe32(block + 198448), 0u);
  EXPECT_EQ(GetLe32(block + 275260), 0u);
  for (int32_t sub : {1111, 1118, 1126, 1136, 1148, 1151, 1156, 1163, 1176, 1183}) {
    // The first and the last index of a list of 300.
    for (int32_t index : {0, 299}) {
      // The entry starts with id 5, so a read that reported success without writing anything would
      // be caught by the check for 0.
      CashShopEntry entry = Item(5);
      ASSERT_TRUE(Copy(1).ReadEntry(sub, index, entry)) << sub;
      EXPECT_EQ(entry.nItemId, 0);
      EXPECT_EQ(entry.nCount, 1);
      EXPECT_EQ(entry.nPrice, 0);
      EXPECT_EQ(entry.nTime, -1);
      EXPECT_EQ(entry.nListPrice, 0);
    }
  }
  CashShopPackage record;
  ASSERT_TRUE(Copy(0).ReadPackage(1156, 299, record));
  EXPECT_EQ(record.aEntries[4].nCount, 1);
  EXPECT_EQ(record.aEntries[4].nTime, -1);
  CashShopEntry entry;
  // Reads outside the catalogue answer false: 1185 shows search hits and has no list in the block,
  // 300 and -1 lie beside the valid indices, and 1151 has entries but no packages.
  EXPECT_FALSE(Copy(0).ReadEntry(1185, 0, entry));
  EXPECT_FALSE(Copy(0).ReadEntry(1111, 300, entry));
  EXPECT_FALSE(Copy(0).ReadEntry(1111, -1, entry));
  EXPECT_FALSE(Copy(0).ReadPackage(1151, 0, record));
}

// The catalogue's two copies (1.3 MB) are made when the shop first uses them: a run that never
// opens the shop holds none, and the first look finds the empty state all the same.
TEST_F(CashShopTest, CatalogueCopiesAreMadeWhenFirstUsed) {
  // The shop made by SetUp is released before measuring, so its memory does not count in the
  // starting figure.
  shop_.reset();
  // Signed, because the difference is negative when less memory is in use than before.
  const auto before = static_cast<int64_t>(HeapInUseBytes());
  shop_ = std::make_unique<CashShop>();
  // 256 KB leaves room for the shop object itself but is far below the 1388216 bytes of two
  // catalogue copies.
  EXPECT_LT(static_cast<int64_t>(HeapInUseBytes()) - before, 256 * 1024);
  CashShopEntry entry = Item(5);
  // This first access makes the copies. The jump in memory is measured after it, and the entry
  // must already hold the defaults.
  ASSERT_TRUE(shop_->Catalogue()[0].ReadEntry(1111, 0, entry));
  EXPECT_EQ(entry.nItemId, 0);
  EXPECT_EQ(entry.nCount, 1);
  EXPECT_EQ(entry.nTime, -1);
  EXPECT_GE(static_cast<int64_t>(HeapInUseBytes()) - before,
            static_cast<int64_t>(2 * CashShopCatalogueCopy::kBytes));
  // Both copies are the same block whoever asks first.
  Copy(1).WriteEntry(1111, 0, Item(8010043, 450));
  ASSERT_TRUE(shop_->Catalogue()[1].ReadEntry(1111, 0, entry));
  EXPECT_EQ(entry.nItemId, 8010043);
}

TEST_F(CashShopTest, ReceivedMessagesLandInTheirSubCategories) {
  auto received = std::make_unique<CashShopCatalogue>();
  struct Case {
    uint16_t message;
    size_t size;
    int32_t list;  // list of the message
    int32_t sub;
  };
  // The third column is the place of a 9600-byte list inside the message, the fourth the
  // sub-category it has to reach. Message 285 with list 3, for example, ends up in 1118.
  const Case cases[] = {{284, 38412, 0, 1111}, {285, 38412, 3, 1118}, {286, 57612, 5, 1126},
                        {287, 64012, 2, 1133}, {288, 38412, 1, 1142}, {289, 38412, 3, 1148},
                        {291, 9612, 0, 1151},  {292, 58812, 0, 1152}, {296, 58812, 0, 1156},
                        {297, 28812, 2, 1163}, {298, 57612, 0, 1171}, {299, 28812, 2, 1183}};
  int32_t id = 7000;
  for (const Case& c : cases) {
    std::vector<uint8_t> message(c.size, 0);
    WriteFieldMsgHeader(message.data(), c.message, static_cast<uint16_t>(c.size), 0);
    // Writes an id into entry 4 of the chosen list. For list 3 that is byte 12 + 3 * 9600 + 4 * 32
    // = 28940.
    PutLe32(message.data() + 12 + static_cast<size_t>(c.list) * 9600 + 32 * 4,
            static_cast<uint32_t>(++id));
    received->Store(c.message, message.data(), message.size());
  }
  // 290 has no place in the block.
  std::vector<uint8_t> m290(9612, 0xAB);
  // The filler 0xAB occurs nowhere else in this case, so finding none of it in the block
  // afterwards shows that message 290 was left out.
  received->Store(290, m290.data(), m290.size());
  // One refresh carries the received messages into both copies, which is why the loop below reads
  // copy 0 and copy 1.
  shop_->RefreshCatalogue(*received);
  // The counter is replayed from the same start, so the rows expect 7001, 7002 and so on in the
  // order they were stored.
  id = 7000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sub);
    for (int n = 0; n < 2; ++n) {
      CashShopEntry entry;
      ASSERT_TRUE(Copy(n).ReadEntry(c.sub, 4, entry));
      EXPECT_EQ(entry.nItemId, id + 1);
    }
    ++id;
  }
  const uint8_t* block = Copy(0).data();
  EXPECT_EQ(std::count(block, block + CashShopCatalogueCopy::kBytes, uint8_t{0xAB}), 0);
}

TEST_F(CashShopTest, HeaderOnlyRequestsCarryTheirWords) {
  FieldMsg229 balances;
  balances.Init();
  // Little-endian words: marker 0x0105, id 229, size 12 and their sum 261 + 229 + 12 = 502 =
  // 0x01F6, then a serial of 0. The two checks below follow the same sum: 261 + 587 + 12 = 860 =
  // 0x035C and 261 + 459 + 12 = 732 = 0x02DC.
  const uint8_t expected[12] = {0x05, 0x01, 0xE5, 0x00, 0x0C, 0x00, 0xF6, 0x01, 0, 0, 0, 0};
  EXPECT_EQ(std::memcmp(balances.data(), expected, 12), 0);
  uint8_t refresh[12] = {};
  WriteFieldMsgHeader(refresh, 587, 12, 0);
  EXPECT_EQ(GetLe16(refresh + 6), 0x035C);
  uint8_t gifts[12] = {};
  WriteFieldMsgHeader(gifts, 459, 12, 0);
  EXPECT_EQ(GetLe16(gifts + 6), 0x02DC);
}

TEST_F(CashShopTest, StorageListArmsOrStopsTheShopButtonReminder) {
  struct Case {
    uint16_t reminder;
    int32_t chapter;
    int32_t countdown;
    int32_t kind;
  };
  // The low byte of the reminder decides, and it has to be 1: 0x0101 arms it, while 0x0100 and 2
  // stop it. Chapter 1 counts from 2400 and chapter 0 from 12000. Chapter 5 sets the kind but
  // leaves the countdown at its former 777.
  const Case cases[] = {{1, 1, 2400, 1}, {1, 0, 12000, 1}, {0x0101, 1, 2400, 1}, {1, 5, 777, 1},
                        {0, 1, -1, 0},   {2, 0, -1, 0},    {0x0100, 0, -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reminder);
    LaunchStartChapter = c.chapter;
    StageState& state = GetStageState();
    // Start values that no rule produces, so a field left alone can be told from one that was
    // written.
    state.ShopButtonReminder = 777;
    state.ShopButtonReminderKind = 2;
    GetCashShopState().shop.m_nStorageSel = 7;
    auto list = std::make_unique<CashStorageList>();
    list->Init();
    list->wReminder = c.reminder;
    list->anItemId[3] = 8110001;
    shop_->OnCashStorageList(*list);
    EXPECT_EQ(state.ShopButtonReminder, c.countdown);
    EXPECT_EQ(state.ShopButtonReminderKind, c.kind);
    // A new list drops the selection, because the old index could now point at a different item.
    EXPECT_EQ(GetCashShopState().shop.m_nStorageSel, -1);
    EXPECT_EQ(GetCashShopState().shop.m_CashStorage.anItemId[3], 8110001);
  }
}

TEST_F(CashShopTest, GiftBoxAndBalancesAreKeptWhileClosed) {
  GiftBoxList gifts;
  gifts.Init();
  // Init marks a free place of the gift box with the serial -1, not 0.
  EXPECT_EQ(gifts.anSerial[29], -1);
  gifts.anItemId[0] = 9010001;
  GetCashShopState().shop.m_nGiftSel = 3;
  shop_->OnGiftBoxList(gifts);
  EXPECT_EQ(GetCashShopState().shop.m_nGiftSel, -1);
  EXPECT_EQ(GetCashShopState().shop.m_GiftBox.anItemId[0], 9010001);
  CashBalances cash;
  cash.Init();
  cash.m_nCash = 5000;
  cash.m_nSecondCash = 300;
  shop_->OnCashBalances(cash);
  MileageBalance mileage;
  mileage.Init();
  mileage.m_nMileage = 42;
  shop_->OnMileageBalance(mileage);
  // The shop was never opened in this case. The messages are stored regardless, so a later opening
  // finds the lists and balances that came before it.
  EXPECT_EQ(GetCashShopState().shop.m_bOpened, 0);
  EXPECT_EQ(GetCashShopState().shop.m_Msg243.m_nCash, 5000);
  EXPECT_EQ(GetCashShopState().shop.m_Msg243.m_nSecondCash, 300);
  EXPECT_EQ(GetCashShopState().shop.m_Msg242.m_nMileage, 42);
  EXPECT_EQ(GetLe16(GetCashShopState().shop.m_Msg243.header + 2), 243);
  // The dialog cases weigh prices against the same balances.
  EXPECT_EQ(GetCashShopState().CashBalanceA, 5000);
  EXPECT_EQ(GetCashShopState().CashBalanceB, 300);
  EXPECT_EQ(GetCashShopState().CashBalanceC, 42);
}

// The storage window's grids read the storage and the gift box through the shop's adapter:
// item, count, mark and attached item of an entry; empty past a list, none without a shop.
TEST_F(CashShopTest, TheStorageWindowReadsTheEntriesOfBothLists) {
  CashShopAdapter adapter;
  // Without a registered shop there is no answer at all, unlike an index past the list, which
  // gives an entry with item 0.
  EXPECT_FALSE(adapter.StorageEntry(true, 0));
  SetCashShop(shop_.get());
  // Index 79 is the last of the 80 storage places; the gift box has 30. The loop below asks for
  // 80, 30 and -1, the first indices outside them.
  GetCashShopState().shop.m_CashStorage.anItemId[79] = 8010001;
  GetCashShopState().shop.m_CashStorage.awCount[79] = 4;
  GetCashShopState().shop.m_CashStorage.abyMarked[79] = 1;
  GetCashShopState().shop.m_CashStorage.anExtra[0][79] = 1230005;
  GetCashShopState().shop.m_GiftBox.anItemId[2] = 9010001;
  GetCashShopState().shop.m_GiftBox.awCount[2] = 7;
  GetCashShopState().shop.m_GiftBox.anExtra[0][2] = 1210001;
  const auto stored = adapter.StorageEntry(false, 79);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->itemId, 8010001);
  EXPECT_EQ(stored->count, 4);
  EXPECT_EQ(stored->marked, 1);
  EXPECT_EQ(stored->attachedItemId, 1230005);
  const auto gift = adapter.StorageEntry(true, 2);
  ASSERT_TRUE(gift);
  EXPECT_EQ(gift->itemId, 9010001);
  EXPECT_EQ(gift->count, 7);
  EXPECT_EQ(gift->marked, 0);
  EXPECT_EQ(gift->attachedItemId, 1210001);
  for (const auto& [gifts, index] :
       {std::pair{true, 30}, std::pair{false, 80}, std::pair{true, -1}}) {
    const auto past = adapter.StorageEntry(gifts, index);
    ASSERT_TRUE(past);
    EXPECT_EQ(past->itemId, 0) << index;
  }
  // The registered pointer does not own the shop, and TearDown is about to destroy it.
  SetCashShop(nullptr);
}

// Many pairs sit on the two sides of a range's edge: 8099999 is kind 0 and 8100000 has none.
// Ranges can also be cut out of a wider one: kind 7 covers 9220010 and 9230000, while 9220011 to
// 9229999 between them is kind 16. Ids of zero, negative ids and gaps give -1.
TEST_F(CashShopTest, ItemKindsFollowTheIdRanges) {
  const std::pair<int32_t, int32_t> cases[] = {
      {7930000, -1}, {7930001, 0},  {7949998, 0},  {7949999, -1}, {8099999, 0},   {8100000, -1},
      {8110000, 1},  {7850000, 10}, {7860000, 10}, {7850001, 7},  {9220010, 7},   {9220011, 16},
      {9229999, 16}, {9230000, 7},  {9231010, 7},  {9231011, 17}, {9239999, 17},  {9240000, 7},
      {9299999, 7},  {9300000, -1}, {8689999, 3},  {8690000, -1}, {8699001, 18},  {1200000, 24},
      {1300000, -1}, {0, -1},       {-5, -1},      {18089999, 0}, {18090000, -1}, {18209999, 1},
      {8410000, 2},  {8710000, 4},  {9010000, 5},  {9110000, 6},  {9410000, 8},   {9510000, 9},
      {8210000, 11}, {8310000, 12}, {8510000, 13}, {8800000, 14}, {8910000, 15},  {7300001, 19},
      {7410000, 20}};
  for (const auto& [id, kind] : cases) EXPECT_EQ(CashShop::ItemTypeOfId(id), kind) << id;
  for (int32_t id : {8990084, 9610611, 9610621, 8843162, 9231101, 7410023, 9232151})
    EXPECT_TRUE(CashShop::IsSpecialShopItem(id)) << id;
  for (int32_t id : {8990083, 8990085, 0}) EXPECT_FALSE(CashShop::IsSpecialShopItem(id)) << id;
}

// A page holds ten entries and a started page counts in full: 11 entries make 2 pages, 300 make
// 30. Main category 1109 and sub-category 1184 have no list to count and give 0.
TEST_F(CashShopTest, PagesCountTheEntriesBeforeTheFirstEmptyOne) {
  struct Case {
    int32_t entries;
    int32_t pages;
  };
  for (const Case c :
       {Case{0, 0}, Case{1, 1}, Case{10, 1}, Case{11, 2}, Case{13, 2}, Case{300, 30}}) {
    // A new shop brings an empty catalogue, so entries from the former row do not add to the
    // count.
    shop_ = std::make_unique<CashShop>();
    FillList(1122, 8010000, c.entries);
    GetCashShopState().shop.m_nMainCategory = kCashShopEquipmentCategory;
    GetCashShopState().shop.m_anSubCategory[1] = 1122;
    EXPECT_EQ(shop_->CountPages(), c.pages) << c.entries;
  }
  GetCashShopState().shop.m_nMainCategory = 1109;
  EXPECT_EQ(shop_->CountPages(), 0);
  GetCashShopState().shop.m_nMainCategory = kCashShopBestCategory;
  GetCashShopState().shop.m_anSubCategory[7] = 1185;
  // Sub-category 1185 counts the search hits instead of catalogue entries: 21 hits need 3 pages.
  GetCashShopState().shop.m_vecSearchHits.resize(21);
  EXPECT_EQ(shop_->CountPages(), 3);
  GetCashShopState().shop.m_anSubCategory[7] = 1184;
  EXPECT_EQ(shop_->CountPages(), 0);
}

TEST_F(CashShopTest, PriceLookUpsSearchIndexFirstInTheSecondCopy) {
  // The search goes through index 5 of the lists before index 7 of any, so 1112 answers with 55
  // although 1111 is the lower sub-category and holds the same item at 77.
  Copy(1).WriteEntry(1112, 5, Item(8010005, 55));
  Copy(1).WriteEntry(1111, 7, Item(8010005, 77));
  Copy(0).WriteEntry(1111, 0, Item(8010005, 11));  // the browsing copy is not searched
  EXPECT_EQ(shop_->FindEntryPrice(8010005), 55);
  EXPECT_EQ(shop_->FindEntryPrice(8010006), 0);
  Copy(1).WriteEntry(1183, 299, Item(8010007, 99));
  EXPECT_EQ(shop_->FindEntryPrice(8010007), 99);
  Copy(1).WriteEntry(1124, 0, Item(8010008, 12));  // 1124 is not a price list
  EXPECT_EQ(shop_->FindEntryPrice(8010008), 0);

  struct Case {
    int32_t sub;
    uint8_t flag;
    int32_t id;
    int32_t expected;
  };
  // A list price is returned when the flag is exactly 1 in a list this look-up covers. Flags 0 and
  // 2 give 0, and so does 1181 even with the flag set. The ids 8950101 and 7830011 give 0 in the
  // very list that is otherwise covered.
  const Case cases[] = {{1117, 1, 8020001, 500}, {1117, 0, 8020002, 0}, {1117, 2, 8020003, 0},
                        {1154, 1, 8020004, 500}, {1181, 1, 8020005, 0}, {1111, 1, 8950101, 0},
                        {1111, 1, 7830011, 0}};
  for (const Case& c : cases) {
    CashShopEntry entry = Item(c.id);
    entry.nListPrice = 500;
    entry.bFlag = c.flag;
    Copy(1).WriteEntry(c.sub, 3, entry);
    EXPECT_EQ(shop_->FindFlaggedListPrice(c.id), c.expected) << c.id;
  }
  // An extra entry wins over the catalogue.
  GetCashShopState().shop.m_vecExtraEntries.push_back(Item(8010005, 66));
  // The same id stood at 55 in the catalogue a moment ago, so 66 shows which source is asked
  // first.
  EXPECT_EQ(shop_->FindEntryPrice(8010005), 66);
}

// Sex 0 in an item means both, and the player here is 1, so 8110001, made for 2, is the item that
// does not fit. The answer is 1 for a fitting package and -1 otherwise.
TEST_F(CashShopTest, PackagesFitWhenNoItemIsForTheOtherSex) {
  PlayerOfSex(1);
  AddItem<0>(8010001, 0);
  AddItem<1>(8110001, 2);
  AddItem<5>(8410001, 1);
  CashShopPackage record;
  record.Init();
  record.wCount = 3;
  record.aEntries[0].nItemId = 8010001;
  record.aEntries[1].nItemId = 8410001;
  record.aEntries[2].nItemId = 8110001;
  EXPECT_EQ(shop_->PackageFitsPlayer(record), -1);
  // The count limits the reading: with 2 the unfitting third entry is still in the record but no
  // longer looked at.
  record.wCount = 2;
  EXPECT_EQ(shop_->PackageFitsPlayer(record), 1);
  // A count beyond five reads only the five entries.
  record.wCount = 9;
  record.aEntries[2].nItemId = 8010001;
  EXPECT_EQ(shop_->PackageFitsPlayer(record), 1);
  record.wCount = 0;
  record.aEntries[0].nItemId = 8110001;
  // A count of 0 reads nothing, so even an unfitting first entry leaves the package fitting.
  EXPECT_EQ(shop_->PackageFitsPlayer(record), 1);
}

TEST_F(CashShopTest, StorageBonusWeighsTheLevels) {
  GetCashShopState().shop.m_CashStorage.achLevel[4][0] = 1;
  GetCashShopState().shop.m_CashStorage.achLevel[4][9] = 2;
  GetCashShopState().shop.m_CashStorage.achLevel[4][5] = -3;
  GetCashShopState().shop.m_CashStorage.anItemId[4] = 8010000;
  // The same levels give 22 for an ordinary item and 44 for the three ids below, which count
  // double.
  EXPECT_EQ(shop_->StorageItemBonus(4), 22);
  for (int32_t id : {8150000, 9510000, 18110000}) {
    GetCashShopState().shop.m_CashStorage.anItemId[4] = id;
    EXPECT_EQ(shop_->StorageItemBonus(4), 44) << id;
  }
  GetCashShopState().shop.m_CashStorage.achLevel[79][1] = 2;
  EXPECT_EQ(shop_->StorageItemBonus(79), 30);
  // There are 80 places, 0 to 79. An index outside them answers 0 instead of reading past the
  // list.
  EXPECT_EQ(shop_->StorageItemBonus(80), 0);
  EXPECT_EQ(shop_->StorageItemBonus(-1), 0);
  EXPECT_TRUE(CashShop::IsCountInDaysItem(8090141));
  EXPECT_TRUE(CashShop::IsCountInDaysItem(8890192));
  EXPECT_FALSE(CashShop::IsCountInDaysItem(8090142));
}

TEST_F(CashShopTest, MenuLinesOrderAscendingWithLaterRecordsFirst) {
  std::vector<CashShopMenuLine> lines(2);
  lines[0].nOrder = 3;
  lines[0].nGroup = 10;  // the record, in table order
  lines[1].nOrder = 3;
  lines[1].nGroup = 12;
  SortMenuLines(lines);
  EXPECT_EQ(lines[0].nGroup, 12);
  EXPECT_EQ(lines[1].nGroup, 10);
  // Two equal orders, here 3 and 3, compare as true as well.
  EXPECT_TRUE(CompareMenuLineOrder(lines[0], lines[1]));
  // A large group keeps the same order: ascending, equal ones in reverse table order.
  std::vector<CashShopMenuLine> many(70);
  for (int32_t i = 0; i < 70; ++i) {
    many[static_cast<size_t>(i)].nOrder = (i * 7) % 5;
    many[static_cast<size_t>(i)].nGroup = i;
  }
  SortMenuLines(many);
  for (size_t i = 1; i < many.size(); ++i) {
    ASSERT_LE(many[i - 1].nOrder, many[i].nOrder);
    if (many[i - 1].nOrder == many[i].nOrder) {
      EXPECT_GT(many[i - 1].nGroup, many[i].nGroup);
    }
  }
}

TEST_F(CashShopTest, MenuGroupsFollowRunsOfGroupNumbers) {
  const std::u16string long_text(200, u'a');
  // A group is a run of neighbouring records, not a collection by number: group 1 appears again
  // after group 2 and becomes a third group. Records with the text "0" add no line, so group 2
  // stays in the list without lines.
  shop_->BuildMenuGroups({{1, 0, 2, u"b"},
                          {1, 0, 1, u"a"},
                          {1, 0, 0, u"0"},
                          {2, 0, 0, u"0"},
                          {1, 0, 0, long_text},
                          {1, 0, 1, long_text}});
  ASSERT_EQ(GetCashShopState().shop.m_vecMenuGroups.size(), 3u);
  const CashShopMenuGroup& first = GetCashShopState().shop.m_vecMenuGroups[0];
  ASSERT_EQ(first.lines.size(), 2u);
  EXPECT_EQ(first.lines[0].szText, u"a");
  EXPECT_EQ(first.lines[1].szText, u"b");
  EXPECT_EQ(first.lines[0].nX, 0);
  EXPECT_EQ(first.title.substr(0, 1), u"a");
  EXPECT_TRUE(GetCashShopState().shop.m_vecMenuGroups[1].lines.empty());
  // Two 200-character lines: the title stops at 255 characters.
  EXPECT_EQ(GetCashShopState().shop.m_vecMenuGroups[2].title.size(), 255u);
  // Building from nothing replaces the earlier groups with an empty list and does not keep them.
  shop_->BuildMenuGroups({});
  EXPECT_TRUE(GetCashShopState().shop.m_vecMenuGroups.empty());
}

// Gives the shop a working directory of its own, because it finds its table files relative to the
// current one. The path cache is cleared whenever the directory or a file changes, or the shop
// could go on with a path found earlier.
class CashShopOpenTest : public CashShopTest {
 protected:
  void SetUp() override {
    CashShopTest::SetUp();
    folder_ =
        std::filesystem::temp_directory_path() /
        ("vaelmoor_cash_shop_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder_ / "zKorea" / "table");
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    ClearPathCache();
  }
  void TearDown() override {
    // The process leaves the folder before it is deleted, since a directory in use as the current
    // one cannot be removed on Windows.
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
    ClearPathCache();
    CashShopTest::TearDown();
  }
  void WriteCategoryFile(const std::string& text) {
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before anything looks for the file.
    std::ofstream(folder_ / "zKorea" / "table" / "cl.dat") << text;
    ClearPathCache();
  }
  std::filesystem::path folder_;
  std::filesystem::path previous_;
};

TEST_F(CashShopOpenTest, OpeningPlacesTheShopAndClosingPutsItBack) {
  // The first line names a main category, the second the list it should remember. The shop still
  // opens on 1108; 1123 waits in the slot of 1102.
  WriteCategoryFile("1102\n1123");
  shop_->OpenCashShop();
  EXPECT_EQ(GetCashShopState().shop.m_bOpened, 1);
  EXPECT_EQ(GetCashShopState().shop.m_nMainCategory, 1108);
  EXPECT_EQ(GetCashShopState().shop.m_anSubCategory[1], 1123);
  // Opening shifts the whole table by the window's place, here 112 to the right and 84 down: (87,
  // 187) becomes (199, 271). Closing takes the same amount off again.
  EXPECT_EQ(ShopPositions()[0], (ShopPosition{199, 271}));
  EXPECT_EQ(ShopPositions()[24], (ShopPosition{422, 664}));
  EXPECT_EQ(GetCashShopState().shop.m_rcThumb, (CashShopRect{870, 590, 884, 601}));
  EXPECT_EQ(GetCashShopState().shop.m_nPage, -1);
  EXPECT_EQ(GetCashShopState().shop.m_nPageCount, 0);
  // Buttons: 1001, 9 plain, 20 grid, 2 lower tabs, 6 main tabs, 46 sub-tabs, the limited icon.
  EXPECT_EQ(shop_->m_nButtonObjs, 85);
  const jObject* exit = shop_->FindButton(kCashShopExitButton);
  ASSERT_NE(exit, nullptr);
  EXPECT_DOUBLE_EQ(exit->GetX(), 796.0);
  EXPECT_DOUBLE_EQ(exit->GetY(), 103.0);
  EXPECT_TRUE(Shown(1181));
  EXPECT_FALSE(Shown(1111));
  EXPECT_FALSE(Shown(1030));
  EXPECT_TRUE(GetLimitedEdition().Built());
  EXPECT_NE(GetCashBuyDialogs().LimitedEditionDialog.GetControl(70139, kGuiButton), nullptr);
  // A second opening changes nothing.
  GetCashShopState().shop.m_nMainCategory = kCashShopAbilityCategory;
  shop_->OpenCashShop();
  // The category set by hand survives, and the position has not been shifted twice, so a second
  // opening is ignored while the shop is open.
  EXPECT_EQ(GetCashShopState().shop.m_nMainCategory, 1103);
  EXPECT_EQ(ShopPositions()[0], (ShopPosition{199, 271}));

  GetCashShopState().shop.m_nGiftSel = 2;
  GetCashShopState().shop.m_GiftBox.anItemId[0] = 9010001;
  GetCashShopState().shop.m_CashStorage.anItemId[0] = 9010002;
  shop_->CloseCashShop();
  EXPECT_EQ(GetCashShopState().shop.m_bOpened, 0);
  EXPECT_EQ(ShopPositions()[0], (ShopPosition{87, 187}));
  EXPECT_EQ(GetCashShopState().shop.m_nMainCategory, 1101);
  EXPECT_EQ(GetCashShopState().shop.m_anSubCategory[1], 1121);
  EXPECT_EQ(shop_->m_nButtonObjs, 0);
  EXPECT_EQ(shop_->FindButton(kCashShopExitButton), nullptr);
  EXPECT_EQ(GetCashShopState().shop.m_nGiftSel, -1);
  // Closing empties the gift box, whose free places read serial -1, but keeps the storage list.
  EXPECT_EQ(GetCashShopState().shop.m_GiftBox.anItemId[0], 0);
  EXPECT_EQ(GetCashShopState().shop.m_GiftBox.anSerial[0], -1);
  EXPECT_EQ(GetCashShopState().shop.m_CashStorage.anItemId[0], 9010002);
  // The scroll thumb's rectangle is not part of the position table and keeps its opened place.
  EXPECT_EQ(GetCashShopState().shop.m_rcThumb, (CashShopRect{870, 590, 884, 601}));
  EXPECT_EQ(GetCashBuyDialogs().LimitedEditionDialog.GetControl(70139, kGuiButton), nullptr);
  // The buy and gift dialogs' pictures were the shop's: none is left pointing at them, so a
  // later hide of a dialog reads no freed picture.
  EXPECT_EQ(GetCashBuyDialogs().CashBuyDialog.sprite, nullptr);
  EXPECT_EQ(GetCashBuyDialogs().CashGiftDialog.sprite, nullptr);
  GetCashBuyDialogs().CashBuyDialog.SetVisible(0);
  // A second Close moves nothing.
  shop_->CloseCashShop();
  EXPECT_EQ(ShopPositions()[0], (ShopPosition{87, 187}));
}

TEST_F(CashShopOpenTest, TheChargeLoadingWindowIsBuiltHiddenWhereThePartnerPutsIt) {
  struct Case {
    const char* partner;
    int32_t x, y;
    bool second;
  };
  // Partner 1012 gets the window at a different place and without its second button. The other row
  // has no partner code.
  for (const Case& c : {Case{"", 112, 84, true}, Case{"1012", 239, 92, false}}) {
    SCOPED_TRACE(c.partner);
    PartnerCode = c.partner;
    shop_ = std::make_unique<CashShop>();
    // A fresh table goes with the fresh shop, or the window's offset would be added to places that
    // may have been moved before.
    ShopPositions() = RelativeShopPositions();
    shop_->OpenCashShop();
    CGUIDialog& loading = GetCashBuyDialogs().CashLoadingDialog;
    EXPECT_EQ(loading.id, 70135u);
    EXPECT_EQ(loading.visible, 0);
    EXPECT_EQ(loading.x, c.x);
    EXPECT_EQ(loading.y, c.y);
    EXPECT_NE(loading.GetControl(70136, kGuiButton), nullptr);
    EXPECT_EQ(loading.GetControl(70137, kGuiButton) != nullptr, c.second);
    shop_->CloseCashShop();
    EXPECT_EQ(loading.GetControl(70136, kGuiButton), nullptr);
  }
  ResetLaunchGlobals();
}

TEST_F(CashShopOpenTest, CategoryFileChoosesWhatTheMainCategoriesRemember) {
  struct Case {
    const char* text;
    size_t main_index;
    int32_t remembered;
  };
  // A sub-category counts when the main category accepts it: 1135 is remembered for 1101, while
  // 1118 falls back to 1111. An unknown main category such as 2000 turns to 1108, at index 7, and
  // an empty file leaves 1181 there.
  const Case cases[] = {{"1101\n1135", 0, 1135},
                        {"1101\n1118", 0, 1111},
                        {"2000\n1182", 7, 1182},
                        {"1105\n1156", 4, 1156},
                        {"", 7, 1181}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    shop_ = std::make_unique<CashShop>();
    ShopPositions() = RelativeShopPositions();
    WriteCategoryFile(c.text);
    shop_->OpenCashShop();
    EXPECT_EQ(GetCashShopState().shop.m_nMainCategory, 1108);
    EXPECT_EQ(GetCashShopState().shop.m_anSubCategory[c.main_index], c.remembered);
  }
  // No file at all: the shop still opens on 1108.
  std::filesystem::remove(folder_ / "zKorea" / "table" / "cl.dat");
  // Without this the path of the file just removed could still be remembered.
  ClearPathCache();
  shop_ = std::make_unique<CashShop>();
  ShopPositions() = RelativeShopPositions();
  shop_->OpenCashShop();
  EXPECT_EQ(GetCashShopState().shop.m_nMainCategory, 1108);
  EXPECT_EQ(GetCashShopState().shop.m_bOpened, 1);
}

TEST_F(CashShopOpenTest, GridPagesFillCellsAndTheirButtons) {
  shop_->OpenCashShop();
  FillList(1122, 8010000, 13);
  shop_->SelectCategory(kCashShopEquipmentCategory);
  shop_->SelectSubCategory(1122);
  // 13 entries need two pages, and choosing the sub-category goes to the first of them.
  EXPECT_EQ(GetCashShopState().shop.m_nPageCount, 2);
  EXPECT_EQ(GetCashShopState().shop.m_nPage, 0);
  EXPECT_TRUE(Shown(1122));
  EXPECT_FALSE(Shown(1181));
  GetCashShopState().shop.m_nPage = 1;
  // The page number was set by hand, so the cells have to be refilled explicitly.
  shop_->FillGridPage();
  for (int32_t j = 0; j < 10; ++j) {
    SCOPED_TRACE(j);
    const bool filled = j < 3;
    // Page 1 starts at entry 10, so cell 0 holds 8010010 at 10 * 11 = 110 and the last three
    // entries end at cell 2. The other seven cells are zeroed and lose their buy and gift buttons.
    EXPECT_EQ(GetCashShopState().shop.m_anCellItemId[j], filled ? 8010010 + j : 0);
    EXPECT_EQ(GetCashShopState().shop.m_anCellPrice[j], filled ? 10 * (11 + j) : 0);
    EXPECT_EQ(GetCashShopState().shop.m_anCellCount[j], filled ? 1 : 0);
    EXPECT_EQ(GetCashShopState().shop.m_anCellTime[j], filled ? -1 : 0);
    EXPECT_EQ(Shown(1030 + j), filled);
    EXPECT_EQ(Shown(1040 + j), filled);
  }
  // An empty entry in the middle of a page leaves only its cell empty.
  Copy(0).WriteEntry(1122, 1, CashShopEntry{});
  shop_->SelectSubCategory(1122);
  EXPECT_EQ(GetCashShopState().shop.m_anCellItemId[0], 8010000);
  // Counting stops at the gap at index 1, so the list of 13 shrinks to one page.
  EXPECT_EQ(GetCashShopState().shop.m_nPageCount, 1);
  EXPECT_EQ(GetCashShopState().shop.m_anCellItemId[1], 0);
  EXPECT_FALSE(Shown(1031));
}

TEST_F(CashShopOpenTest, BuyAndGiftButtonsFollowTheCategoryRules) {
  PlayerOfSex(1);
  AddItem<0>(8010001, 0);  // kind 0, for both
  AddItem<1>(8110001, 2);  // kind 1, for the other sex
  AddItem<8>(8610001, 2);  // kind 3, for the other sex
  AddItem<2>(9510001, 2);  // kind 9, for the other sex
  AddItem<5>(8410001, 1);  // kind 2, for the player's sex
  shop_->OpenCashShop();
  const int32_t ids[] = {8010001, 8110001, 8610001, 9510001, 8410001};
  // The same five items go into three lists, so a difference between the buttons comes from the
  // category and not from the item.
  for (int32_t i = 0; i < 5; ++i)
    for (int32_t sub : {1171, 1181, 1121}) Copy(0).WriteEntry(sub, i, Item(ids[i]));

  shop_->SelectCategory(kCashShopMileageCategory);
  shop_->SelectSubCategory(1171);
  for (int32_t j = 0; j < 5; ++j) {
    // Mileage entries can be bought but not given away, whatever their sex.
    EXPECT_TRUE(Shown(1030 + j)) << j;
    EXPECT_FALSE(Shown(1040 + j)) << j;
  }
  shop_->SelectCategory(kCashShopBestCategory);
  shop_->SelectSubCategory(1181);
  // In 1108 an item for the other sex loses its buy button if it is of kind 1. Kinds 3 and 9 keep
  // theirs, and the gift button stays in every row because a gift may be for someone else.
  const bool buy_in_1108[] = {true, false, true, true, true};
  for (int32_t j = 0; j < 5; ++j) {
    EXPECT_EQ(Shown(1030 + j), buy_in_1108[j]) << j;
    EXPECT_TRUE(Shown(1040 + j)) << j;
  }
  shop_->SelectCategory(kCashShopEquipmentCategory);
  shop_->SelectSubCategory(1121);
  for (int32_t j = 0; j < 5; ++j) EXPECT_TRUE(Shown(1030 + j) && Shown(1040 + j)) << j;
}

TEST_F(CashShopOpenTest, PackageListsShowBuyOnlyForFittingPackages) {
  PlayerOfSex(1);
  AddItem<0>(8010001, 0);
  AddItem<1>(8110001, 2);
  shop_->OpenCashShop();
  CashShopPackage fits;
  fits.Init();
  fits.wCount = 1;
  fits.aEntries[0].nItemId = 8010001;
  // Starts as a copy of the fitting package. The second item, made for the other sex, is what
  // spoils it.
  CashShopPackage other = fits;
  other.wCount = 2;
  other.aEntries[1].nItemId = 8110001;
  // Both lists get the same contents, so the two rounds below differ by the sub-category alone:
  // 1153 hides the buy button of unfitting packages, 1152 shows it for all three.
  for (int32_t sub : {1152, 1153}) {
    Copy(0).WriteEntry(sub, 0, Item(7000001));
    Copy(0).WritePackage(sub, 0, other);
    Copy(0).WriteEntry(sub, 1, Item(7000002));
    Copy(0).WritePackage(sub, 1, fits);
    // The same id again: its first occurrence's package decides.
    Copy(0).WriteEntry(sub, 2, Item(7000001));
    Copy(0).WritePackage(sub, 2, fits);
  }
  shop_->SelectCategory(kCashShopTicketCategory);
  shop_->SelectSubCategory(1153);
  // Cell 2 holds a fitting package but shares its id with cell 0, so it is judged by cell 0's
  // package and stays without the button.
  const bool buy[] = {false, true, false};
  for (int32_t j = 0; j < 3; ++j) {
    EXPECT_EQ(Shown(1030 + j), buy[j]) << j;
    EXPECT_TRUE(Shown(1040 + j)) << j;
  }
  shop_->SelectSubCategory(1152);
  for (int32_t j = 0; j < 3; ++j) EXPECT_TRUE(Shown(1030 + j)) << j;
}

TEST_F(CashShopOpenTest, SearchAndUnknownCategoriesSelectNothingElse) {
  shop_->OpenCashShop();
  // The tabs' two looks need a motion set with two motions.
  const std::unique_ptr<jMotionSet> looks = test::MakeUniformMotionSet(3);
  for (int32_t i = 0; i < shop_->m_nButtonObjs; ++i)
    shop_->m_pButtonObjs[i].motionSet = looks.get();
  shop_->SelectCategory(9999);
  EXPECT_EQ(GetCashShopState().shop.m_nMainCategory, 1108);
  // 9999 is the way to the search results: main category 1108 with 1185, which has no tab of its
  // own. That is why the main tab below is lit and its three sub-tabs are not.
  EXPECT_EQ(GetCashShopState().shop.m_anSubCategory[7], 1185);
  EXPECT_EQ(GetCashShopState().shop.m_nPageCount, 0);
  EXPECT_EQ(GetCashShopState().shop.m_nPage, -1);
  EXPECT_TRUE(Shown(1181) && Shown(1183));
  EXPECT_EQ(shop_->FindButton(1108)->GetMotion(), 1);
  for (int32_t id : {1181, 1182, 1183}) EXPECT_EQ(shop_->FindButton(id)->GetMotion(), 0);
  // A hit whose entry is empty fills its cell with zeros and shows no buttons.
  GetCashShopState().shop.m_vecSearchHits.resize(2);
  GetCashShopState().shop.m_vecSearchHits[0].entry = Item(8010001, 5);
  // Of the two hits, the first got an entry above and the second is still blank.
  shop_->SelectSubCategory(1185);
  EXPECT_EQ(GetCashShopState().shop.m_anCellItemId[0], 8010001);
  EXPECT_EQ(GetCashShopState().shop.m_anCellItemId[1], 0);
  EXPECT_TRUE(Shown(1030) && Shown(1040));
  EXPECT_FALSE(Shown(1031) || Shown(1041));

  shop_->SelectCategory(0);
  // Category 0 clears the tabs: no main tab is lit and the sub-tabs are hidden.
  EXPECT_EQ(GetCashShopState().shop.m_nMainCategory, 0);
  for (int32_t id : {1101, 1102, 1103, 1104, 1105, 1108})
    EXPECT_EQ(shop_->FindButton(id)->GetMotion(), 0) << id;
  for (int32_t id : {1111, 1121, 1151, 1181}) EXPECT_FALSE(Shown(id)) << id;
  // The grid keeps what it showed.
  EXPECT_EQ(GetCashShopState().shop.m_anCellItemId[0], 8010001);
}

TEST_F(CashShopTest, ShopButtonsStopAtTheArrayAndRoundTheirPlace) {
  // Opening normally makes this array. Here the shop stays closed, so it has to exist before
  // buttons are added.
  shop_->m_pButtonObjs = std::make_unique<jObject[]>(CashShop::kButtonCapacity);
  for (int32_t i = 0; i < 105; ++i) shop_->AddShopButton(nullptr, nullptr, 2000 + i, 0, i, 7, 1);
  // The first 100 of the 105 buttons stay, ids 2000 to 2099. Those added once the array is full
  // are dropped without moving the count.
  EXPECT_EQ(shop_->m_nButtonObjs, 100);
  EXPECT_EQ(shop_->FindButton(2100), nullptr);
  const jObject* last = shop_->FindButton(2099);
  ASSERT_NE(last, nullptr);
  EXPECT_DOUBLE_EQ(last->GetX(), 99.0);
  EXPECT_DOUBLE_EQ(last->GetY(), 7.0);
  EXPECT_EQ(last->IsVisible(), 1);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// Adds an opened shop with known balances: 5000 cash, 300 on the second balance and 120 mileage.
// The listed string ids answer with their own number after a T, so 1130115 reads as T1130115 and a
// notice can be recognised by its id.
class CashShopDialogTest : public CashShopOpenTest {
 protected:
  void SetUp() override {
    CashShopOpenTest::SetUp();
    ResetSystemMessageState();
    strings_ = std::make_unique<test::StringTableFixture>(
        std::vector<int32_t>{1130115, 1130070, 1130059, 1074164, 1074045, 1015535, 1015536, 1015537,
                             940023, 1113064, 1042034, 1130106, 1130010, 1130113, 1130114});
    shop_->OpenCashShop();
    GetCashShopState().shop.m_Msg243.m_nCash = 5000;
    GetCashShopState().shop.m_Msg243.m_nSecondCash = 300;
    GetCashShopState().shop.m_Msg242.m_nMileage = 120;
  }
  void TearDown() override {
    strings_.reset();
    PartnerCode.clear();
    ResetSystemMessageState();
    CashShopOpenTest::TearDown();
  }
  // Entry 0 of `sub` under `main` at `price`, shown on page 0.
  void Show(int32_t main, int32_t sub, int32_t id, int32_t price) {
    // The entry must be in the browsing copy before the selection, because selecting the
    // sub-category is what fills the cells.
    Copy(0).WriteEntry(sub, 0, Item(id, price));
    shop_->SelectCategory(main);
    shop_->SelectSubCategory(sub);
  }
  static std::u16string Text(CGUIDialog& d, uint32_t id) {
    auto* s = static_cast<CGUIStatic*>(d.GetControl(id, kGuiStatic));
    return s != nullptr ? s->text : u"<none>";
  }
  static std::vector<std::u16string> Notices() {
    std::vector<std::u16string> texts;
    for (const SystemMessageRecord& r : RecentSystemMessages()) texts.push_back(r.text);
    return texts;
  }
  std::unique_ptr<test::StringTableFixture> strings_;
};

TEST_F(CashShopDialogTest, BuySplitsThePriceOverTheBalances) {
  struct Case {
    int32_t id;
    int32_t price;
    int32_t cash;
    int32_t second;
    std::u16string from_cash;
    std::u16string from_second;
    uint8_t cash_only;
    std::vector<std::u16string> notices;
  };
  // The second balance pays first and cash takes the rest: 1000 with 300 there leaves 700. The
  // cash part stops at what is held, so with 400 cash and no second balance it reads 400. The
  // cash-only items skip the second balance: 9231101 at 800 with 500 cash shows 500 and 0. For
  // 9610611 and 8843162 the whole price of 2500 is shown even with a balance of 10.
  const Case cases[] = {
      {8010001, 1000, 5000, 300, u"700", u"300", 0, {}},
      {8010001, 1000, 5000, 2000, u"0", u"1000", 0, {}},
      {8010001, 1000, 400, 0, u"400", u"0", 0, {}},
      {8010001, 0, 400, 50, u"0", u"0", 0, {}},
      {9231101, 800, 500, 300, u"500", u"0", 1, {u"T1130115"}},
      {7410023, 800, 900, 300, u"800", u"0", 1, {u"T1074045", u"T1130115"}},
      {9610611, 2500, 10, 10, u"2500", u"0", 1, {u"T1130070"}},
      {8843162, 2500, 10, 10, u"2500", u"0", 1, {u"T1130059"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ClearRecentSystemMessages();
    GetCashShopState().shop.m_Msg243.m_nCash = c.cash;
    GetCashShopState().shop.m_Msg243.m_nSecondCash = c.second;
    // 7 is neither of the two expected values, so the check proves that the dialog wrote the flag
    // in every round.
    GetCashShopState().shop.m_bCashOnly = 7;
    Show(1101, 1112, c.id, c.price);
    shop_->PrepareBuyDialog(0);
    CGUIDialog& d = GetCashBuyDialogs().CashBuyDialog;
    EXPECT_EQ(d.visible, 1);
    EXPECT_EQ(Text(d, 70030), c.from_cash);
    EXPECT_EQ(Text(d, 70031), c.from_second);
    EXPECT_EQ(Text(d, 70032), FormatW(u"%d", c.price));
    EXPECT_EQ(GetCashShopState().shop.m_bCashOnly, c.cash_only);
    EXPECT_EQ(Notices(), c.notices);
    auto* list = static_cast<CGUIListBoxSCol*>(d.GetControl(kCashBuyItemList, kGuiListBoxSCol));
    ASSERT_NE(list, nullptr);
    // The buy list is filled anew for each item. If it kept the former rows, this count would grow
    // from round to round.
    ASSERT_EQ(list->GetItemCount(), 1);
    EXPECT_EQ(static_cast<int32_t>(list->GetItem(0)->data), c.id);
  }
  // The pending item is the one from the last row.
  EXPECT_EQ(GetCashShopState().ShopPendingItemId, 8843162);
  EXPECT_EQ(GetCashShopState().ShopBuyMileage, 0);
}

TEST_F(CashShopDialogTest, BuyNoticesCouponsAndTheAccountQuestion) {
  PlayerOfSex(1);
  auto& pocket = state_->Pockets().pockets[3];
  // The third pocket holds a coupon 8990127 in slot 2 and event coupons 8980140 in slots 5 and 7.
  // The event row expects its notice twice.
  pocket[2].itemId = 8990127;
  pocket[5].itemId = 8980140;
  pocket[7].itemId = 8980140;
  PetRecord pet;
  pet.id = 9210001;
  pet.byteC = 2;
  ASSERT_TRUE(GetItemDatabase().pets.Append(pet));
  struct Case {
    const char* name;
    const char* partner;
    int32_t main, sub, id, price;
    std::vector<std::pair<std::u16string, int32_t>> messages;  // text, kind
    int32_t pending;
    int32_t couponKind;
  };
  // The same item 9010000 is treated by where it is shown: 1113 asks about the coupon and keeps
  // the item pending, 1182 gives a plain notice and leaves nothing pending, and 1181 at 660
  // applies coupon kind 6.
  const Case cases[] = {
      {"pet", "", 1101, 1112, 9210001, 100, {{u"T1113064", kPlainNoticeKind}}, 9210001, -1},
      {"coupon question", "", 1101, 1113, 9010000, 100, {{u"T1042034", 29316}}, 9010000, -1},
      {"coupon in the event list",
       "",
       1108,
       1182,
       9010000,
       100,
       {{u"T1130106", kPlainNoticeKind}},
       0,
       -1},
      {"event coupons",
       "",
       1108,
       1181,
       9010000,
       660,
       {{u"T1130010", kPlainNoticeKind}, {u"T1130010", kPlainNoticeKind}},
       0,
       6},
      {"few characters",
       "",
       1101,
       1112,
       8849037,
       100,
       {{u"T1130113", kPlainNoticeKind}},
       8849037,
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearRecentSystemMessages();
    PartnerCode = c.partner;
    // Both values are put back before a row, so what is read afterwards was set by this row's
    // dialog.
    GetCashShopState().ShopPendingItemId = 0;
    GetCashShopState().ShopCouponKind = -1;
    Show(c.main, c.sub, c.id, c.price);
    shop_->PrepareBuyDialog(0);
    std::vector<std::pair<std::u16string, int32_t>> seen;
    for (const SystemMessageRecord& r : RecentSystemMessages()) seen.emplace_back(r.text, r.kind);
    EXPECT_EQ(seen, c.messages);
    EXPECT_EQ(GetCashShopState().ShopPendingItemId, c.pending);
    EXPECT_EQ(GetCashShopState().ShopCouponKind, c.couponKind);
  }
  // The event coupon reads the time first: a timed entry with a section-6 record is timed.
  CGUIDialog& d = GetCashBuyDialogs().CashBuyDialog;
  EXPECT_EQ(Text(d, kCashBuyPeriodCaption), u"T1015536");
}

// An account whose list holds twelve characters.
class FullAccount final : public CharacterListPort {
 public:
  int32_t CharacterCount() override { return 12; }
  int32_t SelectedLockValue() override { return 0; }
  int32_t CharSlotCount() override { return 12; }
  void ShowCharacterPage(int32_t) override {}
  void StartGame() override {}
  void SendPageRequest(int32_t) override {}
  void SendCreateMode(uint16_t, int32_t) override {}
  void ReleaseJobPreviews() override {}
  bool SelectedRecordTravels() override { return false; }
};

TEST_F(CashShopDialogTest, TheAccountItemAsksWhenTheAccountIsFull) {
  FullAccount account;
  SetCharacterListPort(&account);
  Show(1101, 1112, 8849037, 100);
  shop_->PrepareBuyDialog(0);
  // The account is a local object, so the port is cleared before the first ASSERT, which could
  // leave the test early with the pointer still set.
  SetCharacterListPort(nullptr);
  const std::vector<SystemMessageRecord> seen = RecentSystemMessages();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].text, u"T1130114");
  // This is a question with its own kind, whereas the same item gives a plain notice in the "few
  // characters" row above.
  EXPECT_EQ(seen[0].kind, 37939);
  EXPECT_EQ(GetCashShopState().ShopPendingItemId, 8849037);
}

TEST_F(CashShopDialogTest, TheCouponAnswerKeepsTheKindForThePendingItem) {
  PlayerOfSex(1);
  state_->Pockets().pockets[3][4].itemId = 8990127;
  CashShopPocketAnswerCase answer;
  struct Case {
    int32_t pending, kind;
  };
  // The held coupon 8990127 serves item 9010000 as kind 3. It does not serve 9510000, and without
  // a pending item there is nothing to match, so both give -1.
  for (const Case& c : {Case{9010000, 3}, Case{9510000, -1}, Case{0, -1}}) {
    GetCashShopState().ShopPendingItemId = c.pending;
    // The old kind 6 must not survive an answer that finds no coupon.
    GetCashShopState().ShopCouponKind = 6;
    GuiEvent event{0, CashShopPocketAnswerCase::kId, nullptr};
    EXPECT_TRUE(answer.OnGuiEvent(event));
    EXPECT_EQ(GetCashShopState().ShopCouponKind, c.kind) << c.pending;
  }
}

TEST_F(CashShopDialogTest, CouponsAreFoundInTheFirstMatchingPocketRecord) {
  EXPECT_EQ(CashShop::FindCouponKind(9510000), -1);  // no own state
  PlayerOfSex(1);
  auto& pocket = state_->Pockets().pockets[3];
  // The kind follows the coupon's number: 8990125 gives 1, 8990127 gives 3 in the case above, and
  // 8990129 gives 5. Where a coupon lies in the pocket does not change its kind as long as it is
  // within the searched slots.
  pocket[0].itemId = 8990129;
  pocket[1].itemId = 8990125;
  pocket[30].itemId = 8990126;  // past the 24 slots
  struct Case {
    int32_t item, kind;
  };
  // The item ranges are tested at their edges: 9510000 to 9609999 take the coupon in slot 1,
  // 8610000 to 8689999 the one in slot 0, and the next id after either range takes none.
  const Case cases[] = {{9510000, 1}, {9609999, 1},  {9610000, -1}, {8610000, 5},
                        {8689999, 5}, {8690000, -1}, {8410000, -1}};
  for (const Case& c : cases) EXPECT_EQ(CashShop::FindCouponKind(c.item), c.kind) << c.item;
}

TEST_F(CashShopDialogTest, BuyInTheMileageCategoryPaysFromTheMileage) {
  Show(1107, 1171, 8010001, 500);
  shop_->PrepareBuyDialog(0);
  CGUIDialog& d = GetCashBuyDialogs().CashBuyDialog;
  // In this category the field holds the mileage balance, not a share of the price: 120 is shown
  // beside a price of 500, and the cash field stays empty.
  EXPECT_EQ(Text(d, 70031), u"120");
  EXPECT_EQ(Text(d, 70032), u"500");
  EXPECT_EQ(Text(d, 70030), u"");
  EXPECT_EQ(Text(d, kCashBuyPeriodCaption), u"");
  EXPECT_EQ(GetCashShopState().ShopBuyMileage, 1);
}

TEST_F(CashShopDialogTest, BuyOfAnEmptyCellOpensAnEmptyDialog) {
  shop_->SelectCategory(kCashShopBestCategory);
  // There are no search hits, so cell 3 has no item and the dialog opens with an empty list and no
  // amount.
  shop_->SelectSubCategory(1185);
  shop_->PrepareBuyDialog(3);
  CGUIDialog& d = GetCashBuyDialogs().CashBuyDialog;
  EXPECT_EQ(d.visible, 1);
  auto* list = static_cast<CGUIListBoxSCol*>(d.GetControl(kCashBuyItemList, kGuiListBoxSCol));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetItemCount(), 0);
  EXPECT_EQ(Text(d, 70032), u"");
  // A partner that may not buy is told so, and the dialog stays shut.
  d.SetVisible(0);
  PartnerCode = "1011";
  Show(1101, 1111, 8010001, 100);
  shop_->PrepareBuyDialog(0);
  EXPECT_EQ(d.visible, 0);
  EXPECT_EQ(Notices(), std::vector<std::u16string>{u"T940023"});
}

TEST_F(CashShopDialogTest, GiftSplitsLikeTheBuyAndReadiesTheReceiver) {
  CGUIDialog& d = GetCashBuyDialogs().CashGiftDialog;
  auto* to = static_cast<CGUIIMEEditBox*>(d.GetControl(70120, kGuiIMEEditBox));
  ASSERT_NE(to, nullptr);
  // A name and a passed check are left over from an earlier gift. Preparing a new one has to clear
  // both, so that the next receiver is checked again.
  to->buffer.text = u"someone";
  GetCashShopState().shop.m_bReceiverChecked = 1;
  Show(1102, 1121, 8010001, 1000);
  shop_->PrepareGiftDialog(0);
  // The same split as in the buy dialog: the second balance gives its 300 and cash the remaining
  // 700.
  EXPECT_EQ(Text(d, 70131), u"300");
  EXPECT_EQ(Text(d, 70130), u"700");
  EXPECT_EQ(Text(d, 70132), u"1000");
  EXPECT_EQ(Text(d, kCashBuyPeriodCaption), u"T1015536");
  EXPECT_EQ(GetCashShopState().shop.m_bCashOnly, 0);
  EXPECT_TRUE(to->buffer.text.empty());
  EXPECT_EQ(GetCashShopState().shop.m_bReceiverChecked, 0);

  ClearRecentSystemMessages();
  Show(1102, 1121, 9610611, 2500);
  shop_->PrepareGiftDialog(0);
  EXPECT_EQ(Notices(), std::vector<std::u16string>{u"T1130070"});
  // A cash-only item shows its full price as cash and nothing from the second balance.
  EXPECT_EQ(Text(d, 70130), u"2500");
  EXPECT_EQ(Text(d, 70131), u"0");
  EXPECT_EQ(GetCashShopState().shop.m_bCashOnly, 1);

  Show(1107, 1171, 8010002, 50);
  GetCashShopState().shop.m_Msg242.m_nMileage = 0;
  shop_->PrepareGiftDialog(0);
  // As with the buy, this field shows the mileage held, now 0, next to the price of 50.
  EXPECT_EQ(Text(d, 70131), u"0");
  EXPECT_EQ(Text(d, 70132), u"50");
  EXPECT_EQ(GetCashShopState().ShopGiftMileage, 1);
}

TEST_F(CashShopDialogTest, ClosingEmptiesTheDialogs) {
  shop_->CloseCashShop();
  EXPECT_EQ(GetCashBuyDialogs().CashBuyDialog.GetControl(70030, kGuiStatic), nullptr);
  EXPECT_EQ(GetCashBuyDialogs().CashGiftDialog.GetControl(70120, kGuiIMEEditBox), nullptr);
}

// Records the events a shop window sends while a test has taken its callback.
std::vector<uint32_t>& WindowEvents() {
  // The callback is a plain function pointer and cannot carry captured data, so the ids go into a
  // static list that the test clears before use.
  static std::vector<uint32_t> ids;
  return ids;
}
uint32_t RecordWindowEvent(uint32_t, uint32_t controlId, CGUIControl*) {
  WindowEvents().push_back(controlId);
  return 0;
}

int32_t ManagerEntries(const CGUIDialog& d) {
  int32_t entries = 0;
  // Compares addresses, so a window registered twice is counted twice.
  for (int32_t i = 0; i < GUIManager.dialogList.GetSize(); ++i)
    if (GUIManager.dialogList.GetAt(i) == &d) ++entries;
  return entries;
}

TEST_F(CashShopDialogTest, ReopeningKeepsOneManagerEntryPerWindowAndTheButtonsWork) {
  CashBuyDialogs& dialogs = GetCashBuyDialogs();
  struct Window {
    const char* name;
    CGUIDialog* dialog;
  };
  const Window windows[] = {{"buy", &dialogs.CashBuyDialog},
                            {"gift", &dialogs.CashGiftDialog},
                            {"loading", &dialogs.CashLoadingDialog},
                            {"limited edition", &dialogs.LimitedEditionDialog}};
  for (int visit = 0; visit < 2; ++visit) {
    // SetUp has already opened the shop, so a visit starts by closing it. A window added on
    // opening but not taken out on closing would be counted twice here.
    shop_->CloseCashShop();
    shop_->OpenCashShop();
    for (const Window& w : windows) EXPECT_EQ(ManagerEntries(*w.dialog), 1) << w.name << visit;
  }
  EXPECT_NE(dialogs.CashBuyDialog.GetControl(70030, kGuiStatic), nullptr);
  EXPECT_NE(dialogs.CashGiftDialog.GetControl(70120, kGuiIMEEditBox), nullptr);

  // The grid's buy button of the new visit opens the filled buy dialog.
  Show(1101, 1112, 8010001, 1000);
  jObject* button = shop_->FindButton(kCashShopFirstBuyButton);
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(Shown(1030));
  // No motion file here: a three-motion set lets the button be pressed.
  const std::unique_ptr<jMotionSet> motions = test::MakeUniformMotionSet(3);
  button->motionSet = motions.get();
  // Action 2 puts the button into its pressed state. The release below then counts as a click on
  // it and returns it to motion 0.
  button->SetAction(2);
  shop_->OnLButtonUp(nullptr, WM_LBUTTONUP, 0, 0, 0, 0);
  EXPECT_EQ(button->GetMotion(), 0);
  // The motion set is a local object, so the button gives it up before the set is destroyed.
  button->motionSet = nullptr;
  CGUIDialog& buy = dialogs.CashBuyDialog;
  ASSERT_EQ(buy.visible, 1);
  EXPECT_EQ(Text(buy, 70032), u"1000");
  EXPECT_EQ(Text(buy, 70031), u"300");

  // Its cancel button answers a click through the manager exactly once.
  auto* cancel = buy.GetControl(kCashBuyCancelButton, kGuiButton);
  ASSERT_NE(cancel, nullptr);
  // No pictures here: the window and the button get the sizes their pictures would give.
  buy.width = 290;
  buy.height = 430;
  buy.UpdateRect();
  cancel->SetSize(40, 20);
  buy.Refresh();
  buy.callback = &RecordWindowEvent;
  // The list is shared by the process and may hold ids from before.
  WindowEvents().clear();
  // The cancel button lies at (142, 392) inside the window, and 5 px further is well within its 40
  // by 20 area.
  const int32_t px = buy.x + 142 + 5;
  const int32_t py = buy.y + 392 + 5;
  // Mouse messages carry y in the upper 16 bits and x in the lower.
  const auto at =
      static_cast<int64_t>((static_cast<uint32_t>(py) << 16) | static_cast<uint32_t>(px));
  GUIManager.DispatchMouse(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, at);
  GUIManager.DispatchMouse(nullptr, WM_LBUTTONUP, 0, at);
  EXPECT_EQ(WindowEvents(), std::vector<uint32_t>{kCashBuyCancelButton});
  // The buy window was shown last and is on top of the manager's windows, which is how the click
  // above reaches it.
  EXPECT_EQ(GUIManager.TopDialog(), &buy);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

TEST_F(CashShopOpenTest, UpdateRollsTheMessageAndFindsTheHoveredEntry) {
  shop_->OpenCashShop();
  GetCashShopState().shop.m_pszRollText = u"0123456789";
  GetCashShopState().shop.m_nRollWidth = 60;
  // An update moves the text one pixel to the left: 142 becomes 141 and the text is kept. The next
  // update finds it run out, takes a new text and starts it at 700.
  GetCashShopState().shop.m_fRollX = 142.0f;
  shop_->Update(0, 0);
  EXPECT_FLOAT_EQ(GetCashShopState().shop.m_fRollX, 141.0f);
  EXPECT_EQ(GetCashShopState().shop.m_nRollWidth, 60);
  // Without a rolling-message table the new text is its missing-text answer.
  shop_->Update(0, 0);
  EXPECT_FLOAT_EQ(GetCashShopState().shop.m_fRollX, 700.0f);
  EXPECT_NE(GetCashShopState().shop.m_pszRollText, u"0123456789");
  EXPECT_EQ(GetCashShopState().shop.m_nRollWidth,
            6 * static_cast<int32_t>(GetCashShopState().shop.m_pszRollText.size()));

  FillList(1183, 8010000, 3);
  shop_->SelectSubCategory(1183);
  // Cell 1's centre is (432, 271); 35 px away still hovers, 36 does not.
  struct Case {
    int32_t x, y;
    int32_t item;
    int32_t index;
  };
  // The cells stand in two columns, at x 199 and 432, with rows 84 px apart, so cell 2 is at (199,
  // 355) and cell 4 at (199, 439). Only three entries exist: cell 4 is still found by its index
  // but has no item.
  const Case cases[] = {{432, 271, 8010001, 1}, {467, 306, 8010001, 1}, {397, 236, 8010001, 1},
                        {468, 271, 0, -1},      {432, 235, 0, -1},      {199, 439, 0, 4},
                        {199, 355, 8010002, 2}, {199, 271, 8010000, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    shop_->Update(c.x, c.y);
    EXPECT_EQ(GetCashShopState().shop.m_nHoverItemId, c.item);
    EXPECT_EQ(GetCashShopState().shop.m_nHoverIndex, c.index);
    // These are positions, not category numbers: 7 stands for 1108 and 2 for 1183, the third list
    // of that category. They stay 0 when the cell is empty.
    EXPECT_EQ(GetCashShopState().shop.m_nHoverMain, c.item != 0 ? 7 : 0);
    EXPECT_EQ(GetCashShopState().shop.m_nHoverSub, c.item != 0 ? 2 : 0);
  }
  // No page: nothing is hovered.
  GetCashShopState().shop.m_nPage = -1;
  shop_->Update(432, 271);
  EXPECT_EQ(GetCashShopState().shop.m_nHoverIndex, -1);
  // With the buy dialog shown the message still moves, the grid is not hovered.
  GetCashShopState().shop.m_nPage = 0;
  GetCashBuyDialogs().CashBuyDialog.SetVisible(1);
  // The position is read just before the update, so the check holds wherever the new text has got
  // to.
  const float x = GetCashShopState().shop.m_fRollX;
  shop_->Update(432, 271);
  EXPECT_FLOAT_EQ(GetCashShopState().shop.m_fRollX, x - 1.0f);
  EXPECT_EQ(GetCashShopState().shop.m_nHoverIndex, -1);
  GetCashBuyDialogs().CashBuyDialog.SetVisible(0);
}

TEST_F(CashShopOpenTest, PageGroupButtonsActOnlyWithMoreThanFivePages) {
  shop_->OpenCashShop();
  const std::unique_ptr<jMotionSet> looks = test::MakeUniformMotionSet(3);
  for (int32_t i = 0; i < shop_->m_nButtonObjs; ++i)
    shop_->m_pButtonObjs[i].motionSet = looks.get();
  const jObject* next = shop_->FindButton(kCashShopPageOnButton);
  ASSERT_NE(next, nullptr);
  const int32_t nx = static_cast<int32_t>(next->GetX());
  const int32_t ny = static_cast<int32_t>(next->GetY());
  struct Case {
    int32_t pages;
    int32_t page;
    int32_t dx;
    int32_t motion;
  };
  // The button reacts up to 12 px from its place and no longer at 13. With five pages it stays at
  // motion 0 even under the pointer, and so it does on page 10 of 12.
  const Case cases[] = {{5, 0, 0, 0},   {10, 5, 0, 1}, {10, 5, 12, 1},
                        {10, 5, 13, 0}, {10, 0, 0, 1}, {12, 10, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pages << " " << c.page << " " << c.dx);
    GetCashShopState().shop.m_nPageCount = c.pages;
    GetCashShopState().shop.m_nPage = c.page;
    shop_->Update(nx + c.dx, ny);
    EXPECT_EQ(next->GetMotion(), c.motion);
  }
}

TEST_F(CashShopOpenTest, FieldPortOpensTheShopWithTheReceivedCatalogue) {
  // The registered shop is remembered and put back at the end, since other cases may rely on it.
  CashShop* previous = GetCashShop();
  SetCashShop(shop_.get());
  ResetCashShopCatalogue();
  std::vector<uint8_t> message(28812, 0);
  WriteFieldMsgHeader(message.data(), 299, 28812, 0);
  // Byte 12 is the first entry of the message's first list, which is sub-category 1181. The shop
  // opens on that list, so the id has to show in cell 0.
  PutLe32(message.data() + 12, 8010042);
  GetCashShopCatalogue().Store(299, message.data(), message.size());
  CashShopAdapter port;
  port.OpenCashShop();
  EXPECT_TRUE(port.CashShopOpen());
  EXPECT_EQ(GetCashShopState().shop.m_nMainCategory, 1108);
  EXPECT_EQ(GetCashShopState().shop.m_anCellItemId[0], 8010042);
  EXPECT_EQ(GetCashShopState().shop.m_nPageCount, 1);

  FieldMsg243 cash;
  cash.Init();
  cash.SetU32(12, 700);
  cash.SetU32(16, 30);
  OnCashShopBalanceB(cash.data(), FieldMsg243::kSize);
  EXPECT_EQ(GetCashShopState().shop.m_Msg243.m_nCash, 700);
  EXPECT_EQ(GetCashShopState().shop.m_Msg243.m_nSecondCash, 30);
  // The message carried just an id and zeros otherwise, so the item is listed but its price is 0.
  EXPECT_EQ(FindCashShopPrice(8010042), 0);
  shop_->Catalogue()[1].WriteEntry(1181, 2, Item(8010043, 450));
  EXPECT_EQ(FindCashShopPrice(8010043), 450);

  // The item search's finds show as the results sub-category.
  CashShopEntry found = Item(8010077, 300);
  GetCashShopState().SearchResults = {
      ShopSearchResult{reinterpret_cast<const uint8_t*>(&found), nullptr, 2, 1, 5}};
  // Choosing 9999 turns the raw search results into hits, fills the grid from them and keeps the
  // place in the list, here index 5.
  port.SelectCategory(9999);
  EXPECT_EQ(GetCashShopState().shop.m_nMainCategory, 1108);
  EXPECT_EQ(GetCashShopState().shop.m_anCellItemId[0], 8010077);
  EXPECT_EQ(GetCashShopState().shop.m_anCellPrice[0], 300);
  ASSERT_EQ(GetCashShopState().shop.m_vecSearchHits.size(), 1u);
  EXPECT_EQ(GetCashShopState().shop.m_vecSearchHits[0].entryIndex, 5);
  GetCashShopState() = CashShopState{};

  port.CloseCashShop();
  EXPECT_FALSE(port.CashShopOpen());
  SetCashShop(previous);
  ResetCashShopCatalogue();
}

// The purchase windows outside the shop price their item from the shop's catalogue.
TEST_F(CashShopTest, ThePurchaseWindowsOutsideTheShopTakeTheShopPrice) {
  CashShop* previous = GetCashShop();
  SetCashShop(shop_.get());
  // Writing the second copy is enough, because price look-ups do not read the browsing copy. The
  // shop stays closed throughout.
  shop_->Catalogue()[1].WriteEntry(1181, 0, Item(8849042, 450));
  shop_->Catalogue()[1].WriteEntry(1181, 1, Item(8844102, 120));
  EXPECT_EQ(FindCashShopPrice(8849042), 450);
  EXPECT_EQ(FindCashShopPrice(8844102), 120);
  EXPECT_EQ(FindCashShopPrice(8844103), 0) << "not in the catalogue";
  SetCashShop(previous);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

TEST(CashShopNameTest, LongNamesAreCutToTheirFirst120PixelsAndAnEllipsis) {
  // Every character is 10 px wide, "W" 11.
  const auto width = [](std::u16string_view text) {
    int32_t w = 0;
    // The uneven width of "W" lets the rows hit totals one pixel beside the limits.
    for (char16_t c : text) w += c == u'W' ? 11 : 10;
    return w;
  };
  struct Case {
    std::u16string name;
    std::u16string shown;
  };
  const Case cases[] = {
      {u"abcdefghijklm", u"abcdefghijklm"},      // 130 px: kept
      {u"abcdefghijklW", u"abcdefghijkl..."},    // 131 px: cut to 120 px
      {u"Wbcdefghijklmnop", u"Wbcdefghijk..."},  // 111 px, the next would pass 120
      {u"", u""},
  };
  // Two limits are at work: a name of up to 130 px stays whole, and a longer one is cut to what
  // fits into 120 px. In the third row "W" and ten letters make 111 px, and one more letter would
  // make 121.
  for (const Case& c : cases) EXPECT_EQ(CutShopItemName(c.name, width), c.shown);
}

TEST_F(CashShopOpenTest, DrawingAClosedOrEmptyShopLeavesItsStateAlone) {
  // Drawn before any opening, which must neither fail nor open the shop.
  shop_->Draw();
  EXPECT_EQ(GetCashShopState().shop.m_bOpened, 0);
  shop_->OpenCashShop();
  GetCashShopState().shop.m_nPage = 0;
  GetCashShopState().shop.m_nPageCount = 12;
  shop_->Draw();
  EXPECT_EQ(GetCashShopState().shop.m_nPage, 0);
  EXPECT_EQ(GetCashShopState().shop.m_bOpened, 1);
}

TEST_F(CashShopOpenTest, OpeningBuildsTheShopDialogOutsideTheManagersWindows) {
  // The second visit shows whether closing removed the controls: leftovers would raise the count
  // of five, three hint areas and two radio buttons, checked below.
  for (int visit = 0; visit < 2; ++visit) {
    shop_->OpenCashShop();
    CGUIDialog& d = shop_->m_Dlg;
    EXPECT_EQ(d.id, 71800u);
    EXPECT_EQ(d.visible, 1);
    EXPECT_EQ(d.width, GetScreenWidth());
    EXPECT_EQ(d.height, GetScreenHeight());
    EXPECT_LT(GUIManager.dialogList.IndexOf(&d), 0) << "the shop hands it its messages";
    const std::pair<uint32_t, int32_t> areas[] = {{kCashShopUpperHintArea, 456},
                                                  {kCashShopMiddleHintArea, 480},
                                                  {kCashShopLowerHintArea, 504}};
    for (const auto& [id, y] : areas) {
      CGUIStatic* area = d.GetStatic(id);
      ASSERT_NE(area, nullptr) << id;
      EXPECT_EQ(area->x, 668) << id;
      EXPECT_EQ(area->y, y) << id;
      EXPECT_EQ(area->width, 218) << id;
      EXPECT_EQ(area->height, 20) << id;
    }
    CGUIRadioButton* cash = d.GetRadioButton(kCashShopCashStorageRadio);
    CGUIRadioButton* gift = d.GetRadioButton(kCashShopGiftStorageRadio);
    ASSERT_NE(cash, nullptr);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(cash->checked, 1);
    EXPECT_EQ(gift->checked, 0);
    EXPECT_EQ(d.controls.GetSize(), 5);
    shop_->CloseCashShop();
    EXPECT_EQ(d.GetControlById(kCashShopUpperHintArea), nullptr);
    EXPECT_EQ(d.controls.GetSize(), 0);
  }
}

// The screen-sized dialog sees every press and move first, and the shop's own handling still
// runs after it.
TEST_F(CashShopOpenTest, TheShopDialogTakesItsHoverAndLeavesThePressToTheShop) {
  shop_->OpenCashShop();
  GetCashShopState().shop.m_CashStorage.anItemId[0] = 7001;
  // Position 10 of the moved table is the first storage cell, so a press two pixels inside it has
  // to select storage entry 0.
  const ShopPosition slot = ShopPositions()[10];
  // The pointer's place is given twice, in these shared values and in the message itself, and the
  // two have to agree.
  MouseX.store(slot.x + 2);
  MouseY.store(slot.y + 2);
  shop_->OnLButtonDown(nullptr, WM_LBUTTONDOWN, 0, MakeLParam(slot.x + 2, slot.y + 2), slot.x + 2,
                       slot.y + 2);
  EXPECT_EQ(GetCashShopState().shop.m_nStorageSel, 0);
  shop_->OnLButtonUp(nullptr, WM_LBUTTONUP, 0, MakeLParam(slot.x + 2, slot.y + 2), slot.x + 2,
                     slot.y + 2);
  // The release does not undo the selection made by the press.
  EXPECT_EQ(GetCashShopState().shop.m_nStorageSel, 0);

  // (700, 460) lies in the upper hint area, which starts at (668, 456) and measures 218 by 20.
  shop_->OnMouseMove(nullptr, WM_MOUSEMOVE, 0, MakeLParam(700, 460), 700, 460);
  ASSERT_NE(GUIHoverControl, nullptr);
  EXPECT_EQ(GUIHoverControl->id, 71808u);
  shop_->CloseCashShop();
  EXPECT_EQ(GUIHoverControl, nullptr) << "closing leaves no hover on a removed area";
}

// The limited-item button shows while packages are listed, greyed when none is in stock, and
// stays off while the limited-edition replies keep their sale-over flag.
TEST_F(CashShopOpenTest, TheLimitedItemButtonHidesWhileTheSaleIsMarkedOver) {
  shop_->OpenCashShop();
  jObject* button = shop_->FindButton(1184);
  ASSERT_NE(button, nullptr);
  std::vector<test::DrawCall> calls;
  std::unique_ptr<jSprite> sprite = test::MakeSprite({{8, 8}}, &calls);
  std::unique_ptr<jMotionSet> motions = test::MakeUniformMotionSet(1);
  button->sprite = sprite.get();
  button->motionSet = motions.get();
  button->SetMotion(0);
  GetLimitedItemData() = LimitedItemData{};
  ItemSlotRecord& package = GetLimitedItemData().LimitedItemSlots[0];
  // The package counts as listed through the item id at byte 12 of its block. The stock is a
  // separate value, so a listed package can be sold out.
  PutLe32(package.itemBlock.data() + 12, 9650071u);
  struct Case {
    int32_t stock;
    uint8_t saleOver;
    size_t draws;
    uint32_t colour;
  };
  // Stock 3 draws the button in full colour and stock 0 in grey. With the sale-over flag set
  // nothing is drawn, whatever the stock.
  for (const Case& c : {Case{3, 0, 1, 0xFFFFFFFFu}, Case{0, 0, 1, 0xFF646464u}, Case{3, 1, 0, 0},
                        Case{0, 1, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.stock << " " << int{c.saleOver});
    package.stock = c.stock;
    GetCashShopState().LimitedRandomFlag = c.saleOver;
    calls.clear();
    shop_->Draw();
    ASSERT_EQ(calls.size(), c.draws);
    if (c.draws != 0) {
      EXPECT_EQ(calls[0].colour, c.colour);
    }
  }
  // The sprite and the motion set are locals of this test, so the button lets go of them before
  // the shop is closed.
  button->sprite = nullptr;
  button->motionSet = nullptr;
  shop_->CloseCashShop();
  GetLimitedItemData() = LimitedItemData{};
}

TEST_F(CashShopOpenTest, PartPreviewsLiveFromOpeningToClose) {
  shop_->OpenCashShop();
  for (const auto& part : shop_->m_apPartPreview) {
    ASSERT_NE(part, nullptr);
    // The previews exist from the opening on but start hidden.
    EXPECT_EQ(part->visible, 0);
  }
  shop_->CloseCashShop();
  for (const auto& part : shop_->m_apPartPreview) EXPECT_EQ(part, nullptr);
}

// The HUD shop button in its reminder motion opens the best-of tab on list 1182.
TEST_F(CashShopOpenTest, TheHudButtonsReminderChoosesTheBestOfList) {
  jProject project;
  g_pProject = &project;
  std::unique_ptr<jMotionSet> motions = test::MakeUniformMotionSet(5);
  jObject button;
  button.motionSet = motions.get();
  project.ShopButtonObject = &button;
  struct Case {
    int32_t motion, sub;
  };
  // Motion 3 is the reminder that leads to 1182. The other two motions open the usual 1181.
  for (const Case c : {Case{3, 1182}, Case{4, 1181}, Case{0, 1181}}) {
    button.SetMotion(c.motion);
    shop_->OpenCashShop();
    EXPECT_EQ(GetCashShopState().shop.m_nMainCategory, 1108) << c.motion;
    EXPECT_EQ(shop_->CurrentSubCategory(), c.sub) << c.motion;
    shop_->CloseCashShop();
  }
  // Both objects are locals, so the global pointers are cleared before they go out of scope.
  project.ShopButtonObject = nullptr;
  g_pProject = nullptr;
}

// The menu table as the shop reads it: a 2-byte key, the group, column and order bytes, the text.
struct MenuRow {
  uint16_t key;
  int8_t group, column, order;
  const char* text;
};
void WriteMenuTable(const std::vector<MenuRow>& rows) {
  TblFileWriter table;
  table.Column(3, "nID").Column(1, "group").Column(1, "column").Column(1, "order");
  table.Column(7, "text");
  // The values have to follow the order of the columns declared above. The signed bytes are
  // written as unsigned, so group -1 goes out as 255 and is read back as -1.
  for (const MenuRow& r : rows)
    table.Record()
        .U16(r.key)
        .U8(static_cast<uint8_t>(r.group))
        .U8(static_cast<uint8_t>(r.column))
        .U8(static_cast<uint8_t>(r.order))
        .Text(r.text);
  table.WriteChart("tb_CashshopMenu.tbl");
}

// Arriving on the shop map opens the shop with its menu table: the best-of group's lines join
// into its title, each sub-category tab answers a press on its line, and Close drops the table
// so the next opening reads the file again.
TEST_F(CashShopOpenTest, TheMenuTableGivesTheTitleAndTheTabsTheirLines) {
  // String 1130162 is the separator put between the lines of a title.
  test::StringTableFixture strings({}, {{1130162, " / "}});
  test::RecordingTextDevice device;
  std::unique_ptr<CTextRenderer> renderer = test::UseTestTextRenderer(device);
  ASSERT_NE(renderer, nullptr);
  // Keys out of file order; group 1's lines out of their order; a "0" text joins no line.
  WriteMenuTable({{3, 0, 2, 2, "Sale"},
                  {1, 0, 0, 0, "New"},
                  {2, 0, 1, 1, "Hot"},
                  {10, 1, 1, 1, "Eyes"},
                  {11, 1, 0, 0, "Suit"},
                  {12, 1, 0, 5, "0"},
                  {20, -1, 0, 0, "Odd"}});
  CashShop* previous = GetCashShop();
  SetCashShop(shop_.get());
  CashShopAdapter port;
  port.OpenCashShop();
  // The records are taken in the order of their keys, which brings 1, 2 and 3 of group 0 together
  // although the file starts with 3. Negative group numbers form a group like the others.
  ASSERT_EQ(GetCashShopState().shop.m_vecMenuGroups.size(), 3u);
  EXPECT_EQ(GetCashShopState().shop.m_vecMenuGroups[0].title, u"New / Hot / Sale");
  EXPECT_EQ(GetCashShopState().shop.m_vecMenuGroups[1].title, u"Suit / Eyes");
  EXPECT_EQ(GetCashShopState().shop.m_vecMenuGroups[2].title, u"Odd");
  const std::vector<CashShopMenuLine>& best = GetCashShopState().shop.m_vecMenuGroups[0].lines;
  ASSERT_EQ(best.size(), 3u);
  EXPECT_EQ(best[1].nColumn, 1);
  EXPECT_EQ(best[1].nX, 8 * 6);  // "New / " in 8-pixel glyphs
  EXPECT_EQ(best[1].nWidth, 8 * 3);
  EXPECT_EQ(GetCashShopState().shop.m_vecMenuGroups[2].lines[0].nGroup, -1);

  // The shop opens on the best-of list: a press on "Sale" picks 1183, on "Hot" 1182.
  ASSERT_EQ(GetCashShopState().shop.m_nMainCategory, 1108);
  const auto press = [&](const CashShopMenuLine& line) {
    // Aims two pixels inside the line. The title row starts 43 px to the right of the shop's
    // corner and 123 px below it, and nX counts from there.
    const int32_t x = GetCashShopState().shop.m_nX + 43 + line.nX + 2;
    const int32_t y = GetCashShopState().shop.m_nY + 123 + 2;
    MouseX.store(x);
    MouseY.store(y);
    shop_->OnLButtonDown(nullptr, WM_LBUTTONDOWN, 0, 0, x, y);
  };
  press(best[2]);
  // The line's column picks the list: "Sale" is in column 2 and 1181 + 2 = 1183, "Hot" is in
  // column 1 and gives 1182.
  EXPECT_EQ(GetCashShopState().shop.m_anSubCategory[7], 1183);
  press(best[1]);
  EXPECT_EQ(GetCashShopState().shop.m_anSubCategory[7], 1182);

  // Close drops the table: a changed file is read by the next opening.
  port.CloseCashShop();
  EXPECT_EQ(shop_->m_pMenuTbl, nullptr);
  WriteMenuTable({{1, 0, 0, 0, "Fresh"}});
  port.OpenCashShop();
  ASSERT_EQ(GetCashShopState().shop.m_vecMenuGroups.size(), 1u);
  EXPECT_EQ(GetCashShopState().shop.m_vecMenuGroups[0].title, u"Fresh");
  port.CloseCashShop();
  SetCashShop(previous);
  // The renderer belongs to this test, so the shared service pointer must not keep it.
  GetGuiServices().textRenderer = nullptr;
}

// The cash balance is drawn comma-formatted with its right edge at ox + 770.
TEST_F(CashShopOpenTest, TheCashBalanceIsRightAlignedWithCommas) {
  test::RecordingTextDevice device;
  std::unique_ptr<CTextRenderer> renderer = test::UseTestTextRenderer(device);
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(FormatNumberWithCommas(1234567), u"1,234,567");
  shop_->OpenCashShop();
  for (const int32_t cash : {1234567, 42}) {
    SCOPED_TRACE(cash);
    GetCashShopState().shop.m_Msg243.m_nCash = cash;
    device.quads.clear();
    shop_->Draw();
    renderer->Flush();
    float left = 1e9f, right = -1e9f;
    int32_t found = 0;
    for (const test::QuadCall& q : device.quads) {
      // The balance is the text drawn in this colour, so its glyphs are picked out of the whole
      // frame by colour.
      if (q.colour != 0xFFACFFDFu) continue;
      ++found;
      for (const TextVertex& v : q.v) left = std::min(left, v.x), right = std::max(right, v.x);
    }
    ASSERT_GT(found, 0);
    // 1,234,567 is 9 glyphs and 72 px wide, 42 is 2 glyphs and 16 px. The left edge moves with the
    // width while the right edge stays the same for both.
    const int32_t glyphs = cash == 42 ? 2 : 9;  // every digit and comma is 8 px wide
    EXPECT_FLOAT_EQ(right - left, static_cast<float>(8 * glyphs));
    EXPECT_NEAR(right, static_cast<float>(GetCashShopState().shop.m_nX + 770), 0.5f);
  }
  shop_->CloseCashShop();
  GetGuiServices().textRenderer = nullptr;
}

// The first title-row area names the bonus time only while message 358's time runs.
TEST_F(CashShopOpenTest, BonusAreaHintShowsItsLinesOnlyWhileTheBonusTimeRuns) {
  test::StringTableFixture strings({1130097, 1132107});
  test::RecordingTextDevice device;
  std::unique_ptr<CTextRenderer> renderer = test::UseTestTextRenderer(device);
  ASSERT_NE(renderer, nullptr);
  shop_->OpenCashShop();
  // The pointer is placed on the hint area first, since the bonus value and the position must both
  // be right for the title to appear.
  MouseX.store(GetCashShopState().shop.m_nX + 400);
  MouseY.store(GetCashShopState().shop.m_nY + 100);
  const auto titleQuads = [&](uint8_t bonus) {
    GetStageState().BonusMode = bonus;
    device.quads.clear();
    shop_->DrawHints();
    renderer->Flush();
    return std::count_if(device.quads.begin(), device.quads.end(),
                         [](const test::QuadCall& q) { return q.colour == 0xFFE77B32u; });
  };
  // Values 1 and 2 are running bonus times; 0 and 3 draw no title.
  EXPECT_EQ(titleQuads(0), 0);
  EXPECT_GT(titleQuads(2), 0);
  EXPECT_GT(titleQuads(1), 0);
  EXPECT_EQ(titleQuads(3), 0);
  // Beside the area the bonus time adds nothing.
  MouseX.store(GetCashShopState().shop.m_nX + 480);
  EXPECT_EQ(titleQuads(2), 0);
  GetStageState().BonusMode = 0;
  GetGuiServices().textRenderer = nullptr;
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

TEST_F(CashShopTest, TooltipsNameTheGridEntryBeforeTheStorageCell) {
  struct Case {
    const char* name;
    int32_t gridItem, storeItem;
    int16_t kind, index;
  };
  // The kind tells where the item was hovered: 23 with the storage cell's index 4, or 24 with the
  // grid index 17. When both are set the grid entry is named, and with neither the position stays
  // cleared at -1.
  const Case cases[] = {
      {"nothing hovered", 0, 0, -1, -1},
      {"storage cell", 0, 9010001, 23, 4},
      {"grid entry", 8110001, 0, 24, 17},
      {"both", 8110001, 9010001, 24, 17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The position is process-wide and would otherwise still hold the former row's answer in the
    // row with nothing hovered.
    HoverItemPos.Clear();
    GetCashShopState().shop.m_nHoverItemId = c.gridItem;
    GetCashShopState().shop.m_nHoverIndex = 17;
    GetCashShopState().shop.m_nHoverStoreItemId = c.storeItem;
    GetCashShopState().shop.m_nHoverStoreCell = 4;
    shop_->DrawItemTooltips();
    EXPECT_EQ(HoverItemPos.kind, c.kind);
    EXPECT_EQ(HoverItemPos.index, c.index);
  }
  HoverItemPos.Clear();
}

TEST_F(CashShopTest, ShopControlsHaveTheirHintTexts) {
  struct Case {
    uint32_t id;
    const char* code;
    std::pair<int32_t, int32_t> texts;
  };
  // The partner code changes the texts of the same area: 1009 and 1012 get different pairs for the
  // middle one. A pair of zeros means that the control has no hint.
  const Case cases[] = {{kCashShopUpperHintArea, "", {170000, 1132103}},
                        {kCashShopMiddleHintArea, "1009", {1130015, 940019}},
                        {kCashShopMiddleHintArea, "1012", {170002, 170003}},
                        {kCashShopCashStorageRadio, "", {1130134, 1130135}},
                        {kCashShopGiftStorageRadio, "", {1130136, 1130137}},
                        {kCashShopLastHint, "", {1130102, 1132108}},
                        {kCashShopLowerHintArea, "", {0, 0}},
                        {kCashShopQuietHint, "", {0, 0}},
                        {71807, "", {0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    PartnerCode = c.code;
    EXPECT_EQ(CashShop::HintTexts(c.id), c.texts);
  }
  ResetLaunchGlobals();
}

TEST(CashShopCellMarks, SaleAndBlinkingMarksFollowTheFrameCounter) {
  struct Sale {
    int32_t counter;
    ShopCellMark mark;
  };
  // The first value rests at 18 up to counter 19, then steps through 19, 20 and 21 for five counts
  // apiece and is back at 18 from 35. The offset beside it changes from -24 to -26 while it steps.
  const Sale sales[] = {{0, {18, -24}},  {19, {18, -24}}, {20, {19, -26}},
                        {24, {19, -26}}, {25, {20, -26}}, {30, {21, -26}},
                        {34, {21, -26}}, {35, {18, -24}}, {2399, {18, -24}}};
  for (const Sale& s : sales) EXPECT_EQ(SaleMark(s.counter), s.mark) << s.counter;
  struct Blink {
    uint16_t mark;
    int32_t counter;
    int32_t frame;
  };
  // A mark alternates between two frames every 30 counts: mark 1 shows 22 up to counter 29, 23 up
  // to 59 and 22 again at 60. Mark 2 uses 24 and 25 in the same way. Other marks have no frame and
  // give -1.
  const Blink blinks[] = {{1, 0, 22},  {1, 29, 22}, {1, 30, 23}, {1, 59, 23}, {1, 60, 22},
                          {2, 10, 24}, {2, 45, 25}, {0, 10, -1}, {3, 10, -1}};
  for (const Blink& b : blinks)
    EXPECT_EQ(CellMarkFrame(b.mark, b.counter), b.frame) << b.mark << " " << b.counter;
}

// The shop's shared values go with the features' state, as the stage's end resets it.
TEST(CashShopStateReset, TheFeaturesResetForgetsTheBalancesAndTheStorage) {
  GetCashShopState().CashBalanceA = 500;
  // Index 79 is the last storage place, so a reset that stopped short of the end would be noticed.
  GetCashShopState().CashStorage[79] = 8990084;
  ResetFeaturesState();
  EXPECT_EQ(GetCashShopState().CashBalanceA, 0);
  EXPECT_EQ(GetCashShopState().CashStorage[79], 0);
}

}  // namespace
}  // namespace vaelmoor
