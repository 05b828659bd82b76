// The chat lists' picked name and the chat box's input modes, as the toolkit reaches them.
#include "ui/chat_target_adapter.h"

#include <gtest/gtest.h>

#include <memory>

#include "gui/chat_target_port.h"
#include "gui/gui_check_box.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/stage_state.h"
#include "support/event_games_port_fake.h"
#include "support/event_map_port_fake.h"
#include "ui/chat_dialogs.h"
#include "ui/ui_state.h"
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

TEST_F(ChatTargetAdapterTest, TheInputModesAreKept) {
  GetChatTargetPort().SetChatInputModes(3, 1);
  EXPECT_EQ(GetUiState().ChatInputMode, 3);
  EXPECT_EQ(GetUiState().ChatInputModeCompanion, 1);
  GetChatTargetPort().SetChatInputModes(0, 0);
  EXPECT_EQ(GetUiState().ChatInputMode, 0);
  EXPECT_EQ(GetUiState().ChatInputModeCompanion, 0);
}

}  // namespace
}  // namespace vaelmoor
