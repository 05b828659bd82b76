/*
 * Hands finished messages to the cash shop's handlers and checks what they leave behind: a notice
 * box, changed shop state, filled catalogue tables or a request to another part of the game. The
 * handlers get nothing but bytes and a length, so the fixture first registers a shop, a port fake
 * and a string table where they look for them. Results are read back from the global shop state
 * and from the recorded boxes. TakeBoxes empties that record, so a step that calls it twice sees
 * just the boxes shown in between.
 */
#include "features/cash_shop/cash_shop_messages.h"

#include "../../field/field_test_support.h"
#include "core/code_page_fonts.h"
#include "features/cash_shop/cash_shop.h"
#include "features/cash_shop/cash_shop_catalogue.h"
#include "features/cash_shop/cash_shop_state.h"
#include "features/features_state.h"
#include "field/field_own_state_port.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/system_message_ids.h"
#include "support/field_own_state_port_fake.h"
#include "support/notice_chat_port_fake.h"

namespace vaelmoor::test {
namespace {

// Builds a zeroed message with its header, the result as a little-endian 32-bit value at offset 12
// and, when there is room, a second value at offset 16. The result is written without a size test,
// so `size` must be at least 16; the default of 16 drops `second`.
std::vector<uint8_t> ResultMessage(uint16_t id, int32_t result, uint16_t size = 16,
                                   int32_t second = 0) {
  std::vector<uint8_t> m(size, 0);
  WriteFieldMsgHeader(m.data(), id, size, 0);
  PutLe32(m.data() + 12, static_cast<uint32_t>(result));
  if (size >= 20) PutLe32(m.data() + 16, static_cast<uint32_t>(second));
  return m;
}

// Owns what the handlers reach through globals: the shop, the port fake and the texts. As members
// they outlive TearDown, which unregisters them before they are destroyed.
class CashShopMessagesTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    // The gift reply looks its dialog up by id: no window another test left may answer first.
    GUIManager.dialogList.RemoveAll();
    SetFieldOwnStatePort(&own_);
    // A process-wide setting, here the Korean code page; TearDown puts it back to 0 for the tests
    // that follow.
    ClientCodePage = 949;
    SetCashShop(&shop_);
  }
  void TearDown() override {
    // The shop and the port are taken out of the globals while the members behind them still
    // exist, and the base class is torn down last because it was set up first.
    SetCashShop(nullptr);
    GetCashShopState() = CashShopState{};
    // The tests add dialogs that are their own local variables, so no entry may stay in the list
    // for the next test.
    GUIManager.dialogList.RemoveAll();
    SetFieldOwnStatePort(nullptr);
    ClientCodePage = 0;
    FieldTest::TearDown();
  }
  // The texts of the boxes shown since the last call, with their kinds and places.
  std::vector<SystemMessageRecord> TakeBoxes() {
    // The copy has to come before the clear, or the boxes would be lost.
    auto boxes = Boxes();
    ClearRecentSystemMessages();
    return boxes;
  }

  // An id in the first list reads as "T" and its number, so 1130086 gives "T1130086" and a box's
  // text tells which id the handler chose. The second list gives two ids a format of their own.
  StringTableFixture texts_{
      {1130071, 1130086, 1130087, 1130085, 1130084, 1130099, 1130100, 1130075, 1010171,
       1016081, 110021,  1016080, 1130081, 1130077, 1130080, 1130079, 1022057, 1042036,
       1130026, 1130044, 1022056, 1130030, 1130029, 1130073, 1130052, 1130051},
      {{1130006, "%s sent you %s"}, {1130007, "%s gave you %s"}}};
  CashShop shop_;
  FieldOwnStatePortFake own_;
  NoticeChatPortFake chat_;
};

// The handlers share one signature, so a single loop can run a table of handler, message id,
// result code and expected box.
TEST_F(CashShopMessagesTest, ResultCodesPickTheirTexts) {
  using Handler = void (*)(const uint8_t*, size_t);
  struct Case {
    Handler handle;
    uint16_t id;
    int32_t result;
    std::u16string text;  // empty: no box
    int32_t kind;
  };
  // The rows mix codes that have a text of their own with ones that fall to a handler's general
  // text. For 232 the code 99 gives T1010171 and the low notice kind, unlike the other rows with a
  // box. For 240 the code 2 shows nothing, while 7 still gets a notice.
  const Case cases[] = {
      {&OnCashShopPurchaseResult, 232, 11, u"T1130086", kPlainNoticeKind},
      {&OnCashShopPurchaseResult, 232, 21, u"T1130100", kPlainNoticeKind},
      {&OnCashShopPurchaseResult, 232, 0, u"T1130075", kPlainNoticeKind},
      {&OnCashShopPurchaseResult, 232, 99, u"T1010171", kLowNoticeKind},
      {&OnCashShopResult240, 240, 1, u"T1016081", kPlainNoticeKind},
      {&OnCashShopResult240, 240, 2, u"", 0},
      {&OnCashShopResult240, 240, 0, u"T110021", kPlainNoticeKind},
      {&OnCashShopResult240, 240, 7, u"T1016080", kPlainNoticeKind},
      {&OnCashShopResult245, 245, 1, u"T1130081", kPlainNoticeKind},
      {&OnCashShopResult245, 245, -1, u"T1130080", kPlainNoticeKind},
      {&OnCashShopResult245, 245, 5, u"T1130079", kPlainNoticeKind},
      {&OnCashShopResult253, 253, -2, u"T1042036", kPlainNoticeKind},
      {&OnCashShopResult253, 253, -3, u"T1130026", kPlainNoticeKind},
      {&OnCashShopGiftResult, 234, 3, u"T1130052", kPlainNoticeKind},
      {&OnCashShopGiftResult, 234, 0, u"T1130051", kPlainNoticeKind},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " result " << c.result);
    const auto m = ResultMessage(c.id, c.result);
    c.handle(m.data(), m.size());
    // Taking the boxes here empties the record, so the next row cannot be satisfied by this row's
    // box.
    const auto boxes = TakeBoxes();
    if (c.text.empty()) {
      EXPECT_TRUE(boxes.empty());
      continue;
    }
    // An ASSERT, because the next lines read element 0, which does not exist when no box was
    // shown.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.text);
    EXPECT_EQ(boxes[0].kind, c.kind);
  }
}

TEST_F(CashShopMessagesTest, ResultByteAndKeptValue) {
  // 7 is neither of the two expected outcomes, so both writes can be seen: result 1 stores 1, and
  // 42 stores 0 rather than the code itself.
  GetCashShopState().shop.m_bReceiverChecked = 7;
  const auto ok = ResultMessage(253, 1);
  OnCashShopResult253(ok.data(), ok.size());
  EXPECT_EQ(GetCashShopState().shop.m_bReceiverChecked, 1);
  const auto bad = ResultMessage(253, 42);
  OnCashShopResult253(bad.data(), bad.size());
  EXPECT_EQ(GetCashShopState().shop.m_bReceiverChecked, 0);
  // Both copies of the balance start at 40, and the replies below carry 555 at offset 16, so a
  // change shows whether that value was taken.
  GetCashShopState().shop.m_Msg242.m_nMileage = 40;
  GetCashShopState().CashBalanceC = 40;
  // Result 0 refuses: the 555 in the message must be ignored.
  const auto refused = ResultMessage(255, 0, 20, 555);
  OnCashShopResult255(refused.data(), refused.size());
  EXPECT_EQ(GetCashShopState().shop.m_Msg242.m_nMileage, 40) << "a refusal keeps the third balance";
  // Result 1 accepts: the same 555 now goes into the shop's message record and into CashBalanceC,
  // which must stay equal.
  const auto kept = ResultMessage(255, 1, 20, 555);
  OnCashShopResult255(kept.data(), kept.size());
  EXPECT_EQ(GetCashShopState().shop.m_Msg242.m_nMileage, 555) << "the third balance";
  EXPECT_EQ(GetCashShopState().CashBalanceC, 555);
  const auto boxes = TakeBoxes();
  // The boxes were not taken in between, so four have gathered: two from 253, then the refusal at
  // index 2 and the acceptance at index 3.
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[2].text, u"T1130029");
  EXPECT_EQ(boxes[3].text, u"T1130030");
}

TEST_F(CashShopMessagesTest, PurchaseClearsTheProcessingSlotOffTheShopMap) {
  CGUIDialog processing;
  processing.id = kCaptionsDialogId;
  processing.visible = 1;
  CGUISlot* slot = nullptr;
  ASSERT_TRUE(processing.AddSlot(kCaptionsCell1, 0, 0, 0, 32, 32, 0, &slot));
  // The handler is given no dialog; it has to find this one through the manager's list, by the id
  // set above.
  GUIManager.dialogList.Add(&processing);
  const auto bought = ResultMessage(232, 1);
  // With theme 77 the purchase must leave the slot alone; with theme 1 the same message empties
  // it, which shows as content id -1.
  map_.theme = 77;
  slot->SetContent(8010002, 1, 3);
  OnCashShopPurchaseResult(bought.data(), bought.size());
  EXPECT_EQ(slot->ContentId, 8010002) << "theme 77 leaves the slot";
  map_.theme = 1;
  OnCashShopPurchaseResult(bought.data(), bought.size());
  EXPECT_EQ(slot->ContentId, -1);
  const auto boxes = TakeBoxes();
  // Two boxes for two purchases: the notice appears whether or not the slot is cleared.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, u"T1130071");
}

TEST_F(CashShopMessagesTest, DataGoesToTheShopWhole) {
  CashStorageList list;
  list.Init();
  list.anItemId[79] = 8010001;  // the last entry: the whole list arrived
  list.awCount[79] = 3;
  auto session = PlainMessage(230, 5056);
  // The first 12 bytes are the message header. Copying from offset 12 of the list to offset 12 of
  // the message keeps the header PlainMessage wrote.
  std::memcpy(session.data() + 12, reinterpret_cast<const uint8_t*>(&list) + 12, sizeof(list) - 12);
  OnCashShopSessionData(session.data(), session.size());
  EXPECT_EQ(GetCashShopState().shop.m_CashStorage.anItemId[79], 8010001);
  EXPECT_EQ(GetCashShopState().shop.m_CashStorage.awCount[79], 3);
  // The storage ids are also kept in a second array outside the shop's part of the state, and it
  // must follow.
  EXPECT_EQ(GetCashShopState().CashStorage[79], 8010001);
  auto a = PlainMessage(242, 16);
  PutLe32(a.data() + 12, 42);
  OnCashShopBalanceA(a.data(), a.size());
  EXPECT_EQ(GetCashShopState().shop.m_Msg242.m_nMileage, 42);
  // Two 32-bit values at offsets 12 and 16, hence 20 bytes; different numbers would reveal a swap.
  auto b = PlainMessage(243, 20);
  PutLe32(b.data() + 12, 700);
  PutLe32(b.data() + 16, 30);
  OnCashShopBalanceB(b.data(), b.size());
  EXPECT_EQ(GetCashShopState().shop.m_Msg243.m_nCash, 700);
  EXPECT_EQ(GetCashShopState().shop.m_Msg243.m_nSecondCash, 30);
  // Without a shop the data goes nowhere.
  SetCashShop(nullptr);
  // 5 differs from the stored 700, so the check below would notice if the message were still
  // taken.
  PutLe32(b.data() + 12, 5);
  OnCashShopBalanceB(b.data(), b.size());
  EXPECT_EQ(GetCashShopState().shop.m_Msg243.m_nCash, 700);
}

TEST_F(CashShopMessagesTest, CatalogueTablesTakeOnlyWhatArrived) {
  CashShopCatalogue& c = GetCashShopCatalogue();
  // 38412 is the 12-byte header plus four lists of 9600 bytes. Table 284 is stored with its
  // header, so the comparison starts at byte 0 of both.
  auto whole = PlainMessage(284, 38412);
  OnCashShopCatalogue<284>(whole.data(), whole.size());
  EXPECT_TRUE(std::equal(whole.begin(), whole.end(), c.block1.begin()));
  // 288: four lists from 12, 9612, 19212 and 28812.
  std::vector<uint8_t> lists(38412, 0);
  WriteFieldMsgHeader(lists.data(), 288, 0, 0);
  // Each list opens with a different number, 500 to 503, so a list copied from the wrong offset is
  // noticed.
  for (int i = 0; i < 4; ++i) PutLe32(lists.data() + 12 + 9600 * i, static_cast<uint32_t>(500 + i));
  OnCashShopCatalogue<288>(lists.data(), lists.size());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(GetLe32(c.lists5[i].data()), 500u + i);
  // A table from offset 12; a short message leaves the rest zero.
  auto table = PlainMessage(294, 100);
  // Filled with 0xEE first: zeros found afterwards must have been written by the handler and are
  // not left over from an empty table.
  std::fill(c.tables8to12[2].begin(), c.tables8to12[2].end(), 0xEE);
  OnCashShopCatalogue<294>(table.data(), table.size());
  EXPECT_TRUE(std::equal(table.begin() + 12, table.end(), c.tables8to12[2].begin()));
  // Of the 100 bytes, 12 are header, so 88 bytes of table arrived and the zeros start at index 88.
  EXPECT_TRUE(std::all_of(c.tables8to12[2].begin() + 88, c.tables8to12[2].end(),
                          [](uint8_t v) { return v == 0; }));
  // A message that ends before a list's start stores that list empty.
  std::fill(c.lists6[3].begin(), c.lists6[3].end(), 0xEE);
  // The fourth list would start at 12 + 3 * 9600 = 28812, past the end of 20000 bytes.
  auto partial = PlainMessage(289, 20000);
  OnCashShopCatalogue<289>(partial.data(), partial.size());
  EXPECT_TRUE(
      std::all_of(c.lists6[3].begin(), c.lists6[3].end(), [](uint8_t v) { return v == 0; }));
  // The catalogue is separate from the shop state that TearDown replaces; this reset is what
  // empties it.
  ResetFeaturesState();
  EXPECT_EQ(GetLe32(GetCashShopCatalogue().lists5[0].data()), 0u) << "the features' reset";
}

TEST_F(CashShopMessagesTest, SentGiftSendsTheMemoAndClearsTheBoxes) {
  CGUIDialog gift;
  // The reply finds the dialog, the list and both edit boxes by id, so these ids must match the
  // ones the handler uses.
  gift.id = 70100;
  CGUIListBoxSCol* list = nullptr;
  CGUIIMEEditBox* to = nullptr;
  CGUIIMEEditBox* note = nullptr;
  ASSERT_TRUE(gift.AddListBoxSCol(70101, 0, 0, 100, 20, 4, &list));
  ASSERT_TRUE(gift.AddIMEEditBox(70120, nullptr, 0, 0, 0, 0, 100, 20, 1, &to));
  ASSERT_TRUE(gift.AddIMEEditBox(70121, nullptr, 0, 30, 0, 0, 100, 20, 1, &note));
  GUIManager.dialogList.Add(&gift);
  // The 0 comes first on purpose: taking simply the first entry would request 0 instead of
  // 8010002.
  list->AddItem(0);
  list->AddItem(8010002);
  to->buffer.text = u"Mira";
  note->buffer.text = u"enjoy";
  const auto sent = ResultMessage(234, 1);
  OnCashShopGiftResult(sent.data(), sent.size());
  const auto boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, u"T1130073");
  EXPECT_EQ(own_.info_requests, std::vector<int32_t>{8010002}) << "the first id above 0";
  EXPECT_TRUE(to->buffer.text.empty());
  EXPECT_TRUE(note->buffer.text.empty());

  // Without its controls the reply stops after the balance refresh: no box, no memo.
  GUIManager.dialogList.RemoveAll();
  OnCashShopGiftResult(sent.data(), sent.size());
  EXPECT_TRUE(TakeBoxes().empty());
  // Still the one request from the first reply; the second added none.
  EXPECT_EQ(own_.info_requests.size(), 1u);
}

}  // namespace
}  // namespace vaelmoor::test
