// The stage's key pass: its gates and its steps in their fixed order.

#include "core/app_globals.h"
#include "device/auto_hunt_port.h"
#include "device/input_layer.h"
#include "field/field_server.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "objects/my_player_object.h"
#include "platform/input_keys.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kChatEditBox = 20001;
constexpr int kActionChatTab = 43;
constexpr uint32_t kChatDialog = 20000;

bool Shown(uint32_t id) {
  const CGUIDialog* dialog = FindDialog(id);
  return dialog != nullptr && dialog->visible != 0;
}

// Keys the open cash shop lets through to the stage: walking, chat, attack and the buff bars.
bool IsCashShopPassKey(const cInputLayer& input) {
  if (input.IsKeyDown(DIK_LEFT) || input.IsKeyDown(DIK_RIGHT) || input.IsKeyDown(DIK_UP) ||
      input.IsKeyDown(DIK_DOWN))
    return true;
  for (int action : {43, 9, 66})
    if (input.IsActionTriggered(action)) return true;
  return input.WasKeyPressed(DIK_RETURN);
}

}  // namespace

void MyStage::ProcessChatKeys(jObject_MyPlayer& player) {
  cInputLayer* input = cInputLayer::Instance();
  if (input->WasKeyPressed(DIK_RETURN) || input->WasKeyPressed(DIK_NUMPADENTER)) {
    if (GetAutoHuntPort().AutoHuntRunning()) return;
    const bool editFocus = EditBoxFocused != 0;
    if (!Shown(33000) && !Shown(15100) && !Shown(15200) && GetStageState().CurrentTheme != 0 &&
        !Shown(40000) && SystemMessageDialog.visible == 0) {
      if (player.moveSpeed > 0.0f) {
        MainNoticeLines.AddLine(StringText(1043012), 255, 50, 50, 1000);
      } else if (!editFocus && ChatInputActive == 0) {
        if (ChatEnterArmed != 0) {
          CGUIDialog* chat = FindDialog(kChatDialog);
          CGUIControl* box =
              chat != nullptr ? chat->GetControl(kChatEditBox, kGuiIMEEditBox) : nullptr;
          if (box != nullptr) {
            GUIFocusControl = box;
            box->OnFocusIn();
          }
          ChatInputActive = 1;
        } else {
          ChatEnterArmed = 1;
        }
      } else if (ChatEnterArmed == 0) {
        ChatEnterArmed = 1;
      }
    }
  }
  if (input->IsActionTriggered(kActionChatTab) && !Shown(70593)) {
    // The tab key walks 0, 2, 1, 4, 5, 6 and back to 0; tab 3 (whisper) is chosen elsewhere.
    static constexpr int8_t kNext[7] = {2, 4, 1, 4, 5, 6, 0};
    if (ChatTab >= 0 && ChatTab <= 6) ChatTab = kNext[ChatTab];
  }
}

void MyStage::ProcessStageKeys(jObject_MyPlayer* player) {
  cInputLayer* input = cInputLayer::Instance();
  if (StageStarted == 0 || player == nullptr || input == nullptr) return;
  if (g_pProject == nullptr || g_pProject->loaded == 0) return;
  if (BusyCounter > 0 || GetStageState().StageKeyLock != 0) return;
  if (GetFieldServer().PollCloseNotice()) return;
  // A game master typing in the chat box keeps every key but Esc for the box.
  if (IsEditorAccount() && !input->WasKeyPressed(DIK_ESCAPE) && EditBoxFocused != 0 &&
      GUIFocusControl != nullptr && GUIFocusControl->id == kChatEditBox)
    return;
  if (ProcessFactionZoneKeys() || ProcessChatSizeKeys() || ProcessDownStateKeys(*player)) return;
  ProcessGmToggleKeys();
  if (CashShopOpen != 0 && !IsCashShopPassKey(*input)) {
    ProcessCashShopEscape(*player);
    return;
  }
  if (ProcessMapKeys(*player)) return;
  if (ProcessEscapeQuestions() || ProcessEscapeKey(*player)) return;
  if (GetStageState().CurrentTheme != 0) {
    if (ProcessEmoticonKeys()) return;
    if (ProcessWindowHotKeys(*player)) return;
  }
  ProcessChatKeys(*player);
  // Typed text keeps the keys: no movement, quick slot or attack while the chat box or any
  // edit box has the focus (a box that lost it stays the focus control until another takes
  // over, so the box's own flag decides).
  if (ChatInputActive == 1 || EditBoxFocused != 0) return;
  if (IsPetActionLocked()) return;
  if (ProcessBlockingStates(*player)) return;
  if (ProcessSkillInterruption(*player)) return;
  if (ProcessNpcDialogueKeys(*player)) return;
  if (ProcessQuickSlotKeys(*player)) return;
  // A rider's keys steer the pet instead of the character.
  if (IsRidingPet()) {
    RidingStep();
    if (input->IsActionTriggered(12))
      MainNoticeLines.AddLine(StringText(1010179), 255, 50, 50, 1600);
    return;
  }
  if (ProcessActionKeys(*player)) return;
  if (ProcessSpaceKey(*player)) return;
  ProcessMovementKeys(*player);
  ProcessLateKeys();
}

}  // namespace vaelmoor
