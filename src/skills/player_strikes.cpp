#include "skills/player_strikes.h"

#include <cstdint>

#include "core/app_globals.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/udp_client.h"
#include "gui/notice_lines.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "platform/format.h"
#include "skills/effect_hit_fields.h"
#include "skills/event_games_port.h"
#include "skills/feature_events_port.h"
#include "skills/hit_bookkeeping.h"
#include "skills/hit_damage.h"
#include "skills/hit_messages.h"
#include "skills/skills_state.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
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

bool CanBeHit(const jObject_MyPlayer& own) {
  return own.inUse != 0 && own.m_dead == 0 && own.m_noHit == 0;
}

// The evasion roll: r <= 0.7 x E evades (the guard's full hold uses r < 0.7 x E).
bool Evaded(int32_t r, int32_t evasion, bool guard) {
  const double limit = 0.7 * evasion;
  return guard ? r < limit : r <= limit;
}

// The kind rules of a damage: two kind groups take a share, the others are left to the local
// player's class rule (not kept on this client: the damage stays as it is).
int32_t KindShare(const jObject_Effect& effect, int32_t base) {
  const int32_t kind = effect.typeId;
  if ((kind >= 1222 && kind <= 1227) || (kind >= 1319 && kind <= 1321))
    return static_cast<int32_t>(base * 0.35);
  if (CVaelmoor_Musa::IsMusaRangeId(kind)) return static_cast<int32_t>(base * 0.17);
  return base;
}

void StatusPart(jObject_Effect& effect, jObject_MyPlayer& own, const MyInfoState& info,
                int32_t damage) {
  const int32_t level = static_cast<int32_t>(F::LevelValue(effect));
  const uint8_t hit = effect.ailmentKind;
  if (hit == 37) own.SetStanceByte(37);
  if (level < 1 || damage < 1 || hit == 0) return;
  const int32_t r = HitDamage::Roll100();
  const int32_t chance = static_cast<int32_t>(level * 0.4);
  if (r > chance) return;
  const int32_t r2 = HitDamage::Roll100();
  const int32_t resistance = info.GetValueByKind(hit);
  if (!(resistance < 1 || r2 <= 100 - resistance / 10) || own.m_statusKind != 0) return;
  if (hit == 7 && effect.skillId != 0) {
    FieldMsg337 report = HitMessages::StatusReport(effect);
    GetFieldServer().SendPacket(report.data(), static_cast<int32_t>(FieldMsg337::kBytes));
  } else if (OnBattleMap()) {
    FieldMsg727 broadcast = HitMessages::StatusBroadcast(MyCharacterId, effect);
    GetUdpClient().Broadcast(broadcast.data(), static_cast<int32_t>(FieldMsg727::kBytes));
    broadcast.SetU32(8, static_cast<uint32_t>(MyCharacterId));
    GetUdpClient().SendToRelay(broadcast.data(), static_cast<int32_t>(FieldMsg727::kBytes));
  } else if (hit != 7) {
    if (hit == 2 || hit == 9 || hit == 12) own.m_ailmentLevel = effect.casterLevel;
    if (hit == 38) own.SetDirection(effect.GetDirection());
    own.SetStanceByte(hit);
  }
}

void GuardPath(jObject_Effect& effect, jObject_MyPlayer& own, MyInfoState& info) {
  if (Evaded(HitDamage::Roll100(), info.evasion, true)) {
    own.m_guardedDamage = -1;
    own.m_guardState = 2;
    return;
  }
  int32_t base = HitDamage::Base(F::Power(effect), info.GetValueForMonsters(), info.level,
                                 effect.casterLevel, false);
  base = static_cast<int32_t>(info.GetActiveSkillRate(0) * base);
  base = HitDamage::Spread(base);
  if (g_pMyStage->CanAttackPlayer()) base -= GetSkillsState().PvpDamageReduction;
  base = KindShare(effect, base);
  if (base < 1) base = 1;
  own.m_guardedDamage = OnBattleMap() ? -1 : base;
  own.m_attackerId = effect.serverId;
  own.m_guardState = 2;
  own.SetLastHitSkill(effect.skillId, effect.skillFlag);
  StatusPart(effect, own, info, base);
}

void NormalPath(jObject_Effect& effect, jObject_MyPlayer& own, MyInfoState& info) {
  if (Evaded(HitDamage::Roll100(), info.evasion, false)) {
    own.SetLockState(-1);
    own.m_guardState = 0;
    own.m_guardStateNext = 0;
    HitDamage::TurnTowards(own, effect);
    return;
  }
  if (AccountLevel.load() >= 1)
    AddGMNotice(FormatW(StringText(1062012), F::Power(effect)), 255, 255, 255, 1000);
  int32_t base = HitDamage::Base(F::Power(effect), info.GetValueForMonsters(), info.level,
                                 effect.casterLevel, true);
  base = static_cast<int32_t>(base * info.GetActiveSkillRate(1));
  if (g_pMyStage->CanAttackPlayer()) base -= GetSkillsState().PvpDamageReduction;
  if (base >= 0) base = HitDamage::Spread(base);
  base = KindShare(effect, base);
  if (base < 1) base = 1;
  if (AccountLevel.load() >= 1)
    AddGMNotice(FormatW(StringText(1062013), base), 255, 255, 255, 1000);
  if (OnBattleMap()) {
    own.SetLockState(-1);
    HitDamage::TurnTowards(own, effect);
  } else {
    own.SetLockState(base);
  }
  own.m_attackerId = effect.serverId;
  own.m_guardState = 0;
  own.m_guardStateNext = 0;
  HitDamage::TurnTowards(own, effect);
  own.SetLastHitSkill(effect.skillId, effect.skillFlag);
  StatusPart(effect, own, info, base);
}

void PetTest(jObject_Effect& effect) {
  jObject_PET* pet = g_pProject->GetPet(0);
  if (pet == nullptr || pet->active == 0 || pet->inUse == 0) return;
  if (!TestObjectsOverlap(g_pProject, &effect, pet) || !pet->CanAct()) return;
  int8_t& hits = F::HitsLeft(effect);
  if (hits > 0) --hits;
  if (hits < 1) effect.active = 0;
  if (pet->serverId == effect.targetId && effect.targetKind != 0) effect.active = 0;
}

}  // namespace

void PlayerStrikes::Run(jObject_Effect& effect, bool mayHitLocal) {
  if (g_pMyStage == nullptr || g_pProject == nullptr) return;
  jObject_MyPlayer* own = g_pMyStage->LocalPlayer;
  MyInfoState* info = g_pMyInfoState;
  if (own != nullptr && info != nullptr && effect.serverId != MyCharacterId && mayHitLocal &&
      CanBeHit(*own) && (F::PartyId(effect) == -1 || F::PartyId(effect) != own->m_partyId) &&
      !GetEventGamesPort().IsBattleMapFriendlyHit(F::BattleSide(effect), own->m_battleBytes[0],
                                                  own->m_battleBytes[1]) &&
      TestObjectsOverlap(g_pProject, &effect, own)) {
    const HitAcceptance accept =
        HitBookkeeping::Accept(effect, HitScan::kLocalPlayer, MyCharacterId, true);
    HitBookkeeping::Book(effect, HitScan::kLocalPlayer, {MyCharacterId, own->GetX(), own->GetY()});
    if (GetFeatureEventsPort().MiniGameRunning()) {
      own->SetLockState(-1);
      own->SetTimer(1);
    } else if (accept.damages) {
      if (own->m_guardState == 1 && HitDamage::FacesEffect(*own, effect))
        GuardPath(effect, *own, *info);
      else
        NormalPath(effect, *own, *info);
    }
  }
  PetTest(effect);
}

}  // namespace vaelmoor
