// The stage's key pass: its gates and its steps in their fixed order.

#include "core/app_globals.h"
#include "device/input_layer.h"
#include "field/field_server.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "objects/my_player_object.h"
#include "platform/input_keys.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kChatEditBox = 20001;
constexpr int kActionSpace = 9;

}  // namespace

void MyStage::ProcessStageKeys(jObject_MyPlayer* player) {
  cInputLayer* input = cInputLayer::Instance();
  if (StageStarted == 0 || player == nullptr || input == nullptr) return;
  if (g_pProject == nullptr || g_pProject->loaded == 0) return;
  if (BusyCounter > 0 || GetStageState().StageKeyLock != 0) return;
  if (GetFieldServer().PollCloseNotice()) return;
  // A game master typing in the chat box keeps every key but Esc for the box.
  if (IsEditorAccount() && !input->WasKeyPressed(DIK_ESCAPE) && GUIFocusControl != nullptr &&
      GUIFocusControl->id == kChatEditBox)
    return;
  // Typed text keeps the keys: no movement, quick slot or attack while the chat box or any
  // edit box has the focus.
  if (ChatInputActive == 1 ||
      (GUIFocusControl != nullptr && GUIFocusControl->type == kGuiIMEEditBox))
    return;
  if (input->IsActionTriggered(kActionSpace)) BasicAttack(*player);
  ProcessMovementKeys(*player);
}

}  // namespace vaelmoor
