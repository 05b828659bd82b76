// Hits and damage taken by the own character: its protections, the hit points and mana they
// lower, death, the reports to the peers, the relay and the field server, and the counter rolls.

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "device/sound_front_ends.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_state.h"
#include "gamedata/skill_tables.h"
#include "objects/action_message.h"
#include "objects/event_map_port.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/object_finder_port.h"
#include "objects/object_stage_port.h"
#include "objects/own_vitals_port.h"
#include "objects/player_object.h"
#include "objects/player_report_sink.h"
#include "objects/property_inventory_port.h"
#include "objects/round_tenth.h"
#include "platform/crt_random.h"

namespace vaelmoor {

namespace {

// The negative outcomes travel in the damage value itself, so code that needs a real loss has to
// test for more than 0.
constexpr int32_t kAbsorbed = -2;
constexpr int32_t kMissed = -1;
constexpr int32_t kReflectEffect = 2734;
constexpr int32_t kLevelColumns = 41;

// Hit points less a loss from the wire, without wrapping: a huge loss ends at the lowest value.
int32_t LoweredHitPoints(int32_t hit_points, int64_t loss) {
  // The subtraction is done in 64 bits: -10 less 2147483647 would wrap in 32 bits, but ends at the
  // lowest int32_t here.
  const int64_t left = static_cast<int64_t>(hit_points) - loss;
  return static_cast<int32_t>(std::clamp<int64_t>(left, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

constexpr std::array<int32_t, 5> kImmunityBuffs{31105, 32105, 31606, 32606, 33107};
// All three are immunity buffs too. The other two immunity buffs, 31606 and 32606, void the damage
// without clearing the hit fields.
constexpr std::array<int32_t, 3> kHitClearBuffs{31105, 32105, 33107};
constexpr std::array<int32_t, 17> kReductionSkills{61104, 62104, 61204, 62204, 61304, 62304,
                                                   61404, 62404, 61504, 62504, 61604, 62604,
                                                   63204, 63304, 63504, 63104, 63404};
constexpr std::array<int32_t, 4> kManaShieldSkills{10311, 13310, 11311, 14310};

template <size_t N>
bool Listed(const std::array<int32_t, N>& ids, int32_t id) {
  for (const int32_t listed : ids)
    if (listed == id) return true;
  return false;
}

template <size_t N>
bool AnyIconShown(const std::array<int32_t, N>& ids) {
  for (const int32_t id : ids)
    if (GetObjectStagePort().IsSkillIconShown(id)) return true;
  return false;
}

// Column `column` of a skill's record at `level`; false for a missing record or a level outside
// the record's 41 columns (the level is a server byte).
bool RecordValue(int32_t skillId, int32_t column, int32_t level, float* value) {
  // On failure *value is left untouched, so callers set it beforehand or test the result.
  if (GetSkillTable().Find(skillId) == nullptr || level < 0 || level >= kLevelColumns) return false;
  *value = jObject_Player::SkillLevelValue(skillId, column, level);
  return true;
}

// The reduction skill of the first skill list: the first listed record, in list order.
bool FindReductionSkill(int32_t* id, int32_t* level) {
  OwnVitalsPort& own = GetOwnVitalsPort();
  for (int32_t i = 0; i < 10; ++i) {
    int32_t skill = 0;
    int32_t learned = 0;
    // The first slot that cannot be read ends the search, even if fewer than ten were looked at.
    if (!own.FirstListSkill(i, &skill, &learned)) return false;
    if (skill > 0 && Listed(kReductionSkills, skill)) {
      *id = skill;
      *level = learned;
      return true;
    }
  }
  return false;
}

bool OnWhisperBattleMap() {
  ObjectStagePort& stage = GetObjectStagePort();
  return GetEventMapPort().IsWhisperOfMonsterBattleMap(stage.CurrentTheme(), stage.CurrentStage());
}

}  // namespace

// Shared by ReportHit (hit = true) and ReportDamage (hit = false). Returns the damage left after
// the steps below, possibly kAbsorbed or kMissed. The order matters, as each step works on the
// result of the one before. When *died is set, the pet and element steps were skipped and the
// callers send no damage report.
int32_t jObject_MyPlayer::ApplyProtections(int32_t value, bool hit, bool* petGuarded, bool* died) {
  int32_t d = value;
  *petGuarded = false;
  *died = false;
  // A damage of 0 skips the first three steps; the rest (the death test among them) still run.
  const bool reduce = hit || value != 0;
  // 1: the trade-ground event's immunity (damage only).
  if (reduce && !hit && EventVoidsDamage()) d = kAbsorbed;
  // 2: the immunity buffs.
  if (reduce && AnyIconShown(kImmunityBuffs)) d = kAbsorbed;
  // 3: the reduction skill.
  int32_t skill = 0;
  int32_t level = 0;
  if (reduce && FindReductionSkill(&skill, &level)) {
    float table = 0.0f;
    const float p = RecordValue(skill, 1, level, &table) ? table / 100.0f : 0.0f;
    // A table value of 25 turns 200 into 150; a missing record gives p = 0 and changes nothing.
    d = d - static_cast<int32_t>(static_cast<float>(d) * p);
    // A negative value, such as kAbsorbed from an earlier step, is settled anew here: kAbsorbed
    // with a full guard flag set, otherwise kMissed.
    if (d < 0) {
      const bool guard = m_bFullGuardA != 0 || m_bFullGuardB != 0 || m_bFullGuardC != 0;
      d = guard ? kAbsorbed : kMissed;
    }
  }
  // 4: the own pet in guard mode takes the damage instead.
  jObject_PET* pet = GuardingPet(d);
  // 5: the hit points, partly paid from mana behind the mana shield.
  OwnVitalsPort& own = GetOwnVitalsPort();
  if (d > 0 && pet == nullptr && own.HasOwnState()) {
    if (m_bManaShield != 0 && (hit || m_cSideCode == 0)) {
      for (const int32_t shield : kManaShieldSkills) {
        const int32_t learned = own.LearnedSkillLevel(shield);
        // A negative level means not learned. The first learned skill in list order decides, and
        // the break below keeps a second one from lowering the hit points again.
        if (learned < 0) continue;
        float table = 0.0f;
        if (RecordValue(shield, 1, learned, &table)) {
          // Held in 64 bits so that p * d cannot overflow.
          const int64_t p = static_cast<int32_t>(table);
          // The share taken off the loss is capped by the mana at hand: damage 200 with a table
          // value of 30 gives 60, but with 50 mana it is 50, and the hit points drop by 150.
          const int64_t cost = std::clamp<int64_t>(p * d / 100, 0, std::max(own.Mana(), 0));
          own.SetHitPoints(LoweredHitPoints(own.HitPoints(), d - cost));
        }
        break;
      }
    } else {
      own.SetHitPoints(LoweredHitPoints(own.HitPoints(), d));
    }
  }
  // A character already dead keeps no hit points to lose: the gauge stays at 0.
  if (m_dead != 0 && own.HasOwnState() && own.HitPoints() < 0) own.SetHitPoints(0);
  // Stored before the pet step can change d; ReportDamage builds its field report from this
  // number. Absorbed and missed damage count as 0.
  if (!hit) m_nAppliedDamage = d > 0 ? d : 0;
  // 6: death, after the event maps' death reports.
  if (own.HasOwnState() && own.HitPoints() <= 0 && m_dead == 0 && m_bNoDeath == 0) {
    // Sent before the hit points are set to 0 and m_dead is raised, and not for hits.
    if (!hit) SendDeathReports();
    own.SetHitPoints(0);
    own.SetMana(1);
    m_dead = 1;
    if (m_bFemaleVoice == 1) {
      PlaySound2D(14, "sound/Cha_Effect/Cha_death_1.wav", 0, 0);
    } else {
      PlaySound2D(15, "sound/Cha_Effect/Cha_death_2.wav", 0, 0);
    }
    GetObjectStagePort().RaiseDeathFlag();
    *died = true;
    // m_dead is now set, which keeps a later call from running the death step again.
    return d;
  }
  // 7: the pet's share.
  if (pet != nullptr) {
    d = PetTakesDamage(*pet, d);
    *petGuarded = true;
  }
  // 8: the element roll.
  RollElement(d);
  // 9: a flagged hit that did nothing under the clearing buffs.
  if (hit && (m_wHitFlags & 0x80) != 0 && d <= 0 && AnyIconShown(kHitClearBuffs)) {
    // The same neutral values that ReportHit sets after reporting, put in early so that the
    // reports still to come carry no effect. Under condition 12 the hit effect is kept.
    m_nHitParam = 0;
    m_bHitFlag = 1;
    if (m_nCondition != 12) m_bHitEffect = 0;
    m_wHitFlags = 0;
  }
  return d;
}

// With hitReport false, the source, parameter, flags and bonus go out as neutral values (-1, 0 or
// 1), while the damage, effect, side and extra fields are sent as they stand.
void jObject_MyPlayer::SendDefence(bool hitReport) {
  FieldMsg44 m = BuildFieldMsg44(static_cast<uint32_t>(GetServerId()),
                                 static_cast<uint8_t>(m_nHitState), OnWhisperBattleMap() ? 1 : 0);
  const bool bonus = hitReport && m_nBonusDamage > 0;
  m.SetHitDamage(m_nHitDamage)
      .SetHitEffect(m_bHitEffect)
      .SetHitSource(hitReport ? m_nHitSource : -1)
      .SetHitParam(hitReport ? m_nHitParam : 0)
      .SetHitFlag(hitReport ? m_bHitFlag : 1)
      .SetHitFlags(hitReport ? m_wHitFlags : 0)
      .SetBonusSkillId(bonus ? m_nBonusSkillId : -1)
      .SetBonusDamage(bonus ? m_nBonusDamage : 0)
      .SetSideA(m_bSideA)
      .SetSideB(m_bSideB)
      .SetHitExtraA(m_nHitExtraA)
      .SetHitExtraB(m_nHitExtraB);
  BroadcastAndRelay(m.data(), FieldMsg44::kBytes);
}

void jObject_MyPlayer::SendDamageReport70(int32_t amount, int32_t param, bool elementFlag,
                                          bool hitReport) {
  FieldMsg70 f = BuildFieldMsg70(amount);
  f.SetHitEffect(m_bHitEffect)
      .SetAttackerId(static_cast<uint16_t>(m_hitByMonsterId))
      .SetHitSource(m_nHitSource)
      .SetHitParam(param)
      .SetElementFlag(elementFlag ? 1 : 0)
      .SetHitReport(hitReport ? 1 : 0);
  // Reads the low three bits of m_wHitFlags, a number from 0 to 7, so it has to run before
  // ResetHitFields clears them.
  if (elementFlag)
    GetPropertyInventoryPort().ShowElementBuff(static_cast<uint8_t>(m_wHitFlags & 7));
  sink_->SendToField(f.data(), static_cast<int32_t>(FieldMsg70::kBytes));
}

void jObject_MyPlayer::SendCounterReport(jObject_Monster& monster, int32_t skillId) {
  // The serial runs from 0 to 1000 and then starts again at 0.
  m_skillUseSerial = m_skillUseSerial >= 1000 ? 0 : m_skillUseSerial + 1;
  const double mx = RoundTenth(monster.GetX());
  // The reported x lies 100 short of the monster as seen from the facing: for a monster at 500 it
  // is 400 when facing right and 600 when facing left.
  const double cx = GetDirection() > 0 ? mx - 100.0 : mx + 100.0;
  FieldMsg69 m =
      BuildFieldMsg69(static_cast<uint16_t>(GetServerId()), static_cast<uint16_t>(m_hitByMonsterId),
                      monster.monsterKey, 0, static_cast<int16_t>(static_cast<int32_t>(cx)),
                      skillId, static_cast<int16_t>(monster.hitPointX),
                      static_cast<int16_t>(monster.hitPointY), static_cast<uint16_t>(m_effectKind),
                      static_cast<uint16_t>(m_effectKind2), static_cast<uint8_t>(monster.motion));
  m.SetReportKind(0).SetCastSerial(m_skillUseSerial);
  sink_->SendToField(m.data(), static_cast<int32_t>(FieldMsg69::kBytes));
}

// Looks the attacker up by m_hitByMonsterId, so it must be called before ResetHitFields. If that
// monster is no longer found, no counter is sent.
void jObject_MyPlayer::RollCounters(bool hitBranch) {
  jObject_Monster* monster = GetObjectFinderPort().FindMonsterById(m_hitByMonsterId, 1);
  if (monster == nullptr) return;
  OwnVitalsPort& own = GetOwnVitalsPort();
  float chance = 0.0f;
  if (m_cReflectLevel >= 1 && m_cReflectLevel <= 20) {
    // Skill 13310 goes first; 14310 is asked for when the former is not learned, and 0 means
    // neither.
    const int32_t reflect = own.LearnedSkillLevel(13310) >= 0   ? 13310
                            : own.LearnedSkillLevel(14310) >= 0 ? 14310
                                                                : 0;
    // Rolls run from 0 to 99 and the limit itself passes, so a table value of 30 succeeds on 31 of
    // the 100 results. The level and record tests come first, so no random number is drawn when
    // they fail.
    if (reflect != 0 && RecordValue(reflect, 3, m_cReflectLevel, &chance) &&
        CrtRand() % 100 <= static_cast<int32_t>(chance)) {
      FieldMsg703 effect = BuildFieldMsg703(MyCharacterId, MyCharacterId, kReflectEffect);
      BroadcastAndRelay(effect.data(), static_cast<int32_t>(FieldMsg703::kBytes));
      SendCounterReport(*monster, reflect);
    }
  }
  if (m_cCounterLevel >= 1 && m_cCounterLevel <= 20 &&
      RecordValue(33203, 3, m_cCounterLevel, &chance) &&
      CrtRand() % 100 <= static_cast<int32_t>(chance))
    SendCounterReport(*monster, 33203);
  // The two counters below need no roll and belong to ReportHit alone.
  if (!hitBranch) return;
  if (m_bCounterA > 0) SendCounterReport(*monster, 10110);
  if (m_bCounterB > 0) SendCounterReport(*monster, 11110);
}

// Clears what both reports clear on every path. The hit parameter, flag and effect are left to the
// callers, because ReportDamage keeps them when the character dies.
void jObject_MyPlayer::ResetHitFields() {
  m_wHitFlags = 0;
  m_nHitSource = -1;
  m_hitByMonsterId = -1;
  m_hitByKind = -1;
  m_nBonusDamage = 0;
  m_nBonusSkillId = -1;
}

void jObject_MyPlayer::ReportHit() {
  // State 2 is the one that goes through the protections and can cost hit points; other states
  // just send the neutral defence message.
  if (m_nHitState == 2) {
    bool guarded = false;
    bool died = false;
    m_nHitDamage = ApplyProtections(m_nHitDamage, true, &guarded, &died);
    if (!died) {
      SendDefence(true);
      if (!guarded) {
        // An absorbed or missed hit counts as 0 so that its negative code does not eat into the
        // bonus: -2 with a bonus of 30 reports 30.
        const int32_t taken = m_nHitDamage > 0 ? m_nHitDamage : 0;
        const int32_t amount = taken + (m_nBonusDamage > 0 ? m_nBonusDamage : 0);
        SendDamageReport70(amount, -1, (m_wHitFlags & 0x100) != 0, true);
      }
      // Unlike in ReportDamage, the counters are rolled even when the pet took the hit.
      RollCounters(true);
    }
  } else {
    SendDefence(false);
  }
  ResetHitFields();
  m_nHitParam = 0;
  m_bHitFlag = 1;
  m_bHitEffect = 0;
  m_nSentHitState = m_nHitState;
}

void jObject_MyPlayer::ReportDamage() {
  bool guarded = false;
  bool died = false;
  // m_lockState brings the raw damage in and holds the protected value from here on, including the
  // negative outcomes.
  m_lockState = ApplyProtections(m_lockState, false, &guarded, &died);
  if (!died) {
    OwnVitalsPort& own = GetOwnVitalsPort();
    FieldMsg45 m = BuildFieldMsg45(static_cast<uint32_t>(GetServerId()));
    m.SetDamage(m_lockState)
        .SetHitWord(own.HitWord())
        .SetHitEffect(m_bHitEffect)
        .SetHitParam(m_nHitParam);
    // Bit 0 stands for skill 31102 learned with its flag set, bit 1 for an attacker of kind 3405
    // or 3424; both together give 3.
    uint8_t flags = 0;
    if (own.LearnedSkillLevel(31102) >= 0 && own.LearnedSkillFlag(31102) != 0) flags |= 1;
    if (m_hitByMonsterId >= 0 && (m_hitByKind == 3405 || m_hitByKind == 3424)) flags |= 2;
    m.SetDamageFlags(flags).SetHitSource(m_nHitSource).SetHitFlag(m_bHitFlag);
    // Reseeding ties the proc roll and the later counter rolls to the tick. An extra draw placed
    // after this line would shift the ones that follow.
    CrtSrand(tickTime);
    const bool proc = m_procFlags[0] > 0 || m_procFlags[1] > 0 || m_procFlags[2] > 0;
    // Damage that was absorbed, missed or reduced to 0 draws no proc.
    if (proc && m_lockState > 0) {
      m.SetProcRoll(CrtRand() % 100);
      m.SetAttackRoll(own.RollAttackDamage());
    }
    m.SetHitFlags(m_wHitFlags);
    if (m_nBonusDamage > 0) m.SetBonusSkillId(m_nBonusSkillId).SetBonusDamage(m_nBonusDamage);
    for (size_t i = 0; i < FieldMsg45::kOptionCount; ++i)
      m.SetOption(i, m_procEnabled[i] != 0 ? m_procFlags[i] : 0);
    if (OnWhisperBattleMap()) m.SetWhisperBattleMap(1);
    m.SetHitExtraA(m_nHitExtraA).SetHitExtraB(m_nHitExtraB);
    BroadcastAndRelay(m.data(), static_cast<int32_t>(FieldMsg45::kBytes));
    // Effects 66 and 67, like a guarding pet, hold back both the field report and the counters;
    // the message to the peers has already gone out.
    if (!guarded && m_bHitEffect != 66 && m_bHitEffect != 67) {
      // Uses the stored amount, which is at least 0, and not m_lockState, which may be a negative
      // code or the value returned by the pet step.
      const int32_t amount = m_nAppliedDamage + (m_nBonusDamage > 0 ? m_nBonusDamage : 0);
      SendDamageReport70(amount, m_nHitParam, (m_wHitFlags & 0x100) != 0, false);
      RollCounters(false);
    }
    m_nHitParam = 0;
    m_bHitFlag = 1;
    m_bHitEffect = 0;
  }
  ResetHitFields();
  // Keeps the value after the protections, as m_lockState was overwritten above.
  m_nSentDamage = m_lockState;
}

}  // namespace vaelmoor
