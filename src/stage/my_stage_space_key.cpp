// The Space key's step of the key pass: a personal stall, the event item's request or the basic
// attack, chosen by the weapon slot.

#include <algorithm>
#include <array>

#include "device/input_layer.h"
#include "field/field_own_state_port.h"
#include "field/field_server.h"
#include "gamedata/gate_stage_port.h"
#include "gamedata/item_data.h"
#include "gamedata/item_id_rules.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/notice_lines.h"
#include "gui/remote_npc_service_ids.h"
#include "gui/system_message.h"
#include "net/field_msg_header.h"
#include "objects/event_map_port.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/format.h"
#include "platform/input_keys.h"
#include "stage/equipped_item.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/space_key.h"
#include "stage/stage_state.h"
#include "stage/tutorial_guide_port.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int kActionSpace = 9;
// An id in the string table, not a text; it is looked up when a notice needs the item's name put
// in.
constexpr int32_t kEventItemName = 1074123;

// `second` selects which activity counts as a stall: the gather state for the second kind, the
// fishing state for the first. Players that are inactive or hidden are passed over, and the first
// one within stall distance settles the answer.
bool AnotherStallNear(const jObject_MyPlayer& me, bool second) {
  if (g_pProject == nullptr) return false;
  for (int64_t i = 0; i < g_pProject->players.Made(); ++i) {
    const jObject_Player* other = g_pProject->GetPlayer(i);
    if (other == nullptr || other->active == 0 || other->visible == 0) continue;
    if ((second ? other->m_gatherState : other->m_fishingState) <= 0) continue;
    if (WithinStallDistance(other->x - me.x, other->y - me.y)) return true;
  }
  return false;
}

bool NearAPortal(const jObject_MyPlayer& me) {
  if (g_pProject == nullptr) return false;
  // The count is forced into the array's range before the loop: a warpCount of -1 becomes 0, and
  // one above the array's size becomes that size.
  const size_t count =
      std::min(static_cast<size_t>(std::max(g_pProject->warpCount, 0)), g_pProject->warps.size());
  for (size_t i = 0; i < count; ++i) {
    const Rect& a = g_pProject->warps[i].area;
    if (InPortalReach(me.x, me.y, a.left, a.top, a.right, a.bottom)) return true;
  }
  return false;
}

void HideWhenShown(uint32_t id) {
  if (CGUIDialog* dialog = FindDialog(id); dialog != nullptr && dialog->visible != 0)
    dialog->SetVisible(0);
}

}  // namespace

// Gathers the player's and the stage's state into a SpaceKeyInput, lets PlanSpaceKey decide, then
// carries out the plan's notice and request. True ends the key pass; false lets it go on, as after
// a basic attack.
bool ProcessSpaceKey(MyStage& my_stage, jObject_MyPlayer& player) {
  cInputLayer* input = cInputLayer::Instance();
  // Space that advanced a box or a page in this press is spent.
  if (input == nullptr || !input->IsActionTriggered(kActionSpace) || input->IsKeyDown(DIK_DOWN) ||
      input->IsKeyDown(DIK_LCONTROL) || my_stage.Actions().NpcBoxKeyUsed != 0)
    return false;
  // Mode 3 swallows the key: the pass ends before the tutorial count and the weapon element are
  // touched.
  if (player.GetModeCode() == 3) return true;
  const StageState& state = GetStageState();
  // Counted before the plan is made, so a press that is refused further down still counts for the
  // tutorial step.
  if (state.CurrentTheme == 1 && state.CurrentStage == 90 && my_stage.Actions().TutorialStep == 27)
    ++my_stage.Actions().TutorialKeyCount;
  // Both are cleared first so that no element is left over from an earlier weapon. They are set
  // again only when both option bytes qualify; byte 15 is tested as signed, so 200 reads as -56
  // and is refused.
  player.m_weaponElement = 0;
  player.m_weaponElementOn = 0;
  if (const ItemData* weapon = g_pMyInfoState != nullptr ? g_pMyInfoState->ItemAt(0, 0) : nullptr;
      weapon != nullptr && static_cast<int8_t>(weapon->OptionBytes[15]) > 0 &&
      weapon->OptionBytes[16] != 0) {
    player.m_weaponElement = weapon->OptionBytes[15];
    player.m_weaponElementOn = weapon->OptionBytes[16];
  }
  // On the tutorial maps the guide's player lock leaves Space to the movement keys.
  if (IsSpecialStage() && GetTutorialGuidePort().PlayerLock() != 0) return false;

  SpaceKeyInput in;
  in.weapon = EquippedItem(0);
  const SpaceKeyKind kind = SpaceKeyKindOf(in.weapon);
  // An attack weapon needs none of the state collected below, so it strikes at once and leaves the
  // pass running.
  if (kind == SpaceKeyKind::kAttack) {
    BasicAttack(my_stage, player);
    return false;
  }
  // From here on `second` selects the whole set that belongs to the stall kind: the gather state
  // with StallCooldownB, or the fishing state with StallCooldownA. The state and cooldown tests
  // must use the same set.
  const bool second = kind == SpaceKeyKind::kStallB;
  in.costumeWeapon = EquippedItem(20) > 0;
  in.theme = state.CurrentTheme;
  in.stage = state.CurrentStage;
  in.formFlag = player.m_soulForm != 0;
  in.battleMap = GetEventMapPort().IsWhisperOfMonsterBattleMap(in.theme, in.stage);
  in.moveLock = player.MoveLockA != 0;
  in.modeCode = player.GetModeCode();
  // Motions 0 and 9 count as standing; another motion counts as moving even at speed 0.
  in.moving = player.speed != 0.0f || (player.GetMotion() != 0 && player.GetMotion() != 9);
  in.actionKind = player.m_actionKind > 0;
  in.riding = player.m_riding != 0;
  in.matchState = GetFieldOwnStatePort().MatchState();
  // The event item does not look for neighbours, so its input always reports none nearby.
  in.stallNearby = kind != SpaceKeyKind::kEventItem && AnotherStallNear(player, second);
  in.inPortalReach = NearAPortal(player);
  in.ownStallFlag = (second ? player.m_gatherState : player.m_fishingState) != 0;
  in.cooldown = second ? my_stage.Actions().StallCooldownB : my_stage.Actions().StallCooldownA;
  in.arrowHeld = input->IsKeyDown(DIK_LEFT) || input->IsKeyDown(DIK_RIGHT) ||
                 input->IsKeyDown(DIK_UP) || input->IsKeyDown(DIK_DOWN);
  in.listedMapPair = IsListedMapPair();
  in.steering = player.m_steeringMode != 0;

  const SpaceKeyPlan plan = PlanSpaceKey(in, IsChannelledSkill(player.GetSkillId()));
  // The plan can still turn a stall or event item press into a basic attack; nothing else in the
  // plan is carried out then.
  if (plan.attack) {
    BasicAttack(my_stage, player);
    return false;
  }
  if (plan.switchOffChannelled) GetGateStagePort().SwitchOffActiveSkills(0);
  // Notice and request are tested separately, so a plan may hold either, both or none. A formatted
  // notice gets the event item's name filled in.
  if (plan.notice != 0) {
    const char16_t* text = StringText(plan.notice);
    const std::u16string line =
        plan.formatted ? FormatW(text, StringText(kEventItemName)) : std::u16string(text);
    MainNoticeLines.AddLine(line, 255, 0, 0, plan.lifetime);
  }
  if (plan.request != 0) {
    // A stall request first closes the remote NPC service dialog and, if it is the one open,
    // message box 30027; the kind goes back to -1 so that no box counts as current. The event item
    // leaves both alone.
    if (kind != SpaceKeyKind::kEventItem) {
      HideWhenShown(kRemoteNpcServiceDialogId);
      if (CurrentMessageBoxKind == 30027) {
        SystemMessageDialog.SetVisible(0);
        CurrentMessageBoxKind = -1;
      }
    }
    // The buffer starts zeroed and holds 16 bytes, so requestBytes, which is both the size in the
    // header and the length sent, must not exceed 16. Byte 12 is the one payload byte filled in
    // here, and only for the event item.
    std::array<uint8_t, 16> message{};
    WriteFieldMsgHeader(message.data(), plan.request, static_cast<uint16_t>(plan.requestBytes), 0);
    if (kind == SpaceKeyKind::kEventItem) message[12] = 1;
    GetFieldServer().SendPacket(message.data(), plan.requestBytes);
    // Armed only once the request has been sent, on the same counter that was read into the plan's
    // input, so the next press of this stall kind sees it.
    if (plan.setCooldown)
      (second ? my_stage.Actions().StallCooldownB : my_stage.Actions().StallCooldownA) =
          kStallCooldownSteps;
  }
  return plan.endsPass;
}

}  // namespace vaelmoor
