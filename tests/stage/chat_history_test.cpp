/*
 * Checks how a chat line gets its colour and tab, when it is remembered and when it is also shown.
 * A line goes through AddChatLine, which looks for the chat window's list and for the filter box
 * of the line's tab in the global dialog list, so the fixture builds both dialogs there. A line
 * can be remembered without being shown, but without a list it is not kept at all. The last test
 * enters through the messenger port and needs the global history pointer.
 */
#include "stage/chat_history.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gui/chat_ids.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "net/messenger_stage_port.h"
#include "stage/stage_wiring.h"

namespace vaelmoor::test {
namespace {

// The chat window with its list and the filter dialog with its seven tab boxes.
class ChatHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGuiState();
    chat_.id = kChatWindowDialogId;
    filter_.id = kChatFilterBarDialogId;
    list_ = new CGUIListBox(&chat_);
    chat_.AddControl(list_);
    list_->id = kChatList;
    // Box i stands for tab i, because its id is the first box id plus i. All seven start checked,
    // so every tab shows its lines until a test unchecks one.
    for (uint32_t i = 0; i < 7; ++i) {
      boxes_[i] = new CGUICheckBox(&filter_);
      filter_.AddControl(boxes_[i]);
      boxes_[i]->id = kChatFilterFirstBox + i;
      boxes_[i]->checked = 1;
    }
    GUIManager.dialogList.Add(&chat_);
    GUIManager.dialogList.Add(&filter_);
  }
  void TearDown() override {
    history_.reset();
    g_pChatHistory = nullptr;
    SetMessengerStagePort(nullptr);
    // The two dialogs are members of the fixture, so the global list must let go of them before
    // they are destroyed.
    GUIManager.dialogList.RemoveAll();
    ResetGuiState();
  }

  CGUIDialog chat_;
  CGUIDialog filter_;
  CGUIListBox* list_ = nullptr;
  CGUICheckBox* boxes_[7] = {};
  std::unique_ptr<ChatHistory> history_ = std::make_unique<ChatHistory>();
};

TEST_F(ChatHistoryTest, KindsPickColourAndTab) {
  struct Case {
    int32_t kind;
    uint32_t colour;
    int32_t tab;
  };
  // Kinds outside the known ones, such as 0, 100 and -3, fall back to white on tab 0.
  for (Case c : {Case{1, 0xFFFF00FF, 3}, Case{2, 0xFFFF6D27, 2}, Case{3, 0xFF00FFFF, 1},
                 Case{4, 0xFFFFAEC9, 4}, Case{5, 0xFFDD80FF, 5}, Case{6, 0xFFFFFF00, 6},
                 Case{7, 0xFF00FF00, 0}, Case{12, 0xFF00FF00, 0}, Case{16, 0xFFFFFFCC, 0},
                 Case{17, 0xFFC5EAB5, 0}, Case{0, 0xFFFFFFFF, 0}, Case{100, 0xFFFFFFFF, 0},
                 Case{-3, 0xFFFFFFFF, 0}}) {
    const ChatKindStyle style = ChatKindStyleOf(c.kind);
    EXPECT_EQ(style.Colour, c.colour) << c.kind;
    EXPECT_EQ(style.Tab, c.tab) << c.kind;
  }
}

TEST_F(ChatHistoryTest, LinesUpTo512CharactersAreRememberedAndShown) {
  const std::u16string longest(512, u'a');
  // 512 characters is the longest line accepted. One of 513 is dropped whole, not cut, so the
  // count stays at 1.
  AddChatLine(history_.get(), 2, longest);
  AddChatLine(history_.get(), 2, std::u16string(513, u'b'));
  ASSERT_EQ(history_->Count, 1);
  EXPECT_EQ(history_->Lines.back().Text, longest);
  EXPECT_EQ(history_->Lines.back().Tab, 2);
  EXPECT_EQ(history_->Lines.back().Red, 255);
  // The line's colour is split into bytes: kind 2 is 0xFFFF6D27, so green is 0x6D = 109.
  EXPECT_EQ(history_->Lines.back().Green, 109);
  EXPECT_GT(list_->GetItemCount(), 0) << "shown";
  AddChatLine(nullptr, 0, u"lost");
  EXPECT_EQ(history_->Count, 1);
}

TEST_F(ChatHistoryTest, AFilteredTabRemembersWithoutShowingAndNoListKeepsNothing) {
  boxes_[6]->checked = 0;
  AddChatLine(history_.get(), 6, u"notice");
  EXPECT_EQ(history_->Count, 1);
  EXPECT_EQ(list_->GetItemCount(), 0);
  // Only the chat window is taken out, which leaves no list to write to. The count staying at 1
  // shows that the line is then not remembered either.
  GUIManager.dialogList.Remove(GUIManager.dialogList.IndexOf(&chat_));
  AddChatLine(history_.get(), 0, u"nowhere");
  EXPECT_EQ(history_->Count, 1);
  GUIManager.dialogList.Add(&chat_);
}

TEST_F(ChatHistoryTest, TheHistoryKeepsOnlyItsNewestLines) {
  for (size_t i = 0; i < ChatHistory::kMaxLines + 5; ++i)
    AddChatLine(history_.get(), 0, std::u16string(1, static_cast<char16_t>(u'0' + i % 10)));
  EXPECT_EQ(history_->Lines.size(), ChatHistory::kMaxLines);
  EXPECT_EQ(history_->Count, static_cast<int32_t>(ChatHistory::kMaxLines));
  // Five lines too many push out the oldest five, "0" to "4", so the front is now "5".
  EXPECT_EQ(history_->Lines.front().Text, u"5");
}

TEST_F(ChatHistoryTest, TheMessengersLinesReachTheChatWindow) {
  InstallStage();
  // The messenger port adds to the global history, so it has to point at this one before the call.
  g_pChatHistory = history_.get();
  GetMessengerStagePort().AddChatLine(3, u"guild says hi");
  ASSERT_EQ(history_->Count, 1);
  EXPECT_EQ(history_->Lines.back().Tab, 1);
}

}  // namespace
}  // namespace vaelmoor::test
