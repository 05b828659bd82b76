// The war's window closes: the party window and the party-search rows, and the open chat window.
#include "features/guild_war/guild_war_windows.h"

#include <gtest/gtest.h>

#include "features/features_test_fixture.h"
#include "features/guild_war/guild_war_adapter.h"
#include "gui/chat_room_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/messenger_window_ids.h"
#include "gui/party_window_ids.h"
#include "net/guild_war_port.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/party_state.h"
#include "state/state_state.h"
#include "ui/dialogs/party_dialogs.h"

namespace vaelmoor::test {
namespace {

// Checks how the war's closing acts on windows built by hand with just the controls it touches.
// The fixture fills three dialogs and puts them into the global GUIManager list; windows_ is
// handed none of them, so that list is its way to them, and the cases read the results back from
// the same dialog members. The recruit menu case starts one level higher, at the war state, and
// reaches the windows through the guild war port.
class GuildWarWindowsTest : public FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    ResetStateState();
    ResetGuiState();
    party_.id = kPartyOptionDialogId;
    party_.visible = 1;
    party_.height = 200;
    for (uint32_t id : {kPartyExpShareButton, kPartyExpMoreButton}) {
      party_.AddButton(id, 0, 0, nullptr, 0, 1, nullptr);
      party_.GetControl(id, kGuiButton)->visible = 1;
    }
    messenger_.id = kMessengerDialogId;
    CGUIListControl* rows = nullptr;
    messenger_.AddListControl(kMessengerPartyList, 0, 0, 100, 100, 3, nullptr, 0, 0, &rows);
    // One row to begin with, so that a row count of 0 later proves the list was emptied.
    rows->AddRow(u"seeker", 0xFFFFFFFFu, 1, 0);
    chat_.id = kChatRoomDialogId;
    chat_.visible = 1;
    chat_.focus = 1;
    CGUIListBox* lines = nullptr;
    chat_.AddListBox(kChatRoomLines, 0, 0, 100, 100, nullptr, 0, 0, &lines);
    lines->AddItem(u"hello", 0xFFFFFFFFu, 0);
    for (CGUIDialog* d : {&party_, &messenger_, &chat_}) GUIManager.dialogList.Add(d);
  }
  void TearDown() override {
    // The list holds pointers to members of this fixture, so they must leave it before the members
    // are destroyed.
    GUIManager.dialogList.RemoveAll();
    ResetGuiState();
    FeaturesTest::TearDown();
  }
  CGUIDialog party_, messenger_, chat_;
  GuildWarWindows windows_;
};

TEST_F(GuildWarWindowsTest, TheWarClosesThePartyWindowAndEmptiesThePartySearch) {
  GetPartyState().PartyActive() = 1;
  windows_.CloseWarPartyWindows();
  EXPECT_EQ(GetPartyState().PartyActive(), 0);
  EXPECT_EQ(party_.visible, 0);
  // The window is shrunk as well as hidden: from the 200 set in SetUp to 36.
  EXPECT_EQ(party_.height, 36);
  for (uint32_t id : {kPartyExpShareButton, kPartyExpMoreButton})
    EXPECT_EQ(party_.GetControl(id, kGuiButton)->visible, 0);
  EXPECT_EQ(
      static_cast<CGUIListControl*>(messenger_.GetControl(kMessengerPartyList, kGuiListControl))
          ->GetRowCount(),
      0);
}

TEST_F(GuildWarWindowsTest, AStartedWarAlsoClosesThePartyRecruitMenu) {
  BuildPartyMenuDialog();
  CGUIDialog& menu = GetPartyDialogs().PartyMenuDialog;
  menu.SetVisible(1);
  ASSERT_NE(menu.GetControlById(kPartyMenuPicture), nullptr);
  // Shown by hand, so that its 0 below proves the picture is switched off itself and not merely
  // covered by the hidden menu.
  menu.GetControlById(kPartyMenuPicture)->visible = 1;
  GuildWarAdapter adapter;
  SetGuildWarPort(&adapter);
  MyInfoState state;
  state.OnStageEnter();
  // The test closes nothing itself: the call has to reach the adapter through the port, which is
  // why the port is installed first.
  state.SetWarState(1, 0, 7);
  EXPECT_EQ(menu.visible, 0);
  EXPECT_EQ(menu.GetControlById(kPartyMenuPicture)->visible, 0);
  EXPECT_EQ(party_.visible, 0);
  // The menu belongs to the shared party dialogs and outlives this case, so its controls are taken
  // out again.
  menu.RemoveAllControls();
}

TEST_F(GuildWarWindowsTest, TheOpenChatWindowIsHiddenWithoutFocusAndEmptied) {
  windows_.CloseMessengerWindow();
  EXPECT_EQ(chat_.visible, 0);
  EXPECT_EQ(chat_.focus, 0);
  EXPECT_EQ(
      static_cast<CGUIListBox*>(chat_.GetControl(kChatRoomLines, kGuiListBox))->GetItemCount(), 0);

  // A closed window keeps its lines.
  static_cast<CGUIListBox*>(chat_.GetControl(kChatRoomLines, kGuiListBox))->AddItem(u"x", 0, 0);
  // The first call left visible at 0, so this one must leave the list alone: the count of 1 is the
  // line just added.
  windows_.CloseMessengerWindow();
  EXPECT_EQ(
      static_cast<CGUIListBox*>(chat_.GetControl(kChatRoomLines, kGuiListBox))->GetItemCount(), 1);
}

}  // namespace
}  // namespace vaelmoor::test
