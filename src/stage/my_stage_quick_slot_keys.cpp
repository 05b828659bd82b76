// The quick-slot step of the key pass and the interruption before it: toggled skills end on an
// action or arrow key, a quick-slot key uses the skill or item of its cell.

#include <array>
#include <cstdint>

#include "device/auto_hunt_port.h"
#include "device/input_layer.h"
#include "device/sound_front_ends.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "field/quick_slots_port.h"
#include "field/trade_port.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/gate_stage_port.h"
#include "gamedata/item_data.h"
#include "gui/channel_change_port.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/notice_lines.h"
#include "gui/pet_toy_window_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/field_msg_header.h"
#include "objects/event_map_port.h"
#include "objects/my_player_object.h"
#include "objects/skill_effect_spawn_port.h"
#include "platform/input_keys.h"
#include "stage/chat_history.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_map_rule_functions.h"
#include "stage/quick_slot_key.h"
#include "stage/space_key.h"
#include "stage/stage_skill_port.h"
#include "stage/stage_state.h"
#include "stage/target_test_port.h"
#include "state/my_info_state.h"
#include "state/own_stats.h"
#include "state/own_trade.h"
#include "tables/string_tbl.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Turns the frame's key state into blocked input, an ended skill or the use of a quick-bar cell.
// ProcessBlockingStates, ProcessSkillInterruption and ProcessQuickSlotKeys share one convention:
// true ends the key pass for this frame, false lets later steps run. The first holds the player
// still in certain states, the second ends toggled skills and form changes, and the third finds
// the pressed cell and branches on its content. Quick-use items continue through UseQuickUseItem
// to a server message, an input dialog or CombinePet. All of them work on the stage's Actions()
// record and the local player object.
constexpr int kActionForm = 12;

// Keyboard and stick count alike here. It asks for presses, whereas the steering branch below
// reads held keys through IsKeyDown.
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

// The first matching state decides: with the stall state at 2 and a fishing state set as well, the
// stall's text is the one shown. Without an input layer nothing is blocked.
bool ProcessBlockingStates(MyStage& stage, jObject_MyPlayer& player) {
  cInputLayer* input = cInputLayer::Instance();
  if (input == nullptr) return false;
  // Steering: the arrows set the steering vector and nothing else.
  if (player.m_steeringMode == 1) {
    const bool up = input->IsKeyDown(DIK_UP), down = input->IsKeyDown(DIK_DOWN);
    const bool left = input->IsKeyDown(DIK_LEFT), right = input->IsKeyDown(DIK_RIGHT);
    // Opposite keys do not cancel out: up wins over down and left over right. Up, down and left
    // held together give Y = -2 and X = -2; with no key held both return to 0, so the vector never
    // keeps an old direction.
    stage.Actions().PlayerSteerY = static_cast<int16_t>(up ? -2 : down ? 2 : 0);
    stage.Actions().PlayerSteerX = static_cast<int16_t>(left ? -2 : right ? 2 : 0);
    return true;
  }
  const bool arrow = ArrowPressed(*input);
  // Blocks the pass in every case, but speaks only when the player tried something: an arrow shows
  // the caller's text, the form action shows 1010179, and any other key is swallowed silently.
  auto stallRefusal = [&](int32_t arrowText) {
    if (arrow)
      MainNoticeLines.AddLine(StringText(arrowText), 255, 50, 50, 1600);
    else if (input->IsActionTriggered(kActionForm))
      MainNoticeLines.AddLine(StringText(1010179), 255, 50, 50, 1600);
    return true;
  };
  if (g_pMyInfoState != nullptr && g_pMyInfoState->Trade().StallState == 2)
    return stallRefusal(1040012);
  if (GetStageState().FishingStateA > 0) return stallRefusal(1120018);
  if (GetStageState().FishingStateB > 0) return stallRefusal(1120051);
  // Both words must be 1. Of the arrows only up brings the notice; left, right and down are held
  // back without one, because the return stands outside the key test.
  if (stage.Actions().FreezeWordA == 1 && stage.Actions().FreezeWordB == 1) {
    if (AnyTriggered(*input, {14, 15, 16, 17, 18, 19, 10, 12, 63, 64, 13, 65, 11, 9}) ||
        input->WasKeyPressed(DIK_UP) || input->IsStickPressed(cInputLayer::kUp))
      MainNoticeLines.AddLine(StringText(1030030), 255, 50, 50, 1600);
    return true;
  }
  // The TraGr field stages hold everyone while the event's round is locked, and keep still
  // whoever is fishing, gathering, seated at a board or down.
  if (IsTraGrFieldStage()) {
    EventMapPort& events = GetEventMapPort();
    const int32_t score = events.TraGrEventScore();
    // The score alone does not hold the player: 2 or 3 blocks only together with the guard, and
    // any other score falls through to the player's own states.
    if ((score == 2 || score == 3) && events.TraGrEventGuard()) return true;
    if (player.m_fishingState > 0 || player.m_gatherState > 0 || player.m_omokSeatA != -1 ||
        player.m_omokSeatB != -1 || player.GetStatusValue() > 0)
      return true;
  }
  return false;
}

// Switching skills off comes first and does not depend on the form change, so a key pressed during
// a change still ends the toggled skills. The result then tells whether a player state is still
// pending, -1 being none.
bool ProcessSkillInterruption(MyStage& stage, jObject_MyPlayer& player) {
  cInputLayer* input = cInputLayer::Instance();
  if (input == nullptr) return false;
  const bool arrow = ArrowPressed(*input);
  if (arrow || AnyTriggered(*input, {14, 15, 16, 17, 18, 19, 10, 12, 11}))
    GetGateStagePort().SwitchOffActiveSkills(0);
  // An arrow during a channelled skill only ends the skill this frame.
  if (arrow && IsChannelledSkill(player.GetSkillId())) return true;
  // A form change under way ends once the form has changed.
  if (stage.Actions().PlayerStateCode == 6 && player.m_soulForm != stage.Actions().FormAtRequest)
    stage.Actions().PlayerStateCode = -1;
  // Any code other than -1 keeps the quick slots and later steps waiting. With code 6,
  // FormAtRequest 0 and m_soulForm now 1, the code has just become -1 and the pass goes on in this
  // same frame; with m_soulForm still 0 it stays 6 and the pass ends.
  return stage.Actions().PlayerStateCode != -1;
}

// Works in stages: find the cell, refresh the weapon and chain values, note tutorial keys, then
// act on the cell. False does not mean that nothing happened: a used skill also returns false, so
// that movement keys in the same frame still count.
bool ProcessQuickSlotKeys(MyStage& stage, jObject_MyPlayer& player) {
  cInputLayer* input = cInputLayer::Instance();
  if (input == nullptr || g_pMyInfoState == nullptr) return false;
  // Without hit points the character neither uses its bar nor walks, jumps or attacks.
  if (g_pMyInfoState->Stats().hp <= 0) return true;
  int32_t row = -1, cell = -1;
  bool pressed = false;
  // The lowest triggered action that maps to a cell wins, so one cell at most is used per frame.
  // With 15 and 18 both triggered, 15 is taken if it has a cell. Action 59 is asked only when this
  // range gave none.
  for (int action = 14; action <= 31 && !pressed; ++action)
    pressed = input->IsActionTriggered(action) && QuickSlotCellOf(action, row, cell);
  if (!pressed && input->IsActionTriggered(59)) pressed = QuickSlotCellOf(59, row, cell);
  if (!pressed) return false;
  if (player.GetModeCode() == 3) return true;
  // Both values are cleared before the weapon is read, so the element of a weapon since taken off
  // does not linger. They are set as a pair: option byte 15 must be positive as a signed byte (1
  // to 127) and byte 16 must be non-zero, otherwise both stay 0.
  player.m_weaponElement = 0;
  player.m_weaponElementOn = 0;
  if (const ItemData* weapon = g_pMyInfoState->ItemAt(0, 0);
      weapon != nullptr && static_cast<int8_t>(weapon->OptionBytes[15]) > 0 &&
      weapon->OptionBytes[16] != 0) {
    player.m_weaponElement = weapon->OptionBytes[15];
    player.m_weaponElementOn = weapon->OptionBytes[16];
  }
  if (stage.Actions().ChainValueA > 0) stage.Actions().ChainValueB = stage.Actions().ChainValueA;

  // The tutorial notes the keys it asked for.
  const auto triggered = [&](int action) { return input->IsActionTriggered(action); };
  // These notes are taken before the theme, trade and content checks, so a key counts for the
  // tutorial even if its cell then does nothing. Flags 0 to 2 need their own step; flags 3 and 4
  // are set in any step.
  if (stage.Actions().TutorialStep == 21 && triggered(14)) stage.Actions().TutorialFlags[0] = 1;
  if (stage.Actions().TutorialStep == 23 && triggered(15)) stage.Actions().TutorialFlags[1] = 1;
  if (stage.Actions().TutorialStep == 24 && triggered(16)) stage.Actions().TutorialFlags[2] = 1;
  if (triggered(29)) stage.Actions().TutorialFlags[3] = 1;
  if (triggered(30)) stage.Actions().TutorialFlags[4] = 1;

  // In theme 0 the bar's entries are not looked up at all; actions 14 to 16 get fixed meanings in
  // PracticeKeys instead.
  if (GetStageState().CurrentTheme == 0) {
    PracticeKeys(stage, player);
    return false;
  }
  if (GetTradePort().TradeInProgress()) {
    AddDialogListLine(kTradeDialogId, kTradeChatList, StringText(1042022), 0xFFFF0000u);
    return false;
  }
  // Guards the flat index built next, row * kQuickBarCells + cell, against a cell outside the bar.
  if (row < 0 || row >= kQuickBarRows || cell < 0 || cell >= kQuickBarCells) return true;

  const QuickSlotEntry entry =
      GetQuickSlotsPort().Entry(QuickSlotsPort::kLive, row * kQuickBarCells + cell);
  // Recorded before the content is examined, so an empty cell also replaces the previous value,
  // and the special stage is told of it too.
  stage.Actions().QuickSlotKey = entry.pocket;
  if (IsSpecialStage()) NotifySpecialStage(stage, 6, entry.itemId);
  // With left Ctrl held, Z, X, C, V and B are kept from the bar on these stages, so the
  // combination does not also use the cell's content.
  if (IsTraGrFieldStage() && input->IsKeyDown(DIK_LCONTROL) &&
      (input->WasKeyPressed(DIK_Z) || input->WasKeyPressed(DIK_X) || input->WasKeyPressed(DIK_C) ||
       input->WasKeyPressed(DIK_V) || input->WasKeyPressed(DIK_B)))
    return true;
  switch (QuickSlotContentOf(entry.itemId)) {
    case QuickSlotContent::kEmpty:
      return false;
    case QuickSlotContent::kSkill:
      if (GetAutoHuntPort().AutoHuntRunning()) return true;
      // A lock in mode 2 stops every skill entry except the one with id 1, for as long as the
      // count is above zero.
      if (stage.Actions().OwnEventSkillLockCount > 0 &&
          stage.Actions().OwnEventSkillLockMode == 2 && entry.itemId != 1)
        return true;
      // A rider's skill key does nothing, yet the pass goes on, unlike the two refusals above,
      // which end it.
      if (player.m_riding != 0) return false;
      GetStageSkillPort().UseSkill(static_cast<int16_t>(entry.pocket),
                                   static_cast<int16_t>(entry.slot), 0);
      return false;
    case QuickSlotContent::kQuickUse:
    case QuickSlotContent::kItem:
      if (GetEventMapPort().IsOxQuizMap() || IsKbQuizMap()) return true;
      // During a PvP match a quick-use item takes the same path as an ordinary item, through
      // ApplyQuickBarItemRules, and so skips UseQuickUseItem with its pet combine.
      if (QuickSlotContentOf(entry.itemId) == QuickSlotContent::kQuickUse &&
          stage.Actions().PvpMatchActive == 0)
        return UseQuickUseItem(stage, player, entry.itemId, entry.slot);
      return ApplyQuickBarItemRules(stage, row, cell, entry.itemId, entry.pocket, entry.slot);
  }
  return false;
}

// Needs the input layer and g_pMyInfoState to exist; ProcessQuickSlotKeys tests both before it
// calls. The branches are exclusive, so 14 hides 15 and 15 hides 16 in the same frame.
void PracticeKeys(MyStage& stage, jObject_MyPlayer& player) {
  cInputLayer* input = cInputLayer::Instance();
  if (input->IsActionTriggered(14)) {
    stage.Actions().PreviewRunMode = stage.Actions().PreviewRunMode != 0 ? 0 : 1;
  } else if (input->IsActionTriggered(15)) {
    // The roll is made before the idle tests, so it happens even when the attack is not started.
    // When it is, the value is handed on through SetSkillId at the end of the block.
    const auto value = static_cast<int32_t>(g_pMyInfoState->RollAttackDamage(1));
    if (player.GetSkillStep() == 0 && stage.Actions().PlayerActionCode == 0 &&
        player.GetActState() != 2 && player.PendingMove == 0 && player.GetLockState() == 0) {
      player.SetSkillStateByte(1);
      player.SetSkillStep(6);
      stage.Actions().LastBasicAttack.motion = 1201;
      stage.Actions().LastBasicAttack.weaponClass = 0;
      TargetTestPort& tests = GetTargetTestPort();
      constexpr int32_t kRange = 6, kCount = 1, kDown = 50, kUp = -70;
      // When players may be attacked, a single test covers the swing. Otherwise monsters are tried
      // first and players only if no monster test succeeded.
      if (CanAttackPlayer(stage)) {
        tests.HitTestMonstersB(player, kRange, kCount, kDown, kUp, 1);
      } else if (!tests.HitTestMonstersA(player, kRange, kCount, kDown, kUp, 0)) {
        tests.HitTestPlayers(player, kRange, kCount, kDown, kUp, 0);
      }
      stage.Actions().PlayerActionCode = 1;
      player.SetSkillId(value);
    }
  } else if (input->IsActionTriggered(16)) {
    const jMapView* view = g_pProject != nullptr ? g_pProject->GetMapView() : nullptr;
    // Without a map view the width is 0, so x > 0 and x < width cannot both hold and the action is
    // refused.
    const double width = view != nullptr ? view->worldRect.right : 0.0;
    if (PlayerIdle(stage, player) && player.y > 60.0 && player.x > 0.0 && player.x < width) {
      stage.Actions().PlayerActionCode = 3;
      player.SetSkillId(0);
      player.SetPendingAction(3, 1);
    }
  }
}

// The checks run from general to specific: auto hunt, the map's banned id range, CanUseItem, the
// two items that need typed input, and last the choice between plain use and pet combine.
bool UseQuickUseItem(MyStage& stage, jObject_MyPlayer& player, int32_t itemId, uint16_t slot) {
  if (GetAutoHuntPort().AutoHuntRunning()) {
    ShowSystemMessage(StringText(111106), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                      0xFFFFFFFFu);
    return true;
  }
  if (GetChannelChangePort().WhisperOfMonsterMap() && itemId >= 7800000 && itemId <= 7899999)
    return true;
  // Played before the usability test, so the click is heard even for an item that is then refused.
  PlaySound2D(402, "sound/Ui_Effect/UI_remedyselect.wav", 0, 0);
  if (itemId == 7830011 || !g_pMyInfoState->CanUseItem(itemId)) return false;
  if (itemId == 7820501 || itemId == 7849001) {
    OpenInputItemDialog(stage, itemId);
    return false;
  }
  // Ids 7810511 to 7810525 go to CombinePet wherever the cursor is. Another item does so only
  // while the cursor is over the fusion button: 7810600 is normally sent as message 281 with its
  // slot, but combines when the button is hovered.
  const bool combineItem = itemId >= 7810511 && itemId <= 7810525;
  if (!combineItem && !PetCombineMarked(stage)) {
    const FieldMsg281 message = BuildFieldMsg281(static_cast<uint8_t>(slot));
    GetFieldServer().SendItemAction(message.data());
    return false;
  }
  return CombinePet(stage, player, itemId);
}

// A missing pet bar or button counts as not marked, which leaves the item on its plain use path.
bool PetCombineMarked(const MyStage& stage) {
  const CGUIDialog* bar = FindDialog(kPetBarDialogId);
  const CGUIControl* button = bar != nullptr ? bar->GetControlById(kPetBarFusionButton) : nullptr;
  return button != nullptr && button->mouseOver != 0;
}

void OpenInputItemDialog(MyStage& stage, int32_t itemId) {
  CGUIDialog* dialog = FindDialog(kSmallInputDialogId);
  if (dialog == nullptr) return;
  auto* box = static_cast<CGUIIMEEditBox*>(dialog->GetControl(kSmallInputEntry, kGuiIMEEditBox));
  if (box != nullptr) box->buffer.Clear();
  // The last matching slot of pocket 5 wins: copies in slots 3 and 9 give 9, none gives -1.
  // CombinePet searches the same pocket but stops at the first match.
  int32_t last = -1;
  const int32_t slots = GetPocketSlotCount(5);
  for (int32_t i = 0; i < slots; ++i)
    if (const ItemData* item = g_pMyInfoState->ItemAt(5, i);
        item != nullptr && item->itemId == itemId)
      last = i;
  dialog->gameValues[0] = last;
  CGUIDialog::ClearFocus();
  if (auto* text = static_cast<CGUIStatic*>(dialog->GetControl(kSmallInputPrompt, kGuiStatic)))
    text->SetTextNoResize(StringText(itemId == 7820501 ? 1113058 : 1074481));
  dialog->SetVisible(1);
  if (box != nullptr) {
    box->maxBytes = 12;
    box->maxWidth = 108;
  }
  // The dialog on top loses its focus before this one asks for it, and the request comes after the
  // dialog is visible and refreshed.
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  dialog->Refresh();
  if (box != nullptr) {
    box->buffer.Clear();
    dialog->RequestFocus(box);
  }
}

// Every refusal comes before the glow, the sound and the packet, so a refused combine leaves no
// trace but its notice. Refusals with a red line return true; the negative cooldown and the
// auto-loot message return false.
bool CombinePet(MyStage& stage, jObject_MyPlayer& player, int32_t itemId) {
  auto refuse = [](int32_t text) {
    MainNoticeLines.AddLine(StringText(text), 255, 0, 0, 1600);
    return true;
  };
  const ItemData* collar = g_pMyInfoState->ItemAt(0, 10);
  if (collar != nullptr && collar->itemId >= 9212000 && collar->itemId <= 9212999)
    return refuse(1020057);
  if (player.m_soulForm != 0) return refuse(1020007);
  if (stage.Actions().OwnSummonedPetId <= 0) return refuse(1020060);
  // Three cases: above zero refuses with a notice, below zero stops silently, and exactly zero
  // goes on.
  if (stage.Actions().OwnPetCombineCooldown > 0) return refuse(1020032);
  if (stage.Actions().OwnPetCombineCooldown < 0) return false;
  if (player.m_riding != 0) return refuse(1073032);
  // Both 0 and 255 let the combine proceed; any other value brings the message.
  if (stage.Actions().AutoLootA != 0 && stage.Actions().AutoLootA != 255) {
    ShowSystemMessage(StringText(1020059), 70609, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
    return false;
  }
  // The combine's glow faces as the player does and fades out slowly.
  if (jObject_Effect* glow = GetSkillEffectSpawnPort().SpawnHitEffect(
          player.serverId, 2610, static_cast<int32_t>(player.x), static_cast<int32_t>(player.y),
          player.GetDirection(), player.layer, 0, 1)) {
    glow->fading = 1;
    glow->alphaStep = -1.0f;
  }
  // 255 stands for "not found". The loop stops before index 255, so a real slot can never be
  // mistaken for it; the message carries 255 if no slot holds the item.
  uint8_t cell = 255;
  const int32_t slots = GetPocketSlotCount(5);
  for (int32_t i = 0; i < slots && i < 255; ++i) {
    const ItemData* item = g_pMyInfoState->ItemAt(5, i);
    if (item != nullptr && item->itemId == itemId) {
      cell = static_cast<uint8_t>(i);
      break;
    }
  }
  PlaySound2D(535, "sound/Pet_Fusion/PetCombine01.wav", 0, 0);
  GetFieldServer().SendPacket(BuildFieldMsg644(cell).data(), FieldMsg644::kSize);
  // Set right after sending, so another press is refused by the cooldown test above while the
  // value is still positive.
  stage.Actions().OwnPetCombineCooldown = 400;
  return false;
}

}  // namespace vaelmoor
