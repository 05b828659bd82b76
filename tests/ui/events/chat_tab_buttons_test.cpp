// The chat filter boxes and the tab menu rebuild the chat list from the remembered lines.
#include "ui/events/chat_tab_buttons.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialog_build_fixture.h"
#include "gui/chat_ids.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/system_message.h"
#include "stage/chat_history.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "support/scratch_dir.h"
#include "ui/dialogs/dialog_callback.h"
#include "ui/ui_wiring.h"

namespace vaelmoor {
namespace {

class ChatTabButtonsTest : public test::GameDialogBuildTest {
 protected:
  void SetUp() override {
    GameDialogBuildTest::SetUp();
    Build();
    InstallUi();
    g_pMyStage = &stage_;
    history_ = std::make_unique<ChatHistory>();
    g_pChatHistory = history_.get();
    // One line per channel, oldest first, and a second guild line at the end.
    for (int32_t tab : {0, 1, 2, 3, 4, 5, 6, 1})
      history_->Lines.push_back({tab, u"line " + std::u16string(1, u'0' + tab), 10, 20, 30});
  }
  void TearDown() override {
    g_pChatHistory = nullptr;
    history_.reset();
    g_pMyStage = nullptr;
    GameDialogBuildTest::TearDown();
  }
  static CGUIDialog& Bar() { return *FindDialog(kChatFilterBarDialogId); }
  static CGUIListBox& List() {
    return *static_cast<CGUIListBox*>(
        FindDialog(kChatWindowDialogId)->GetControl(kChatList, kGuiListBox));
  }
  // The list's text lines; the blank rows the window's layout keeps at the top are left out.
  static std::vector<std::u16string> Shown() {
    std::vector<std::u16string> texts;
    for (int32_t i = 0; i < List().GetItemCount(); ++i)
      if (List().GetItem(i)->text[0] != u'\0') texts.push_back(List().GetItem(i)->text);
    return texts;
  }
  // The toolkit flips the box, then reports the click.
  static void Tick(uint32_t id) {
    auto* box = static_cast<CGUICheckBox*>(Bar().GetControl(id, kGuiCheckBox));
    ASSERT_NE(box, nullptr) << id;
    box->checked = box->checked != 0 ? 0 : 1;
    OnGUIEvent(kGuiEventClicked, id, box);
  }
  static void Click(uint32_t dialog, uint32_t id) {
    CGUIControl* control = FindDialog(dialog)->GetControlById(id);
    ASSERT_NE(control, nullptr) << id;
    OnGUIEvent(kGuiEventClicked, id, control);
  }

  // A filter box's click saves the interface settings file.
  test::ScratchDir scratch_;
  MyStage stage_;
  std::unique_ptr<ChatHistory> history_;
};

TEST_F(ChatTabButtonsTest, AFilterBoxShowsTheLinesOfTheCheckedChannelsOnly) {
  ASSERT_NE(FindDialog(kChatFilterBarDialogId), nullptr);
  ASSERT_NE(FindDialog(kChatWindowDialogId), nullptr);
  // The guild tab shows the guild channel; ticking the party box adds the party lines.
  Click(kChatTargetMenuDialogId, kChatTargetTab1);
  EXPECT_EQ(Shown(), (std::vector<std::u16string>{u"line 1", u"line 1"}));
  Tick(kChatFilterFirstBox + 2);
  EXPECT_EQ(Shown(), (std::vector<std::u16string>{u"line 1", u"line 2", u"line 1"}));
  EXPECT_EQ(List().GetItem(0)->colour, 0xFF0A141Eu);
  EXPECT_EQ(List().visible, 1);
  // The tab's own channel cannot be switched off.
  Tick(kChatFilterFirstBox + 1);
  EXPECT_EQ(Shown(), (std::vector<std::u16string>{u"line 1", u"line 2", u"line 1"}));
}

TEST_F(ChatTabButtonsTest, TheTabMenuKeepsItsChannelShownExceptTheSeventh) {
  stage_.Chat().ChatTabFilterPresets[2][2] = 0;
  Click(kChatTargetMenuDialogId, kChatTargetTab2);
  EXPECT_EQ(stage_.Chat().ChatTab, 2);
  EXPECT_EQ(stage_.Chat().ChatTabFilterPresets[2][2], 1);
  EXPECT_EQ(Shown(), (std::vector<std::u16string>{u"line 2"}));
  stage_.Chat().ChatTabFilterPresets[6][6] = 0;
  Click(kChatTargetMenuDialogId, kChatTargetTab6);
  EXPECT_EQ(stage_.Chat().ChatTabFilterPresets[6][6], 0);
  EXPECT_TRUE(Shown().empty());
  Click(kChatTargetMenuDialogId, kChatTargetAll);
  EXPECT_EQ(Shown().size(), 8u) << "the first preset shows all seven channels";
}

TEST_F(ChatTabButtonsTest, CancellingTheWhisperNameReturnsToAllChatWithNormalChatShown) {
  // Saved settings may leave the all-chat's normal channel off.
  stage_.Chat().ChatTabFilterPresets[0][0] = 0;
  Click(kChatTargetMenuDialogId, kChatTargetWhisper);
  ASSERT_EQ(stage_.Chat().ChatTab, 3);
  ASSERT_TRUE(SystemMessageDialog.visible);
  Click(kSystemMessageDialogId, 37067);
  EXPECT_EQ(stage_.Chat().ChatTab, 0);
  EXPECT_EQ(stage_.Chat().ChatTabFilterPresets[0][0], 1);
  auto* normal = static_cast<CGUICheckBox*>(Bar().GetControl(kChatFilterFirstBox, kGuiCheckBox));
  ASSERT_NE(normal, nullptr);
  EXPECT_EQ(normal->checked, 1);
  EXPECT_EQ(List().visible, 1);
  EXPECT_FALSE(SystemMessageDialog.visible);
}

}  // namespace
}  // namespace vaelmoor
