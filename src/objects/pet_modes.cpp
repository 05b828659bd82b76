// The pet's modes: requests with their refusals, the delayed commit of the own pet's mode, the
// mode cycle key, and the small commands other code calls on a pet.

#include <cstdlib>
#include <string>

#include "device/sound_front_ends.h"
#include "gamedata/item_database.h"
#include "gamedata/item_gates.h"
#include "gamedata/item_id_rules.h"
#include "gamedata/pet_data.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/object_pool_port.h"
#include "objects/pet_mode_rules_port.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "resources/motion_set.h"
#include "tables/map_location_port.h"

namespace vaelmoor {

namespace {

// The notice box of a text that takes the pet's required level.
void ShowLevelBox(int32_t textId, int32_t value) {
  GetGateNoticePort().ShowSystemMessage(FormatWithOneNumber(GateText(textId), value),
                                        kPlainNoticeKind);
}

}  // namespace

// Replaces only the first %d; a further one stays in the text. "Level %d" with 30 gives "Level
// 30", and a text without the marker comes back unchanged, dropping the value.
std::u16string FormatWithOneNumber(std::u16string_view text, int32_t value) {
  const size_t at = text.find(u"%d");
  if (at == std::u16string_view::npos) return std::u16string(text);
  std::u16string out(text.substr(0, at));
  // The digits and the minus sign are plain ASCII, so each char can be widened on its own.
  for (const char c : std::to_string(value)) out.push_back(static_cast<char16_t>(c));
  out.append(text.substr(at + 2));
  return out;
}

// Gives the level a mode needs, where 0 means the pet can't use the mode at all. Without a record
// it returns false and leaves *minimum untouched, so callers must test the result first.
bool jObject_PET::ModeMinimum(int32_t requested, int32_t* minimum) const {
  const PetRecord* rec = GetItemDatabase().FindPet(typeId);
  if (rec == nullptr) return false;
  switch (requested) {
    case 0:
      *minimum = rec->byteE;
      break;
    case 2:
      *minimum = rec->byteF;
      break;
    case 3:
      *minimum = rec->byteG;
      break;
    default:
      *minimum = 1;
      break;
  }
  return true;
}

// Picks the text by the first rule that matches, so the order sets the priority. The expiry flag
// marks the refusal at the delayed commit and changes only the guild war text and the default one.
void jObject_PET::ShowRestrictedBox(bool expiry) const {
  PetModeRulesPort& rules = GetPetModeRulesPort();
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  int32_t text = expiry ? 1065132 : 1065131;
  if (rules.GuildWarState() == 2) {
    text = expiry ? 1061046 : 1061045;
  } else if (rules.IsFactionZoneEventMap(0)) {
    text = 1065120;
  } else if (rules.IsChaosWarMap(theme, stage)) {
    text = 1065197;
  } else if (rules.IsChaosServerWarStage(theme, stage) ||
             rules.IsChaosServerWarLobby(theme, stage)) {
    text = 1065207;
  } else if (theme == 102) {
    text = 1065045;
  }
  ShowBoxNotice(text);
}

// Checks the level rule and shows the box itself, so each refused call puts up another notice. A
// pet without a record is not refused.
bool jObject_PET::RefusedByRecord(int32_t requested) const {
  int32_t minimum = 0;
  if (requested == 1 || !ModeMinimum(requested, &minimum)) return false;
  struct Texts {
    int32_t never;
    int32_t needs;
  };
  const Texts texts = requested == 0   ? Texts{1074236, 1074235}
                      : requested == 2 ? Texts{1113106, 1113105}
                      : requested == 3 ? Texts{1090033, 1090032}
                                       : Texts{0, 0};
  if (texts.never == 0) return false;
  // Must come before the level test: no level is expected below 0, so a minimum of 0 would
  // otherwise let the mode through.
  if (minimum == 0) {
    ShowBoxNotice(texts.never);
    return true;
  }
  if (level < minimum) {
    ShowLevelBox(texts.needs, minimum);
    return true;
  }
  return false;
}

// Turns a request into a pending mode. Each refusal sets m to 1, which the later tests let pass,
// so one call shows at most one box.
void jObject_PET::ChangeState(int16_t requested) {
  if (owner == nullptr) return;
  int16_t m = requested;
  if ((ridden != 0 || holdStill != 0) && m != 1) {
    ShowBoxNotice(1113074);
    m = 1;
  }
  if (IsMapInSpecialRanges() && m == 2) {
    ShowBoxNotice(1113035);
    m = 1;
  }
  if (GetPetModeRulesPort().IsInfinityDungeonMap() && m == 2) {
    ShowBoxNotice(1113098);
    m = 1;
  }
  if (IsModeRestricted() && (m == 2 || m == 3)) {
    ShowRestrictedBox(false);
    m = 1;
  }
  // Only a mode 2 that the pet never has falls back at once; the other refusals keep the
  // request, which the delayed commit refuses again.
  int32_t minimum = 0;
  // RefusedByRecord stands first because it must show its box for modes 0 and 3 as well; only then
  // is the fallback for mode 2 decided.
  if (RefusedByRecord(m) && m == 2 && ModeMinimum(2, &minimum) && minimum == 0) m = 1;
  // Counts StepModeDelay calls. A new request restarts the count, and until it ends mode keeps its
  // old value while the stage and the button already show the requested one.
  modeDelay = 40;
  requestedMode = m;
  GetPetModeRulesPort().SetStagePetMode(m);
  GetPetModeRulesPort().ShowModeButton(m);
}

// Counts down and commits on the step from 1 to 0; with no request pending it does nothing.
void jObject_PET::StepModeDelay() {
  if (modeDelay <= 0) return;
  --modeDelay;
  if (modeDelay != 0) return;
  // The commit drops the current target, whatever the new mode is.
  targetKind = 0;
  targetIds[0] = -1;
  // The rules are asked again because the map state may have changed during the delay.
  if (IsModeRestricted() && (requestedMode == 3 || requestedMode == 2)) {
    ShowRestrictedBox(true);
    ChangeState(1);
  }
  // ChangeState(1) rewrites requestedMode, so the lines below commit 1 at once, and it also starts
  // a new countdown. With mode 3 requested, a minimum of 30 and level 12, the level box appears
  // and mode becomes 1.
  if (RefusedByRecord(requestedMode)) ChangeState(1);
  mode = static_cast<uint8_t>(requestedMode & 0xFF);
  GetPetModeRulesPort().SetStagePetMode(requestedMode);
  ReportMode();
}

// Only the sign of step counts. The walk starts from requestedMode and not from mode, so pressing
// the key again during the delay moves on from the pending choice.
void jObject_PET::CycleMode(int8_t step) {
  PetModeRulesPort& rules = GetPetModeRulesPort();
  if (rules.FieldMode() == 1) {
    ShowRedNotice(1020054);
    return;
  }
  if (CurrentTheme() == 100 && (CurrentStage() == 41 || CurrentStage() == 42)) {
    ShowRedNotice(1010195);
    return;
  }
  if (step == 0) return;
  const int16_t delta = step > 0 ? 1 : -1;
  // At most four steps: mode 1 is always taken, so the walk ends.
  for (int i = 0; i < 4; ++i) {
    requestedMode = static_cast<int16_t>(requestedMode + delta);
    // Wraps at both ends: below 0 comes 3, above 3 comes 0.
    if (requestedMode == -1) requestedMode = 3;
    if (requestedMode == 4) requestedMode = 0;
    if (requestedMode == 1 || requestedMode < 0 || requestedMode > 3) break;
    int32_t minimum = 0;
    // Without a record the first candidate is taken, which agrees with RefusedByRecord letting it
    // pass.
    if (!ModeMinimum(requestedMode, &minimum)) break;
    // Skips modes the pet can't use or is too low for. Going up from 1 with minimum 0 for mode 2
    // and 20 for mode 3, a level 25 pet lands on 3.
    if (minimum != 0 && minimum <= level) break;
  }
  ChangeState(requestedMode);
}

// A pet without owner counts as unrestricted. The combat zone is asked for the owner, not for the
// pet.
bool jObject_PET::IsModeRestricted() const {
  if (owner == nullptr) return false;
  PetModeRulesPort& rules = GetPetModeRulesPort();
  if (rules.GuildWarState() == 2 || rules.IsFactionZoneEventMap(0)) return true;
  return rules.InCombatZone(*owner);
}

// Shares the war rules with IsModeRestricted but then looks at the owner's m_pvpFlag. An owner
// that is not a player object makes the cast null and the answer false.
bool jObject_PET::IsTargetable() const {
  if (owner == nullptr) return false;
  PetModeRulesPort& rules = GetPetModeRulesPort();
  if (rules.GuildWarState() == 2 || rules.IsFactionZoneEventMap(0)) return true;
  const auto* player = dynamic_cast<const jObject_Player*>(owner);
  return player != nullptr && player->m_pvpFlag != 0;
}

// Of the modes 0 to 3 only 3 lets the pet act. Motions 6 and 7 are the attacks, so a running
// attack must end first.
bool jObject_PET::CanAct() const {
  if (GetTimer() > 0 || mode <= 2 || active == 0 || inUse == 0) return false;
  if (warpCountdown != 0 || dead != 0) return false;
  const int32_t m = GetMotion();
  return m != 6 && m != 7;
}

// Stopping clears the current speeds together with their sent copies, so the pairs stay equal.
// Releasing only clears the flag and brings no speed back.
uint8_t jObject_PET::SetStopped(uint8_t on) {
  holdStill = on;
  if (on != 0) {
    riseSpeed = sentRiseSpeed = 0.0f;
    moveSpeed = 0.0f;
    workF = 0.0f;
    targetSpeed = sentTargetSpeed = 0.0f;
  }
  return on;
}

bool jObject_PET::SetAction(int32_t motion) {
  // If the base refuses the motion, nothing below runs and the play and wait counts stay as they
  // were.
  if (!jObject::SetAction(motion)) return false;
  // Only the idle motions 0 to 2 restart the pass count, which their end-of-pass thresholds rely
  // on.
  if (motion >= 0 && motion <= 2) playCount = 0;
  if (GetFrame() == 0 && motionSet != nullptr && motionSet->motions) {
    const int32_t m = GetMotion();
    if (m >= 0 && m < motionSet->motionCount) {
      jMotion& current = motionSet->motions[m];
      // Raises a first frame delay of 1 or less to 2. The value is written into the motion set
      // itself, so it remains after this call.
      if (current.frameCount > 0 && current.frames && current.frames[0].delay <= 1) {
        current.frames[0].delay = 2;
      }
    }
  }
  if (motion == 6 && level >= 6 && (typeId == 9210031 || typeId == 9210032 || typeId == 9210033)) {
    const jObject_MyPlayer* player = GetObjectPoolPort().GetMyPlayer();
    if (player != nullptr) {
      const double px = player->GetX();
      const double py = player->GetY();
      const auto dx = static_cast<int32_t>(px - GetX());
      const auto dy = static_cast<int32_t>(py - GetY());
      // The attack sound needs the own player less than 500 away in x and less than 200 in y. The
      // differences are cut to whole numbers first, so 499.9 still passes and 500 does not.
      if (std::abs(dx) < 500 && std::abs(dy) < 200) {
        PlaySound3D(54, "sound/PET_Effect/LP_Attack01.wav", static_cast<float>(px),
                    static_cast<float>(py), static_cast<float>(GetX()), static_cast<float>(GetY()),
                    0);
      }
    }
  }
  SyncEquipSprite();
  // PetA_WaitOwnerMotion counts its passes from this zero.
  waitCount = 0;
  return true;
}

namespace {

// Classes 2 to 5 rise in steps of 8; any other class, 0 and 1 included, gets the longest wait of
// 80.
int32_t CooldownOfSpeedClass(int32_t speedClass) {
  switch (speedClass) {
    case 2:
      return 20;
    case 3:
      return 28;
    case 4:
      return 36;
    case 5:
      return 44;
    default:
      return 80;
  }
}

}  // namespace

void jObject_PET::SetAttackCooldown(int32_t speedClass) {
  attackCooldown = CooldownOfSpeedClass(speedClass);
}

void jObject_PET::SetPickupCooldown(int32_t speedClass) {
  pickupCooldown = CooldownOfSpeedClass(speedClass);
}

// Searches the slots for the first target id. The state tests come before the id test, so a target
// that is dead, inactive or outside the combat zone gives null just like a missing one.
const jObject_Player* jObject_PET::FindTargetPlayer() const {
  if (targetKind == 0 || targetIds[0] == -1) return nullptr;
  ObjectPoolPort& pools = GetObjectPoolPort();
  PetModeRulesPort& rules = GetPetModeRulesPort();
  for (int32_t i = 0; i < ObjectPoolPort::kPlayerSlots; ++i) {
    const jObject_Player* player = pools.GetPlayer(i);
    if (player == nullptr || player->inUse == 0 || player->active == 0) continue;
    if (rules.IsDead(*player) || player->timer > 0 || !rules.InCombatZone(*player)) continue;
    if (player->serverId == targetIds[0]) return player;
  }
  return nullptr;
}

const jObject_Monster* jObject_PET::FindTargetMonster() const {
  if (targetKind == 0 || targetIds[0] == -1) return nullptr;
  ObjectPoolPort& pools = GetObjectPoolPort();
  for (int32_t i = 0; i < ObjectPoolPort::kMonsterSlots; ++i) {
    const jObject_Monster* monster = pools.GetMonster(i);
    if (monster == nullptr || monster->inUse == 0 || monster->dying == 1) continue;
    if (monster->attackKind == 4 || monster->attackKind == 5) continue;
    // Only a monster with alpha above 254 matches, so one that is still partly transparent is not
    // found although its id fits.
    if (monster->GetAlpha() > 254.0f && monster->serverId == targetIds[0]) return monster;
  }
  return nullptr;
}

int32_t jObject_PET::GetOwnerMotion() const {
  return owner != nullptr ? owner->GetMotion() : 0;
}

// Each motion has its own counter, and this writes the one of the current motion. Negative values
// are stored as 0, and a motion outside the array is ignored.
void jObject_PET::SetMotionCounter(int32_t value) {
  const int32_t m = GetMotion();
  if (m < 0 || m >= kMotionCounters) return;
  motionCounters[static_cast<size_t>(m)] = value < 0 ? 0 : value;
}

int32_t jObject_PET::GetMotionCounter() const {
  const int32_t m = GetMotion();
  // A motion without a counter reads as 1 and not 0, so callers that wait for 0 before playing a
  // sound stay silent.
  if (m < 0 || m >= kMotionCounters) return 1;
  return motionCounters[static_cast<size_t>(m)];
}

}  // namespace vaelmoor
