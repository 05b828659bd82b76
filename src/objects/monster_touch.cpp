// The monster's touch of the local player: the client rolls evasion and the damage itself, or,
// for monsters the server judges, reports the touch at most once every 40 frames.

#include <array>
#include <cstdint>
#include <initializer_list>

#include "core/one_of.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_state.h"
#include "objects/monster_object.h"
#include "objects/monster_touch_port.h"
#include "objects/my_player_object.h"
#include "objects/object_pool_port.h"
#include "objects/objects_state.h"
#include "objects/pet_event_capture.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "platform/crt_random.h"

namespace vaelmoor {

namespace {

constexpr int32_t kReportCooldownFrames = 40;
constexpr std::array<int32_t, 3> kProcSkills{13408, 14208, 14408};

int32_t Roll100() {
  // Gives 1..100, so a test of roll <= chance fails for 0 and passes for 100.
  return CrtRand() % 100 + 1;
}

void RollProcs(jObject_MyPlayer& player, MonsterTouchPort& own) {
  for (size_t i = 0; i < kProcSkills.size(); ++i) {
    // The index ties each skill to the player's enable and flag slots, so the list order matters.
    // A skill skipped here keeps its previous flag; a rolled one is set or cleared.
    if (player.m_procEnabled[i] == 0) continue;
    double perLevel = 0.0;
    if (!own.SkillLevelValue(kProcSkills[i], &perLevel)) continue;
    const auto chance = static_cast<int32_t>(perLevel);
    if (chance <= 0) continue;
    player.m_procFlags[i] = Roll100() <= chance ? 1 : 0;
  }
}

// The monster's ailment on a hit of `damage`; the resistance of the own state applies when
// `resisted` is set.
void RollAilment(const jObject_Monster& monster, jObject_MyPlayer& player, MonsterTouchPort& own,
                 int32_t damage, bool resisted) {
  // A level 30 monster against a level 25 player has a chance of 17 in 100. A monster 12 or more
  // levels below the player has none.
  const int32_t chance = monster.level - own.OwnLevel() + 12;
  const int32_t ailment = monster.attackAilment;
  if (chance <= 0 || damage <= 0 || ailment <= 0 || Roll100() > chance) return;
  if (resisted) {
    const int32_t r2 = Roll100();
    const int32_t resistance = own.GetValueByKind(ailment);
    // Resistance counts in tenths of a percent: 200 puts the limit at 80, so rolls of 81 to 100
    // resist.
    if (resistance > 0 &&
        static_cast<float>(r2) > 100.0f - static_cast<float>(resistance) / 10.0f) {
      return;
    }
  }
  if (own.HasGuardSkill(ailment)) return;
  if (resisted && IsOneOf(ailment, {2, 9, 12, 25})) player.m_nConditionPower = monster.level;
  // The stance byte carries the ailment, so JudgeTouch must clear it before calling here, not
  // after.
  player.SetStanceByte(static_cast<uint8_t>(ailment));
}

bool NoContact(const jObject_Monster& monster, const jObject_MyPlayer& player,
               MonsterTouchPort& own) {
  // While the player's contact is restricted, only types 1060051 to 1060055 can touch.
  const bool restrictedOut =
      player.m_restrictedContact != 0 && (monster.typeId < 1060051 || monster.typeId > 1060055);
  return player.m_noHit == 1 || player.GetModeCode() == 3 || player.m_slotBytes[0] != 0xFF ||
         player.m_slotBytes[1] != 0xFF || player.m_busy != 0 || restrictedOut ||
         own.StageNoContact();
}

// The event's capture of the own pet by the event object: the hit is replaced by a miss and the
// pet joins the event object where it stands.
void CaptureForEvent(jObject_MyPlayer& player, MonsterTouchPort& own) {
  player.SetLockState(-1);
  player.SetTimer(1);
  FieldMsg322 m;
  // The message is sent only when the capture succeeds, since that call is what fills it.
  if (CaptureOwnPetForEvent(true, &m)) own.SendPetMove(m.data());
}

}  // namespace

// Runs the gates in order and then reports or judges the touch. True also covers every case
// without contact; false is kept for the player states that end the monster's update.
bool jObject_Monster::TouchLocalPlayer() {
  jObject_MyPlayer* player = GetObjectPoolPort().GetMyPlayer();
  if (player == nullptr || DistanceTo(player->GetX(), player->GetY()) >= 300.0f) return true;
  MonsterTouchPort& own = GetMonsterTouchPort();
  const int32_t special = own.StageSpecialMode();
  if (special == 1 || special == 2 || (typeId >= 1000031 && typeId <= 1000036)) return true;
  bool mayHit = true;
  if (own.FateWarState() == 1) {
    const int32_t side = own.WarSide();
    // In the war, each side is spared by two monster types: side 0 by 1000021 and 1000023, side 1
    // by 1000022 and 1000024.
    if ((side == 0 && (typeId == 1000021 || typeId == 1000023)) ||
        (side == 1 && (typeId == 1000022 || typeId == 1000024))) {
      mayHit = false;
    }
  }
  if (!own.TestTouch(*this, *player)) return true;
  // A monster that is noticeably faded cannot touch, except for the four listed types.
  if (alpha < 250.0f && !IsOneOf(typeId, {1007801, 1007802, 1060007, 1013501})) return true;
  if (active == 0) return true;
  const int32_t skill = player->GetSkillId();
  // The own character keeps its countdown behind the virtual timer (its hit stun sets it there).
  // A dead character has nothing left to lose: no hit is rolled or reported on it.
  if (player->m_noContact[0] != 0 || player->m_noContact[1] != 0 || player->GetTimer() != 0 ||
      player->workFlagE != 0 || player->inUse == 0 || player->m_dead != 0 || skill == 32201) {
    return true;
  }
  if (!mayHit) return true;
  const int32_t motion = player->GetMotion();
  if (motion == 25 || motion == 26) return true;
  if ((skill == 31304 || skill == 32304) && player->GetSpecialFlag() != 0) return true;

  // This comes before the skill, blocking and NoContact tests, so the ride is toggled even when
  // one of them then prevents the hit.
  if (own.IsRiding()) own.ToggleRidePet(1);
  const bool serverJudges = serverJudgesContact != 0;
  if (motion == 18 && IsOneOf(skill, {10308, 11308, 13309, 14309})) return false;
  // These skills stop the update only for touches the client judges; with a server-judged monster
  // the touch goes on to the tests below.
  if (!serverJudges && IsOneOf(skill, {13108, 14108, 53505, 53402})) return false;
  if (player->m_blockingId != -1) return false;
  if (NoContact(*this, *player, own)) return true;
  if (own.MonsterEventArmed()) {
    CaptureForEvent(*player, own);
    return true;
  }
  if (serverJudges) {
    ReportTouch(*player);
  } else {
    JudgeTouch(*player);
  }
  return true;
}

void jObject_Monster::ReportTouch(jObject_MyPlayer& player) {
  const int32_t motion = GetMotion();
  // Motions 3, 4, 8 and 10 send no report and leave the cooldown untouched.
  if (ContactReportCooldown > 0 || IsOneOf(motion, {4, 10, 3, 8})) return;
  // A point 100 pixels from the monster on the side the player faces: for a monster at 500 it is
  // 600 or 400. It goes through int32 below because converting a double beyond int16's range
  // directly is undefined.
  const double ahead = player.GetDirection() == 1 ? GetX() + 100.0 : GetX() - 100.0;
  FieldMsg69 m = BuildFieldMsg69(
      static_cast<uint16_t>(MyCharacterId), static_cast<uint16_t>(serverId), spawnNo,
      player.GetReportValue(), static_cast<int16_t>(static_cast<int32_t>(ahead)),
      player.GetSkillId(), static_cast<int16_t>(contactX), static_cast<int16_t>(contactY),
      player.m_reportWords[0], player.m_reportWords[1], static_cast<uint8_t>(motion));
  m.SetReportKind(0);
  GetMonsterTouchPort().SendContactReport(m.data());
  ContactReportCooldown = kReportCooldownFrames;
}

void jObject_Monster::JudgeTouch(jObject_MyPlayer& player) {
  MonsterTouchPort& own = GetMonsterTouchPort();
  const int32_t power = techNo != 0 ? techPower : attack;
  const int32_t evasion = own.EvasionPercent();
  const bool playerRight = player.GetX() >= GetX();
  const int8_t facing = player.GetDirection();
  // A guard counts only when the player faces the monster. At equal x the player is taken to be on
  // the right and so must face left.
  if (player.m_guardState == 1 &&
      ((facing == -1 && playerRight) || (facing == 1 && !playerRight))) {
    if (evasion >= Roll100()) {
      player.m_guardedDamage = 0;
    } else {
      auto d = static_cast<int32_t>(own.GetActiveSkillRate(0) *
                                    static_cast<double>(power - own.GetValueForMonsters()));
      // Spreads the damage by a tenth either way: d = 200 gives v = 20 and a jitter of 0..40, so
      // 180..220. A negative d can make the spread 0 (d = -5 does), and the test then avoids a
      // remainder by zero.
      const double v = d * 0.1;
      const auto spread = static_cast<int32_t>(2.0 * v + 1.0);
      const int32_t jitter = spread != 0 ? CrtRand() % spread : 0;
      int32_t damage = d + jitter - static_cast<int32_t>(v);
      // Damage below 0 becomes 1 for a plain touch and 0 for a technique.
      if (damage < 0) damage = techNo != 0 ? 0 : 1;
      if (techNo == 0 && own.SpecialBonusCode() == 6920003) {
        damage += static_cast<int32_t>(damage * -0.2);
      }
      player.m_guardedDamage = damage;
      player.m_hitByMonsterId = serverId;
    }
    player.m_guardState = 2;
    player.SetStanceByte(0);
    // Behind a guard only techniques can pass on an ailment, and without a resistance roll. An
    // evaded hit left the damage at 0, which RollAilment rejects.
    if (techNo != 0 && own.AilmentImmunity() == 0) {
      RollAilment(*this, player, own, player.m_guardedDamage, false);
    }
    return;
  }

  if (evasion >= Roll100()) {
    player.SetLockState(-1);
    player.SetStanceByte(0);
    RollProcs(player, own);
  } else {
    const auto d = static_cast<int32_t>(own.GetActiveSkillRate(1) *
                                        static_cast<double>(power - own.GetValueForMonsters()));
    int32_t value = RollMonsterDamage(d);
    if (techNo == 0 && own.SpecialBonusCode() == 92006) value += static_cast<int32_t>(value * -0.2);
    player.SetLockState(value);
    // For a technique, -1 means that nothing got through, so the monster is not recorded as the
    // one that hit.
    if (!(techNo != 0 && value == -1)) player.m_hitByMonsterId = serverId;
    player.SetStanceByte(0);
    RollProcs(player, own);
    // Needs d > 0, because RollMonsterDamage can return 1 even when the defence absorbed
    // everything. Resistance is rolled for plain touches, not for techniques.
    if (own.AilmentImmunity() == 0 && d > 0) RollAilment(*this, player, own, value, techNo == 0);
  }
  player.m_guardState = 0;
  player.m_guardStateNext = 0;
  // Turns the player toward the monster; at equal x it faces left, which the guard test above
  // accepts as facing the monster.
  player.SetDirection(player.GetX() < GetX() ? 1 : -1);
}

}  // namespace vaelmoor
