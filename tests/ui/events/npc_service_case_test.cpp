// The NPC dialog's item questions with their replies and the small service buttons.
#include "ui/events/npc_service_case.h"

#include <gtest/gtest.h>

#include <array>

#include "charselect/channel_table.h"
#include "charselect/my_char_select.h"
#include "core/screen_size.h"
#include "gui/event_page_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "gui/system_message_ids.h"
#include "net/wire_bytes.h"
#include "objects/npc_object.h"
#include "platform/system_info.h"
#include "resources/text_renderer.h"
#include "scripting/npc_dialog_buttons.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/free_warp_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/npc_service_dialogs.h"
#include "ui/events/npc_service_state.h"
#include "ui/ui_settings.h"
#include "ui_case_fixture.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Clicks service buttons of the NPC dialog and replies in a question box, then checks the message
// shown, the dialogs' visibility and the bytes sent to the field server. Many services take two
// steps: the NPC button checks a condition and asks, and a reply with another id sends the
// request. What has to survive between the two lies in the shared service state or in the pockets,
// which the tests fill through Put. The NPC dialog outlives each test, so its controls are removed
// at the end.
class NpcServiceCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
    npc.id = kNpcDialogId;
    npc.visible = 1;
    // The fixture's own dialog takes the id of the system message box, so a reply click arrives as
    // if from the real box.
    box_.id = kSystemMessageDialogId;
    box_.visible = 1;
  }
  void TearDown() override {
    GetNpcQuestDialogs().NpcSayDialog.RemoveAllControls();
    GetNpcQuestDialogs().NpcSayDialog.visible = 0;
    box_.RemoveAllControls();
    test::UiCaseTest::TearDown();
  }
  // A button of the NPC dialog, clicked.
  void ClickNpc(uint32_t id) {
    // The button stays in the dialog unless its handler removes it, so a test that clicks the same
    // id in a loop may have to take it out.
    CGUIButton* b = nullptr;
    GetNpcQuestDialogs().NpcSayDialog.AddButton(id, 20, 80, nullptr, 0, 0, &b);
    Click(b);
  }
  // The yes-button of a question box, clicked.
  void Reply(uint32_t id) {
    CGUIButton* b = nullptr;
    box_.AddButton(id, 10, 10, nullptr, 0, 0, &b);
    // Shown again each time because an earlier reply may have hidden the box; the soul box test
    // replies twice.
    box_.visible = 1;
    Click(b);
  }
  // Pockets are numbered from 1 and slots from 0: Put(4, 7, ...) fills pockets[3][7]. The messages
  // use the same numbering.
  void Put(int32_t pocket, int32_t slot, int32_t item, int16_t count) {
    ItemData& cell =
        state_->Pockets().pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(slot)];
    cell.itemId = item;
    SetItemStackCount(cell, count);
  }
  static std::pair<std::u16string, int32_t> LastBox() {
    const auto boxes = RecentSystemMessages();
    // An empty text with kind 0 stands for no box, so a missing message fails the comparison
    // instead of reading past an empty list.
    if (boxes.empty()) return {u"", 0};
    return {boxes.back().text, boxes.back().kind};
  }

  CGUIDialog box_;
  test::StringTableFixture strings_{{1140099, 1012050, 1012051, 1111077, 1074055, 1074054, 1074053,
                                     1074052, 1033002, 1033013, 1030053, 1030069, 1140007, 1140167,
                                     1010002, 1064039, 1074058, 1060056}};
};

TEST_F(NpcServiceCaseTest, TheKeyQuestionKeepsTheLastStackAndItsReplySendsIt) {
  // Three stacks of the key item lie in slots 1, 3 and 7, and the last one found is kept. Slot 8
  // holds another item, so the answer cannot simply be the last filled slot.
  Put(4, 1, 8990059, 1);
  Put(4, 3, 8990059, 2);
  Put(4, 7, 8990059, 5);
  Put(4, 8, 8990066, 4);
  ClickNpc(49045);
  EXPECT_EQ(LastBox(), (std::pair<std::u16string, int32_t>{u"T1074055", 49046}));
  // The question stores where the stack is. The reply button carries no slot, so this is the one
  // link between question and message.
  const PocketCellRef key = GetNpcServiceState().PendingKeyUse;
  EXPECT_EQ(key.pocket, 4);
  EXPECT_EQ(key.slot, 7);

  Reply(49047);
  EXPECT_FALSE(GetNpcQuestDialogs().NpcSayDialog.visible);
  EXPECT_FALSE(box_.visible);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // 12 bytes of header plus the pocket and the slot as 32-bit values make 20.
  ASSERT_EQ(sent[0].size(), 20u);
  EXPECT_EQ(Type(sent[0]), 336);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 4u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 7u);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u) << "it goes without a send serial";
  EXPECT_EQ(GetNpcServiceState().PendingKeyUse.slot, 7) << "the reply does not clear it";
}

TEST_F(NpcServiceCaseTest, TheItemQuestionsRefuseWithoutTheirItem) {
  struct Row {
    uint32_t button;
    int32_t item;
    const char16_t* refusal;
  };
  for (const Row& row : {Row{49045, 8990059, u"T1074054"}, Row{49103, 8990066, u"T1074052"}}) {
    SCOPED_TRACE(row.button);
    // The item outside pocket 4 or past its usable cells does not count.
    Put(2, 0, row.item, 3);
    // Slots count from 0, so the slot count is itself the first index past the usable cells. The
    // second round writes its own item over the same two cells.
    Put(4, GetPocketSlotCount(4), row.item, 3);
    ClickNpc(row.button);
    EXPECT_EQ(LastBox(), (std::pair<std::u16string, int32_t>{row.refusal, kPlainNoticeKind}));
  }
  // -1 means nothing is pending: a refused question must not leave a place for a later reply to
  // send.
  EXPECT_EQ(GetNpcServiceState().PendingKeyUse.slot, -1);
  EXPECT_EQ(GetNpcServiceState().PendingRoomItem.slot, -1);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(NpcServiceCaseTest, TheRoomItemQuestionAndItsReply) {
  // The same two steps as the key question, with its own item, its own kind and message 371. The
  // slot sent is 2, where the stack was put.
  Put(4, 2, 8990066, 1);
  ClickNpc(49103);
  EXPECT_EQ(LastBox(), (std::pair<std::u16string, int32_t>{u"T1074053", 49058}));
  Reply(49059);
  EXPECT_FALSE(GetNpcQuestDialogs().NpcSayDialog.visible);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 20u);
  EXPECT_EQ(Type(sent[0]), 371);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 4u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 2u);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u);
}

TEST_F(NpcServiceCaseTest, TheCardReadingAsksAtExactlyItsFee) {
  // The limit is inclusive: 10000 is enough to be asked, and 9999 brings the plain notice instead.
  state_->Pockets().money = 10000;
  ClickNpc(49021);
  EXPECT_EQ(LastBox(), (std::pair<std::u16string, int32_t>{u"T1033002", 37522}));
  EXPECT_TRUE(GetNpcQuestDialogs().NpcSayDialog.visible) << "the control is kept";
  state_->Pockets().money = 9999;
  ClickNpc(49021);
  EXPECT_EQ(LastBox(), (std::pair<std::u16string, int32_t>{u"T1033013", kPlainNoticeKind}));
}

TEST_F(NpcServiceCaseTest, HeaderOnlyRequestsCloseTheDialogAndSend) {
  for (const auto& [button, type] : {std::pair<uint32_t, uint16_t>{49102, 373}, {49128, 506}}) {
    SCOPED_TRACE(button);
    // The handler hides the dialog, so each round has to show it again before it can check the
    // hiding.
    GetNpcQuestDialogs().NpcSayDialog.visible = 1;
    ClickNpc(button);
    EXPECT_FALSE(GetNpcQuestDialogs().NpcSayDialog.visible);
    // Sent hands out what was sent since it was last called, so a count of 1 holds in both rounds.
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 12u);
    EXPECT_EQ(Type(sent[0]), type);
  }
}

TEST_F(NpcServiceCaseTest, QuestionButtonsShowTheirKinds) {
  struct Row {
    uint32_t button;
    const char16_t* text;
    int32_t kind;
    // Says whether the click also closes the NPC dialog. The rows cover both cases, so neither
    // outcome can be assumed for a new button.
    bool hidesNpc;
  };
  for (const Row& row :
       {Row{49098, u"T1030053", 50001, true}, Row{49097, u"T1030069", 50101, true},
        Row{49127, u"T1140007", 37719, true}, Row{49140, u"T1140167", 49141, false},
        Row{49154, u"T1010002", kPlainNoticeKind, false},
        Row{49157, u"T1010002", kPlainNoticeKind, false}}) {
    SCOPED_TRACE(row.button);
    GetNpcQuestDialogs().NpcSayDialog.visible = 1;
    ClickNpc(row.button);
    EXPECT_EQ(LastBox(), (std::pair<std::u16string, int32_t>{row.text, row.kind}));
    EXPECT_EQ(GetNpcQuestDialogs().NpcSayDialog.visible != 0, !row.hidesNpc);
  }
  // Checked once after all the rows: these buttons only ask or inform, and a request would have to
  // wait for a reply.
  EXPECT_TRUE(Sent().empty());
}

TEST_F(NpcServiceCaseTest, TheMantleCloseForgetsTheHoveredControlAndTheMantleButtonDoesNothing) {
  CGUIButton* other = nullptr;
  // The hovered control belongs to the box and not to the NPC dialog, so the mantle close has to
  // clear the hover whoever owns it.
  box_.AddButton(7, 1, 1, nullptr, 0, 0, &other);
  GUIHoverControl = other;
  ClickNpc(49182);
  EXPECT_EQ(GUIHoverControl, nullptr);
  EXPECT_FALSE(GetNpcQuestDialogs().NpcSayDialog.visible);

  GetNpcQuestDialogs().NpcSayDialog.visible = 1;
  // Drops the messages seen so far, so the check that follows speaks for button 49180 alone.
  ClearRecentSystemMessages();
  ClickNpc(49180);
  EXPECT_TRUE(GetNpcQuestDialogs().NpcSayDialog.visible);
  EXPECT_TRUE(RecentSystemMessages().empty());
  EXPECT_TRUE(Sent().empty());
}

TEST_F(NpcServiceCaseTest, TheMobileEventPageFollowsTheSayTextOrTheLastControl) {
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  CGUIStatic* say = nullptr;
  npc.AddStatic(kNpcTextStaticId, 20, 40, nullptr, 0, 1, &say);
  ASSERT_NE(say, nullptr);
  // The text wraps at 5 pixels less than the static's width, which is why the height below is
  // measured at 200.
  say->width = 205;
  ClickNpc(49053);
  EXPECT_EQ(std::u16string(say->text), u"T1140099");
  const CGUIButton* first = npc.GetButton(kMobileEventBagRewardButton);
  const CGUIButton* second = npc.GetButton(kMobileEventNoticeButton);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  const int32_t height =
      GetGuiServices().textRenderer->CountWrappedLines(u"T1140099", 200, 15, 1.0f, nullptr, false);
  EXPECT_EQ(first->x, 20);
  // Without another control the page's buttons start 15 pixels below the wrapped text, which
  // itself begins at 40.
  EXPECT_EQ(first->y, 40 + height + 15);
  EXPECT_EQ(second->y, first->y + 20);
  EXPECT_EQ(npc.GetButton(49053), nullptr) << "the page's old buttons are removed";

  // A fixed control after the text sets the place.
  npc.AddButton(kNpcSayByeButton, 300, 120, nullptr, 0, 1, nullptr);
  // The place now comes from the fixed control at 120, and 120 + 15 gives 135. The buttons of the
  // first click must be gone before that search, or the lowest of them would count as the last
  // control.
  ClickNpc(49053);
  EXPECT_EQ(npc.GetButton(kMobileEventBagRewardButton)->y, 135);
}

TEST_F(NpcServiceCaseTest, TheTowerEscapeKeepsTheDialogOpenWithItsText) {
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  CGUIStatic* say = nullptr;
  npc.AddStatic(kNpcTextStaticId, 20, 40, nullptr, 0, 1, &say);
  ClickNpc(49057);
  EXPECT_TRUE(npc.visible);
  // The dialog is not just left visible but also holds the focus after the page has changed.
  EXPECT_TRUE(npc.focus);
  EXPECT_EQ(std::u16string(say->text), u"T1111077");
}

// The talk buttons hand the NPC's page to its script: the page and the NPC's last words start
// empty, the buttons go before the script runs, and what the script says and adds stays.
TEST_F(NpcServiceCaseTest, TheTalkButtonsLetTheNpcScriptTalkOnAnEmptiedPage) {
  // Each function repeats the id it is given, so the words prove which one ran and for which NPC.
  ASSERT_EQ(Run("function saychjob(id) NPC_SAY_MERGE(id, 0, 'change ' .. id) end\n"
                "function saycanleanskill(id) NPC_SAY_MERGE(id, 0, 'learn ' .. id) end"),
            "");
  jObject_NPC talker;
  NpcIndex[4314009] = &talker;
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  GUIManager.dialogList.Add(&npc);
  CGUIStatic* say = nullptr;
  npc.AddStatic(kNpcTextStaticId, 20, 40, nullptr, 0, 1, &say);
  ASSERT_NE(say, nullptr);
  for (const auto& [id, words] : {std::pair<uint32_t, const char16_t*>{49013, u"change 4314009"},
                                  {49014, u"learn 4314009"}}) {
    SCOPED_TRACE(id);
    // Old words go into both the static and the NPC. The script's output is merged into what is
    // there, so they would show up in front of it if either were not emptied first.
    say->SetTextNoResize(u"the words before ");
    talker.lastSpokenText = u"the words before ";
    CGUIButton* b = nullptr;
    npc.AddButton(id, 140, 90, nullptr, 0, 0, &b);
    ASSERT_NE(b, nullptr);
    // The talk buttons carry the NPC's id as their value, and the handler passes it on to the
    // script.
    b->userValue1 = 4314009;
    Click(b);
    EXPECT_EQ(std::u16string(say->text), words);
    EXPECT_EQ(talker.lastSpokenText, words);
    EXPECT_EQ(npc.GetButton(id), nullptr);
    EXPECT_TRUE(npc.visible);
  }
  // The index still points at the local talker and has to be emptied before the test returns.
  NpcIndex.clear();
  GUIManager.dialogList.RemoveAll();
}

// The partner event button opens the partner's event page in the stage's web window, framed and
// centred, with the page's frame dialog shown; the system browser is handed the page underneath.
TEST_F(NpcServiceCaseTest, ThePartnerEventButtonOpensTheEventPageInTheStagesWebWindow) {
  // The recorder keeps pages from earlier calls, and the later comparison expects exactly one.
  ClearRecordedWebPages();
  MyStage stage;
  g_pMyStage = &stage;
  GetNpcServiceDialogs().WebPageHostDialog.visible = 0;
  ClickNpc(49145);
  const std::string page = GetUiSettings().partnerEventHost + "/event.jsp?k=388";
  EXPECT_EQ(PartnerEventPageAddress(), page);
  EXPECT_TRUE(GetNpcServiceDialogs().WebPageHostDialog.visible);
  EXPECT_EQ(GetStageState().WebPageFramed, 1);
  // A nonzero handle means that a window was opened; after the reset further down, 0 shows that
  // none was.
  EXPECT_NE(stage.WindowsData().WebWindow, 0u);
  EXPECT_EQ(stage.WindowsData().WebWindowTitle, page);
  // The rectangle is left, top, width and height. On an 800 by 600 screen it would be 150, 46,
  // 500, 500: centred across, and 4 pixels above the centre in height.
  EXPECT_EQ(
      stage.WindowsData().WebWindowRect,
      (std::array<int32_t, 4>{GetScreenWidth() / 2 - 250, GetScreenHeight() / 2 - 254, 500, 500}));
  EXPECT_EQ(RecordedWebPages(), std::vector<std::string>{page});

  // A site that is not a web address opens nothing.
  ResetPendingWindows(stage);
  ClearRecordedWebPages();
  const UiSettings saved = GetUiSettings();
  UiSettings unsafe = saved;
  unsafe.partnerEventHost = "file:///etc";
  SetUiSettings(unsafe);
  ClickNpc(49145);
  // Put back before the expectations, so the shared settings are restored whatever they find.
  SetUiSettings(saved);
  EXPECT_EQ(stage.WindowsData().WebWindow, 0u);
  EXPECT_TRUE(RecordedWebPages().empty()) << "another scheme is refused";
  ResetPendingWindows(stage);
  GetNpcServiceDialogs().WebPageHostDialog.visible = 0;
}

TEST_F(NpcServiceCaseTest, TheSoulBoxServicesAreChannelSixsAndNeedAHundredStones) {
  // The channel index counts from 0: 2 is channel three, where both services refuse, and 5 below
  // is channel six.
  GetMyCharSelect().SetChannelIndex(2);
  ClickNpc(49065);
  ClickNpc(49066);
  EXPECT_TRUE(Sent().empty());
  ASSERT_EQ(RecentSystemMessages().size(), 2u);
  EXPECT_EQ(LastBox(), (std::pair<std::u16string, int32_t>{u"T1064039", kPlainNoticeKind}));

  GetMyCharSelect().SetChannelIndex(5);
  ClickNpc(49065);
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 415);
  EXPECT_EQ(sent[0].size(), 12u);

  // One stone short of the hundred. The question refuses, and the reply clicked anyway sends
  // nothing, so the reply checks the stones itself and does not rely on the question having been
  // shown.
  Put(2, 3, 8510011, 99);
  ClickNpc(49066);
  EXPECT_EQ(LastBox(), (std::pair<std::u16string, int32_t>{u"T1074058", kPlainNoticeKind}));
  Reply(49067);
  EXPECT_TRUE(Sent().empty()) << "99 stones are not enough";

  Put(2, 5, 8510011, 100);
  ClickNpc(49066);
  EXPECT_EQ(LastBox(), (std::pair<std::u16string, int32_t>{u"T1060056", 49068}));
  Reply(49067);
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 412);
  // The message names the stack of 100 in slot 5, not the earlier one of 99 in slot 3.
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 2u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 5u);
  // The selected channel is shared with other tests, so it goes back to 0.
  GetMyCharSelect().SetChannelIndex(0);
}

TEST_F(NpcServiceCaseTest, TheEventInformationButtonsShowTheServerChannelAndValue) {
  // These two strings get real templates instead of the T texts, because the test is about how the
  // values are filled in.
  test::StringTableFixture rates{{}, {{1140180, "%s: %.1f"}, {1146369, "%s %n %d"}}};
  const std::u16string saved = CurrentServerName;
  CurrentServerName = u"Vael";
  GetMyCharSelect().SetChannelIndex(2);
  // The value is in tenths, so 15 is shown as 1.5. The channel index 2 appears as 3 behind the
  // server name.
  GetNpcServiceState().ServerEventValue = 15;
  ClickNpc(49130);
  EXPECT_EQ(LastBox(), (std::pair<std::u16string, int32_t>{u"Vael 3: 1.5", kPlainNoticeKind}));
  EXPECT_TRUE(GetNpcQuestDialogs().NpcSayDialog.visible) << "the control is kept";
  ClickNpc(49417);
  // The name and channel fill the one %s. The other two conversions have no argument and must be
  // copied as they are; in C's printf, %n would write through a pointer.
  EXPECT_EQ(LastBox().first, u"Vael 3 %n %d") << "conversions without arguments stay text";
  CurrentServerName = saved;
  GetMyCharSelect().SetChannelIndex(0);
}

TEST_F(NpcServiceCaseTest, TheJewelExchangeShowsTheStaticOfItsNpc) {
  CGUIDialog& jewel = GetFreeWarpDialogs().JewelExchangeDialog;
  // Created as fixed controls under three ids in a row, since the handler reaches them as the
  // first id plus 0, 1 or 2.
  for (uint32_t id : {35201u, 35202u, 35203u}) jewel.AddStatic(id, 0, 0, nullptr, 0, 1, nullptr);
  struct Row {
    int32_t npc;
    std::array<uint8_t, 3> shown;
  };
  // An unlisted NPC falls back to the third text, as 4299999 does. The row for the first text
  // comes last, so it also shows that a text shown for the NPC before is hidden again.
  for (const Row& r : {Row{4214005, {0, 1, 0}}, Row{4215005, {0, 0, 1}}, Row{4299999, {0, 0, 1}},
                       Row{4213005, {1, 0, 0}}}) {
    SCOPED_TRACE(r.npc);
    jewel.visible = 0;
    GetNpcQuestDialogs().NpcSayDialog.visible = 1;
    CGUIButton* b = nullptr;
    GetNpcQuestDialogs().NpcSayDialog.AddButton(49040, 20, 80, nullptr, 0, 0, &b);
    b->userValue1 = r.npc;
    Click(b);
    EXPECT_EQ(GetNpcQuestDialogs().NpcSayDialog.visible, 0);
    EXPECT_EQ(jewel.visible, 1);
    for (size_t i = 0; i < 3; ++i)
      EXPECT_EQ(jewel.GetStatic(kJewelExchangeFirstText + static_cast<uint32_t>(i))->visible,
                r.shown[i])
          << i;
    // The handler leaves the button in place, and the next round adds one with the same id.
    GetNpcQuestDialogs().NpcSayDialog.RemoveControl(49040);
  }
  jewel.RemoveAllControls();
  jewel.visible = 0;
}

}  // namespace
}  // namespace vaelmoor
