// The NPC dialogue keys of the key pass: the talk key starts a conversation with the NPC within
// reach, the talk key and Enter advance the NPC dialogue (40000) and the message box (31000) at
// most once per 700 ms (500 ms for boxes), and the arrow keys move a highlight over the
// dialogue's answer buttons or the reward choice. While the dialogue is open the pass ends here.

#include <algorithm>

#include "charselect/my_char_select.h"
#include "device/auto_hunt_port.h"
#include "device/input_layer.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/item_processing_ids.h"
#include "gui/npc_dialog_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message.h"
#include "objects/my_player_object.h"
#include "platform/clock.h"
#include "platform/input_keys.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_mouse_data.h"
#include "stage/my_stage_npc_talk.h"
#include "stage/my_stage_world_data.h"
#include "stage/stage_click_port.h"
#include "stage/stage_state.h"

namespace vaelmoor {
namespace {

constexpr int kActionTalk = 9;
constexpr uint32_t kClickEvent = 0x0101;
constexpr int32_t kFirstAnswer = 12;

bool Shown(uint32_t id) {
  const CGUIDialog* dialog = FindDialog(id);
  return dialog != nullptr && dialog->visible != 0;
}

void Click(CGUIDialog& dialog, CGUIControl* control) {
  if (control != nullptr) dialog.SendEvent(kClickEvent, 1, control);
}

}  // namespace

bool ProcessNpcDialogueKeys(MyStage& stage, jObject_MyPlayer& player) {
  cInputLayer* input = cInputLayer::Instance();
  if (input == nullptr) return false;
  StageState& state = GetStageState();
  CGUIDialog* npc_dialog = FindDialog(kNpcDialogId);
  const bool npc_shown = npc_dialog != nullptr && npc_dialog->visible != 0;
  const bool box_shown = SystemMessageDialog.visible != 0;
  const bool talk = input->IsActionTriggered(kActionTalk);
  const bool enter = input->WasKeyPressed(DIK_RETURN) || input->WasKeyPressed(DIK_NUMPADENTER);

  // 1. Talking to the NPC within reach.
  if (!npc_shown && !box_shown && stage.NpcTalk().NpcKeyUsed == 0 && talk &&
      stage.NpcTalk().NpcTalkBlock == 0 && !Shown(kCaptionsDialogId) &&
      !Shown(kTorvaMixtureDialogId)) {
    if (GetMyCharSelect().GetChannelIndex() == 0 &&
        IsEventNpcOfRound(stage.WorldData().HoverNpcId, stage.NpcTalk().EventNpcRound))
      SendEventNpcRequest(stage);
    stage.NpcTalk().NpcKeysActive = TalkToNpc(stage, 1) ? 1 : 0;
  }

  // 2. Advancing the dialogue or the box.
  if ((npc_shown || box_shown) && (talk || enter)) {
    if (GetAutoHuntPort().AutoHuntRunning()) return true;
    const uint32_t now = TickCount();
    if (now - stage.NpcTalk().NpcKeyTime < 500) {
      state.NpcAdvanced = 0;
    } else if (box_shown) {
      stage.Actions().NpcBoxKeyUsed = 1;
      stage.NpcTalk().NpcKeyUsed = 1;
      stage.NpcTalk().NpcKeyTime = now;
      const int32_t count = SystemMessageDialog.controls.GetSize();
      if (CGUIControl* ok = SystemMessageDialog.GetControlById(kSystemMessageOkButton)) {
        Click(SystemMessageDialog, ok);
      } else if (now - state.BoxKeyTime >= 500 && count >= 2) {
        Click(SystemMessageDialog, SystemMessageDialog.controls.GetAt(count - 2));
        state.BoxKeyTime = now;
      }
    } else if (npc_shown && now - stage.NpcTalk().NpcDialogueKeyTime >= 700) {
      stage.NpcTalk().NpcKeyTime = now;
      stage.NpcTalk().NpcDialogueKeyTime = now;
      const int32_t count = npc_dialog->controls.GetSize();
      const CGUIControl* last = count > 0 ? npc_dialog->controls.GetAt(count - 1) : nullptr;
      CGUIControl* next = npc_dialog->GetControlById(kNpcSayCompleteButton);
      if (next != nullptr && next->visible != 0) {
        Click(*npc_dialog, next);
      } else if ((last == nullptr || last->id != kNpcTextStaticId) &&
                 stage.NpcTalk().NpcHighlight >= kFirstAnswer &&
                 stage.NpcTalk().NpcHighlight < count) {
        CGUIControl* chosen = npc_dialog->controls.GetAt(stage.NpcTalk().NpcHighlight);
        if (chosen != nullptr && (chosen->id == 49215 || chosen->id == 49216))
          GetStageClickPort().ToggleSeanceAlbum(static_cast<int32_t>(chosen->id), 1);
        else
          Click(*npc_dialog, chosen);
      }
      state.NpcAdvanced = 1;
    }
  }

  // 3. The highlight keys while the conversation runs; the character stays where it is.
  if (stage.NpcTalk().NpcKeysActive != 0 && npc_shown) {
    const bool back = input->WasKeyPressed(DIK_LEFT) || input->WasKeyPressed(DIK_UP);
    const bool forward = input->WasKeyPressed(DIK_RIGHT) || input->WasKeyPressed(DIK_DOWN);
    CGUIControl* next = npc_dialog->GetControlById(kNpcSayCompleteButton);
    if (box_shown) {
      stage.NpcTalk().NpcHighlight = -1;
    } else if (next != nullptr && next->visible != 0) {
      std::array<int32_t, 8>& slots = state.RewardChoiceSlots;
      if (state.RewardChoice < 0 && slots[0] >= 0) state.RewardChoice = 0;
      const int32_t step = back ? -1 : forward ? 1 : 0;
      const int32_t to = state.RewardChoice + step;
      if (step != 0 && to >= 0 && to < static_cast<int32_t>(slots.size()) &&
          slots[static_cast<size_t>(to)] >= 0)
        state.RewardChoice = to;
    } else {
      const int32_t count = npc_dialog->controls.GetSize();
      if (count > kFirstAnswer && (back || forward)) {
        // The first press of a conversation marks the answer the talk key would use (the first
        // one, where the closing left it) rather than stepping past it unseen.
        if (stage.NpcTalk().NpcHighlight < kFirstAnswer || stage.NpcTalk().NpcHighlightState == 1)
          stage.NpcTalk().NpcHighlight =
              std::clamp(stage.NpcTalk().NpcHighlight, kFirstAnswer, count - 1);
        else if (back && stage.NpcTalk().NpcHighlight > kFirstAnswer)
          --stage.NpcTalk().NpcHighlight;
        else if (forward && stage.NpcTalk().NpcHighlight < count - 1)
          ++stage.NpcTalk().NpcHighlight;
        if (stage.NpcTalk().NpcHighlightState == 1) stage.NpcTalk().NpcHighlightState = 2;
        for (int32_t i = kFirstAnswer; i < count; ++i)
          if (CGUIControl* c = npc_dialog->controls.GetAt(i))
            c->mouseOver = i == stage.NpcTalk().NpcHighlight;
        if (CGUIControl* c = npc_dialog->controls.GetAt(stage.NpcTalk().NpcHighlight))
          stage.NpcTalk().NpcHighlightId = static_cast<int32_t>(c->id);
      }
    }
    player.moveSpeed = 0.0f;
    stage.NpcTalk().NpcKeysActive = 1;
    return true;
  }

  // 4. The dialogue is closed: ready for the next conversation, or the conversation is over.
  // Looked at afresh: the talk of step 1 may just have opened the dialogue or a box.
  if (!Shown(kNpcDialogId)) {
    const bool box_now = SystemMessageDialog.visible != 0;
    if (stage.NpcTalk().NpcKeysActive != 0 && box_now) stage.NpcTalk().NpcHighlight = -1;
    const bool other = box_now || Shown(kNpcShopDialogId) || Shown(kCaptionsDialogId) ||
                       Shown(kTorvaMixtureDialogId);
    if (!other) {
      // A later poll with nothing open lets go of the key that advanced the last box or page,
      // so that Space talks and attacks again.
      if (!talk && !enter) {
        stage.NpcTalk().NpcKeyUsed = 0;
        stage.Actions().NpcBoxKeyUsed = 0;
      }
      stage.NpcTalk().NpcHighlightState = 1;
      stage.NpcTalk().NpcHighlight = kFirstAnswer;
      stage.NpcTalk().NpcHighlightScroll = 0;
      stage.NpcTalk().NpcListMoved = 0;
      if (stage.NpcTalk().NpcKeysActive != 0) {
        stage.NpcTalk().NpcKeysActive = 0;
        stage.Actions().NpcBoxKeyUsed = 0;
      }
    }
  }
  return false;
}

}  // namespace vaelmoor
