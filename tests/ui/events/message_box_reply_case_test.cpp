// The message box's closing and dismissing replies, its quit and web-page buttons and the inline
// request replies.
#include "ui/events/message_box_reply_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app_globals.h"
#include "gui/alliance_battle_ids.h"
#include "gui/gui_manager.h"
#include "gui/item_drag_state.h"
#include "gui/look_change_ids.h"
#include "gui/parcel_search_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/messenger_server.h"
#include "net/net_ciphers.h"
#include "net/net_state.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "platform/clock.h"
#include "platform/system_info.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_trade.h"
#include "support/cash_shop_port_fake.h"
#include "support/messenger_frames.h"
#include "support/omok_game_port_fake.h"
#include "support/stage_port_fake.h"
#include "support/string_table_fixture.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/cash_buy_dialogs.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/dialogs/number_entry_state.h"
#include "ui/events/case_helpers.h"
#include "ui/ui_settings.h"
#include "ui_case_fixture.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Drives the system message box through its reply buttons and checks how each one closes it and
// what else it does: sending messages, ending the client, opening pages or clearing pending state.
// Open shows the box with a fresh button and a mode of 7, and Click sends that button's event
// through the UI. Some tests call OnGUIEvent with a null control instead, to separate replies that
// need their button from those that don't. Reply state, recorded web pages and the quit flag are
// process-wide, so they are reset around every test. Tests that check sent messages connect a
// loopback link first.
class MessageBoxReplyCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    BuildDialogPass(DialogPass::kSystem);
    GetMessageBoxReplyState() = {};
    ClearRecordedWebPages();
    SetQuitFlag(false);
  }
  void TearDown() override {
    SetQuitFlag(false);
    // One test installs its own page addresses; default settings go back so that later tests do
    // not inherit them.
    SetUiSettings(UiSettings{});
    ClearRecordedWebPages();
    UiCaseTest::TearDown();
  }
  // The box open with a reply button `id` of its own, as a question shows it.
  CGUIControl* Open(uint32_t id) {
    SystemMessageDialog.SetVisible(1);
    // A nonzero mode tells the two ways of closing apart: a plain close leaves the 7, a dismiss
    // sets it to 0.
    SystemMessageDialog.gameValues[0] = 7;
    // Tests open the same id more than once, so a control already under it is removed before
    // GetButton looks it up.
    SystemMessageDialog.RemoveControl(id);
    SystemMessageDialog.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
    return SystemMessageDialog.GetButton(id);
  }
};

TEST_F(MessageBoxReplyCaseTest, CloseAndDismissRepliesHideTheBox) {
  for (uint32_t id :
       std::initializer_list<uint32_t>{37013u, kSystemMessageCloseButton, 71699u,
                                       kSystemMessageNoButton, kSystemMessageOkButton}) {
    Click(Open(id));
    EXPECT_FALSE(SystemMessageDialog.visible) << id;
    EXPECT_EQ(SystemMessageDialog.gameValues[0], 7) << "a close keeps the mode " << id;
  }
  for (uint32_t id : std::initializer_list<uint32_t>{kCwProcCancelButton, 37652u, 37036u}) {
    Click(Open(id));
    EXPECT_FALSE(SystemMessageDialog.visible) << id;
    EXPECT_EQ(SystemMessageDialog.gameValues[0], 0) << "a dismiss clears the mode " << id;
    EXPECT_EQ(SystemMessageDialog.GetButton(id), nullptr) << "non-fixed controls go " << id;
  }
}

TEST_F(MessageBoxReplyCaseTest, ADismissWithoutAControlDoesNothingElse) {
  SystemMessageDialog.SetVisible(1);
  SystemMessageDialog.gameValues[0] = 7;
  // The null control stands for an event whose button is not there; the box then has to keep both
  // its visibility and its mode.
  OnGUIEvent(kGuiEventClicked, 37652, nullptr);
  EXPECT_TRUE(SystemMessageDialog.visible);
  EXPECT_EQ(SystemMessageDialog.gameValues[0], 7);
}

// The box's OK and the close buttons that share it take back the trade row filled last when the
// box shows the trade notice over the trade window; the second button and other notices do not.
TEST_F(MessageBoxReplyCaseTest, TheOkOnTheTradeNoticeFreesTheLastTradeRow) {
  test::StringTableFixture texts{{1016015, 1016016}};
  CGUIDialog trade;
  trade.id = kTradeDialogId;
  trade.visible = 1;
  // The manager's list holds a pointer to this local dialog, so it must be taken out again before
  // the test returns.
  GUIManager.dialogList.Add(&trade);
  struct Case {
    uint32_t button;
    int32_t text;
    bool tradeShown;
    bool freed;
  };
  // Four buttons free the row when both conditions hold. The last three rows break one condition
  // each: trade window hidden, another text, and the second button.
  for (const Case& c : {Case{kSystemMessageOkButton, 1016015, true, true},
                        Case{kServerMessageOkButton, 1016015, true, true},
                        Case{kEvent2CancelButton, 1016015, true, true},
                        Case{kEyeChangeCancelButton, 1016015, true, true},
                        Case{kSystemMessageOkButton, 1016015, false, false},
                        Case{kSystemMessageOkButton, 1016016, true, false},
                        Case{kSystemMessageNoButton, 1016015, true, false}}) {
    OwnTrade& own = g_pMyInfoState->Trade();
    // Every row is filled with the same marks, so a reply that frees the wrong row, or more than
    // one, shows up in the loop below.
    for (TradeMark& m : own.tradeMarksA) m = TradeMark{3, 7};
    // Row 5 counts as the one filled last. When the row is freed, index 5 turns into -1/-1 and all
    // other rows stay at 3/7.
    own.tradeMarkIndex = 5;
    trade.visible = c.tradeShown ? 1 : 0;
    // The notice has to be shown before Open, since its text is what the reply is judged by; Open
    // then only adds the button to press.
    ShowSystemMessage(StringText(c.text), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                      0xFFFFFFFFu);
    Click(Open(c.button));
    EXPECT_FALSE(SystemMessageDialog.visible) << c.button;
    for (size_t i = 0; i < own.tradeMarksA.size(); ++i) {
      const bool expectFree = c.freed && i == 5;
      EXPECT_EQ(own.tradeMarksA[i].a, expectFree ? -1 : 3) << c.button << " " << c.text << " " << i;
      EXPECT_EQ(own.tradeMarksA[i].b, expectFree ? -1 : 7) << c.button << " " << c.text << " " << i;
    }
  }
  GUIManager.dialogList.Remove(GUIManager.dialogList.IndexOf(&trade));
}

// The box's OK and second buttons and the close buttons sharing them stop the automatic-answer
// countdown of the question they closed; a plain closing reply leaves it.
TEST_F(MessageBoxReplyCaseTest, TheGenericRepliesStopTheAutoAnswerCountdown) {
  for (uint32_t id : std::initializer_list<uint32_t>{
           kSystemMessageOkButton, kServerMessageOkButton, kEvent2CancelButton, kEvent2CloseButton,
           kSexChangeCancelButton, kHairChangeCancelButton, kEyeChangeCancelButton,
           kSystemMessageNoButton, kNpcSearchCloseButton, kFollowingCancelButton}) {
    // The countdown is started again for each button, because the reply before it has already set
    // it to -1, the stopped value.
    GetStageState().MessageBoxTimer = 150;
    Click(Open(id));
    EXPECT_FALSE(SystemMessageDialog.visible) << id;
    EXPECT_EQ(GetStageState().MessageBoxTimer, -1) << id;
  }
  GetStageState().MessageBoxTimer = 150;
  Click(Open(37013));
  EXPECT_EQ(GetStageState().MessageBoxTimer, 150);
  // The last click left the countdown at 150, and this class's own teardown does not reset stage
  // state.
  GetStageState() = {};
}

// The second button (and the close buttons sharing it) over the shop's question about item
// 8849037 drops that purchase: the buy dialog goes and the pending item is cleared. Any other
// pending item, and the OK button, leave both.
TEST_F(MessageBoxReplyCaseTest, TheNoToTheShopsItemQuestionClosesItsBuyDialog) {
  test::CashShopPortFake shop;
  CGUIDialog& buy = GetCashBuyDialogs().CashBuyDialog;
  struct Case {
    uint32_t button;
    int32_t pending;
    bool dropped;
  };
  for (const Case& c :
       {Case{kSystemMessageNoButton, 8849037, true}, Case{kNpcSearchCloseButton, 8849037, true},
        Case{kFollowingCancelButton, 8849037, true}, Case{kSystemMessageNoButton, 7830011, false},
        Case{kSystemMessageOkButton, 8849037, false}}) {
    // The fake's pending item is set afresh in each pass, since a dropped purchase leaves it at 0.
    shop.pending_item = c.pending;
    buy.visible = 1;
    Click(Open(c.button));
    EXPECT_FALSE(SystemMessageDialog.visible) << c.button;
    EXPECT_EQ(buy.visible, c.dropped ? 0 : 1) << c.button << " " << c.pending;
    EXPECT_EQ(shop.pending_item, c.dropped ? 0 : c.pending) << c.button << " " << c.pending;
  }
  // The last case keeps the purchase, so the shared buy dialog is still open here and has to be
  // hidden for later tests.
  buy.visible = 0;
}

// The second button and the close buttons sharing it also drop the board-game invitation and
// the item whose use count was asked; the OK leaves both.
TEST_F(MessageBoxReplyCaseTest, TheNoDropsTheInvitationAndTheUseCountItem) {
  test::OmokGamePortFake omok;
  NumberEntryState& entry = GetNumberEntryState();
  struct Case {
    uint32_t button;
    bool dropped;
  };
  for (const Case& c : {Case{kSystemMessageNoButton, true}, Case{kNpcSearchCloseButton, true},
                        Case{kFollowingCancelButton, true}, Case{kSystemMessageOkButton, false}}) {
    // The fake appends to its list, so without clearing it the second button would see two
    // "inviter" entries instead of one.
    omok.calls.clear();
    // Pocket 3 and slot 9 are arbitrary valid values; after a drop both read -1, meaning that no
    // item is waiting for a count.
    entry.UseCountPocket = 3;
    entry.UseCountSlot = 9;
    Click(Open(c.button));
    EXPECT_EQ(omok.calls,
              c.dropped ? std::vector<std::string>{"inviter"} : std::vector<std::string>{})
        << c.button;
    EXPECT_EQ(entry.UseCountPocket, c.dropped ? -1 : 3) << c.button;
    EXPECT_EQ(entry.UseCountSlot, c.dropped ? -1 : 9) << c.button;
  }
  entry = {};
}

TEST_F(MessageBoxReplyCaseTest, TheQuitButtonsEndTheClientOnlyWhenTheyClosedTheBox) {
  // Without its control this button closes no box, so no quit is requested. Reply 30003 below does
  // quit with a null control.
  OnGUIEvent(kGuiEventClicked, kSystemMessageQuitButton, nullptr);
  EXPECT_FALSE(IsQuitRequested());
  Click(Open(37642));
  EXPECT_TRUE(IsQuitRequested());
  // Cleared so that the next check can only be met by 30003, not by the quit that 37642 has just
  // requested.
  SetQuitFlag(false);
  OnGUIEvent(kGuiEventClicked, 30003, nullptr);
  EXPECT_TRUE(IsQuitRequested());
}

TEST_F(MessageBoxReplyCaseTest, TheWebPageQuitsOpenOnlyHttpAddresses) {
  Click(Open(38069));
  Click(Open(37643));
  // Pages are recorded in click order: 38069 opens the home page first, then 37643 the support
  // page. After both clicks a quit is requested as well.
  EXPECT_EQ(RecordedWebPages(), (std::vector<std::string>{GetUiSettings().homePageUrl,
                                                          GetUiSettings().supportPageUrl}));
  EXPECT_TRUE(IsQuitRequested());
  // Forgets the two pages opened so far, so that the final check sees only clicks made under the
  // new settings.
  ClearRecordedWebPages();
  UiSettings unsafe;
  // The home page address now has the file scheme, and its button 38069 must leave the list of
  // opened pages empty.
  unsafe.homePageUrl = "file:///etc/passwd";
  unsafe.supportPageUrl = "https://x.example/; rm -rf ~";
  SetUiSettings(unsafe);
  Click(Open(38069));
  EXPECT_TRUE(RecordedWebPages().empty()) << "another scheme is refused";
}

TEST_F(MessageBoxReplyCaseTest, TheRequestRefusalSendsTheRequesterOrMinusOne) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  // The second pass has no pending requester, and the refusal still goes out, carrying -1 in the
  // requester field.
  for (int32_t requester : {4711, -1}) {
    GetStageState().PendingDuelPeer = requester;
    Click(Open(37007));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Type(sent[0]), 165);
    ASSERT_EQ(sent[0].size(), 20u);
    EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u) << "serial 0, as the message's layout gives";
    // The field is read as unsigned, so -1 arrives as 0xFFFFFFFF and is cast back before it is
    // compared.
    EXPECT_EQ(static_cast<int32_t>(GetLe32(sent[0].data() + 12)), requester);
    EXPECT_EQ(GetLe32(sent[0].data() + 16), 0u);
    EXPECT_EQ(GetStageState().PendingDuelPeer, -1);
    EXPECT_FALSE(SystemMessageDialog.visible);
  }
}

TEST_F(MessageBoxReplyCaseTest, PreparedMessagesGoOutAsTheyAre) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  auto prepared = NewFieldMessage<16>(512);
  // A recognisable value in the last four of the 16 bytes shows that the reply sends the stored
  // buffer with its contents, not a newly built message.
  PutLe32(prepared.data() + 12, 0xA1B2C3D4u);
  GetMessageBoxReplyState().PreparedMessage16B = prepared;
  Click(Open(37701));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 512);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 0xA1B2C3D4u);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

TEST_F(MessageBoxReplyCaseTest, TheDropAnswerSendsTheWholeHeldItemAndTheNoKeepsNothing) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  // Holds item 4100 from pocket 2, slot 5; these two numbers come back as bytes 12 and 13 of the
  // drop message.
  HeldItemRef.Set(4100, 2, 5);
  Click(Open(37034));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 108);
  ASSERT_EQ(sent[0].size(), 20u);
  EXPECT_EQ(sent[0][12], 2);
  EXPECT_EQ(sent[0][13], 5);
  EXPECT_EQ(sent[0][14], 99);
  EXPECT_EQ(sent[0][15], 99);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 0u) << "the whole item";
  EXPECT_EQ(+HeldItemRef.itemId, -1);
  EXPECT_FALSE(SystemMessageDialog.visible);
  // The first answer cleared the held item to -1, so it is picked up again. The no clears it in
  // the same way but sends nothing.
  HeldItemRef.Set(4100, 2, 5);
  Click(Open(37035));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(+HeldItemRef.itemId, -1);
}

// With the messenger link up: what the answers send.
class MessengerAnswerTest : public MessageBoxReplyCaseTest {
 protected:
  // The link is closed and the net state reset before the base teardown runs, so the next test
  // starts without a messenger connection.
  void TearDown() override {
    GetMessengerServer().Disconnect();
    ResetNetState();
    MessageBoxReplyCaseTest::TearDown();
  }
  void ConnectMessenger() {
    // A fatal ASSERT leaves only this helper, not the test that called it, which is why callers
    // wrap the call in ASSERT_NO_FATAL_FAILURE.
    SetUpLinkCiphers();
    ASSERT_EQ(GetMessengerServer().Connect(0, 100, "127.0.0.1", messenger_.port_text()), 1);
    ASSERT_TRUE(messenger_.WaitAccepted(1));
    // Permission to send is a separate switch from being connected, and the test turns it on
    // itself once the server has accepted.
    GetMessengerServer().SetSendAllowed(true);
  }
  std::vector<std::vector<uint8_t>> MessengerSent(size_t at_least) {
    // Frames arrive through a real loopback socket, so the helper waits for the expected number
    // instead of reading at once.
    return test::WaitMessengerFrames(messenger_, at_least);
  }
  test::LoopbackServer messenger_;
};

TEST_F(MessengerAnswerTest, TheAnswersSendTheirMessages) {
  test::StagePortFake stage;
  stage.stage_loaded = true;
  SetStagePort(&stage);
  ASSERT_NO_FATAL_FAILURE(ConnectMessenger());
  Click(Open(37654));
  Click(Open(37655));
  Click(Open(37670));
  const auto frames = MessengerSent(3);
  ASSERT_EQ(frames.size(), 3u);
  // The first two bytes are the little-endian message id, 0x0CE6 or 3302. Both answers share it
  // and differ only in the word at byte 4: 0 for 37654 and 1 for 37655.
  EXPECT_EQ(frames[0], (std::vector<uint8_t>{0xE6, 0x0C, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(frames[1], (std::vector<uint8_t>{0xE6, 0x0C, 0, 0, 1, 0, 0, 0}));
  // Reply 37670 sends just an id, 0x0DC0 or 3520, with no body.
  EXPECT_EQ(frames[2], (std::vector<uint8_t>{0xC0, 0x0D}));
  // The port points at a fake on this stack frame, so it is detached before the fake goes away.
  SetStagePort(nullptr);
}

TEST_F(MessageBoxReplyCaseTest, TheMessengerAnswersNeedTheirControlAndClearTheKind) {
  CurrentMessageBoxKind = 37653;
  OnGUIEvent(kGuiEventClicked, 37654, nullptr);
  EXPECT_EQ(CurrentMessageBoxKind, 37653) << "no control, nothing at all";
  for (uint32_t id : {37654u, 37655u, 37670u}) {
    // Each reply sets the kind to -1, so it is put back for the next one. This test connects no
    // messenger link, which shows that closing the box does not depend on one.
    CurrentMessageBoxKind = 37653;
    Click(Open(id));
    EXPECT_FALSE(SystemMessageDialog.visible) << id;
    EXPECT_EQ(SystemMessageDialog.gameValues[0], 0) << id;
    EXPECT_EQ(CurrentMessageBoxKind, -1) << id;
  }
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

TEST_F(MessageBoxReplyCaseTest, TheStallAnswersNeedTheirOwnPlayerState) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  Click(Open(37016));
  EXPECT_TRUE(SystemMessageDialog.visible) << "no own player: the box stays";
  jProject project;
  // The global borrows this local project; it is set back to null at the end, before the project
  // is destroyed.
  g_pProject = &project;
  jSprite body;
  jMotionSet motions;
  project.CreateMyPlayer(&body, &motions, 1, 0, 0.0, 0.0, 1, 1, 1.0f);
  jObject_MyPlayer* player = project.GetMyPlayer();
  ASSERT_NE(player, nullptr);
  Click(Open(37016));
  Click(Open(37061));
  // With a player present but neither activity running, both replies have nothing to stop and send
  // nothing.
  EXPECT_TRUE(Sent().empty()) << "both states clear";
  // Now both activities run, and the two clicks give one message each, in click order: 224 first,
  // then 305.
  player->m_fishingState = 1;
  player->m_gatherState = 1;
  Click(Open(37016));
  EXPECT_FALSE(SystemMessageDialog.visible);
  Click(Open(37061));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Type(sent[0]), 224);
  EXPECT_EQ(sent[0].size(), 12u);
  EXPECT_EQ(Type(sent[1]), 305);
  g_pProject = nullptr;
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The answer an opener gives with its question runs once, from its own reply button only, and
// the next question replaces it.
TEST_F(MessageBoxReplyCaseTest, AnAskedQuestionsAnswerRunsOnceFromItsOwnReply) {
  std::vector<int> ran;
  // The question is shown with kind 37076, while its answer is stored under the reply button
  // 37077. These are different ids, and only the second one runs the answer.
  AskMessageBox(1074377, 37076, 37077, [&ran] { ran.push_back(1); });
  EXPECT_EQ(RecentSystemMessages().back().kind, 37076);
  EXPECT_FALSE(RunMessageBoxAnswer(37078)) << "another button's reply";
  EXPECT_TRUE(ran.empty());
  EXPECT_TRUE(RunMessageBoxAnswer(37077));
  EXPECT_FALSE(RunMessageBoxAnswer(37077)) << "taken by the first reply";
  EXPECT_EQ(ran, (std::vector<int>{1}));

  AnswerMessageBox(37077, [&ran] { ran.push_back(2); });
  // Only one answer is kept at a time, so this one replaces the answer that would have added 2.
  AnswerMessageBox(37077, [&ran] { ran.push_back(3); });
  Click(Open(37077));
  EXPECT_EQ(ran, (std::vector<int>{1, 3})) << "the later question's answer";

  // An answer that asks the next question keeps that one pending.
  AnswerMessageBox(37077, [&ran] {
    ran.push_back(4);
    AnswerMessageBox(37077, [&ran] { ran.push_back(5); });
  });
  // The first run adds 4 and stores the follow-up, the second adds 5. This works only if the
  // stored answer is taken out before it runs; clearing it afterwards would lose the new one.
  EXPECT_TRUE(RunMessageBoxAnswer(37077));
  EXPECT_TRUE(RunMessageBoxAnswer(37077));
  EXPECT_EQ(ran, (std::vector<int>{1, 3, 4, 5}));
}

TEST_F(MessageBoxReplyCaseTest, TheDatedItemAnswerUsesTheCellTheStageKept) {
  MyStage stage;
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  g_pMyStage = &stage;
  // The reply reads the cell from the stage: slot 12 comes back as byte 13 of the message, after
  // the pocket number 3 in byte 12.
  stage.Actions().DaysItemSlot = 12;
  Click(BoxReply(24316));
  const auto sent = Sent();
  // Cleared before the first assertion after the click, because a fatal failure returns at once
  // and would leave the global pointing at a destroyed stage.
  g_pMyStage = nullptr;
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 111);
  EXPECT_EQ(sent[0][12], 3);
  EXPECT_EQ(sent[0][13], 12);
  EXPECT_FALSE(SystemMessageDialog.visible);
}

}  // namespace
}  // namespace vaelmoor
