/*
 * Carries the slash commands' requests to the current stage, either by writing its chat state or
 * by calling its free functions. Each step that touches the stage tests the global pointer first
 * and drops the request without one; the help line needs no stage.
 */
#include "stage/stage_slash_stage.h"

#include "stage/chat_history.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_frame.h"

namespace vaelmoor {

void StageSlashStage::BeginEscape() {
  if (g_pMyStage != nullptr) BeginEscapeWait(*g_pMyStage);
}

void StageSlashStage::ShowSlashHelp() {
  AddSlashCommandHint();
}

void StageSlashStage::SetChatSendChannel(uint8_t channel) {
  if (g_pMyStage != nullptr) g_pMyStage->Chat().ChatTab = static_cast<int8_t>(channel);
}

void StageSlashStage::SetWhisperTarget(const std::u16string& name) {
  if (g_pMyStage != nullptr) g_pMyStage->Chat().WhisperTarget = name;
}

// The text is stored before the toggle, so the chat state already holds it when the toggle runs.
void StageSlashStage::ToggleMapSearchWindow(const std::u16string& text) {
  if (g_pMyStage == nullptr) return;
  g_pMyStage->Chat().MapSearchText = text;
  vaelmoor::ToggleMapSearchWindow(*g_pMyStage);
}

void StageSlashStage::OpenChatRoomListPage() {
  if (g_pMyStage != nullptr) vaelmoor::OpenChatRoomListPage(*g_pMyStage);
}

}  // namespace vaelmoor
