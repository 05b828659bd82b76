/*
 * Lets another player's effect strike the local player and then tests the local player's pet. Run
 * checks the gates, books the hit and hands it to the minigame rule, GuardPath or NormalPath. Both
 * paths roll evasion first, then derive the damage from the effect's power and the local player's
 * values, and finish in StatusPart, which rolls for the ailment and the stun skills. The outcome
 * is left in fields of the local player: guarded damage on the guard path, the lock state on the
 * normal one, where -1 stands for a strike without damage. On the battle map both paths store -1
 * but still compute the damage, because StatusPart needs it.
 */
#include "skills/player_strikes.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/app_globals.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/udp_client.h"
#include "gamedata/skill_tables.h"
#include "gui/notice_lines.h"
#include "objects/effect_object.h"
#include "objects/event_map_port.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "platform/crt_random.h"
#include "platform/format.h"
#include "skills/dialog_rules_port.h"
#include "skills/effect_hit_fields.h"
#include "skills/effect_world.h"
#include "skills/event_games_port.h"
#include "skills/hit_bookkeeping.h"
#include "skills/hit_damage.h"
#include "skills/hit_messages.h"
#include "skills/skill_value.h"
#include "skills/skills_state.h"
#include "stage/my_stage.h"
#include "stage/my_stage_map_rule_functions.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_combat.h"
#include "tables/string_tbl.h"
#include "world/object_hit_tests.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using F = EffectHitFields;

bool OnBattleMap() {
  const StageState& s = GetStageState();
  return s.CurrentTheme == 103 && s.CurrentStage >= 11 && s.CurrentStage <= 15;
}

// Row `row` of the skill record's per-level values at `level` (1..40); 0.0 without the record, the
// row or outside the levels.
float SkillRow(int32_t skillId, size_t row, int32_t level) {
  const SkillEntry* record = GetSkillTable().Find(skillId);
  if (record == nullptr || row >= record->rows.size()) return 0.0f;
  return SkillRowValue(record->rows[row], level);
}

// The in-use, active owner of the effect in state 11 while skill record 10602 exists: its
// bonus row `row` as a signed byte; 0 otherwise.
int32_t OwnerBonus(const jObject_Effect& effect, size_t row) {
  const jObject_Player* owner = GetEffectOwnerPlayer(&effect);
  if (owner == nullptr || owner->active == 0 || owner->m_stateByte != 11) return 0;
  // The fraction is dropped before the value is narrowed to a signed byte: 25.9 gives 25, and
  // anything above 127 would wrap to a negative bonus.
  return static_cast<int8_t>(static_cast<int32_t>(SkillRow(10602, row, owner->m_bonusSkillLevel)));
}

// Skills whose unguarded strikes gain extra damage in NormalPath from row 1 of the owner's bonus.
constexpr std::array<int32_t, 14> kOwnerBonusSkills{10604, 10607, 10610, 13601, 13606,
                                                    13609, 31602, 31605, 31608, 32602,
                                                    32605, 32608, 51605, 52605};
// Guarded strikes of these skills use the lower ailment chance in StatusPart.
constexpr std::array<int32_t, 4> kGuardStatusSkills{10210, 11210, 13204, 14204};

template <size_t N>
bool In(const std::array<int32_t, N>& list, int32_t id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// The local player's level of skill `id`, 0 without it.
int32_t OwnLevel(MyInfoState& info, int32_t id) {
  const SkillData* skill = info.FindSkill(id);
  // The level is read as a signed byte. Callers treat anything below 1 as not having the skill.
  return skill == nullptr ? 0 : static_cast<int8_t>(skill->level);
}

// A counter skill's flag (0 13408, 1 14208, 2 14408) rolled against its row 2 when its switch
// is on and the local player has it with a table record.
void RollCounter(jObject_MyPlayer& own, MyInfoState& info, size_t index, int32_t id) {
  // Leaving early keeps the flag's former value; only a completed roll writes it.
  if (own.m_procEnabled[index] == 0 || GetSkillTable().Find(id) == nullptr) return;
  const int32_t level = OwnLevel(info, id);
  if (level < 1) return;
  const auto chance = static_cast<int32_t>(SkillRow(id, 2, level));
  // A chance of 0 or less clears the flag without drawing a random number, because the second
  // operand is then not evaluated.
  own.m_procFlags[index] = chance > 0 && HitDamage::Roll100() <= chance ? 1 : 0;
}

// The Musa copy: with the effect's Musa flag set the local player takes its two Musa values for
// kinds 1600 to 1700, else -1 and 0.
void MusaCopy(const jObject_Effect& effect, jObject_MyPlayer& own) {
  // Without the effect's flag the values from an earlier strike stay as they are.
  if (F::MusaFlag(effect) == 0) return;
  const bool range = CVaelmoor_Musa::IsMusaRangeId(effect.typeId);
  own.m_musaTargetX = range ? F::MusaValueA(effect) : -1;
  own.m_musaTargetY = range ? F::MusaValueB(effect) : 0;
}

bool CanBeHit(const jObject_MyPlayer& own) {
  return own.inUse != 0 && own.m_dead == 0 && own.m_noHit == 0;
}

// The evasion roll: r <= 0.7 x E evades (the guard's full hold uses r < 0.7 x E).
bool Evaded(int32_t r, int32_t evasion, bool guard) {
  // The two comparisons differ only at the limit itself. Evasion 50 gives 35.0, so a roll of 35
  // evades on the normal path but not while guarding.
  const double limit = 0.7 * evasion;
  return guard ? r < limit : r <= limit;
}

// The kind rules of a damage: two kind groups take a share, the others are left to the local
// player's class rule (not kept on this client: the damage stays as it is).
int32_t KindShare(const jObject_Effect& effect, int32_t base) {
  // Fractions are cut: a base of 10 becomes 3 with the 0.35 share and 1 with the 0.17 share. A
  // small base can reach 0, which is why both callers raise the result to at least 1 afterwards.
  const int32_t kind = effect.typeId;
  if ((kind >= 1222 && kind <= 1227) || (kind >= 1319 && kind <= 1321))
    return static_cast<int32_t>(base * 0.35);
  if (CVaelmoor_Musa::IsMusaRangeId(kind)) return static_cast<int32_t>(base * 0.17);
  return base;
}

// One stun skill: with its record and a chance above 0, a roll within the chance stuns a local
// player without a status, with the record's hit kind as the stance.
void Stun(int32_t skillId, float chance, const jObject_Effect& effect, jObject_MyPlayer& own) {
  const SkillEntry* record = GetSkillTable().Find(skillId);
  if (record == nullptr || chance <= 0.0f) return;
  // The roll must not exceed the chance, and a condition the player already has is not replaced.
  if (static_cast<float>(HitDamage::Roll100()) > chance || own.m_nCondition != 0) return;
  own.m_nConditionPower = effect.casterLevel;
  own.SetStanceByte(SkillHitKind(*record));
}

// The stun skills 13208 and 33206 of the effect's owner; the second yields to a guard skill.
void StunSkills(const jObject_Effect& effect, jObject_MyPlayer& own) {
  Stun(13208, F::StunChance(effect), effect, own);
  if (!GetDialogRulesPort().HasGuardSkill(effect.ailmentKind))
    Stun(33206, F::StunChance2(effect), effect, own);
}

// Runs last in both paths, with the final damage. A successful ailment roll ends in one of three
// ways: a report to the field server, a battle map broadcast, or the stance set on the local
// player. Failing the chance roll leads to the stun skills instead, while failing the resistance
// roll ends the strike without either.
void StatusPart(jObject_Effect& effect, jObject_MyPlayer& own, MyInfoState& info, int32_t damage,
                bool guard) {
  // Holding item 8990078 sets the level to 0, which sends the strike into the branch without an
  // ailment roll below.
  const int32_t level =
      info.FindItemIndex(8990078, 4) >= 0 ? 0 : static_cast<int32_t>(F::LevelValue(effect));
  // These two skills replace the damage the calling path has just stored with 1, on the battle map
  // too.
  if (effect.skillId == 31302 || effect.skillId == 32302) {
    damage = 1;
    if (guard)
      own.m_guardedDamage = 1;
    else
      own.SetLockState(1);
  }
  const uint8_t hit = effect.ailmentKind;
  // Kind 37 takes effect before any roll, so the level, the chance and the resistance have no say
  // in it.
  if (hit == 37) own.SetStanceByte(37);
  DialogRulesPort& rules = GetDialogRulesPort();
  // With no ailment to roll for, the stun skills and the element status still get their turn.
  if (level < 1 || damage < 1 || hit == 0) {
    StunSkills(effect, own);
    if (!rules.IsElementStatusImmune()) rules.ApplyElementStatus(effect);
    return;
  }
  const int32_t r = HitDamage::Roll100();
  const int32_t bonus = OwnerBonus(effect, 2) / 100;
  int32_t chance = 0;
  // With level 50 and no bonus the low rate gives 7 (7.5 cut) and the ordinary rate gives 20.
  if ((guard && In(kGuardStatusSkills, effect.skillId)) || (!guard && effect.skillId == 112))
    chance = static_cast<int32_t>(level * 0.15 + bonus);
  else if (own.m_statusResistValue > 0)
    chance = static_cast<int32_t>((0.4 - own.m_statusResistValue / 100 + bonus) * level);
  else
    chance = static_cast<int32_t>(level * 0.4 + bonus);
  if (r > chance) {
    StunSkills(effect, own);
    return;
  }
  const int32_t r2 = HitDamage::Roll100();
  const int32_t resistance = info.GetValueByKind(hit);
  // Resistance counts in tenths of a percent: 300 lets the ailment through on a second roll of 70
  // or less. A resistance below 1 lets it through on any roll, but an existing condition blocks it
  // in either case.
  if (!(resistance < 1 || r2 <= 100 - resistance / 10) || own.m_nCondition != 0) return;
  // Ailment 7 from a skill is only reported to the field server; the stance is not set here.
  if (hit == 7 && effect.skillId != 0) {
    FieldMsg337 report = HitMessages::StatusReport(effect);
    GetFieldServer().SendPacket(report.data(), static_cast<int32_t>(FieldMsg337::kBytes));
  } else if (OnBattleMap()) {
    // The same buffer goes out twice. The serial is written between the two sends, so it must stay
    // after the broadcast and before the relay send.
    FieldMsg727 broadcast = HitMessages::StatusBroadcast(MyCharacterId, effect);
    GetUdpClient().Broadcast(broadcast.data(), static_cast<int32_t>(FieldMsg727::kBytes));
    WriteFieldMsgSerial(broadcast.data(), static_cast<uint32_t>(MyCharacterId));
    GetUdpClient().SendToRelay(broadcast.data(), static_cast<int32_t>(FieldMsg727::kBytes));
  } else if (!rules.HasGuardSkill(hit)) {
    // For these kinds the caster's level is kept as the strength of the condition.
    if (hit == 2 || hit == 9 || hit == 12) own.m_nConditionPower = effect.casterLevel;
    // The knock-back takes over the effect's position and direction. The flag also tells
    // NormalPath not to turn the player on a later strike while it is set.
    if (hit == 38) {
      own.m_knockBackX = static_cast<int32_t>(effect.GetX());
      own.SetDirection(effect.GetDirection());
      own.m_knockBackFlag = 1;
    }
    own.SetStanceByte(hit);
  }
}

// The guarded strike. Its result goes into the guarded damage with guard state 2; the lock state
// is touched only through StatusPart.
void GuardPath(jObject_Effect& effect, jObject_MyPlayer& own, MyInfoState& info) {
  if (Evaded(HitDamage::Roll100(), info.Combat().evasion, true)) {
    // An evaded strike stores -1 and stops here, so no hit source, last skill or ailment is
    // recorded.
    own.m_guardedDamage = -1;
    own.m_guardState = 2;
    return;
  }
  // Evasion skills 10110 and 11110: a flag set takes the skill's share of the power.
  int32_t share = 0;
  const std::array<int32_t, 2> evasionSkills{10110, 11110};
  for (size_t i = 0; i < evasionSkills.size(); ++i) {
    const int32_t level = OwnLevel(info, evasionSkills[i]);
    if (level < 1 || GetSkillTable().Find(evasionSkills[i]) == nullptr) continue;
    share = static_cast<int32_t>(SkillRow(evasionSkills[i], 2, level));
    // The roll runs from 0 to 99 and the limit itself counts, so a row value of 20 passes for 21
    // of the 100 results.
    own.m_evadeFlags[i] =
        CrtRand() % 100 <= static_cast<int32_t>(SkillRow(evasionSkills[i], 4, level)) ? 1 : 0;
  }
  // The product is widened to 64 bits because it can pass the 32-bit range: power 30000000 with
  // share 80 gives 2400000000 before the division brings it down to 24000000.
  int32_t base = own.m_evadeFlags[0] != 0 || own.m_evadeFlags[1] != 0
                     ? static_cast<int32_t>(static_cast<int64_t>(F::Power(effect)) * share / 100)
                     : HitDamage::Base(F::Power(effect), info.GetValueForMonsters(),
                                       info.Character().level, effect.casterLevel, false);
  base = static_cast<int32_t>(info.GetActiveSkillRate(0) * base);
  base = HitDamage::Spread(base);
  // Here the reduction is taken off after the random spread, whereas NormalPath takes it off
  // before. Swapping the two changes the range of possible damage.
  if (CanAttackPlayer(*g_pMyStage)) base -= GetSkillsState().PvpDamageReduction;
  base = KindShare(effect, base);
  // At least 1 remains even when the reduction exceeds the damage. This also keeps StatusPart from
  // skipping the ailment roll for lack of damage.
  if (base < 1) base = 1;
  own.m_guardedDamage = OnBattleMap() ? -1 : base;
  MusaCopy(effect, own);
  own.m_nHitSource = effect.serverId;
  own.m_guardState = 2;
  own.SetLastHitSkill(effect.skillId, effect.skillFlag);
  StatusPart(effect, own, info, base, true);
}

void NormalPath(jObject_Effect& effect, jObject_MyPlayer& own, MyInfoState& info) {
  // An evaded strike still ends the guard state and turns the player towards the effect, but skips
  // the damage, the counter skills and the statuses.
  if (Evaded(HitDamage::Roll100(), info.Combat().evasion, false)) {
    own.SetLockState(-1);
    own.m_guardState = 0;
    own.m_guardStateNext = 0;
    HitDamage::TurnTowards(own, effect);
    return;
  }
  // Accounts of level 1 and above see the raw power here and the computed damage further down.
  if (AccountLevel.load() >= 1)
    AddGMNotice(FormatW(StringText(1062012), F::Power(effect)), 255, 255, 255, 1000);
  int32_t base = HitDamage::Base(F::Power(effect), info.GetValueForMonsters(),
                                 info.Character().level, effect.casterLevel, true);
  base = static_cast<int32_t>(base * info.GetActiveSkillRate(1));
  if (CanAttackPlayer(*g_pMyStage)) base -= GetSkillsState().PvpDamageReduction;
  // The reduction can push the base below 0. Such a value skips the spread and is raised to 1
  // later.
  if (base >= 0) base = HitDamage::Spread(base);
  base = KindShare(effect, base);
  // Kinds 8000 to 8999 ignore the element relation between the effect and the local player.
  if (effect.typeId < 8000 || effect.typeId > 8999)
    base = GetDialogRulesPort().ApplyElementRelation(
        base, F::Element(effect), F::ElementLevel(effect), info.Combat().elementBytes[0],
        info.Combat().elementBytes[1]);
  if (base < 1) base = 1;
  if (AccountLevel.load() >= 1)
    AddGMNotice(FormatW(StringText(1062013), base), 255, 255, 255, 1000);
  // Row value 20 becomes 0.2, so with a damage factor of 1 a base of 1000 grows by 200. This
  // follows the notice above, which therefore shows the amount without the bonus.
  const double ownerBonus = OwnerBonus(effect, 1) / 100.0;
  if (own.m_damageTakenFactor > 0 && ownerBonus > 0.0 && In(kOwnerBonusSkills, effect.skillId))
    base += static_cast<int32_t>(base * own.m_damageTakenFactor * ownerBonus);
  if (OnBattleMap()) {
    own.SetLockState(-1);
    HitDamage::TurnTowards(own, effect);
  } else {
    own.SetLockState(base);
  }
  MusaCopy(effect, own);
  own.m_nHitSource = effect.serverId;
  own.m_guardState = 0;
  own.m_guardStateNext = 0;
  // While the knock-back flag is set, the direction the knock-back gave the player is kept.
  if (own.m_knockBackFlag == 0) HitDamage::TurnTowards(own, effect);
  own.SetLastHitSkill(effect.skillId, effect.skillFlag);
  RollCounter(own, info, 0, 13408);
  // Skills 14208 and 14408 exclude each other: the latter is rolled only while the switch of the
  // former is off. Skill 13408 is rolled regardless of both.
  if (own.m_procEnabled[1] == 0)
    RollCounter(own, info, 2, 14408);
  else
    RollCounter(own, info, 1, 14208);
  // This has to follow SetLockState above, since skills 31302 and 32302 overwrite the stored
  // damage with 1.
  StatusPart(effect, own, info, base, false);
}

void PetTest(jObject_Effect& effect) {
  jObject_PET* pet = g_pProject->GetPet(0);
  if (pet == nullptr || pet->active == 0 || pet->inUse == 0) return;
  if (!TestObjectsOverlap(g_pProject, &effect, pet) || !pet->CanAct()) return;
  // A reference into the effect, so the decrement is seen by whatever reads its remaining hits
  // next.
  int8_t& hits = F::HitsLeft(effect);
  if (hits > 0) --hits;
  if (hits < 1) effect.active = 0;
  // An effect aimed at this very pet ends with the hit, even with hits left over.
  if (pet->serverId == effect.targetId && effect.targetKind != 0) effect.active = 0;
  const int32_t damage = HitDamage::PetDamage(F::Power(effect), effect.casterLevel, *pet);
  // A pet takes a fifth of the computed damage but at least 1: 103 gives 20 and 3 gives 1. Evasion
  // is passed on as -1.
  pet->SetPendingDamage(damage == HitDamage::kPetEvaded ? -1 : std::max(damage / 5, 1));
}

}  // namespace

void PlayerStrikes::Run(jObject_Effect& effect, bool mayHitLocal) {
  if (g_pMyStage == nullptr || g_pProject == nullptr) return;
  jObject_MyPlayer* own = g_pMyStage->LocalPlayer;
  MyInfoState* info = g_pMyInfoState;
  // The cheap tests come first and the overlap last. Party -1 means no party, so two players
  // without one are not treated as friends.
  if (own != nullptr && info != nullptr && effect.serverId != MyCharacterId && mayHitLocal &&
      CanBeHit(*own) && (F::PartyId(effect) == -1 || F::PartyId(effect) != own->m_partyId) &&
      !GetEventGamesPort().IsBattleMapFriendlyHit(F::BattleSide(effect), own->m_battleBytes[0],
                                                  own->m_battleBytes[1]) &&
      TestObjectsOverlap(g_pProject, &effect, own)) {
    // Accept is asked before Book, so that its verdict does not already include this hit. The hit
    // is booked even when the verdict is that it does no damage.
    const HitAcceptance accept =
        HitBookkeeping::Accept(effect, HitScan::kLocalPlayer, MyCharacterId, true);
    HitBookkeeping::Book(effect, HitScan::kLocalPlayer,
                         {MyCharacterId, own->GetX(), own->GetY(), own->layer});
    if (GetEventMapPort().IsMinigameArmed()) {
      HitDamage::MiniGameStrike(*own);
    } else if (accept.damages) {
      // A guard only helps against an effect the player is facing; a strike from behind takes the
      // normal path.
      if (own->m_guardState == 1 && HitDamage::FacesEffect(*own, effect))
        GuardPath(effect, *own, *info);
      else
        NormalPath(effect, *own, *info);
    }
  }
  // Runs whether or not the local player was struck, so one effect can hit both in the same
  // update.
  PetTest(effect);
}

}  // namespace vaelmoor
