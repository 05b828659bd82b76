#include "ui/chat_target_adapter.h"

#include "objects/event_map_port.h"
#include "skills/event_games_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/stage_state.h"
#include "ui/events/chat_shop_controls_case.h"

namespace vaelmoor {
namespace {

// The chat mode of a whisper, whose filter row the lists switch to.
constexpr int32_t kWhisperChatMode = 3;

}  // namespace

bool ChatTargetAdapter::TakeChatTarget(const std::u16string& name) {
  if (g_pMyStage == nullptr) return false;
  g_pMyStage->Chat().WhisperTarget = name;
  ApplyChatTabFilter(kWhisperChatMode);
  return true;
}

bool ChatTargetAdapter::ChatInputRefusedHere() {
  const StageState& s = GetStageState();
  return GetEventGamesPort().IsWhisperOfMonsterMap(s.CurrentTheme, s.CurrentStage) ||
         GetEventMapPort().IsWhisperOfMonsterBattleMap(s.CurrentTheme, s.CurrentStage);
}

// The chat box's open state and the stage keys' Enter latch: a box that takes an Enter clears
// both, so the stage's key pass does not open the chat with that same Enter. A picked whisper
// name (mode 3) opens the chat line as the whisper menus do.
void ChatTargetAdapter::SetChatInputModes(int32_t mode, int32_t companion) {
  if (g_pMyStage == nullptr) return;
  g_pMyStage->Chat().ChatInputActive = mode != 0 ? 1 : 0;
  g_pMyStage->Chat().ChatEnterArmed = static_cast<uint8_t>(companion);
}

}  // namespace vaelmoor
