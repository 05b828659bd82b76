// The quick-slot step of the key pass and the interruption before it: toggled skills end on an
// action or arrow key, a quick-slot key uses the skill or item of its cell.

#include <array>

#include "device/auto_hunt_port.h"
#include "device/input_layer.h"
#include "device/sound_front_ends.h"
#include "field/field_server.h"
#include "field/quick_slots_port.h"
#include "gamedata/gate_stage_port.h"
#include "gui/system_message.h"
#include "net/field_msg_header.h"
#include "objects/my_player_object.h"
#include "platform/input_keys.h"
#include "stage/my_stage.h"
#include "stage/quick_slot_key.h"
#include "stage/space_key.h"
#include "stage/stage_skill_port.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

bool ArrowPressed(const cInputLayer& input) {
  return input.WasKeyPressed(DIK_LEFT) || input.WasKeyPressed(DIK_RIGHT) ||
         input.WasKeyPressed(DIK_UP) || input.WasKeyPressed(DIK_DOWN) ||
         input.IsStickPressed(cInputLayer::kLeft) || input.IsStickPressed(cInputLayer::kRight) ||
         input.IsStickPressed(cInputLayer::kUp) || input.IsStickPressed(cInputLayer::kDown);
}

bool AnyTriggered(const cInputLayer& input, std::initializer_list<int> actions) {
  for (int action : actions)
    if (input.IsActionTriggered(action)) return true;
  return false;
}

}  // namespace

bool MyStage::ProcessSkillInterruption(jObject_MyPlayer& player) {
  cInputLayer* input = cInputLayer::Instance();
  if (input == nullptr) return false;
  const bool arrow = ArrowPressed(*input);
  if (arrow || AnyTriggered(*input, {14, 15, 16, 17, 18, 19, 10, 12, 11}))
    GetGateStagePort().SwitchOffActiveSkills(0);
  // An arrow during a channelled skill only ends the skill this frame.
  return arrow && IsChannelledSkill(player.GetSkillId());
}

bool MyStage::ProcessQuickSlotKeys(jObject_MyPlayer& player) {
  cInputLayer* input = cInputLayer::Instance();
  if (input == nullptr || g_pMyInfoState == nullptr) return false;
  int32_t row = -1, cell = -1;
  bool pressed = false;
  for (int action = 14; action <= 31 && !pressed; ++action)
    pressed = input->IsActionTriggered(action) && QuickSlotCellOf(action, row, cell);
  if (!pressed && input->IsActionTriggered(59)) pressed = QuickSlotCellOf(59, row, cell);
  if (!pressed) return false;
  // Without hit points no quick-slot key acts.
  if (g_pMyInfoState->hp <= 0) return true;
  if (player.GetModeCode() == 3) return true;
  if (row < 0 || row >= kQuickBarRows || cell < 0 || cell >= kQuickBarCells) return true;

  const QuickSlotEntry entry =
      GetQuickSlotsPort().Entry(QuickSlotsPort::kLive, row * kQuickBarCells + cell);
  QuickSlotKey = entry.pocket;
  switch (QuickSlotContentOf(entry.itemId)) {
    case QuickSlotContent::kEmpty:
      return false;
    case QuickSlotContent::kSkill:
      if (GetAutoHuntPort().AutoHuntRunning()) return true;
      if (player.m_riding != 0) return false;
      GetStageSkillPort().UseSkill(static_cast<int16_t>(entry.pocket),
                                   static_cast<int16_t>(entry.slot), 0);
      return false;
    case QuickSlotContent::kQuickUse:
      if (PvpMatchActive == 0) return UseQuickUseItem(entry.itemId, entry.slot);
      return false;
    case QuickSlotContent::kItem:
      return false;
  }
  return false;
}

bool MyStage::UseQuickUseItem(int32_t itemId, uint16_t slot) {
  if (GetAutoHuntPort().AutoHuntRunning()) {
    ShowSystemMessage(StringText(111106), 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
    return true;
  }
  PlaySound2D(402, "sound/Ui_Effect/UI_remedyselect.wav", 0, 0);
  if (itemId == 7830011 || !g_pMyInfoState->CanUseItem(itemId)) return false;
  std::array<uint8_t, 16> message{};
  WriteFieldMsgHeader(message.data(), kQuickUseMessage, 16, 0);
  message[12] = static_cast<uint8_t>(slot);
  GetFieldServer().SendItemAction(message.data());
  return false;
}

}  // namespace vaelmoor
