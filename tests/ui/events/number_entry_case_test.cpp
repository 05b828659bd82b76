// The number-entry dialog's OK and Cancel by purpose.
#include "ui/events/number_entry_case.h"
#include "ui/inventory/trade_offer_grid.h"
#include "ui/static/trade_offers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../gamedata/gamedata_test_files.h"
#include "core/code_page_fonts.h"
#include "gamedata/item_database.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box.h"
#include "gui/input_popup_port.h"
#include "gui/item_drag_state.h"
#include "gui/shop_state.h"
#include "platform/paths.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "state/own_quests.h"
#include "state/own_trade.h"
#include "support/shop_state_port_fake.h"
#include "support/string_table_fixture.h"
#include "tables/table_catalogue.h"
#include "tables/tbl_file_writer.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/number_entry_request.h"
#include "ui/dialogs/number_entry_state.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/shop/npc_shop_dialogs.h"
#include "ui/trade/trade_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

constexpr int32_t kSword = 8800001;  // a pocket-3 item bought by count
// Each unit bought adds 100 to the stack, as the bulk test below works out.
constexpr int32_t kBulk = 8880011;

// Records the texts it is handed and ends as told; on its first text it may open the entry for
// the answer it holds in `next`.
class RecordingAnswer final : public NumberEntryAnswer {
 public:
  // The texts are kept by reference, since the entry takes ownership of the answer and may destroy
  // it before the test reads them. The vector must outlive the answer.
  RecordingAnswer(std::vector<std::u16string>& texts, NumberEntryEnd end, uint32_t step = 0)
      : texts_(texts), end_(end), step_(step) {}
  NumberEntryEnd OnNumberEntered(std::u16string_view text) override {
    texts_.emplace_back(text);
    // Opens the entry again while this answer is still being asked. The move empties `next`, so
    // this happens once.
    if (next != nullptr) OpenNumberEntry({1110005, 4, 32, u"", false}, std::move(next));
    return end_;
  }
  uint32_t ShopStep() const override { return step_; }
  std::unique_ptr<NumberEntryAnswer> next;

 private:
  std::vector<std::u16string>& texts_;
  NumberEntryEnd end_;
  uint32_t step_;
};

// Builds the entry, shop and trade dialogs and drives them through the entry's OK and Cancel. Most
// tests call Confirm, which gives the entry the answer of a purpose, fills in the text and clicks
// OK; the later ones open the entry themselves with an answer that records its texts.
class NumberEntryTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    BuildSecondSmallInputDialog();
    BuildNpcShopDialog();
    BuildPvpPointShopDialog();
    BuildTradeDialog();
    state_->loaded = 1;
  }
  // These are globals, so a purchase, sale or held item left over would be picked up by the next
  // test.
  void TearDown() override {
    g_pNpcStoreItemTbl.reset();
    ShopPurchase = {};
    StoreItemMatch = {};
    CurrentStoreId = 0;
    SaleItem.Clear();
    HeldItemRef.Clear();
    test::UiCaseTest::TearDown();
  }
  static CGUIDialog& Entry() { return GetSystemDialogs().SecondSmallInputDialog; }
  // The dialog as its opener leaves it, then OK. The shop's purchase (1) and sale (2) go with
  // the opening, as the shop lists hand them over; the other openers give their answers.
  void Confirm(uint32_t purpose, const std::u16string& text) {
    Entry().SetVisible(1);
    CGUIButton* ok = Entry().GetButton(kCountBoxOkButton);
    if (purpose == 1)
      GetInputPopupPort().AnswerShopPurchase(ShopPurchase);
    else if (purpose == 2)
      GetInputPopupPort().AnswerShopSale(SaleItem);
    else
      AnswerNumberEntry(static_cast<int32_t>(purpose), purpose == 3    ? &OfferTradeItemCount
                                                       : purpose == 4  ? &OfferTradeMoney
                                                       : purpose == 10 ? &UseItemQuantity
                                                       : purpose == 12 ? &SendMessengerRoomNumber
                                                       : purpose == 13 ? &SendWeddingMoney
                                                                       : &SendEventAmount);
    CGUIIMEEditBox* edit = Entry().GetIMEEditBox(kCountBoxEntry);
    // The text goes in after the answer is given, so that it replaces whatever the entry held
    // before.
    edit->buffer.Clear();
    edit->buffer.text = text;
    Click(ok);
  }
  static std::u16string Text() { return Entry().GetIMEEditBox(kCountBoxEntry)->buffer.text; }
  // The purpose is kept on the OK button; 0 means that none is pending.
  static int32_t Purpose() { return Entry().GetButton(kCountBoxOkButton)->userValue1; }
  // The store rows: serial, store, valid, item, pay kind, currency item.
  struct Row {
    uint32_t serial, store;
    uint8_t valid;
    uint32_t item;
    uint8_t kind;
    int32_t currency;
  };
  // Writes a store table file and loads it. The values of a record must follow the order and width
  // of the columns: 5 goes with U32 and 1 with U8.
  static void StoreRows(const std::vector<Row>& rows) {
    TblFileWriter table;
    table.Column(5, "nID")
        .Column(5, "store")
        .Column(1, "valid")
        .Column(1, "listed")
        .Column(5, "item")
        .Column(5, "second")
        .Column(1, "kind")
        .Column(5, "currency")
        .Column(1, "byte")
        .Column(1, "discount");
    for (const Row& r : rows)
      table.Record()
          .U32(r.serial)
          .U32(r.store)
          .U8(r.valid)
          .U8(1)
          .U32(r.item)
          .U32(0)
          .U8(r.kind)
          .U32(static_cast<uint32_t>(r.currency))
          .U8(0)
          .U8(0);
    table.WriteChart("tb_NpcStoreItem.tbl");
    // The cache is cleared between writing and loading, so that the lookup does not answer from
    // before the file was there.
    ClearPathCache();
    g_pNpcStoreItemTbl = std::make_unique<NpcStoreItemTbl>();
  }
  void FillPocket3(int32_t except) {
    // The ids run from 8800500, apart from kSword and kBulk, so no filler counts as a stack of the
    // item being bought.
    for (int32_t i = 0; i < GetPocketSlotCount(3); ++i)
      if (i != except) state_->Pockets().pockets[2][static_cast<size_t>(i)].itemId = 8800500 + i;
  }
  void ShopOpen(int32_t npc, int32_t item, int32_t price) {
    ShopTradeMode = 1;
    CurrentStoreId = 77;
    ShopPurchase = {npc, item, price};
    // The NPC's id stands both in the purchase and on the buy button, so the two agree as they do
    // in an opened shop.
    GetNpcShopDialogs().NpcShopDialog.GetButton(kShopBuyButton)->userValue1 = npc;
  }
  std::vector<std::vector<uint8_t>> Purchases() {
    std::vector<std::vector<uint8_t>> out;
    for (auto& m : Sent())
      if (Type(m) == 965) out.push_back(m);
    return out;
  }

  test::ShopStatePortFake shop_;
  test::StringTableFixture strings_{{1071016, 1074231, 1074364, 110020, 110902, 1042044, 1042045,
                                     1071014, 1071023, 1110003, 1074314, 1110005, 1110006}};
};

// Of four rows only serial 11 fits: 12 is of another store, 13 is not valid and 14 sells another
// item. The total, 3 times 100, is exactly the money held.
TEST_F(NumberEntryTest, APurchaseSends965ForEachMatchingShopEntry) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  StoreRows({{11, 77, 1, kSword, 0, -1},
             {12, 78, 1, kSword, 0, -1},
             {13, 77, 0, kSword, 0, -1},
             {14, 77, 1, kSword + 1, 0, -1}});
  ShopOpen(4100001, kSword, 100);
  GetShopState().NpcStoreListId = 2;
  state_->Pockets().money = 300;
  Confirm(1, u"3");
  const auto bought = Purchases();
  ASSERT_EQ(bought.size(), 1u);
  ASSERT_EQ(bought[0].size(), 24u);
  EXPECT_EQ(GetLe32(bought[0].data() + 12), 2u);
  EXPECT_EQ(GetLe32(bought[0].data() + 16), 11u);
  EXPECT_EQ(GetLe32(bought[0].data() + 20), 3u);
  // A finished purchase closes the entry and clears its purpose and text.
  EXPECT_FALSE(Entry().visible);
  EXPECT_EQ(Purpose(), 0);
  EXPECT_EQ(Text(), u"");
}

// A price of 100 loses a tenth and becomes 90, and the level reduction brings it to 89. So 88 is
// refused and 89 is enough.
TEST_F(NumberEntryTest, TheDiscountTruncatesOneTenthOffBeforeTheLevelReduction) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  StoreRows({{11, 77, 1, kSword, 0, -1}});
  ShopOpen(4214001, kSword, 100);
  shop_.playerSide = 1;
  // The same side as the player's, which is what the group discount needs.
  shop_.discountSide = 1;
  state_->Pockets().money = 88;
  Confirm(1, u"1");
  EXPECT_TRUE(Purchases().empty());
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1071016");
  state_->Pockets().money = 89;
  Confirm(1, u"1");
  EXPECT_EQ(Purchases().size(), 1u);
  // Another NPC gets no group discount: 100 is too much for 89.
  ShopOpen(4100001, kSword, 100);
  Confirm(1, u"1");
  EXPECT_TRUE(Purchases().empty());
}

TEST_F(NumberEntryTest, TheTotalIsCountedIn64Bits) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  StoreRows({{11, 77, 1, kSword, 0, -1}});
  // 2^31 / 4 units of 4 wrap to 0 in 32 bits.
  ShopOpen(4100001, kSword, 4);
  state_->Pockets().money = 1000;
  // 1073741824 times 4 is 4294967296, or 2 to the 32nd. Its low 32 bits are 0, so a 32-bit total
  // would pass as free with 1000 held.
  Confirm(1, u"1073741824");
  EXPECT_TRUE(Purchases().empty());
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1071016");
}

// The stack in slot 4 holds 600. Five units would make it 1100 and are refused with kind 11052;
// four make it 1000 and go through. The price of 1 keeps the money out of the result.
TEST_F(NumberEntryTest, ABulkStackTakesOneHundredAUnitInTheOnlyStackOfAFullPocket) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  StoreRows({{21, 77, 1, kBulk, 0, -1}});
  ShopOpen(4100001, kBulk, 1);
  state_->Pockets().money = 1000;
  // Slot 4 stays free for the bulk stack; every other slot is taken, so the purchase has nowhere
  // else to go.
  FillPocket3(4);
  ItemData& stack = state_->Pockets().pockets[2][4];
  stack.itemId = kBulk;
  SetItemStackCount(stack, 600);
  Confirm(1, u"5");
  EXPECT_EQ(BoxTexts().back(), u"T1074231");
  EXPECT_EQ(RecentSystemMessages().back().kind, 11052);
  EXPECT_TRUE(Purchases().empty());
  Confirm(1, u"4");
  EXPECT_EQ(Purchases().size(), 1u);
  // No stack and no empty slot: the full pocket's box, and the entry stays.
  stack.itemId = 8800499;
  Confirm(1, u"1");
  EXPECT_EQ(RecentSystemMessages().back().kind, 11051);
}

TEST_F(NumberEntryTest, CountsBelowOneOrBeyondSixteenBitsAreRefusedNotWrapped) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  state_->Pockets().pockets[2][3].itemId = kSword;
  SetItemStackCount(state_->Pockets().pockets[2][3], 5);
  // In 16 bits 65537 would wrap to 1 and sell one piece, so it must be refused before it is
  // narrowed. The 6 is one more than the stack holds.
  for (const std::u16string text : {u"65537", u"0", u"-1", u"6"}) {
    SCOPED_TRACE(std::string(text.begin(), text.end()));
    // Set anew for each text, so that the outcome of one does not carry over to the next.
    SaleItem = {kSword, 3, 3};
    ClearRecentSystemMessages();
    Confirm(2, text);
    EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1042044"});
  }
  SaleItem = {kSword, 3, 3};
  // The whole stack of 5 may be sold; the count goes out in 16 bits at byte 18.
  Confirm(2, u"5");
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 35);
  EXPECT_EQ(GetLe16(sent[0].data() + 18), 5);
  // The unary plus hands the macro a plain value instead of a reference to the member.
  EXPECT_EQ(+SaleItem.itemId, 0);
  // Reading stops at the first character that is not a digit, and a text that starts with none
  // gives 0.
  EXPECT_EQ(ReadEnteredNumber(u"12ab"), 12);
  EXPECT_EQ(ReadEnteredNumber(u"x12"), 0);
  EXPECT_EQ(CountForI16(32767), std::optional<int16_t>(32767));
  EXPECT_EQ(CountForI16(32768), std::nullopt);
}

// The stack of 3000 covers both counts, so 2101 is refused for what the sale is worth and not for
// want of items. With 2100 the same sale goes out.
TEST_F(NumberEntryTest, ASaleWorthMoreThanThirtyTwoBitsHoldIsRefused) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  test::ItemFileWriter file;
  file.Add(test::ItemRecordWriter(6, kSword, u"Sword").Field(7, 1000000), 6);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  state_->Pockets().pockets[2][3].itemId = kSword;
  SetItemStackCount(state_->Pockets().pockets[2][3], 3000);
  SaleItem = {kSword, 3, 3};
  Confirm(2, u"2101");
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1074314"});
  EXPECT_TRUE(Sent().empty());
  SaleItem = {kSword, 3, 3};
  Confirm(2, u"2100");
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data() + 18), 2100);
  // The item database is shared, so the test's sword is taken out again.
  GetItemDatabase() = ItemDatabase{};
}

TEST_F(NumberEntryTest, WeddingMoneyChecksItsTextAndAmount) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  struct Case {
    std::u16string text;
    std::u16string notice;  // empty: none
    bool sent;
  };
  // The fourth text has eleven digits and is refused without a notice. The limit itself,
  // 1000000000, is still sent, and one more is not.
  for (const Case& c : {Case{u"abc", u"T1042045", false}, Case{u"0", u"T1071014", false},
                        Case{u"1000000001", u"T1071023", false}, Case{u"12345678901", u"", false},
                        Case{u"1000000000", u"", true}}) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    // Emptied for each case, or the notice of the case before would show up where none is
    // expected.
    MainNoticeLines = CNoticeLines{};
    Confirm(13, c.text);
    EXPECT_EQ(std::get<0>(NewestNotice()), c.notice);
    if (!c.notice.empty()) {
      EXPECT_EQ(std::get<4>(NewestNotice()), 1800);
    }
    const auto sent = Sent();
    EXPECT_EQ(sent.size(), c.sent ? 1u : 0u);
    // A refusal keeps the entry open with its purpose.
    EXPECT_EQ(Entry().visible, c.sent ? 0 : 1);
    if (c.sent) {
      EXPECT_EQ(GetLe32(sent[0].data() + 16), 1000000000u);
    }
  }
}

TEST_F(NumberEntryTest, TheMessengerFieldsAreCutToTheirBytes) {
  // The Korean code page stores a Hangul syllable in two bytes. In three bytes, one letter and the
  // syllable fit exactly; after two letters one byte is left, so the syllable is dropped and 2 is
  // returned.
  ClientCodePage = 949;
  // A two-byte character that would cross the end is left out whole.
  char tight[3] = {};
  EXPECT_EQ(CopyCodePageBounded(u"a\uAC00b", tight, sizeof(tight)), 3u);
  EXPECT_EQ(CopyCodePageBounded(u"ab\uAC00", tight, sizeof(tight)), 2u);
  char number[4] = {};
  EXPECT_EQ(CopyCodePageBounded(u"123456", number, sizeof(number)), 4u);
  // The length is given because a full field has no room for a closing zero.
  EXPECT_EQ(std::string(number, 4), "1234");
  char name[8] = {};
  EXPECT_EQ(CopyCodePageBounded(u"ab", name, sizeof(name)), 2u);
  EXPECT_EQ(name[2], 0);
  ClientCodePage = 0;
}

TEST_F(NumberEntryTest, AnEventAmountBelowOneShowsItsBoxAndCancelDropsEverything) {
  Confirm(16, u"0");
  EXPECT_EQ(BoxTexts().back(), u"T1110003");
  // This refusal closes the entry, while a refused wedding amount keeps it open.
  EXPECT_FALSE(Entry().visible);
  HeldItemRef = {kSword, 3, 1};
  SaleItem = {kSword, 3, 2};
  Entry().SetVisible(1);
  // Gives the entry a pending answer, so that the cancel has something to drop: the 9 typed below
  // must not be deposited.
  AnswerNumberEntry(6, CountAnswer(&DepositIntoStore));
  EXPECT_EQ(NumberEntryPurpose(), 6);
  Entry().GetIMEEditBox(kCountBoxEntry)->buffer.text = u"9";
  Click(Entry().GetButton(kCountBoxCancelButton));
  EXPECT_FALSE(Entry().visible);
  EXPECT_EQ(Purpose(), 0);
  EXPECT_EQ(GetNumberEntryState().answer, nullptr);
  EXPECT_EQ(NumberEntryPurpose(), 0);
  EXPECT_EQ(Text(), u"");
  // After a cancel the item ids are -1, while a completed sale leaves 0 in the sale item.
  EXPECT_EQ(+HeldItemRef.itemId, -1);
  EXPECT_EQ(+SaleItem.itemId, -1);
}

// First an answer that stays: two clicks hand it "1" and then "12", so the same answer is asked
// twice. Then one that closes, which ends the entry and drops the answer.
TEST_F(NumberEntryTest, TheAnswerGivenWhenOpeningTakesTheTextAndEndsTheEntryAsItSays) {
  std::vector<std::u16string> texts;
  OpenNumberEntry({1110006, 4, 32, u"1", false},
                  std::make_unique<RecordingAnswer>(texts, NumberEntryEnd::kStay));
  ASSERT_TRUE(Entry().visible);
  EXPECT_EQ(Purpose(), kNumberEntryAnswerPurpose);
  EXPECT_EQ(Text(), u"1");
  CGUIButton* ok = Entry().GetButton(kCountBoxOkButton);
  Click(ok);
  EXPECT_TRUE(Entry().visible) << "a stay keeps the entry and its answer";
  Entry().GetIMEEditBox(kCountBoxEntry)->buffer.text = u"12";
  Click(ok);
  EXPECT_EQ(texts, (std::vector<std::u16string>{u"1", u"12"}));
  // A closing answer runs the closing step with its shop step.
  GetShopState().ShopStepMode = 1;
  OpenNumberEntry({1110006, 4, 32, u"7", false},
                  std::make_unique<RecordingAnswer>(texts, NumberEntryEnd::kClose, 2));
  Click(ok);
  EXPECT_FALSE(Entry().visible);
  EXPECT_EQ(GetShopState().ShopStepSold, 1);
  EXPECT_EQ(GetShopState().ShopStepBought, 0);
  EXPECT_EQ(GetNumberEntryState().answer, nullptr);
  EXPECT_EQ(Purpose(), 0);
  EXPECT_EQ(texts.back(), u"7");
}

TEST_F(NumberEntryTest, ALaterOpenerABareTagOrACancelDropsThePendingAnswer) {
  std::vector<std::u16string> texts;
  OpenNumberEntry({1110006, 4, 32, u"1", false},
                  std::make_unique<RecordingAnswer>(texts, NumberEntryEnd::kClose));
  // A later opener gives its own answer: the first is not asked.
  Confirm(16, u"0");
  EXPECT_TRUE(texts.empty());
  EXPECT_EQ(BoxTexts().back(), u"T1110003");
  EXPECT_EQ(GetNumberEntryState().answer, nullptr);
  // A tag no answer stands behind closes the entry and sends nothing.
  OpenNumberEntry({1110006, 4, 32, u"1", false},
                  std::make_unique<RecordingAnswer>(texts, NumberEntryEnd::kClose));
  // The tag is changed by hand while the recording answer is still held. The two no longer belong
  // together, so OK drops the answer without asking it.
  Entry().GetButton(kCountBoxOkButton)->userValue1 = 13;
  EXPECT_EQ(NumberEntryPurpose(), 13);
  Click(Entry().GetButton(kCountBoxOkButton));
  EXPECT_TRUE(texts.empty());
  EXPECT_FALSE(Entry().visible);
  EXPECT_EQ(GetNumberEntryState().answer, nullptr);
  OpenNumberEntry({1110006, 4, 32, u"1", false},
                  std::make_unique<RecordingAnswer>(texts, NumberEntryEnd::kClose));
  Click(Entry().GetButton(kCountBoxCancelButton));
  EXPECT_FALSE(Entry().visible);
  EXPECT_EQ(GetNumberEntryState().answer, nullptr);
  Entry().SetVisible(1);
  // The opposite case: the tag says that an answer is held, but the cancel has already dropped it.
  Entry().GetButton(kCountBoxOkButton)->userValue1 = kNumberEntryAnswerPurpose;
  Click(Entry().GetButton(kCountBoxOkButton));
  EXPECT_TRUE(texts.empty()) << "nothing is left to answer";
  EXPECT_FALSE(Entry().visible);
}

// The first answer opens the entry again from inside its own call and then returns a stay.
// Whatever ends the first answer must not touch the second one, which by then is the pending one;
// it receives the "4" and closes the entry.
TEST_F(NumberEntryTest, AnAnswerThatOpensTheEntryAgainLeavesTheNewAnswerInPlace) {
  std::vector<std::u16string> texts;
  auto first = std::make_unique<RecordingAnswer>(texts, NumberEntryEnd::kStay);
  first->next = std::make_unique<RecordingAnswer>(texts, NumberEntryEnd::kClose);
  OpenNumberEntry({1110006, 4, 32, u"3", false}, std::move(first));
  Click(Entry().GetButton(kCountBoxOkButton));
  ASSERT_TRUE(Entry().visible);
  // The prompt comes from the second opening, so the entry really was set up anew.
  EXPECT_EQ(std::u16string(Entry().GetStatic(kCountBoxPrompt)->text), u"T1110005");
  Entry().GetIMEEditBox(kCountBoxEntry)->buffer.text = u"4";
  Click(Entry().GetButton(kCountBoxOkButton));
  EXPECT_EQ(texts, (std::vector<std::u16string>{u"3", u"4"}));
  EXPECT_FALSE(Entry().visible);
}

// The scroll keeps its quest in ValueA. Using it sends the use and then gives up that quest, but
// not when the quest is 0 or the item is no scroll. The timer window is hidden only for a quest
// with a time limit: 55 with 600 hides it, 56 with 0 does not.
TEST_F(NumberEntryTest, AQuantityOfTheQuestScrollGivesUpItsQuest) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  constexpr int32_t kScroll = 8890155;
  CGUIDialog& timer = GetNpcQuestDialogs().QuestTimeDialog;
  struct Case {
    int32_t item;
    int32_t quest;
    int32_t limit;
    bool givesUp;
    bool timerHidden;
  };
  const Case cases[] = {{kScroll, 55, 600, true, true},
                        {kScroll, 56, 0, true, false},
                        {kScroll, 0, 600, false, false},
                        {kSword, 55, 600, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quest);
    ItemData& cell = state_->Pockets().pockets[2][4];
    cell = {};
    cell.itemId = c.item;
    cell.ValueA = c.quest;
    SetItemStackCount(cell, 3);
    // Only the quest of the current case may be known, so the others are removed first.
    state_->Quests().m_QuestData.clear();
    if (c.quest > 0) state_->Quests().m_QuestData[c.quest].limitTime = c.limit;
    timer.SetVisible(1);
    // Pocket 3 and slot 4 name the cell filled above, pockets[2][4]; the use sets the pocket back
    // to -1.
    GetNumberEntryState().UseCountPocket = 3;
    GetNumberEntryState().UseCountSlot = 4;
    Confirm(10, u"2");
    const auto sent = Sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(Type(sent[0]), 572) << "the use goes first";
    ASSERT_EQ(sent.size(), c.givesUp ? 2u : 1u);
    if (c.givesUp) {
      EXPECT_EQ(Type(sent[1]), 123);
      EXPECT_EQ(GetLe16(sent[1].data() + 12), static_cast<uint16_t>(c.quest));
    }
    EXPECT_EQ(timer.visible == 0, c.timerHidden);
    EXPECT_EQ(GetNumberEntryState().UseCountPocket, -1);
  }
  // The window is shared with other tests, and the last cases leave it visible.
  timer.SetVisible(0);
}

TEST_F(NumberEntryTest, AnItemOfferedInTradeIsRangeCheckedAndMarked) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  ItemData& held = state_->Pockets().pockets[2][4];
  held.itemId = kSword;
  SetItemStackCount(held, 5);
  HeldItemRef.Set(kSword, 3, 4);
  // The count must be refused and not wrapped to 1. The refusal also lets go of the held item,
  // which is why it is set again before the second try.
  Confirm(3, u"65537");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(+HeldItemRef.itemId, -1);
  HeldItemRef.Set(kSword, 3, 4);
  Confirm(3, u"2");
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 153);
  // The item is named by its pocket counted from 1 and its slot from 0, followed by the count in
  // 32 bits at byte 16.
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 3);
  EXPECT_EQ(GetLe16(sent[0].data() + 14), 4);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 2u);
  // A sent offer is also marked locally: the first mark holds pocket 3 and the mark index moves to
  // 0.
  EXPECT_EQ(state_->Trade().tradeMarksA[0].a, 3);
  EXPECT_EQ(state_->Trade().tradeMarkIndex, 0);
}

// One more than the 50 held is refused, and the refusal appears as a line in the trade window's
// chat, not as a notice or a box.
TEST_F(NumberEntryTest, MoneyOfferedInTradeMustBeHeld) {
  state_->Pockets().money = 50;
  Confirm(4, u"51");
  const auto* chat =
      dynamic_cast<CGUIListBox*>(GetTradeDialogs().TradeDialog.GetControlById(kTradeChatList));
  // The cast gives null when the control is missing or is no list box, so this must hold before
  // the list is read.
  ASSERT_NE(chat, nullptr);
  ASSERT_EQ(chat->GetItemCount(), 1);
  EXPECT_EQ(std::u16string(chat->GetItem(0)->text), u"T1071016");
  EXPECT_EQ(chat->GetItem(0)->colour, 0xFFFF0000u);
}

}  // namespace
}  // namespace vaelmoor
