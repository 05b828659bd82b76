/*
 * Plays the wedding dialogs the way a player would and checks what leaves over the field link and
 * what stays in the gift table. Tests write straight into the wedding system's public fields or
 * into the edit boxes, then click a control, whose registered case runs the wedding code. Sent()
 * hands over the messages captured since its last call, so a second call shows only later traffic.
 * Message payloads start at byte 12. The wedding system, the dialog list and the code page are
 * global, so the fixture rebuilds them before a test and drops them after it.
 */
#include "features/minigame/wedding/wedding_system.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../../../ui/ui_case_fixture.h"
#include "core/code_page_fonts.h"
#include "features/feature_windows/feature_replies_adapter.h"
#include "features/features_state.h"
#include "features/minigame/wedding/wedding_dialog_callback.h"
#include "gui/gui_button.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/system_message.h"
#include "gui/wedding_ids.h"
#include "net/wire_bytes.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/dialog_close_case.h"
#include "ui/events/gui_event_table.h"
#include "ui/feature_replies_port.h"

namespace vaelmoor {
namespace {

// The wedding built without its pictures, its cases registered, a field link.
class WeddingSystemTest : public test::UiCaseTest {
 protected:
  // The old feature state goes before the new wedding system is built, otherwise gifts or dialogs
  // of an earlier test could leak in. The cases must be registered before a test clicks, since
  // clicks are answered through the event table. Code page 949 is set because names are converted
  // to bytes, and there a Korean syllable takes two.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    ResetFeaturesState();
    ClientCodePage = 949;
    for (uint32_t id : WeddingDialogCallback::kIds) GetGuiEventTable().cases.Register(id, cases_);
    CreateWeddingSystem();
  }
  void TearDown() override {
    ResetFeaturesState();
    GUIManager.dialogList.RemoveAll();
    ClientCodePage = 0;
    test::UiCaseTest::TearDown();
  }
  static WeddingSystem& W() { return *GetWeddingSystem(); }
  // Fills a slot directly, with no message or sorting involved. strncpy stops one byte short of
  // the field, so the terminating zero left by the fresh table survives even a name that is too
  // long.
  static void Gift(int32_t index, const char* name, int64_t amount) {
    WeddingGift& g = W().gifts[static_cast<size_t>(index)];
    std::strncpy(g.guestName.data(), name, g.guestName.size() - 1);
    g.amount = amount;
  }
  // box counts from 0 to 4, since the five name boxes have consecutive ids. A failed ASSERT here
  // leaves only this helper, not the calling test. The name hides the base fixture's
  // Type(message), which is why the tests call that one as UiCaseTest::Type.
  static void Type(int32_t box, const std::u16string& text) {
    CGUIIMEEditBox* edit = W().cardDialog.GetIMEEditBox(kWeddingCardFirstName + box);
    ASSERT_NE(edit, nullptr);
    edit->buffer.SetText(text.c_str(), static_cast<int32_t>(text.size()));
  }

  WeddingDialogCallback cases_;
};

TEST_F(WeddingSystemTest, BuildsThreeRegisteredDialogsWithHiddenPageButtons) {
  EXPECT_EQ(FindDialog(kWeddingCardDialog), &W().cardDialog);
  EXPECT_EQ(FindDialog(kWeddingReceivedCardDialog), &W().receivedCardDialog);
  EXPECT_EQ(FindDialog(kWeddingGiftListDialog), &W().giftListDialog);
  for (uint32_t i = 0; i < 5; ++i)
    EXPECT_NE(W().cardDialog.GetIMEEditBox(kWeddingCardFirstName + i), nullptr);
  // The page buttons exist from the start but stay hidden until ShowGiftPageButtons decides which
  // pages have gifts.
  for (uint32_t i = 0; i < 6; ++i) {
    const CGUIRadioButton* page = W().giftListDialog.GetRadioButton(kWeddingFirstPageButton + i);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->visible, 0);
  }
  EXPECT_EQ(W().pageSelected[0], 1);
  EXPECT_EQ(W().messageAlpha, 200);
  EXPECT_EQ(W().tabFrames[0], 11);
}

// The 120 bytes hold 12 of header, five names of 20 bytes at 12 to 111, and the card index at 112.
// Boxes 1 and 3 are left empty to show that a gap keeps its place instead of moving later names
// forward.
TEST_F(WeddingSystemTest, CardOkSendsFiveNamesInTwentyByteFieldsAndNoCardIndex) {
  W().cardDialog.SetVisible(1);
  Type(0, u"Aldous");
  Type(2, u"Bryony");
  Type(4, std::u16string(25, u'z'));
  Click(W().cardDialog.GetButton(kWeddingCardOk));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  const auto& m = sent[0];
  EXPECT_EQ(UiCaseTest::Type(m), 652);
  ASSERT_EQ(m.size(), 120u);
  // Reads up to the first zero, so a name without a terminator would run on into the next field.
  // Name 4 starts at 12 + 80 = 92 and its last byte is 111.
  const auto field = [&](int i) {
    return std::string(reinterpret_cast<const char*>(m.data() + 12 + 20 * i));
  };
  EXPECT_EQ(field(0), "Aldous");
  EXPECT_EQ(field(1), "");
  EXPECT_EQ(field(2), "Bryony");
  // 25 letters were typed; 19 fit in front of the zero that closes the 20-byte field.
  EXPECT_EQ(field(4), std::string(19, 'z'));
  EXPECT_EQ(m[12 + 20 * 4 + 19], 0) << "the last name keeps its terminating zero";
  EXPECT_EQ(static_cast<int32_t>(GetLe32(m.data() + 112)), -1) << "no invitation card item";
  EXPECT_EQ(W().cardDialog.visible, 0);
  EXPECT_TRUE(W().cardDialog.GetIMEEditBox(kWeddingCardFirstName)->buffer.text.empty());
}

TEST_F(WeddingSystemTest, CardOkWithEmptyBoxesStillSendsAndOnlyWhileShown) {
  // The card has not been shown yet, so this click must be ignored; the same click after
  // SetVisible(1) sends.
  Click(W().cardDialog.GetButton(kWeddingCardOk));
  EXPECT_TRUE(Sent().empty()) << "a hidden card sends nothing";
  W().cardDialog.SetVisible(1);
  Click(W().cardDialog.GetButton(kWeddingCardOk));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(sent[0][12 + 20 * i], 0);
}

// A name of two-byte characters is cut before a character that would not fit.
TEST_F(WeddingSystemTest, LongWideNamesAreCutOnAWholeCharacter) {
  // Writes the stored name and calls CardMessage directly, so only the conversion to bytes is
  // tested. Ten characters need 20 bytes and 19 are free: nine take 18, and the tenth would be
  // split, so it is dropped and the field ends in zeros.
  W().guestNames[0].fill(0);
  const std::u16string name(10, u'\uAC00');  // two bytes each in the code page
  std::copy(name.begin(), name.end(), W().guestNames[0].begin());
  const auto m = W().CardMessage();
  const std::string field(reinterpret_cast<const char*>(m.data() + 12));
  EXPECT_EQ(field.size(), 18u);
  EXPECT_EQ(m[12 + 19], 0);
}

// The acceptance carries just the id: 12 bytes of header and 4 of weddingId make 16. The final
// empty Sent() shows that Cancel closes without telling the server.
TEST_F(WeddingSystemTest, ReceivedCardOkSendsTheWeddingIdAndCancelCloses) {
  W().weddingId = 4321;
  W().receivedCardDialog.SetVisible(1);
  Click(W().receivedCardDialog.GetButton(kWeddingReceivedOk));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(UiCaseTest::Type(sent[0]), 654);
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 4321u);
  EXPECT_EQ(W().receivedCardDialog.visible, 0);
  W().receivedCardDialog.SetVisible(1);
  Click(W().receivedCardDialog.GetButton(kWeddingReceivedCancel));
  EXPECT_EQ(W().receivedCardDialog.visible, 0);
  EXPECT_TRUE(Sent().empty());
}

// The NPC's wedding money button asks for the amount; its message names the wedding of the
// last invitation card, which the wedding system keeps.
TEST_F(WeddingSystemTest, TheWeddingMoneyNamesTheWeddingOfTheLastCard) {
  FeatureRepliesAdapter replies;
  SetFeatureRepliesPort(&replies);
  BuildSecondSmallInputDialog();
  W().weddingId = 4321;
  // A bare dialog stands in for the NPC's window; the dialog id and the button id together are
  // what the click is answered by.
  CGUIDialog npc;
  npc.id = 40000;
  CGUIButton* money = nullptr;
  npc.AddButton(49250, 0, 0, nullptr, 0, 0, &money);
  ASSERT_NE(money, nullptr);
  Click(money);
  CGUIDialog& entry = GetSystemDialogs().SecondSmallInputDialog;
  ASSERT_EQ(entry.visible, 1) << "the count box asks for the amount";
  CGUIIMEEditBox* edit = entry.GetIMEEditBox(kCountBoxEntry);
  ASSERT_NE(edit, nullptr);
  edit->buffer.SetText(u"500", 3);
  Click(entry.GetButton(kCountBoxOkButton));
  // The adapter is a local object, so the port must let go of it before the test returns.
  SetFeatureRepliesPort(nullptr);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(UiCaseTest::Type(sent[0]), 655);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 4321u) << "the wedding of the last card";
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 500u);
}

// The list is emptied and closed as soon as the request is sent, without waiting for an answer.
// The role sits at byte 16 and is 0 here because the fixture sets up no local player.
TEST_F(WeddingSystemTest, CollectingGiftsClearsTheListAndSendsTheRole) {
  Gift(0, "guest", 500);
  W().giftListDialog.SetVisible(1);
  Click(W().giftListDialog.GetButton(kWeddingCollectGifts));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(UiCaseTest::Type(sent[0]), 656);
  ASSERT_EQ(sent[0].size(), 20u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 0u) << "no own player: no role";
  EXPECT_EQ(W().gifts[0].guestName[0], 0);
  EXPECT_EQ(W().giftListDialog.visible, 0);
}

// The NPC's clear-service reply reaches the wedding through the installed replies adapter: the
// gift list shuts and the 54 received gifts go, the rest of the table stays.
TEST_F(WeddingSystemTest, TheNpcsClearServiceReplyShutsTheGiftListAndClearsTheReceivedGifts) {
  Gift(0, "guest", 500);
  // The two gifts on either side of the limit pin it down: the last received slot must be cleared
  // and the one right after it kept.
  Gift(WeddingSystem::kReceivedGifts - 1, "last", 70);
  Gift(WeddingSystem::kReceivedGifts, "beyond", 9);
  W().giftListDialog.SetVisible(1);
  FeatureRepliesAdapter replies;
  replies.CloseWeddingGiftList();
  EXPECT_EQ(W().giftListDialog.visible, 0);
  EXPECT_EQ(W().gifts[0].amount, 0);
  EXPECT_EQ(W().gifts[WeddingSystem::kReceivedGifts - 1].guestName[0], 0);
  EXPECT_EQ(W().gifts[WeddingSystem::kReceivedGifts].amount, 9) << "only the received gifts";
  DestroyWeddingSystem();
  replies.CloseWeddingGiftList();  // no wedding: nothing to close
}

// The list's own close button asks before the gifts go; with a received card open it just closes.
TEST_F(WeddingSystemTest, TheGiftListsCloseButtonAsksUnlessAReceivedCardIsOpen) {
  DialogCloseCase close;
  // The close button is answered by the general DialogCloseCase and not by the wedding callback,
  // so this test registers it as well.
  for (uint32_t id : DialogCloseCase::kIds) GetGuiEventTable().cases.Register(id, close);
  Gift(0, "guest", 500);
  W().giftListDialog.SetVisible(1);
  Click(W().giftListDialog.GetButton(kWeddingGiftListClose));
  // The first click only puts up the question: the list stays open and the gift keeps its 500
  // until the player answers.
  EXPECT_EQ(W().giftListDialog.visible, 1);
  ASSERT_FALSE(RecentSystemMessages().empty());
  EXPECT_EQ(RecentSystemMessages().back().text, StringText(1041090));
  EXPECT_EQ(RecentSystemMessages().back().kind, 49256);
  EXPECT_EQ(W().gifts[0].amount, 500);

  // Remembering the count proves that the second click closes the list without adding another
  // question.
  const size_t asked = RecentSystemMessages().size();
  W().receivedCardDialog.SetVisible(1);
  Click(W().giftListDialog.GetButton(kWeddingGiftListClose));
  EXPECT_EQ(W().giftListDialog.visible, 0);
  EXPECT_EQ(RecentSystemMessages().size(), asked);
}

// The sort runs from the highest amount down and must be stable: 100, 300, 100, 300 becomes
// second, fourth, first, third. An unstable sort could swap guests who gave the same.
TEST_F(WeddingSystemTest, EqualGiftAmountsKeepTheirOrder) {
  Gift(0, "first", 100);
  Gift(1, "second", 300);
  Gift(2, "third", 100);
  Gift(3, "fourth", 300);
  W().SortGifts();
  const char* order[] = {"second", "fourth", "first", "third"};
  for (int i = 0; i < 4; ++i)
    EXPECT_STREQ(W().gifts[static_cast<size_t>(i)].guestName.data(), order[i]) << i;
}

TEST_F(WeddingSystemTest, PageButtonsShowOnlyForPagesWithGiftsAndSelectAPage) {
  W().sprites[9] = std::make_unique<jSprite>();  // number.spr
  // A page holds ten slots and is judged by its first one. Slots 0 and 10 open pages 1 and 2; slot
  // 25 lies on page 3, but slot 20 is empty, so that page stays hidden.
  Gift(0, "a", 1);
  Gift(10, "b", 1);
  Gift(25, "c", 1);  // page 3 starts at 20, which is empty
  W().giftListDialog.SetVisible(1);
  W().ShowGiftPageButtons();
  const auto shown = [&](uint32_t page) {
    return W().giftListDialog.GetRadioButton(kWeddingFirstPageButton + page - 1)->visible != 0;
  };
  EXPECT_TRUE(shown(1));
  EXPECT_TRUE(shown(2));
  EXPECT_FALSE(shown(3));
  EXPECT_FALSE(shown(6));
  Click(W().giftListDialog.GetRadioButton(kWeddingFirstPageButton + 1));
  // Selecting a page clears the former choice, so exactly one of the six flags is set.
  EXPECT_EQ(W().pageSelected, (std::array<uint8_t, 6>{0, 1, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace vaelmoor
