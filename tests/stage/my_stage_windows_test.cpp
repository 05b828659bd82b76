// The stage's small windows: the follow window's name checks, a chat line's name for it, the
// NPC search window's text and the set-up dialog's tabs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/chat_ids.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/parcel_search_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message.h"
#include "platform/window_messages.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "stage_test_fixture.h"

namespace vaelmoor::test {
namespace {

// Keeps one follow window registered in the global dialog list. The list holds a pointer to a
// member of this fixture, so TearDown empties it before the window dies.
class StageWindowsTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ResetGuiState();
    GUIManager.dialogList.RemoveAll();
    ClearRecentSystemMessages();
    follow_.id = kFollowingDialogId;
    follow_.AddIMEEditBox(kFollowingNameEdit, u"", 30, 200, 0, 0, 100, 20, 1, &follow_box_);
    GUIManager.dialogList.Add(&follow_);
  }
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    ResetGuiState();
    StageTest::TearDown();
  }
  // Returns the texts of the message boxes recorded since the last clear, oldest first.
  std::vector<std::u16string> Boxes() {
    std::vector<std::u16string> out;
    for (const SystemMessageRecord& r : RecentSystemMessages()) out.push_back(r.text);
    return out;
  }
  // Sends a name as if it had been typed: clears the old boxes so that Boxes() shows this attempt
  // alone, reopens the window that the last attempt closed, and writes the buffer directly.
  void Submit(const std::u16string& name) {
    ClearRecentSystemMessages();
    follow_.SetVisible(1);
    follow_box_->buffer.SetText(name.c_str(), static_cast<int32_t>(name.size()));
    SubmitFollowName(*stage_);
  }

  // The tests expect these ids back as "T" plus the number, so a box reading T1010090 names the
  // text that was chosen.
  StringTableFixture texts_{{1022005, 1022042, 1010090, 160100}};
  CGUIDialog follow_;
  CGUIIMEEditBox* follow_box_ = nullptr;
};

// GMaster gets its own refusal, 1010090, while a single letter and an empty name share 1022005.
// One box per attempt means the checks stop at the first that fails.
TEST_F(StageWindowsTest, FollowNamesAreRefusedInTheirOrder) {
  ASSERT_NE(follow_box_, nullptr);
  Submit(u"GMaster");
  EXPECT_EQ(Boxes(), (std::vector<std::u16string>{u"T1010090"}));
  EXPECT_EQ(follow_.visible, 0) << "the window closes first";
  Submit(u"T");
  EXPECT_EQ(Boxes(), (std::vector<std::u16string>{u"T1022005"}));
  Submit(u"");
  EXPECT_EQ(Boxes(), (std::vector<std::u16string>{u"T1022005"}));
}

TEST_F(StageWindowsTest, AChatLineGivesTheFollowWindowItsName) {
  follow_.SetVisible(1);
  // The name ends before the space and the colon: "Tom : hello" gives "Tom". A line without a
  // colon, or one that begins with it, empties the box.
  FillFollowNameFromLine(*stage_, u"Tom : hello");
  EXPECT_EQ(follow_box_->buffer.text, u"Tom");
  FillFollowNameFromLine(*stage_, u"%s%n : x");
  EXPECT_EQ(follow_box_->buffer.text, u"%s%n") << "copied, never formatted";
  FillFollowNameFromLine(*stage_, u"no colon here");
  EXPECT_EQ(follow_box_->buffer.text, u"");
  FillFollowNameFromLine(*stage_, u":start");
  EXPECT_EQ(follow_box_->buffer.text, u"");
  follow_.SetVisible(0);
  FillFollowNameFromLine(*stage_, u"Ann : hi");
  EXPECT_EQ(follow_box_->buffer.text, u"") << "only while the window is shown";
}

TEST_F(StageWindowsTest, ClickingAChatLineFillsTheOpenFollowWindow) {
  CGUIDialog chat;
  chat.id = kChatWindowDialogId;
  CGUIListBox* lines = nullptr;
  ASSERT_TRUE(chat.AddListBox(kChatList, 10, 10, 200, 100, nullptr, 0, 0, &lines));
  // The list begins at y 10 with rows 20 high, so a press at 15 falls on the first line and one at
  // 35 on the second.
  lines->rowHeight = 20;
  chat.Refresh();
  lines->AddItem(u"Tom : hello", 0xFFFFFFFFu, 0);
  lines->AddItem(u"Ann : hi", 0xFFFFFFFFu, 0);
  GUIManager.dialogList.Add(&chat);
  auto press = [&](int32_t y) {
    // As in a Win32 mouse message, the last argument packs y into the high word and x, here 20,
    // into the low word.
    lines->HandleMouse(WM_LBUTTONDOWN, 20, y, 0, (static_cast<int64_t>(y) << 16) | 20);
  };
  follow_.SetVisible(1);
  press(15);
  EXPECT_EQ(follow_box_->buffer.text, u"Tom");
  EXPECT_EQ(lines->selected, 0) << "the press still selects the line";
  press(35);
  EXPECT_EQ(follow_box_->buffer.text, u"Ann");
  follow_.SetVisible(0);
  follow_box_->buffer.Clear();
  press(15);
  EXPECT_EQ(follow_box_->buffer.text, u"") << "a closed follow window takes no name";
  // The list holds pointers to local dialogs, so it is emptied before they go out of scope.
  GUIManager.dialogList.RemoveAll();
}

TEST_F(StageWindowsTest, TheSearchWindowOpensWithTheLastTextOrTheHint) {
  CGUIDialog search;
  search.id = kNpcSearchDialogId;
  CGUIIMEEditBox* box = nullptr;
  search.AddIMEEditBox(kNpcSearchNameEdit, u"", 60, 200, 0, 0, 100, 20, 1, &box);
  GUIManager.dialogList.Add(&search);
  ASSERT_NE(box, nullptr);
  ToggleNpcSearchWindow(*stage_);
  EXPECT_EQ(search.visible, 1);
  // No search text has been kept yet, so the box opens with the hint from string 160100.
  EXPECT_EQ(box->buffer.text, u"T160100");
  ToggleNpcSearchWindow(*stage_);
  EXPECT_EQ(search.visible, 0);
  // Set while the window is closed; the next opening must prefer it to the hint.
  stage_->WindowsData().NpcSearchText = u"Mira";
  ToggleNpcSearchWindow(*stage_);
  EXPECT_EQ(box->buffer.text, u"Mira");
  GUIManager.dialogList.RemoveAll();
}

// A tab shows its page's picture (the background frame with that page's captions) and its own
// controls only.
TEST_F(StageWindowsTest, SetupTabsShowTheirPageAndGroupsAndAnUnknownTabChangesNothing) {
  CGUIDialog setup;
  setup.id = kOptionsDialogId;
  CGUICheckBox* first = nullptr;
  CGUICheckBox* second = nullptr;
  CGUICheckBox* third = nullptr;
  setup.AddCheckBox(kOptionsFieldOption5Check, 0, 0, nullptr, 0, 1, 0, &first);
  setup.AddCheckBox(kOptionsServerSwitch0Check, 0, 0, nullptr, 0, 1, 0, &second);
  setup.AddCheckBox(kOptionsCaptureIndicatorCheck, 0, 0, nullptr, 0, 1, 0, &third);
  ASSERT_NE(first, nullptr);
  ShowSetupTab(setup, 2);
  EXPECT_EQ(setup.frameIndex, 3);
  EXPECT_EQ(first->visible, 0);
  EXPECT_EQ(second->visible, 1);
  EXPECT_EQ(third->visible, 0);
  ShowSetupTab(setup, 3);
  EXPECT_EQ(setup.frameIndex, 2);
  EXPECT_EQ(third->visible, 1);
  EXPECT_EQ(second->visible, 0);
  // There is no tab 4, so the frame and the controls of tab 3 have to stay as they were.
  ShowSetupTab(setup, 4);
  EXPECT_EQ(setup.frameIndex, 2);
  EXPECT_EQ(third->visible, 1);
  ShowSetupTab(setup, 1);
  EXPECT_EQ(setup.frameIndex, 0);
  EXPECT_EQ(first->visible, 1);
}

}  // namespace
}  // namespace vaelmoor::test
