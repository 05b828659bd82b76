// The movement step of the stage keys: drop-down, jumps, walking and facing.

#include <algorithm>
#include <array>

#include "core/launch_forms.h"
#include "device/auto_hunt_port.h"
#include "device/input_layer.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gamedata/skill_tables.h"
#include "gui/alliance_battle_ids.h"
#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/cash_buy_ids.h"
#include "gui/exchange_shop_ids.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_processing_ids.h"
#include "gui/item_work_ids.h"
#include "gui/notice_lines.h"
#include "gui/npc_dialog_ids.h"
#include "gui/quest_timer_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/war_result_panic_ids.h"
#include "objects/event_map_port.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "objects/player_own_state_port.h"
#include "platform/input_keys.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_frame.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_npc_text.h"
#include "stage/my_stage_war_maps.h"
#include "stage/my_stage_windows_data.h"
#include "stage/shop_window_closing.h"
#include "stage/stage_state.h"
#include "stage/tutorial_guide_port.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_display.h"
#include "state/own_skills.h"
#include "state/own_stats.h"
#include "state/skill_data.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

constexpr int32_t kActionLongJump = 11;
constexpr float kDropDownSpeed = -10.0f;

bool OnWhisperBattleMap() {
  const StageState& s = GetStageState();
  return GetEventMapPort().IsWhisperOfMonsterBattleMap(s.CurrentTheme, s.CurrentStage);
}

bool SlowCondition(uint8_t condition) {
  return condition == 8 || condition == 12 || condition == 28;
}

// The walk skill's level (skill 101 in the second form, 1 in the first) or 0 without it; `on`
// tells whether it is switched on.
int32_t WalkSkillLevel(bool secondForm, bool& on) {
  on = false;
  if (g_pMyInfoState == nullptr) return 0;
  const SkillData* skill = g_pMyInfoState->FindSkill(secondForm ? 101 : 1);
  if (skill == nullptr || skill->id <= 0) return 0;
  on = skill->on != 0;
  return skill->level;
}

float BaseWalkSpeed() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->GetMoveSpeedB() : 1.0f;
}

bool PremiumBonus() {
  return g_pMyInfoState != nullptr && g_pMyInfoState->HasPremiumBonus();
}

// The walking speed away from theme 0, the cash shop and the battle map; the current speed when
// the rule leaves it unchanged.
float WalkingRule(const jObject_MyPlayer& player, bool secondForm) {
  const bool slow = SlowCondition(player.m_nCondition);
  const bool effect = player.HasWalkEffect();
  bool on = false;
  const int32_t level = WalkSkillLevel(secondForm, on);
  const float step = 0.5f * static_cast<float>(level - 1);
  if (secondForm) {
    if (slow) return level > 0 ? (9.0f + step) * 0.5f : player.moveSpeed;
    if (effect) return BaseWalkSpeed();
    return level > 0 ? 9.0f + step : player.moveSpeed;
  }
  const float bonus = PremiumBonus() ? 0.5f : 0.0f;
  if (level > 0 && on) {
    if (!slow) return effect ? BaseWalkSpeed() : 7.0f + step + bonus;
    const float halved = (7.0f + step) * 0.5f + bonus;
    return effect ? halved * 0.5f : halved;
  }
  if (!slow) return BaseWalkSpeed();
  return effect ? BaseWalkSpeed() * 0.25f : BaseWalkSpeed() * 0.5f;
}

void HideIfShown(uint32_t id) {
  if (CGUIDialog* d = FindDialog(id); d != nullptr && d->visible != 0) d->SetVisible(0);
}

void UnselectList(CGUIDialog& dialog, uint32_t list) {
  if (CGUIListBoxMCol* rows = dialog.GetListBoxMCol(list)) rows->selected = -1;
}

// The item service window's first active mode, unless the service is busy or one of the modes
// 500014, 500015 and 500021 runs: its cells and combo emptied, its window and companions hidden,
// the mode ended and the own display state reset.
void CloseFirstCaptionFeature() {
  CGUIDialog* service = FindDialog(kCaptionsDialogId);
  if (service == nullptr || service->visible == 0) return;
  CaptionEntry* first = nullptr;
  for (CaptionEntry& mode : CaptionEntryList) {
    if (mode.active == 0) continue;
    if (mode.id == 500014 || mode.id == 500015 || mode.id == 500021) return;
    if (first == nullptr) first = &mode;
  }
  if (first == nullptr) return;
  if (g_pMyInfoState != nullptr && g_pMyInfoState->Display().service.serviceBusy == 1) return;
  for (uint32_t id = kCaptionsCell1; id <= kCaptionsCell7; ++id)
    if (CGUISlot* slot = service->GetSlot(id)) slot->SetContent(-1, -1, -1);
  if (auto* combo = dynamic_cast<CGUIComboBox*>(service->GetControl(kCaptionsCombo, kGuiComboBox)))
    combo->RemoveAllItems();
  HideIfShown(kUnificationBarDialogId);
  HideIfShown(kRecommendCashDialogId);
  service->SetVisible(0);
  first->active = 0;
  if (g_pMyInfoState != nullptr) g_pMyInfoState->ResetDisplayState();
}

// The tutorial guide's player lock, read on the tutorial maps only.
bool SpecialStageMoveLocked() {
  return IsSpecialStage() && GetTutorialGuidePort().PlayerLock() != 0;
}

// The windows that walking closes. The shop windows drop the count dialog 33000 first; the
// NPC dialogue's next button loses its hover mark whether or not the dialogue was shown.
void CloseWindowsForWalking() {
  if (CGUIDialog* shop = FindDialog(kNpcShopDialogId); shop != nullptr && shop->visible != 0) {
    HideIfShown(kCountBoxDialogId);
    shop->SetVisible(0);
    UnselectList(*shop, kShopGoodsList);
  }
  if (IsDialogVisible(kShopRepurchaseDialogId)) HideIfShown(kCountBoxDialogId);
  CloseShopChatWindows();
  for (const uint32_t id : {27010u, 24000u}) {
    if (!IsDialogVisible(id)) continue;
    HideIfShown(kCountBoxDialogId);
    HideIfShown(id);
  }
  if (CGUIDialog* npc = FindDialog(kNpcDialogId)) {
    if (npc->visible != 0) npc->SetVisible(0);
    if (CGUIControl* next = npc->GetControlById(kNpcSayCompleteButton)) next->mouseOver = 0;
  }
  HideIfShown(kQuestRewardDialogId);
  static constexpr std::array<std::array<uint32_t, 2>, 3> kListWindows{
      {{kBloodSeedExchangeDialogId, kBloodSeedExchangeList},
       {kHellExchangeDialogId, kHellExchangeList},
       {kSuyohwaTradeDialogId, kSuyohwaTradeList}}};
  for (const auto& [window, list] : kListWindows) {
    CGUIDialog* d = FindDialog(window);
    if (d == nullptr || d->visible == 0) continue;
    d->SetVisible(0);
    UnselectList(*d, list);
  }
  // The mixture window stays while the item service's busy byte is set.
  if (g_pMyInfoState == nullptr || g_pMyInfoState->Display().service.serviceBusy == 0)
    HideIfShown(kTorvaMixtureDialogId);
  HideIfShown(kAllianceCreateDialogId);
  CloseFirstCaptionFeature();
}

// Field message 716: the player's position, as doubles.
void SendGuildWarKey(const jObject_MyPlayer& player) {
  const FieldMsg716 m = FieldMsg716()
                            .Init()
                            .SetPositionX(static_cast<double>(player.x))
                            .SetPositionY(static_cast<double>(player.y));
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(FieldMsg716::kSize));
}

// A skill among the ten records of a skill tab; null without it.
const SkillData* SkillInTab(const std::array<SkillData, 10>& tab, int32_t id) {
  for (const SkillData& skill : tab)
    if (skill.id == id) return &skill;
  return nullptr;
}

int32_t IndexInTab(const std::array<SkillData, 10>& tab, int32_t id) {
  for (size_t i = 0; i < tab.size(); ++i)
    if (tab[i].id == id) return static_cast<int32_t>(i);
  return 0;
}

bool HeldAndOn(int32_t id) {
  const SkillData* skill = g_pMyInfoState->FindSkill(id);
  return skill != nullptr && skill->id > 0 && skill->on != 0;
}

bool PcBangFree() {
  return GetPlayerOwnStatePort().PcBangType() == 2;
}

// A skill jump's MP: the cost truncated off the MP (not below 0), and the use reported.
void PaySkillJump(MyInfoState& own, float cost, int32_t tab, int32_t index, int32_t level,
                  const SkillEntry& record, uint8_t on) {
  own.Stats().mp = std::max(0, static_cast<int32_t>(static_cast<float>(own.Stats().mp) - cost));
  GetFieldServer().SendMsg118(static_cast<uint8_t>(tab), static_cast<uint8_t>(index),
                              static_cast<uint8_t>(level), record.value8, on, 0);
}

// The skill long jump: the jump skill's level gives its MP cost and its height; the first form
// pays the MP and reports the use.
void SkillLongJump(jObject_MyPlayer& player, bool secondForm) {
  if (g_pMyInfoState == nullptr) return;
  MyInfoState& own = *g_pMyInfoState;
  const SkillData* skill =
      secondForm ? SkillInTab(own.Skills().skillTab5, 102) : SkillInTab(own.Skills().skillTab0, 2);
  if (skill == nullptr || skill->id <= 0) return;
  const int32_t level = skill->level + (own.HasPremiumBonus() ? 2 : 0);
  const SkillEntry* record = GetSkillTable().Find(skill->id);
  if (record == nullptr) return;
  const float cost = jObject_Player::SkillLevelValue(skill->id, 0, level);
  const int32_t preview = own.GetPreviewItemKind();
  const StageState& s = GetStageState();
  const bool free = preview != 0 || PcBangFree() || (s.CurrentTheme == 1 && s.CurrentStage == 96);
  const auto pay = [&] {
    if (!free) PaySkillJump(own, cost, 0, 0, own.GetSlotLevel(0, 0), *record, 0);
  };
  const auto jump = [&] {
    if (secondForm) {
      player.m_airState = HeldAndOn(114) ? 7 : 2;
      player.SetSpeed(-static_cast<float>(level + 35));
      return;
    }
    player.m_airState = HeldAndOn(40001) ? 7 : 2;
    int32_t v = 2 * (level - 1) + 27;
    // One more at level 5 and one less at level 7: -36 and -38.
    if (level == 5) ++v;
    if (level == 7) --v;
    player.SetSpeed(-static_cast<float>(v));
  };
  if (static_cast<float>(own.Stats().mp) >= cost || preview > 0) {
    if (!secondForm) pay();
    jump();
    return;
  }
  if (secondForm) {
    jump();
    return;
  }
  // Skill uses always go to the server here, so the test server's free jump never applies.
  if (TestServerMode == 0 || TestServerMode == 1)
    MainNoticeLines.AddLine(StringText(1062004), 255, 50, 50, 1600);
}

bool OnSecondJumpRefusedMap() {
  const StageState& s = GetStageState();
  const int32_t n = s.CurrentStage;
  return s.CurrentTheme == 102 && ((n >= 51 && n <= 58) || (n >= 61 && n <= 64));
}

// The skill second jump: skill 107 in the second form, the switched-on area skill of the own
// job line in the first; the MP is paid unless the player's free-jump value or the cafe grade
// makes it free.
// False when the map's refusal ends the key pass.
bool SkillSecondJump(jObject_MyPlayer& player, bool secondForm) {
  if (g_pMyInfoState == nullptr) return true;
  MyInfoState& own = *g_pMyInfoState;
  const SkillData* skill = secondForm ? own.FindSkill(107) : own.GetActiveAreaSkill();
  if (skill == nullptr || skill->id <= 0 || (!secondForm && skill->on == 0)) return true;
  if (player.m_actionLatch != 0) return true;  // ActionBusy
  const SkillEntry* record = GetSkillTable().Find(skill->id);
  if (record == nullptr) return true;
  if (!secondForm) {
    // The record's class value is its job line plus 1.
    if (record->value2 - 1 != static_cast<int8_t>(own.Character().job2)) return true;
    if (OnSecondJumpRefusedMap()) {
      MainNoticeLines.AddLine(StringText(1090073), 255, 0, 0, 1600);
      return false;
    }
  }
  const int32_t level = skill->level;
  const float cost = jObject_Player::SkillLevelValue(skill->id, 0, level);
  const bool free = static_cast<int8_t>(player.GetFlagI() & 0xFF) > 0 || PcBangFree();
  if (static_cast<float>(own.Stats().mp) < cost && !free) return true;
  if (!free) {
    const int32_t tab = secondForm ? 5 : 2;
    const int32_t index =
        IndexInTab(secondForm ? own.Skills().skillTab5 : own.Skills().skillTab2, skill->id);
    PaySkillJump(own, cost, tab, index, level, *record, skill->on);
  }
  player.SetSpeed(jObject_Player::SkillLevelValue(skill->id, 1, level));
  player.m_airState = 6;
  return true;
}

}  // namespace

bool ProcessMovementKeys(MyStage& stage, jObject_MyPlayer& player) {
  cInputLayer* input = cInputLayer::Instance();
  if (input == nullptr) return false;
  const bool leftHeld = input->IsKeyDown(DIK_LEFT);
  const bool rightHeld = input->IsKeyDown(DIK_RIGHT);
  const bool left = leftHeld || input->IsStickDirection(cInputLayer::kLeft);
  const bool right = rightHeld || input->IsStickDirection(cInputLayer::kRight);
  const int32_t motion = player.GetMotion();
  // Read anew where asked: the use key sets and clears the defence request on the way.
  const auto busy = [&] {
    return player.GetSkillStep() != 0 || stage.Actions().PlayerActionCode != 0 ||
           player.PendingMove != 0;
  };

  if (player.MoveLocked()) {
    if (motion != 5 && motion != 8 && !busy()) {
      if (left)
        player.SetDirection(-1);
      else if (right)
        player.SetDirection(1);
    }
    return true;
  }

  const bool reversed = stage.Actions().OwnStatusByte == 4 || stage.Actions().OwnStatusByte == 12;
  const bool secondForm = player.m_soulForm != 0;
  const int useKey = reversed ? DIK_UP : DIK_DOWN;
  const int useStick = reversed ? cInputLayer::kUp : cInputLayer::kDown;
  const int jumpKey = reversed ? DIK_DOWN : DIK_UP;
  const int jumpStick = reversed ? cInputLayer::kDown : cInputLayer::kUp;
  const bool moveLocked = SpecialStageMoveLocked();
  const bool useHeld =
      !moveLocked && (input->IsKeyDown(useKey) || input->IsStickDirection(useStick));
  const bool usePressed = input->WasKeyPressed(useKey) || input->IsStickPressed(useStick);
  const bool longJumpHeld = input->IsActionHeld(kActionLongJump);

  bool portalUsed = false;
  bool droppedDown = false;
  if (useHeld) {
    portalUsed = ProcessPortalKeys(stage, player);
    if (!portalUsed && player.PendingMove == 0 && player.GetSkillStep() == 0 &&
        stage.Actions().PlayerActionCode == 0 && player.GetActState() == 0 &&
        player.GetLockState() == 0) {
      if (longJumpHeld && usePressed) {
        player.SetSpeed(kDropDownSpeed);
        player.m_airState = 3;
        droppedDown = true;
      } else if (!GetAutoHuntPort().AutoHuntRunning()) {
        const ItemData* weapon = g_pMyInfoState != nullptr ? g_pMyInfoState->ItemAt(0, 0) : nullptr;
        if (secondForm || (weapon != nullptr && weapon->itemId > 0)) player.PendingMove = 1;
      }
    }
  } else {
    if ((motion == 0 || motion == 9) && player.m_holdByte != 0) {
      player.m_holdByte = 0;
      player.m_holdValue = 0.0f;
    }
    if (player.PendingMove != 0 && player.m_holdByte == 0) player.PendingMove = 0;
  }

  const StageState& state = GetStageState();
  if (state.GuildWarPhase >= 2 && stage.WarMaps().StageEffectA.OwnerId == MyCharacterId &&
      stage.WarMaps().StageEffectA.State == 10 && stage.Frame().AckLockActive == 0 && !portalUsed &&
      !droppedDown && input->WasKeyPressed(DIK_DOWN) && player.speed == 0.0f)
    SendGuildWarKey(player);

  if (!moveLocked && (input->WasKeyPressed(jumpKey) || input->IsStickPressed(jumpStick))) {
    // The jump takes this frame: no walking.
    if (stage.Actions().OwnStatusByte == 70) {
      AddGMNotice(StringText(1073109), 255, 0, 0, 1600);
      return false;
    }
    if (busy()) return false;
    if (player.GetActState() == 0) {
      if (player.speed != 0.0f || !longJumpHeld) {
        player.SetSpeed(-(g_pMyInfoState != nullptr ? g_pMyInfoState->GetMoveSpeed() : 7.0f));
        player.m_airState = 1;
        // The take-off motion keeps the landing test from ending the jump on the floor it
        // starts from; its end hands over to the rise.
        player.SetAction(5);
      } else if (state.CurrentTheme == 0) {
        player.SetSpeed(-36.0f);
        player.m_airState = 2;
        player.SetAction(5);
      } else if (OnWhisperBattleMap()) {
        player.SetSpeed(-38.0f);
        player.m_airState = 2;
        player.SetAction(5);
      } else if (stage.WindowsData().CashShopOpen != 0) {
        player.SetSpeed(-36.0f);
        player.m_airState = 2;
        player.SetAction(5);
      } else {
        SkillLongJump(player, secondForm);
        if (player.m_airState != 0) player.SetAction(5);
      }
    } else if (player.GetActState() == 1) {
      if (OnWhisperBattleMap()) {
        player.SetSpeed(secondForm ? -24.0f : -20.0f);
        player.m_airState = 6;
      } else if (!SkillSecondJump(player, secondForm)) {
        return true;
      }
    }
    return false;
  }

  if (moveLocked) return false;
  if ((leftHeld && rightHeld) || (!left && !right)) {
    player.moveSpeed = 0.0f;
    return false;
  }
  CloseWindowsForWalking();
  // A taking part player walks nowhere while the event's result board shows.
  const bool arrow_pressed = input->WasKeyPressed(DIK_LEFT) || input->WasKeyPressed(DIK_RIGHT) ||
                             input->WasKeyPressed(DIK_UP) || input->WasKeyPressed(DIK_DOWN);
  if (arrow_pressed && (player.m_nMapRole == 1 || player.m_nMapRole == 2) &&
      IsDialogVisible(kFRResultDialogId))
    return true;
  if (stage.NpcText().NpcTextTimer > 0 && stage.NpcText().NpcTextKind != 0) return true;
  if (motion == 5 || motion == 8 || busy() || player.GetSkillId() == 115) return false;
  int8_t facing = left ? -1 : 1;
  if (reversed) facing = static_cast<int8_t>(-facing);
  player.SetDirection(facing);
  if (state.CurrentTheme == 0) {
    player.moveSpeed = stage.Actions().PreviewRunMode != 0 ? 9.0f : BaseWalkSpeed();
  } else if (stage.WindowsData().CashShopOpen != 0) {
    player.moveSpeed = 7.0f;
  } else if (OnWhisperBattleMap()) {
    const float n = secondForm ? 9.0f : 7.0f;
    player.moveSpeed = SlowCondition(player.m_nCondition) ? (n + 2.0f) * 0.5f
                       : secondForm                       ? 11.0f
                                                          : 9.5f;
  } else {
    player.moveSpeed = WalkingRule(player, secondForm);
    if (!secondForm && !SlowCondition(player.m_nCondition) && !player.HasWalkEffect() &&
        IsSpecialStage())
      NotifySpecialStage(stage, player.GetDirection() == 1 ? 2 : 1, 1);
  }
  return false;
}

}  // namespace vaelmoor
