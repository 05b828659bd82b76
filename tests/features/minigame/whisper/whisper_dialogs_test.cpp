/*
 * Checks the event's five dialogs through real clicks: joining with an entry item, closing the
 * windows and opening them from the start icon. Each test starts with the dialogs loaded on an
 * ordinary map, sets the slot, phase or refusal flags it needs, clicks, and then reads the
 * dialog's visibility, the slot and the captured messages. The refusals depend on global war and
 * messenger state, so that state has to be put back after use.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "../../../ui/ui_case_fixture.h"
#include "features/features_state.h"
#include "features/minigame/whisper/whisper_dialog_callback.h"
#include "features/minigame/whisper/whisper_of_monster_event.h"
#include "field/field_state.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "stage/stage_state.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {
namespace {

// The event's dialogs built without their pictures, their cases registered, a field link.
class WhisperDialogsTest : public test::UiCaseTest {
 protected:
  // The map is set to theme 1, stage 5, where the start icon may be used; tests that need a lobby
  // change it themselves. LoadResources comes after the feature reset so that its dialogs belong
  // to the fresh event.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    ResetFeaturesState();
    for (uint32_t id : WhisperDialogCallback::kIds) GetGuiEventTable().cases.Register(id, cases_);
    GetStageState().CurrentTheme = 1;
    GetStageState().CurrentStage = 5;
    Event().LoadResources();
  }
  void TearDown() override {
    ResetFeaturesState();
    GuildWarState = 0;
    GetStageState() = StageState{};
    GUIManager.dialogList.RemoveAll();
    test::UiCaseTest::TearDown();
  }
  static WhisperOfMonsterEvent& Event() { return GetWhisperOfMonsterEvent(); }
  // Dereferences without a check, so it may be used only between LoadResources and Release, after
  // which Dialog returns null.
  static CGUIDialog& D(uint32_t id) { return *Event().Dialog(id); }
  static CGUISlot& JoinSlot() { return *D(kWhisperItemJoinDialog).GetSlot(kWhisperItemSlot); }
  std::vector<uint16_t> SentTypes() {
    std::vector<uint16_t> types;
    for (const auto& m : Sent()) types.push_back(Type(m));
    return types;
  }

  WhisperDialogCallback cases_;
};

TEST_F(WhisperDialogsTest, LoadBuildsFiveRegisteredDialogsAndReleaseTakesThemOff) {
  for (uint32_t id : {kWhisperItemJoinDialog, kWhisperChannelDialog, kWhisperHostResultDialog,
                      kWhisperResultDialog, kWhisperExplanationDialog}) {
    ASSERT_NE(Event().Dialog(id), nullptr) << id;
    EXPECT_EQ(FindDialog(id), Event().Dialog(id)) << id;
  }
  EXPECT_EQ(D(kWhisperExplanationDialog).visible, 0);
  EXPECT_TRUE(Event().IsResultCheckBoxChecked());
  EXPECT_TRUE(Event().IsHostResultCheckBoxChecked());
  // Two controls of the explanation dialog share one id. A lookup by id cannot tell them apart, so
  // the control list is walked instead.
  int closeButtons = 0;
  for (int32_t i = 0; i < D(kWhisperExplanationDialog).controls.GetSize(); ++i)
    if (D(kWhisperExplanationDialog).controls.GetAt(i)->id == kWhisperExplanationCloseButton)
      ++closeButtons;
  EXPECT_EQ(closeButtons, 2);
  Event().Release();
  EXPECT_EQ(FindDialog(kWhisperResultDialog), nullptr);
  EXPECT_EQ(Event().Dialog(kWhisperResultDialog), nullptr);
}

// A guild war state of 2 counts as another event. This refusal gives the item back by emptying the
// slot (ContentId -1) and closes the dialog, unlike the refusal during a move.
TEST_F(WhisperDialogsTest, JoinDuringAnotherEventRefusesWithoutSending) {
  CGUIDialog& join = D(kWhisperItemJoinDialog);
  join.SetVisible(1);
  JoinSlot().SetContent(8980118, 4, 7);
  GuildWarState = 2;
  Click(join.GetButton(kWhisperJoinButton));
  EXPECT_EQ(std::get<0>(NewestNotice()), StringText(1061027));
  EXPECT_EQ(JoinSlot().ContentId, -1);
  EXPECT_EQ(join.visible, 0);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(WhisperDialogsTest, JoinWhileAMoveIsUnderWayIsRefusedAndKeepsTheDialog) {
  CGUIDialog& join = D(kWhisperItemJoinDialog);
  join.SetVisible(1);
  JoinSlot().SetContent(8980118, 4, 7);
  // Goes through the two flags by member pointer and raises just one at a time, which proves that
  // either alone refuses. The item and the dialog are kept, so the player can press again
  // afterwards.
  for (uint8_t CMessengerServer::*flag :
       {&CMessengerServer::windowRequestDone, &CMessengerServer::windowSecondFlag}) {
    GetMessengerServer().*flag = 1;
    Click(join.GetButton(kWhisperJoinButton));
    GetMessengerServer().*flag = 0;
    ASSERT_FALSE(BoxTexts().empty());
    EXPECT_EQ(BoxTexts().back(), StringText(1050933));
    EXPECT_EQ(JoinSlot().ContentId, 8980118);
    EXPECT_EQ(join.visible, 1);
    EXPECT_TRUE(Sent().empty());
  }
}

// Only the cell travels, not the item id: the 4 and 7 given to SetContent arrive as single bytes
// at 12 and 13 of a 16-byte message.
TEST_F(WhisperDialogsTest, JoinSendsTheEntryCellAndCloses) {
  CGUIDialog& join = D(kWhisperItemJoinDialog);
  join.SetVisible(1);
  JoinSlot().SetContent(8980118, 4, 7);
  Click(join.GetButton(kWhisperJoinButton));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 1022);
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(sent[0][12], 4);
  EXPECT_EQ(sent[0][13], 7);
  EXPECT_EQ(JoinSlot().ContentId, -1);
  EXPECT_EQ(join.visible, 0);
}

TEST_F(WhisperDialogsTest, CloseButtonsAndResultOk) {
  CGUIDialog& help = D(kWhisperExplanationDialog);
  for (int32_t i = 0; i < help.controls.GetSize(); ++i) {
    CGUIControl* c = help.controls.GetAt(i);
    if (c->id != kWhisperExplanationCloseButton) continue;
    help.SetVisible(1);
    Click(c);
    EXPECT_EQ(help.visible, 0);
  }
  CGUIDialog& result = D(kWhisperResultDialog);
  result.SetVisible(1);
  Click(result.GetButton(kWhisperResultOkButton));
  EXPECT_EQ(result.visible, 0);
  // Comparing the whole list also proves that neither close button of the explanation sent
  // anything; the one message comes from the result's OK.
  EXPECT_EQ(SentTypes(), std::vector<uint16_t>{1021});
}

TEST_F(WhisperDialogsTest, StartIconClickOffChannelFiveOpensTheChannelDialogOnly) {
  Event().phase = 1;
  // The click relies on the hover flag and not on the coordinates, so 0, 0 will do. No channel has
  // been chosen, so the channel dialog opens instead of the join dialog.
  Event().startIconHovered = 1;
  Event().OnLButtonUp(0, 0);
  EXPECT_EQ(D(kWhisperChannelDialog).visible, 1);
  EXPECT_EQ(D(kWhisperItemJoinDialog).visible, 0);
  // On a lobby map the icon does nothing.
  D(kWhisperChannelDialog).SetVisible(0);
  GetStageState().CurrentTheme = 103;
  GetStageState().CurrentStage = 1;
  Event().OnLButtonUp(0, 0);
  EXPECT_EQ(D(kWhisperChannelDialog).visible, 0);
}

TEST_F(WhisperDialogsTest, EnteringALobbyPutsTheExplanationOnTop) {
  Event().OnEnterEventMap();
  EXPECT_EQ(D(kWhisperExplanationDialog).visible, 1);
  EXPECT_EQ(GUIManager.TopDialog(), &D(kWhisperExplanationDialog));
}

}  // namespace
}  // namespace vaelmoor
