// The chat lists' picked name and the chat box's input modes, as the toolkit reaches them.
#include "ui/chat_target_adapter.h"

#include <gtest/gtest.h>

#include <memory>

#include "gui/chat_ids.h"
#include "gui/chat_target_port.h"
#include "gui/gui_check_box.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/system_dialog_ids.h"
#include "platform/virtual_keys.h"
#include "platform/window_messages.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/stage_state.h"
#include "support/event_games_port_fake.h"
#include "support/event_map_port_fake.h"
#include "ui/chat_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

class ChatTargetAdapterTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    stage_ = std::make_unique<MyStage>();
    g_pMyStage = stage_.get();
    GetChatDialogs().BuildChatDialogs();
  }
  void TearDown() override {
    g_pMyStage = nullptr;
    stage_.reset();
    GetStageState() = {};
    test::UiCaseTest::TearDown();
  }
  static bool BoxChecked(uint32_t id) {
    auto* box = dynamic_cast<CGUICheckBox*>(GetChatDialogs().FilterBar().GetControlById(id));
    return box != nullptr && box->checked != 0;
  }
  std::unique_ptr<MyStage> stage_;
};

TEST_F(ChatTargetAdapterTest, APickedNameBecomesTheWhisperTargetWithTheWhisperFilter) {
  ChatTargetPort& chat = GetChatTargetPort();
  ASSERT_TRUE(chat.TakeChatTarget(u"Ann"));
  EXPECT_EQ(stage_->Chat().WhisperTarget, u"Ann");
  for (uint32_t id = kChatFilterFirstBox; id <= kChatFilterLastBox; ++id)
    EXPECT_EQ(BoxChecked(id), id == kChatFilterWhisperBox) << id;
  g_pMyStage = nullptr;
  EXPECT_FALSE(chat.TakeChatTarget(u"Bob")) << "no stage takes no target";
  EXPECT_EQ(stage_->Chat().WhisperTarget, u"Ann");
}

TEST_F(ChatTargetAdapterTest, TheChatBoxIsRefusedOnEitherMonsterWhisperMap) {
  test::EventGamesPortFake games;
  test::EventMapPortFake maps;
  ChatTargetPort& chat = GetChatTargetPort();
  EXPECT_FALSE(chat.ChatInputRefusedHere());
  games.whisper_map = true;
  EXPECT_TRUE(chat.ChatInputRefusedHere());
  games.whisper_map = false;
  maps.whisper_battle = true;
  EXPECT_TRUE(chat.ChatInputRefusedHere());
}

// The chat box's focus opens and closes the stage's chat state; an Enter the count box takes
// leaves the chat closed with its latch disarmed, so the stage's key pass does not open the chat
// with that Enter.
TEST_F(ChatTargetAdapterTest, TheChatBoxFocusAndTheCountBoxEnterSetTheStagesChatState) {
  CGUIDialog* chat = FindDialog(kChatWindowDialogId);
  ASSERT_NE(chat, nullptr);
  CGUIIMEEditBox* line = chat->GetIMEEditBox(kChatInputLine);
  ASSERT_NE(line, nullptr);
  chat->RequestFocus(line);
  EXPECT_EQ(stage_->Chat().ChatInputActive, 1);
  EXPECT_EQ(stage_->Chat().ChatEnterArmed, 1);
  chat->OnFocusOut();
  EXPECT_EQ(stage_->Chat().ChatInputActive, 0);
  EXPECT_EQ(stage_->Chat().ChatEnterArmed, 1) << "armed again after the focus goes";
  // The chat lists hand a picked whisper name on as mode 3: the line opens for it.
  GetChatTargetPort().SetChatInputModes(3, 1);
  EXPECT_EQ(stage_->Chat().ChatInputActive, 1) << "a picked whisper name opens the line";

  BuildSecondSmallInputDialog();
  CGUIDialog& entry = GetSystemDialogs().SecondSmallInputDialog;
  entry.SetVisible(1);
  CGUIIMEEditBox* count = entry.GetIMEEditBox(kCountBoxEntry);
  ASSERT_NE(count, nullptr);
  entry.RequestFocus(count);
  count->buffer.text = u"3";
  stage_->Chat().ChatEnterArmed = 1;
  EXPECT_TRUE(entry.MsgProc(nullptr, WM_KEYDOWN, VK_RETURN, 1));
  EXPECT_EQ(stage_->Chat().ChatInputActive, 0);
  EXPECT_EQ(stage_->Chat().ChatEnterArmed, 0) << "the count box's Enter opens no chat";
}

}  // namespace
}  // namespace vaelmoor
