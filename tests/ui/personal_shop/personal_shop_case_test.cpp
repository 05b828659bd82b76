// The personal shop's buttons: opening a shop or a stall with the place and title checks, the
// sale entry, buying from another player's shop, closing and leaving; the shop message's
// initialiser.
#include "ui/personal_shop/personal_shop_case.h"
#include "gui/personal_shop_ids.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/code_page_fonts.h"
#include "field/field_msg_layouts.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/item_drag_state.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/own_trade.h"
#include "support/string_table_fixture.h"
#include "ui/personal_shop/personal_shop_dialogs.h"
#include "ui_case_fixture.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// The windows come from GetPersonalShopDialogs(), while the stage, player and project belong to
// the fixture and are reached by the code under test through global pointers. A test changes
// gameValues[0] to 1 when it wants the stall instead of the shop, since the same buttons serve
// both.
class PersonalShopCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    saved_code_page_ = ClientCodePage;
    // Titles go out as bytes in this code page. 949 is the Korean one, where a Hangul syllable
    // takes two bytes; the title-cutting test counts on that.
    ClientCodePage = 949;
    BuildPersonalShopDialog();
    BuildPersonalShopPriceDialog();
    BuildPersonalShopBuyDialog();
    stage_ = std::make_unique<MyStage>();
    player_ = std::make_unique<jObject_MyPlayer>();
    stage_->LocalPlayer = player_.get();
    g_pMyStage = stage_.get();
    project_ = std::make_unique<jProject>();
    g_pProject = project_.get();
    // The opening messages carry this position, and the neighbouring shops in the place checks are
    // set at distances measured from it.
    player_->x = 500.0;
    player_->y = 400.0;
    GetStageState().CurrentTheme = 3;
    // Stage 55 passes the place check; the refusal test moves to 61 to fail it.
    GetStageState().CurrentStage = 55;
    state_->loaded = 1;
    Shop().SetVisible(1);
    Shop().gameValues[0] = 0;
    // The list comes back through the last argument, so seller_ and buyer_ are valid from here
    // until the dialog drops its lists.
    Shop().AddListBoxPShop(kPersonalShopSellList, 10, 60, 200, 40, 6, 0, &seller_);
    Shop().AddListBoxPShop(kPersonalShopBrowseList, 10, 60, 200, 40, 6, 0, &buyer_);
    // A row with -1 for pocket and cell counts as free. The shop's sale entry fills the first free
    // row, and the opening message has room for the same fifteen.
    for (int i = 0; i < 15; ++i) seller_->AddItem(-1, -1, 0, 0, 0, nullptr);
    Title(u"Good swords");
  }
  void TearDown() override {
    HeldItemRef.Clear();
    // Each global is cleared before its object is destroyed, and the stage goes before the player
    // because it holds a bare pointer to it.
    g_pProject = nullptr;
    project_.reset();
    g_pMyStage = nullptr;
    stage_.reset();
    player_.reset();
    ResetStageState();
    ClientCodePage = saved_code_page_;
    test::UiCaseTest::TearDown();
  }
  static CGUIDialog& Shop() { return GetPersonalShopDialogs().PersonalShopDialog; }
  static CGUIDialog& Entry() { return GetPersonalShopDialogs().PersonalShopPriceDialog; }
  static CGUIDialog& Count() { return GetPersonalShopDialogs().PersonalShopBuyDialog; }
  static void Title(const std::u16string& text) {
    Shop().GetIMEEditBox(kPersonalShopTitleEdit)->buffer.text = text;
  }
  static void Press(CGUIDialog& d, uint32_t id) { Click(d.GetButton(id)); }
  // The own-shop button of a shop's layout, as the opening handler adds it.
  void PressShop(uint32_t id) {
    // The button is added on first use only, so that a test can press it again without putting a
    // second one with the same id into the window.
    if (Shop().GetButton(id) == nullptr) Shop().AddButton(id, 10, 10, nullptr, 0, 0, nullptr);
    Press(Shop(), id);
  }
  // An item in a pocket cell, held as if dropped on the seller list.
  ItemData& Hold(int32_t pocket, int32_t cell, int32_t itemId, int16_t count) {
    // Pockets are numbered from 1 in the held reference but from 0 in the array: Hold(2, 4, ...)
    // writes pockets[1][4] and refers to it as pocket 2, cell 4.
    ItemData& item =
        state_->Pockets().pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(cell)];
    item.itemId = itemId;
    item.Count = count;
    HeldItemRef = {itemId, static_cast<uint8_t>(pocket), static_cast<uint8_t>(cell)};
    return item;
  }
  void EnterSale(const std::u16string& count, const std::u16string& price) {
    // An accepted entry hides the window, so it is shown again for each attempt.
    Entry().SetVisible(1);
    Entry().GetIMEEditBox(kPersonalShopPriceCountEdit)->buffer.text = count;
    Entry().GetIMEEditBox(kPersonalShopPricePriceEdit)->buffer.text = price;
    Press(Entry(), kPersonalShopPriceOkButton);
  }
  // A row of another player's shop: its item, count on sale, price and row number.
  void OfferRow(int32_t itemId, int32_t count, int64_t price, int16_t row) {
    uint8_t record[kShopItemRecordSize] = {};
    std::memcpy(record, &itemId, 4);
    // The row number sits at byte 64 of the record and is separate from the row's position in the
    // list. The purchase message sends this number.
    std::memcpy(record + 64, &row, 2);
    // The price is passed as two 32-bit halves, low half first.
    buyer_->AddItem(-1, -1, static_cast<uint32_t>(price), static_cast<uint32_t>(price >> 32),
                    static_cast<uint32_t>(count), record);
  }
  void Purchase(const std::u16string& count) {
    Count().SetVisible(1);
    Count().GetIMEEditBox(kPersonalShopBuyCountEdit)->buffer.text = count;
    Press(Count(), kPersonalShopBuyOkButton);
  }
  // Uses slot 3 of the project's players. The refusal test takes the neighbour away again by
  // clearing inUse on that same slot.
  jObject_Player& OtherShop(double x, double y) {
    jObject_Player& p = project_->players[3];
    p.inUse = 1;
    p.visible = 1;
    p.m_marks.shopSignKind = 1;
    p.x = x;
    p.y = y;
    return p;
  }
  // Sent() hands over the messages gathered since it was last called, so a second call here sees
  // only newer ones. Messages of other types taken in the same pass are dropped; a test that cares
  // about them must read Sent() itself.
  std::vector<std::vector<uint8_t>> OfType(uint16_t type) {
    std::vector<std::vector<uint8_t>> of;
    for (auto& m : Sent())
      if (Type(m) == type) of.push_back(m);
    return of;
  }
  // Puts 3 of the 5 held items on sale at 1500, from pocket 2. The shop must be in mode 0, where
  // the entry fills a row locally; in stall mode it sends a message instead.
  void PutOnSale(int32_t cell, int32_t itemId) {
    Hold(2, cell, itemId, 5);
    EnterSale(u"3", u"1500");
  }

  std::unique_ptr<MyStage> stage_;
  std::unique_ptr<jObject_MyPlayer> player_;
  std::unique_ptr<jProject> project_;
  CGUIListBoxPShop* seller_ = nullptr;
  CGUIListBoxPShop* buyer_ = nullptr;
  uint32_t saved_code_page_ = 0;
  test::StringTableFixture strings_{{1040028, 1040029, 1040036, 1040037, 1040042, 1040053, 1040054,
                                     1074313, 1010186, 1010118, 1040008, 1074308, 1074310, 1074311,
                                     1110007, 1071016, 1074231, 1040022, 1040030, 1065042, 1040038,
                                     1074308, 1040002, 1110006, 1020030}};
};

// The size adds up as 12 bytes of header, 40 of title, 15 rows of 20 bytes and 4 for the place: 12
// + 40 + 300 + 4 = 356.
TEST_F(PersonalShopCaseTest, AnInitialisedOpeningMessageHasFifteenEmptyRows) {
  FieldMsg207 m;
  m.Init();
  EXPECT_EQ(FieldMsg207::kSize, 356);
  EXPECT_EQ(m.U16(2), 207);
  EXPECT_EQ(m.U16(4), 356);
  for (size_t at = 12; at < 52; ++at) EXPECT_EQ(m.U8(at), 0) << at;
  for (size_t k = 0; k < 15; ++k) {
    // Row k starts at 52 + 20 * k, so row 1 is at 72 and the last at 332. Pocket, cell and item id
    // are -1 when empty, while count and price are 0; a zeroed row would name item 0 instead of
    // nothing.
    const size_t at = 52 + 20 * k;
    EXPECT_EQ(static_cast<int16_t>(m.U16(at)), -1);
    EXPECT_EQ(static_cast<int16_t>(m.U16(at + 2)), -1);
    EXPECT_EQ(m.U32(at + 4), 0u);
    EXPECT_EQ(m.U32(at + 8), 0u);
    EXPECT_EQ(m.U32(at + 12), 0u);
    EXPECT_EQ(m.I32(at + 16), -1);
  }
  EXPECT_EQ(m.U32(352), 0u);
}

// Follows one item from the sale entry into row 0 of the message: pocket 2 at 52, cell 4 at 54,
// count 3 at 56, price 1500 at 60 and the item id at 68.
TEST_F(PersonalShopCaseTest, OpeningSendsTheTitleTheFilledRowsAndTheOwnPlace) {
  PutOnSale(4, 1234567);
  ASSERT_EQ(state_->Trade().shopItemRecords[0].itemId, 1234567);
  PressShop(kPersonalShopSellStartButton);
  const auto sent = OfType(207);
  ASSERT_EQ(sent.size(), 1u);
  const auto& m = sent[0];
  ASSERT_EQ(m.size(), 356u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.data() + 12)), "Good swords");
  EXPECT_EQ(static_cast<int16_t>(GetLe16(m.data() + 52)), 2);
  EXPECT_EQ(static_cast<int16_t>(GetLe16(m.data() + 54)), 4);
  EXPECT_EQ(GetLe32(m.data() + 56), 3u);
  EXPECT_EQ(GetLe32(m.data() + 60), 1500u);
  EXPECT_EQ(GetLe32(m.data() + 68), 1234567u);
  EXPECT_EQ(static_cast<int16_t>(GetLe16(m.data() + 72)), -1) << "the second row stays empty";
  EXPECT_EQ(static_cast<int32_t>(GetLe32(m.data() + 88)), -1);
  EXPECT_EQ(GetLe16(m.data() + 352), 500);
  EXPECT_EQ(GetLe16(m.data() + 354), 400);
  // A successful opening starts the cooldown and remembers where the shop stands. The refusal
  // tests check that a refused opening leaves the cooldown at 0.
  EXPECT_EQ(GetStageState().PShopCooldown, kPShopCooldownFrames);
  EXPECT_EQ(GetStageState().PersonalShopX, 500.0);
  EXPECT_EQ(GetStageState().PersonalShopY, 400.0);
  // While the cooldown runs the shop neither opens again nor closes.
  PressShop(kPersonalShopSellCancelButton);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1010186");
  EXPECT_EQ(std::get<1>(NewestNotice()), 255);
  EXPECT_TRUE(Shop().visible);
  // OfType has already taken the opening message, so anything found here would be a close sent in
  // spite of the cooldown.
  EXPECT_TRUE(Sent().empty());
}

TEST_F(PersonalShopCaseTest, AChangedFormKeepsTheShopClosedAndTheStallIsNotAsked) {
  PutOnSale(4, 1234567);
  player_->m_soulForm = 1;
  PressShop(kPersonalShopSellStartButton);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1020030");
  EXPECT_EQ(std::get<1>(NewestNotice()), 255);
  EXPECT_TRUE(OfType(207).empty());
  // Because the refusal starts no cooldown, the second press below succeeds at once when the form
  // is back to 0.
  EXPECT_EQ(GetStageState().PShopCooldown, 0);
  player_->m_soulForm = 0;
  PressShop(kPersonalShopSellStartButton);
  EXPECT_EQ(OfType(207).size(), 1u);
}

TEST_F(PersonalShopCaseTest, ALongTitleIsCutToThirtyNineBytesOnAWholeCharacter) {
  PutOnSale(0, 1234567);
  // Twenty two-byte characters would be 40 bytes.
  Title(std::u16string(20, u'\uAC00'));
  PressShop(15223);
  const auto sent = OfType(207);
  ASSERT_EQ(sent.size(), 1u);
  // The limit of 39 bytes would split the twentieth character, so it is dropped whole: 19 * 2 = 38
  // bytes stay, followed by zeros up to the end of the 40-byte field.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 12)).size(), 38u);
  EXPECT_EQ(sent[0][12 + 38], 0);
  EXPECT_EQ(sent[0][12 + 39], 0);
}

// Each case spoils one condition of an otherwise valid opening. A refusal shows either in a
// message box or as a notice, so one of box and notice is set and the other is null.
TEST_F(PersonalShopCaseTest, TitleAndPlaceRefusals) {
  PutOnSale(0, 1234567);
  struct Case {
    const char* what;
    std::function<void()> set;
    const char16_t* box;
    const char16_t* notice;
  };
  const Case cases[] = {
      {"default title in other case", [] { Title(u"t1040028"); }, u"T1040028", nullptr},
      {"outside the market stages", [] { GetStageState().CurrentStage = 61; }, nullptr,
       u"T1040036"},
      {"moving", [this] { player_->speed = 1.0f; }, nullptr, u"T1040037"},
      {"in motion", [this] { player_->motion = 2; }, nullptr, u"T1040037"},
      {"beside a warp",
       [this] {
         WarpRecord w;
         w.area = {400, 300, 500, 400};
         project_->warps.push_back(w);
       },
       nullptr, u"T1040036"},
      {"another shop 49 beside", [this] { OtherShop(549.0, 400.0); }, nullptr, u"T1040042"},
  };
  for (const Case& c : cases) {
    // Everything an earlier case may have changed is put back first; otherwise a later case could
    // be refused for the wrong reason.
    Title(u"Good swords");
    GetStageState().CurrentStage = 55;
    player_->speed = 0.0f;
    player_->motion = 0;
    project_->warps.clear();
    project_->players[3].inUse = 0;
    // Old texts are cleared as well, since several cases expect the same notice and a leftover one
    // would satisfy the check.
    ClearRecentSystemMessages();
    MainNoticeLines = CNoticeLines{};
    c.set();
    PressShop(kPersonalShopSellStartButton);
    EXPECT_TRUE(OfType(207).empty()) << c.what;
    if (c.box != nullptr) {
      ASSERT_EQ(BoxTexts().size(), 1u) << c.what;
      EXPECT_EQ(BoxTexts()[0], c.box) << c.what;
    } else {
      EXPECT_EQ(std::get<0>(NewestNotice()), c.notice) << c.what;
    }
  }
  // Had a refusal started the cooldown, the later cases would have been stopped by it and not by
  // their own condition.
  EXPECT_EQ(GetStageState().PShopCooldown, 0);
}

TEST_F(PersonalShopCaseTest, AShopFiftyPixelsBesideDoesNotStandInTheWay) {
  PutOnSale(0, 1234567);
  // This shop is 500 - 450 = 50 to the side and 559 - 400 = 159 below. The refused neighbour in
  // the test above was only 49 to the side and level with the player.
  OtherShop(450.0, 559.0);
  PressShop(kPersonalShopSellStartButton);
  EXPECT_EQ(OfType(207).size(), 1u);
}

TEST_F(PersonalShopCaseTest, AStallPriceAboveNineHundredMillionNeedsTheBigStallItem) {
  Shop().gameValues[0] = 1;
  // This item alone is enough for a stall to open, but not for a price this high. The first press
  // therefore gets as far as the price check.
  state_->Pockets().pockets[3][0].itemId = 8996005;
  // The free rows are removed so that the inserted record is the list's only row.
  seller_->RemoveAllItems();
  uint8_t record[kOwnShopSlotRecordSize] = {};
  const int32_t item = 1234567;
  const int16_t count = 2;
  // 1,000,000,000 is above the limit of 900,000,000 and still fits in 32 bits, but the record
  // keeps the price as eight bytes at offset 24, after the id at 0 and the count at 20.
  const int64_t price = 1000000000;
  std::memcpy(record, &item, 4);
  std::memcpy(record + 20, &count, 2);
  std::memcpy(record + 24, &price, 8);
  seller_->InsertRecordItem(0, record);
  PressShop(kPersonalShopSellStartButton);
  EXPECT_TRUE(OfType(427).empty());
  ASSERT_EQ(BoxTexts().size(), 1u);
  EXPECT_EQ(BoxTexts()[0], u"T1040054");

  // With the second item in the pocket the same press goes through, yet the message still names
  // the first one, 8996005, as the stall's item.
  state_->Pockets().pockets[3][1].itemId = 8950232;
  PressShop(kPersonalShopSellStartButton);
  const auto sent = OfType(427);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 8996005u);
  EXPECT_EQ(GetLe16(sent[0].data() + 16), 500);
  EXPECT_EQ(GetLe16(sent[0].data() + 18), 400);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 20)), "Good swords");
  // The stall window closes as soon as the request is sent, whereas the shop's window stays open
  // after its opening.
  EXPECT_FALSE(Shop().visible);
}

TEST_F(PersonalShopCaseTest, AStallWithoutItsItemOrWithoutGoodsIsRefused) {
  Shop().gameValues[0] = 1;
  // Both the item and the goods are missing here, and the notice is the one for the item: that
  // check comes first. Goods are asked for once the item is there.
  PressShop(kPersonalShopSellStartButton);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1040022");
  state_->Pockets().pockets[3][0].itemId = 8996005;
  PressShop(kPersonalShopSellStartButton);
  ASSERT_EQ(BoxTexts().size(), 1u);
  EXPECT_EQ(BoxTexts()[0], u"T1074313");
  EXPECT_TRUE(OfType(427).empty());
}

// Rejected entries must leave the held item, the list row and the trade records untouched, so the
// player can correct the text and try again.
TEST_F(PersonalShopCaseTest, SaleEntryCountChecks) {
  ItemData& item = Hold(2, 4, 1234567, 5);
  EnterSale(u"1234567", u"100");
  EXPECT_TRUE(Entry().visible) << "seven characters do nothing";
  EXPECT_TRUE(BoxTexts().empty());
  EnterSale(u"0", u"100");
  ASSERT_EQ(BoxTexts().size(), 1u);
  EXPECT_EQ(BoxTexts()[0], u"T1074308");
  // One more than the 5 in the cell. The later entry of exactly 5 is accepted, so the whole stack
  // may be sold.
  EnterSale(u"6", u"100");
  EXPECT_EQ(BoxTexts().back(), u"T1074311");
  EnterSale(u"x", u"100");
  EXPECT_EQ(BoxTexts().back(), u"T1040008");
  // The unary plus makes a copy of the field, as EXPECT_EQ would otherwise bind a reference to it.
  EXPECT_EQ(+state_->Trade().shopItemRecords[0].itemId, 0) << "no record joins before the checks";
  EXPECT_EQ(+HeldItemRef.itemId, 1234567);
  EXPECT_TRUE(seller_->GetItem(0)->IsFree());

  item.Count = 5;
  EnterSale(u"5", u"250");
  EXPECT_FALSE(Entry().visible);
  EXPECT_EQ(Entry().GetIMEEditBox(kPersonalShopPriceCountEdit)->buffer.text, u"");
  // An accepted entry lets go of the held item by setting its id to -1; the row, the record and
  // the marks have taken over its data.
  EXPECT_EQ(+HeldItemRef.itemId, -1);
  const PShopListItem* row = seller_->GetItem(0);
  EXPECT_EQ(row->slotA, 2);
  EXPECT_EQ(row->slotB, 4);
  EXPECT_EQ(row->value, 5);
  EXPECT_EQ(row->price, 250);
  EXPECT_EQ(row->SummaryItemId(), 1234567);
  EXPECT_EQ(+state_->Trade().shopItemRecords[0].itemId, 1234567);
  // The marks share their index with the row: entry 0 holds pocket 2 and cell 4, just as row 0
  // does.
  EXPECT_EQ(state_->Trade().tradeMarksB[0].a, 2);
  EXPECT_EQ(state_->Trade().tradeMarksA[0].b, 4);
  EXPECT_EQ(state_->Trade().tradeMarkIndex, 0);
}

TEST_F(PersonalShopCaseTest, ABelowOnePriceEndsTheEntryAndCancelDropsIt) {
  Hold(2, 4, 1234567, 5);
  // The count of 2 is valid, so the price of 0 alone stops the entry. It does so without a message
  // and leaves the window open.
  EnterSale(u"2", u"0");
  EXPECT_TRUE(Entry().visible);
  EXPECT_TRUE(BoxTexts().empty());
  Press(Entry(), kPersonalShopPriceCancelButton);
  EXPECT_FALSE(Entry().visible);
  EXPECT_EQ(+HeldItemRef.itemId, -1);
}

TEST_F(PersonalShopCaseTest, AStallEntrySendsTheItemWithTheChosenRow) {
  Shop().gameValues[0] = 1;
  // The stall message names the row chosen in the list, here 3, at offset 16.
  seller_->selected = 3;
  Hold(3, 7, 1234567, 9);
  EnterSale(u"4", u"5000000000");
  const auto sent = OfType(423);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 3);
  EXPECT_EQ(GetLe16(sent[0].data() + 14), 7);
  EXPECT_EQ(GetLe16(sent[0].data() + 16), 3);
  // The price needs both halves: 5,000,000,000 = 1 * 4,294,967,296 + 705,032,704, so the low half
  // is at 20 and the 1 is at 24.
  EXPECT_EQ(GetLe32(sent[0].data() + 20), static_cast<uint32_t>(5000000000LL & 0xFFFFFFFF));
  EXPECT_EQ(GetLe32(sent[0].data() + 24), 1u);
  EXPECT_EQ(GetLe32(sent[0].data() + 28), 4u);
  EXPECT_EQ(GetLe32(sent[0].data() + 32), 1234567u);
}

TEST_F(PersonalShopCaseTest, PurchaseCountsAndMoney) {
  GetStageState().VisitedShopOwnerId = 77;
  state_->Pockets().money = 3000;
  OfferRow(5550001, 10, 1000, 6);
  buyer_->selected = 0;
  // 65537 would become 1 if it were cut to the 16 bits the message uses for the count, so the
  // range has to be checked on the full number.
  for (const char16_t* count : {u"1001", u"0", u"65537", u"-3"}) {
    Purchase(count);
    EXPECT_TRUE(Count().visible);
  }
  EXPECT_TRUE(OfType(213).empty());
  // 4 * 1000 is more than the 3000 held and is refused; 3 * 1000 uses up the money exactly and
  // passes.
  Purchase(u"4");
  EXPECT_EQ(BoxTexts().back(), u"T1071016");
  Purchase(u"3");
  const auto sent = OfType(213);
  ASSERT_EQ(sent.size(), 1u) << "exactly the money buys";
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 77u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 5550001u);
  // This is the row number from the record, not the list position, which is 0.
  EXPECT_EQ(GetLe16(sent[0].data() + 20), 6);
  EXPECT_EQ(GetLe16(sent[0].data() + 22), 3);
  EXPECT_FALSE(Count().visible);
  EXPECT_EQ(Count().GetIMEEditBox(kPersonalShopBuyCountEdit)->buffer.text, u"");
}

// The yes of the purchase question, clicked in the message box, buys the count typed into the
// count window; more than a thousand buys nothing and keeps the text.
TEST_F(PersonalShopCaseTest, ThePurchaseQuestionsYesRefusesMoreThanAThousand) {
  GetStageState().VisitedShopOwnerId = 42;
  // A price of 0 and 5000 on sale rule out the money and stock checks, leaving the limit of a
  // thousand as the one reason to refuse.
  OfferRow(8863001, 5000, 0, 0);
  buyer_->selected = 0;
  CGUIDialog box;
  box.id = kSystemMessageDialogId;
  // An answer hides the box, so it is shown again, and the old button is removed before a new one
  // with the same id is added.
  const auto yes = [&box] {
    box.visible = 1;
    box.RemoveControl(PersonalShopCase::kBuyQuestionYes);
    box.AddButton(PersonalShopCase::kBuyQuestionYes, 0, 0, nullptr, 0, 0, nullptr);
    Click(box.GetButton(PersonalShopCase::kBuyQuestionYes));
  };
  CGUIIMEEditBox* edit = Count().GetIMEEditBox(kPersonalShopBuyCountEdit);
  edit->buffer.text = u"1001";
  yes();
  EXPECT_TRUE(OfType(213).empty());
  EXPECT_EQ(edit->buffer.text, u"1001");
  // The box closes on a refusal too; only the typed count is kept.
  EXPECT_FALSE(box.visible);

  edit->buffer.text = u"1000";
  yes();
  const auto sent = OfType(213);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 42u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 8863001u);
  EXPECT_EQ(GetLe16(sent[0].data() + 22), 1000u);
  EXPECT_TRUE(edit->buffer.text.empty());
}

TEST_F(PersonalShopCaseTest, AStallPurchaseGoesToTheStallAndMoreThanOnSaleIsRefused) {
  // With a stall id set the purchase goes out as 433 with that id, even though an owner id is set
  // as well.
  GetStageState().VisitedShopNpcId = 12;
  GetStageState().VisitedShopOwnerId = 77;
  state_->Pockets().money = 1000000;
  OfferRow(5550001, 2, 10, 1);
  buyer_->selected = 0;
  // Three would cost only 30 out of 1,000,000, so the refusal comes from the 2 on sale.
  Purchase(u"3");
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1074231");
  Purchase(u"2");
  // Reads all messages and not just one type, which shows that no ordinary purchase (213) goes out
  // beside the stall's.
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 433);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 12u);
}

TEST_F(PersonalShopCaseTest, BuyingOpensTheCountUnlessThePlayerSellsOrNothingIsChosen) {
  PressShop(kPersonalShopBuyButton);
  ASSERT_EQ(BoxTexts().size(), 1u);
  EXPECT_EQ(BoxTexts()[0], u"T1110007");
  OfferRow(5550001, 2, 10, 1);
  // The list has one row, so 4 is past its end. The last press below brings the choice back to row
  // 0 before the count window opens.
  buyer_->selected = 4;
  PrivateShopState = 2;
  PressShop(kPersonalShopBuyButton);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1040030");
  EXPECT_FALSE(Count().visible);
  PrivateShopState = 0;
  // The own stall, as its state message sets it up, sells too.
  state_->Trade().StallState = 1;
  // The same notice is expected twice, so the first must be cleared or it would pass for the
  // second.
  MainNoticeLines = CNoticeLines{};
  PressShop(kPersonalShopBuyButton);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1040030") << "the own stall sells";
  EXPECT_FALSE(Count().visible);
  state_->Trade().StallState = 0;
  PressShop(kPersonalShopBuyButton);
  EXPECT_EQ(buyer_->selected, 0) << "kept within the list";
  EXPECT_TRUE(Count().visible);
  EXPECT_EQ(Count().focus, 1);
}

TEST_F(PersonalShopCaseTest, ClosingTheOwnShopSendsItsCloseAndForgetsItsRecords) {
  PutOnSale(0, 1234567);
  // A scrolled title checks that closing resets the editor's first visible character along with
  // its text; a leftover 6 would point past the end of the empty text.
  Shop().GetIMEEditBox(kPersonalShopTitleEdit)->firstVisible = 6;
  PressShop(kPersonalShopSellCancelButton);
  EXPECT_EQ(OfType(209).size(), 1u);
  EXPECT_FALSE(Shop().visible);
  EXPECT_EQ(Shop().GetIMEEditBox(kPersonalShopTitleEdit)->buffer.text, u"");
  EXPECT_EQ(Shop().GetIMEEditBox(kPersonalShopTitleEdit)->firstVisible, 0);
  EXPECT_EQ(+state_->Trade().shopItemRecords[0].itemId, 0);
  // A negative pocket marks the entry as free again.
  EXPECT_LT(state_->Trade().tradeMarksB[0].a, 0);
}

TEST_F(PersonalShopCaseTest, ClosingAStallSendsTheOwnIndexAndEndsTheStall) {
  Shop().gameValues[0] = 1;
  state_->Trade().StallState = 3;
  // The close message carries this id at offset 12. It is a global that the fixture does not
  // reset, so the test puts it back to 0 itself.
  MyCharacterId = 4242;
  PressShop(kPersonalShopSellCancelButton);
  const auto sent = OfType(429);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 4242u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 0u);
  EXPECT_EQ(state_->Trade().StallState, 0u) << "the stall has ended";
  MyCharacterId = 0;
}

TEST_F(PersonalShopCaseTest, LeavingABrowsedShopTellsItsOwnerAndTheStall) {
  // Both ids are set, so leaving has to send two messages, 215 and then 435. Both ids end as -1,
  // which stands for no visit.
  GetStageState().VisitedShopOwnerId = 77;
  GetStageState().VisitedShopNpcId = 12;
  PrivateShopState = 1;
  PressShop(kPersonalShopOutButton);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Type(sent[0]), 215);
  EXPECT_EQ(Type(sent[1]), 435);
  EXPECT_EQ(GetStageState().VisitedShopOwnerId, -1);
  EXPECT_EQ(GetStageState().VisitedShopNpcId, -1);
  EXPECT_EQ(PrivateShopState, 0);
  EXPECT_FALSE(Shop().visible);
  EXPECT_EQ(Shop().GetPShopListBox(kPersonalShopBrowseList), nullptr)
      << "the shop's lists go with it";
}

}  // namespace
}  // namespace vaelmoor
