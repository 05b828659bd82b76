/*
 * Drives the parcel and shop message handlers and checks what they send to the server, show in
 * boxes, write into dialog controls or pass to the port fakes. In the parcel tests a name-check
 * reply is the trigger: the handler reads the form controls the fixture built, then either sends
 * message 719 or refuses with a text. Sent719 collects those messages from a loopback server,
 * using a marker message to know when the stream is complete. The shop tests need no connection
 * and compare the records that reach the fakes.
 */
#include "field/shop_parcel_messages.h"

#include "core/code_page_fonts.h"
#include "field_sender_test.h"
#include "gui/alliance_battle_ids.h"
#include "gui/gui_check_box.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/parcel_service_ids.h"
#include "support/cash_shop_port_fake.h"
#include "support/notice_chat_port_fake.h"
#include "support/notice_lines_record.h"
#include "support/parcel_dialog_port_fake.h"
#include "support/shop_parcel_port_fake.h"

namespace vaelmoor::test {
namespace {

// The reply is a 12-byte header and a result byte at 12; the tests use 1 for a name that was
// accepted and 0 for a refusal.
std::vector<uint8_t> NameCheck(uint8_t result) {
  std::vector<uint8_t> m(16, 0);
  WriteFieldMsgHeader(m.data(), 632, 16, 0);
  m[12] = result;
  return m;
}

// The parcel service with both forms' controls, and the name-check reply's fakes.
class ParcelNameCheckTest : public FieldCheckedSenderTest {
 protected:
  void SetUp() override {
    FieldCheckedSenderTest::SetUp();
    ClientCodePage = 949;
    parcel_.id = kParcelServiceDialogId;
    // Each Add call hands the new control back through its last argument. A failed ASSERT in SetUp
    // keeps the test body from running, so no test uses one of these pointers while it is still
    // null.
    ASSERT_TRUE(parcel_.AddRadioButton(kParcelSendTab, 1, 0, 0, nullptr, 0, 0, 0, &by_name_));
    ASSERT_TRUE(parcel_.AddRadioButton(kParcelPetTab, 1, 0, 0, nullptr, 0, 0, 0, &to_friend_));
    ASSERT_TRUE(parcel_.AddSlot(kParcelSendCell, 0, 0, 0, 32, 32, 0, &slot_));
    ASSERT_TRUE(parcel_.AddCheckBox(kParcelSendCheck, 0, 0, nullptr, 0, 0, 0, &with_money_));
    ASSERT_TRUE(parcel_.AddIMEEditBox(kParcelSenderEdit, nullptr, 0, 0, 0, 0, 100, 20, 1, &money_));
    ASSERT_TRUE(
        parcel_.AddIMEEditBox(kParcelRecipientEdit, nullptr, 0, 30, 0, 0, 100, 20, 1, &name_));
    ASSERT_TRUE(parcel_.AddSlot(kParcelPetCell, 0, 0, 0, 32, 32, 0, &friend_slot_));
    ASSERT_TRUE(parcel_.AddComboBox(kParcelPetCombo, 0, 0, 100, 20, nullptr, 0, 0, &friends_));
    ASSERT_TRUE(parcel_.AddStatic(kParcelPetText, 0, 0, nullptr, 0, 0, &friend_fee_));
    GUIManager.dialogList.Add(&parcel_);
    // The same reply serves several askers, and this flag makes it belong to the parcel dialog.
    // With the name filled in as well, a test has only to choose a form and its contents.
    dialogs_.parcel_pending = true;
    name_->buffer.text = u"Mira";
  }
  void TearDown() override {
    // The global list holds the address of a fixture member, so it has to be emptied before the
    // fixture is destroyed.
    GUIManager.dialogList.RemoveAll();
    ClientCodePage = 0;
    FieldCheckedSenderTest::TearDown();
  }
  void Reply(uint8_t result) {
    const auto m = NameCheck(result);
    OnNameCheckReply(m.data(), m.size());
  }
  // Returns the 719 messages sent since the previous call, in order. Message 947 is sent last on
  // the same stream, so once it has arrived everything sent before it has arrived too; that is
  // what lets an empty result prove that nothing was sent. The wait is 600 rounds of 5 ms, about
  // three seconds, before the test fails.
  std::vector<std::vector<uint8_t>> Sent719() {
    std::vector<std::vector<uint8_t>> out;
    // Only what arrived since the last look: each look ends with its own marker.
    GetFieldServer().SendMsg947();
    for (int i = 0; i < 600; ++i) {
      // This is the whole history since the connection opened, so the bytes up to seen_ were dealt
      // with by earlier calls.
      const std::vector<uint8_t> all = server_.received();
      if (all.size() > seen_) {
        auto messages = SplitClientStream(std::vector<uint8_t>(all.begin() + seen_, all.end()));
        // The marker must be the last message and consist of the header alone. Until then the
        // round is dropped and the bytes are split again from the same start, which copes with a
        // message that has arrived only in part.
        if (!messages.empty() && messages.back().size() == 12 &&
            GetLe16(messages.back().data() + 2) == 947) {
          // Moved only once the marker is found, so the next call starts on a message boundary.
          seen_ = all.size();
          for (auto& m : messages)
            if (m.size() >= 12 && GetLe16(m.data() + 2) == 719) out.push_back(m);
          return out;
        }
      }
      SleepMs(5);
    }
    ADD_FAILURE() << "the marker never arrived";
    return out;
  }
  // The amount is 64 bits wide, low half at 20 and high half at 24. The high half is widened
  // before the shift, since shifting a 32-bit value by 32 is undefined.
  static int64_t Money(const std::vector<uint8_t>& m) {
    return static_cast<int64_t>(GetLe32(m.data() + 20)) |
           (static_cast<int64_t>(GetLe32(m.data() + 24)) << 32);
  }

  StringTableFixture texts_{{1071024, 1040021, 1040019, 1010212, 1016101, 1010213, 1010204}};
  ParcelDialogPortFake dialogs_;
  NoticeChatPortFake chat_;
  CGUIDialog parcel_;
  CGUIRadioButton* by_name_ = nullptr;
  CGUIRadioButton* to_friend_ = nullptr;
  CGUISlot* slot_ = nullptr;
  CGUICheckBox* with_money_ = nullptr;
  CGUIIMEEditBox* money_ = nullptr;
  CGUIIMEEditBox* name_ = nullptr;
  CGUISlot* friend_slot_ = nullptr;
  CGUIComboBox* friends_ = nullptr;
  CGUIStatic* friend_fee_ = nullptr;
  // Count of received bytes that Sent719 has already consumed.
  size_t seen_ = 0;
};

// The limit is inclusive: 2000000001 is refused and sends nothing, 2000000000 goes out.
TEST_F(ParcelNameCheckTest, TheMoneyLimitIsTwoBillion) {
  by_name_->checked = 1;
  with_money_->checked = 1;
  money_->buffer.text = u"2000000001";
  Reply(1);
  EXPECT_TRUE(Sent719().empty());
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, u"T1071024");
  EXPECT_TRUE(money_->buffer.text.empty()) << "the amount is emptied";

  // The refusal emptied the amount, so it is typed again; form and check box are still set from
  // the first try.
  money_->buffer.text = u"2000000000";
  dialogs_.item_count = 3;
  Reply(1);
  const auto sent = Sent719();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 48u);
  // Message 719 holds the form at 12, the item's place in bytes 13 and 14, a count at 16, the
  // money at 20 and the name from 28 to the end at 48. Without an item both place bytes are -1,
  // read here as 0xFF.
  EXPECT_EQ(sent[0][12], 0) << "form 0";
  EXPECT_EQ(sent[0][13], 0xFF) << "no item";
  EXPECT_EQ(sent[0][14], 0xFF);
  EXPECT_EQ(GetLe16(sent[0].data() + 16), 3u);
  EXPECT_EQ(Money(sent[0]), 2000000000);
  EXPECT_STREQ(reinterpret_cast<const char*>(sent[0].data() + 28), "Mira");
  // A successful send clears the form, name and item count included, so a second reply cannot
  // repeat the parcel.
  EXPECT_TRUE(name_->buffer.text.empty());
  EXPECT_EQ(dialogs_.item_count, 0);
}

// The name field has 20 bytes, one of them for the terminator. Ten two-byte characters need 20,
// and a plain cut at 19 would split the tenth, so nine characters or 18 bytes remain.
TEST_F(ParcelNameCheckTest, TheNameIsCutOnACharacterBoundary) {
  by_name_->checked = 1;
  slot_->SetContent(8010002, 2, 7);
  name_->buffer.text = std::u16string(10, u'\uAC00');  // 20 bytes in code page 949
  Reply(1);
  const auto sent = Sent719();
  ASSERT_EQ(sent.size(), 1u);
  // Reading as a C string stops at the first zero, so the size is the length of the name actually
  // sent.
  const std::string name(reinterpret_cast<const char*>(sent[0].data() + 28));
  EXPECT_EQ(name.size(), 18u) << "nine whole characters and the terminator";
  EXPECT_EQ(sent[0][28 + 18], 0);
}

// A text with anything but digits counts as 0, the same as no money at all. With an empty slot,
// "12a" therefore makes an empty parcel and is refused; leading zeros are accepted.
TEST_F(ParcelNameCheckTest, MoneyNeedsDigitsAndAnEmptyParcelIsRefused) {
  EXPECT_EQ(ParcelMoneyAmount(u"12a"), 0);
  EXPECT_EQ(ParcelMoneyAmount(u"-5"), 0);
  EXPECT_EQ(ParcelMoneyAmount(u""), 0);
  EXPECT_EQ(ParcelMoneyAmount(u"0042"), 42);
  by_name_->checked = 1;
  with_money_->checked = 1;
  money_->buffer.text = u"12a";
  Reply(1);
  EXPECT_TRUE(Sent719().empty());
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, u"T1040021");
  // With an item in the slot the same text sends the item alone.
  slot_->SetContent(8010002, 2, 7);
  Reply(1);
  const auto sent = Sent719();
  ASSERT_EQ(sent.size(), 1u);
  // The second and third arguments of SetContent, 2 and 7, are the place bytes of the message.
  EXPECT_EQ(sent[0][13], 2);
  EXPECT_EQ(sent[0][14], 7);
  EXPECT_EQ(Money(sent[0]), 0);
  EXPECT_EQ(slot_->ContentId, -1) << "the slot is emptied";
}

// One reply handles both forms when both are checked, the by-name form first. The friend form
// takes its recipient from the combo box and demands money for an unlocked item.
TEST_F(ParcelNameCheckTest, BothFormsSendInOrderAndTheFriendFormChecksItsRules) {
  by_name_->checked = 1;
  to_friend_->checked = 1;
  with_money_->checked = 1;
  money_->buffer.text = u"100";
  friends_->AddItem(0, u"Rival", 0);
  friends_->SetSelectedByIndex(0);
  friend_slot_->SetContent(8010002, 3, 4);
  // Exactly enough: one less, 4999999, is refused further down.
  own_.money = 5000000;
  Reply(1);
  const auto sent = Sent719();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0][12], 0);
  EXPECT_EQ(sent[1][12], 1);
  EXPECT_EQ(sent[1][13], 3);
  EXPECT_EQ(sent[1][14], 4);
  EXPECT_EQ(GetLe16(sent[1].data() + 16), 1u);
  EXPECT_STREQ(reinterpret_cast<const char*>(sent[1].data() + 28), "Rival");

  // Too little money for an unlocked item; to oneself; without an item.
  by_name_->checked = 0;
  own_.money = 4999999;
  friend_slot_->SetContent(8010002, 3, 4);
  Reply(1);
  // The money is still one short, yet the second text is the one for oneself, so the name is
  // checked before the money. "rival" against "Rival" also shows that case is ignored.
  chat_.own_name = u"rival";
  Reply(1);
  chat_.own_name = u"Walker";
  // Money and name are put right again, which leaves the empty slot as the only reason to refuse.
  own_.money = 5000000;
  friend_slot_->SetContent(-1, -1, -1);
  Reply(1);
  EXPECT_TRUE(Sent719().empty());
  std::vector<std::u16string> texts;
  for (const auto& b : Boxes()) texts.push_back(b.text);
  EXPECT_EQ(texts, (std::vector<std::u16string>{u"T1016101", u"T1010212", u"T1010213"}));
}

TEST_F(ParcelNameCheckTest, OtherRepliesByThePendingFlags) {
  Reply(0);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, u"T1040019");
  // Neither flag: the stage's friend memo gets the result.
  dialogs_.parcel_pending = false;
  // The result byte reaches the memo as a signed value, so 0xFF arrives as -1.
  Reply(0xFF);
  EXPECT_EQ(stage_.memo_checks, std::vector<int8_t>{-1});
  // The add-friend check refused.
  dialogs_.friend_pending = true;
  Reply(0);
  EXPECT_EQ(Boxes().back().text, u"T1010204");
}

TEST_F(ParcelNameCheckTest, ParcelListFillsTheSlots) {
  CGUISlot* slots[12] = {};
  for (uint32_t i = 0; i < 12; ++i)
    ASSERT_TRUE(parcel_.AddSlot(kParcelFirstReceivedCell + i, 0, 0, 0, 32, 32, 0, &slots[i]));
  // Twelve records of 216 bytes follow the 12-byte header: 12 + 12 x 216 = 2604. Each record
  // starts with its item id, and the fifth gets -1 to stand for an empty place.
  std::vector<uint8_t> m(2604, 0);
  WriteFieldMsgHeader(m.data(), 720, 2604, 0);
  for (uint32_t i = 0; i < 12; ++i)
    PutLe32(m.data() + 12 + 216 * i, i == 4 ? 0xFFFFFFFFu : 8010000 + i);
  OnParcelList(m.data(), m.size());
  EXPECT_EQ(slots[0]->ContentId, 8010000);
  EXPECT_EQ(slots[4]->ContentId, -1) << "an empty record shows an empty slot";
  EXPECT_EQ(slots[11]->ContentId, 8010011);
  // Besides filling the slots, the handler keeps the whole message, header included, in
  // ParcelList.
  EXPECT_TRUE(std::equal(m.begin(), m.end(), ParcelList.begin()));
  EXPECT_EQ(dialogs_.refreshes, std::vector<int32_t>{1});
}

class ShopParcelMessagesTest : public FieldTest {
 protected:
  ShopParcelPortFake shop_;
  CashShopPortFake cash_;
};

TEST_F(ShopParcelMessagesTest, ConsignmentAcknowledgementsAndTheirGmLines) {
  auto open = PlainMessage(426, 20);
  // The value at 14 is a signed 16-bit number, so 0xFFFE must be read as -2 and not 65534.
  PutLe16(open.data() + 14, 0xFFFE);
  // The levels lie on both sides of the range 1 to 3 that gets the green line; 0 and 4 get none,
  // but the record is passed on at every level.
  for (const int32_t level : {0, 1, 3, 4}) {
    SCOPED_TRACE(level);
    AccountLevel = level;
    MainNoticeLines = CNoticeLines{};
    shop_.calls.clear();
    OnConsignmentShop<426>(open.data(), open.size());
    ASSERT_EQ(shop_.calls.size(), 1u);
    EXPECT_EQ(shop_.calls[0].record, open);
    EXPECT_EQ(ConsignmentShopValue, -2);
    const auto lines = NoticeRecords();
    if (level >= 1 && level <= 3) {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0].text, u"COMMITSHOP OPEN ACK \n");
      EXPECT_EQ((std::array<int32_t, 3>{lines[0].r, lines[0].g, lines[0].b}),
                (std::array<int32_t, 3>{0, 255, 0}));
    } else {
      EXPECT_TRUE(lines.empty());
    }
  }
  AccountLevel = 0;
  const auto ack = PlainMessage(434, 16);
  OnConsignmentShop<434>(ack.data(), ack.size());
  EXPECT_EQ(shop_.calls.back().name, "434");
}

TEST_F(ShopParcelMessagesTest, MemoRelayNoticeAndEntryList) {
  // 416: the notice copy, and its dialog shown with the focus.
  CGUIDialog notice;
  notice.id = kSoulBoxRankingDialogId;
  GUIManager.dialogList.Add(&notice);
  const auto parcel_notice = PlainMessage(416, 256);
  OnParcelNotice(parcel_notice.data(), parcel_notice.size());
  EXPECT_TRUE(std::equal(parcel_notice.begin(), parcel_notice.end(), ParcelNotice.begin()));
  EXPECT_EQ(notice.visible, 1);
  EXPECT_EQ(notice.focus, 1);
  // The list holds a local dialog, which must leave it before the test returns.
  GUIManager.dialogList.RemoveAll();
  // 460: the shop's entry list and its second copy.
  const auto entries = PlainMessage(460, 1092);
  OnCashShopEntryList(entries.data(), entries.size());
  EXPECT_EQ(cash_.calls, (std::vector<std::string>{"OnEntryList", "StoreEntryListCopy"}));
  // The second call is the one that stores the copy, so its record is the one compared with the
  // message.
  EXPECT_EQ(cash_.records[1], entries);
  // 544: the preview avatar.
  const auto avatar = PlainMessage(544, 52);
  OnCashShopAvatar(avatar.data(), avatar.size());
  EXPECT_EQ(shop_.calls.back().name, "CreateCashShopAvatar");
  // 602 with the messenger link closed sends nothing and never reads past the message.
  const auto memo = PlainMessage(602, 100);
  // There is no value to compare: the check is that the call returns, with a buffer of exactly 100
  // bytes behind it.
  OnFriendMemoRelay(memo.data(), memo.size());
}

}  // namespace
}  // namespace vaelmoor::test
