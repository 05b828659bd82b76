// The players' synchronisation and death from the relay.

#include "skills/combat/player_sync.h"

#include <cstring>
#include <optional>

#include "device/sound_front_ends.h"
#include "field/checked_record.h"
#include "field/death_report.h"
#include "field/field_state.h"
#include "field/own_state_stage_port.h"
#include "net/wire_bytes.h"
#include "objects/event_map_port.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "objects/player_report_sink.h"
#include "objects/seance_object.h"
#include "skills/combat/combat_target.h"
#include "skills/combat/monster_action_steps.h"
#include "skills/combat/pet_relay.h"
#include "skills/combat/player_movement.h"
#include "stage/my_stage.h"
#include "state/my_info_state.h"
#include "state/own_combat.h"
#include "state/own_stats.h"
#include "state/party_state.h"
#include "world/map_view.h"
#include "world/scene_map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// The own character and the others are separate types with their own gather field; t.own is null
// for everyone but the local player.
bool Gathering(const CombatTarget& t) {
  const int32_t gather = t.own != nullptr ? t.own->m_gatherState : t.other->m_gatherState;
  return t.Fishing() != 0 || gather != 0;
}

// Walk up to 5.0, run up to the run limit (11.0 in soul form), faster keeps the motion; the
// route traveller's display motion is 14.
void ChooseSyncMotion(const CombatTarget& t) {
  // Travelling on a route comes before the speed, which is not looked at then.
  if (t.C().routeTravel != 0) {
    t.body->SetAction(14);
    return;
  }
  const float limit = t.SoulForm() != 0 ? 11.0f : 9.5f;
  const float v = t.HorizontalSpeed();
  if (v <= 0.0f)
    t.body->SetAction(0);
  else if (v <= 5.0f)
    t.body->SetAction(1);
  else if (v <= limit)
    t.body->SetAction(2);
}

void ClearOwnCondition() {
  if (g_pMyInfoState == nullptr) return;
  OwnCombat& c = g_pMyInfoState->Combat();
  c.statusKind = 0;
  c.statusTime = 0;
  // The neutral strength is 1, not 0 like the kind and the time.
  c.statusStrength = 1;
}

// The attached effects and the owned ones go; the state byte and its timer are cleared.
void ClearDeadCharacter(const CombatTarget& t) {
  // ConditionCode and ConditionDuration give references, so these lines write into the character
  // itself.
  t.ConditionCode() = 0;
  t.ConditionDuration() = 0;
  if (t.own != nullptr) {
    t.own->ReleaseAttachment();
    t.own->DeleteAttachedEffectB();
    // The overload for the own character's type; the other branch picks the one for
    // jObject_Player.
    ReleaseEffects(*t.own);
  } else {
    t.other->DeleteAttachedEffectC();
    t.other->DeleteAttachedEffectB();
    ReleaseEffects(*t.other);
  }
}

// One pet block of the sync, as its fields stand in the message.
struct PetBlock {
  // Pets A and B report the same fields through differently named accessors. Both are brought into
  // this one shape, so that SyncPet exists only once.
  bool reported;
  uint32_t field1;
  uint8_t field2;
  uint32_t field3;
  float x, y, speed;
  uint8_t field7, field8;
  float field9, field10;
};

PetBlock PetABlock(const FieldMsg38& m) {
  // The values fill PetBlock by position, so their order has to follow its declaration: pose goes
  // to field7, facing to field8 and the flight values to field9 and field10.
  return {m.PetAReported() != 0, m.PetAOwnerId(),     m.PetATargetKind(),
          m.PetATargetId(),      m.PetAX(),           m.PetAY(),
          m.PetASpeed(),         m.PetAPose(),        m.PetAFacing(),
          m.PetAFlightValue1(),  m.PetAFlightValue2()};
}

PetBlock PetBBlock(const FieldMsg38& m) {
  return {m.PetBReported() != 0, m.PetBOwnerId(),     m.PetBTargetKind(),
          m.PetBTargetId(),      m.PetBX(),           m.PetBY(),
          m.PetBSpeed(),         m.PetBPose(),        m.PetBFacing(),
          m.PetBFlightValue1(),  m.PetBFlightValue2()};
}

// A reported pet block moves the pet as its owner's walking (267) or flying (269) report would;
// a pet that is missing, being put away or neither walks nor flies is left alone.
void SyncPet(MyStage& stage, const jObject_PET* pet, const PetBlock& b, uint8_t shared) {
  if (!b.reported || pet == nullptr || pet->inUse == 0 || pet->fadeState == 2) return;
  namespace at = pet_msg_at;
  // A walking report has no place for the target and flight values, so field2, field3, field9 and
  // field10 are used only for a flying pet.
  if (pet->moveKind == 1) {
    PetMoveMsg walk;
    walk.Init();
    walk.SetU32(at::kOwner, b.field1);
    walk.SetF32(at::kMoveX, b.x);
    walk.SetF32(at::kMoveY, b.y);
    walk.SetF32(at::kMoveSpeed, b.speed);
    walk.SetU8(at::kMoveMode, b.field7);
    walk.SetU8(at::kMoveDirection, b.field8);
    walk.SetU8(at::kMoveRide, shared);
    // The pet's class is not part of the block; it comes from the pet found here.
    walk.SetU8(at::kMoveType, pet->petClass);
    OnPetMove(stage, walk);
  } else if (pet->moveKind == 2) {
    PetMoveBirdMsg flight;
    // Init has to come before the setters, as it gives the message its starting values.
    flight.Init();
    flight.SetU32(at::kOwner, b.field1);
    flight.SetU8(at::kBirdTargetKind, b.field2);
    flight.SetU32(at::kBirdTargetId, b.field3);
    flight.SetF32(at::kBirdX, b.x);
    flight.SetF32(at::kBirdY, b.y);
    flight.SetF32(at::kBirdSpeed, b.speed);
    flight.SetU8(at::kBirdMode, b.field7);
    flight.SetU8(at::kBirdDirection, b.field8);
    flight.SetF32(at::kBirdFlightA, b.field9);
    flight.SetF32(at::kBirdFlightB, b.field10);
    flight.SetU8(at::kBirdRide, shared);
    flight.SetU8(at::kBirdType, pet->petClass);
    OnPetMoveBird(stage, flight);
  }
}

// The own pets are the first slots of the two pools; another character's are found by owner.
void SyncPets(MyStage& stage, const CombatTarget& t, const FieldMsg38& m) {
  const bool own = t.Local();
  const int32_t owner = static_cast<int32_t>(m.CharacterIndex());
  jObject_PET* a = own ? g_pProject->pets.At(0) : g_pProject->FindPetByOwnerId(owner, 1);
  SyncPet(stage, a, PetABlock(m), m.PetARidden());
  jObject_PET* b = own ? g_pProject->petsB.At(0) : g_pProject->FindPetBByOwnerId(owner, 1);
  SyncPet(stage, b, PetBBlock(m), m.PetARidden());
}

void ApplySync(MyStage& stage, const CombatTarget& t, const FieldMsg38& m) {
  t.body->SetDirection(static_cast<int8_t>(m.Facing()));
  t.HorizontalSpeed() = m.HorizontalSpeed();
  t.body->SetPos(m.PositionX(), m.PositionY());
  // One number carries two values: 3012 gives war number 3012 % 1000 - 1 = 11 and bonus kind 3.
  // The war number is sent plus one, so 0 gives -1.
  const int16_t packed = m.BonusKindAndSide();
  // Sent plus one; 0 (no guild) gives -1, and every word has its guild id.
  t.GuildId() = static_cast<int32_t>(m.GuildIdPlusOne() - 1u);
  t.C().warNumber = packed % 1000 - 1;
  t.C().bonusKind = packed / 1000;
  // The own character keeps its preview kind; only the others take the one from the message.
  if (!t.Local()) t.C().previewKind = m.DisplayByte();
  if (m.SpiritPresent() != 0) {
    // The spirit is given the guild id and war number written above, so this block has to stay
    // after them.
    if (jObject_Seance* spirit = g_pProject->FindSeanceByOwnerId(t.Id())) {
      spirit->SetDirection(t.Facing());
      spirit->ownerValueA = t.GuildId();
      spirit->ownerValueB = t.C().warNumber;
      PlaceSpiritBehind(*spirit, m.PositionX(), m.PositionY(), t.Facing());
    }
  }
  if (!t.Local() && m.BigHitMark() == 1) t.other->StartBigHit(0);
  // A sync may arrive in the middle of an action. The motion is chosen from the speed only when no
  // attack, skill, hit, gathering or death is going on; otherwise the running motion would be cut
  // off.
  bool idle = t.AttackStep() == 0 && t.SkillId() == 0 && t.HitState() == 0 && !Gathering(t) &&
              t.Dead() == 0;
  if (t.Local()) {
    // The own character's jump is read from its jump state, another's from motions 15 and 16.
    idle = idle && t.JumpState() != 1 && t.JumpState() != 6;
  } else {
    const int32_t motion = t.body->GetMotion();
    idle = idle && motion != 15 && motion != 16;
  }
  if (idle) ChooseSyncMotion(t);
  // Comes after the idle choice and sets motion 20 whatever was playing, so a character whose
  // death report was not received still ends up dead here.
  if (t.Dead() == 1) {
    ClearDeadCharacter(t);
    if (t.Local()) ClearOwnCondition();
    t.body->SetAction(20);
  }
  // Runs for dead characters too; the pets do not depend on the owner's state.
  SyncPets(stage, t, m);
}

void PlayDeathSound(MyStage& stage, const jObject_Player& p) {
  // A death outside the view makes no sound.
  if (!InSceneView(p)) return;
  const ListenerPoint ear = MonsterListener(stage, p);
  const bool first = p.m_lookClass == 1;
  PlaySound3D(first ? 14 : 15,
              first ? "sound/Cha_Effect/Cha_death_1.wav" : "sound/Cha_Effect/Cha_death_2.wav",
              static_cast<float>(ear.x), static_cast<float>(ear.y), static_cast<float>(p.GetX()),
              static_cast<float>(p.GetY()), 0);
}

// A party member's death empties its current hit and skill points in the party table.
void ClearPartyGauges(int32_t id) {
  auto& members = GetPartyState().PartyMemberTable;
  // An id of -1 in the first entry is taken as an empty table, and the search is skipped.
  if (members[0].id == -1) return;
  for (PartyTableMember& member : members) {
    if (member.id != id) continue;
    member.gauges[1] = 0;
    member.gauges[3] = 0;
  }
}

// Knocked down: into the air, fast when the fall boost is set, the death motion.
void KnockDown(const CombatTarget& t) {
  // A reference, so the reset below uses the boost up: this fall starts at 15.0, the next one at
  // 8.0 unless the boost is set again.
  int8_t& fallBoost = t.C().fallBoost;
  t.Airborne() = 1;
  if (fallBoost > 0) {
    t.body->speed = 15.0f;
    fallBoost = 0;
  } else {
    t.body->speed = 8.0f;
  }
  // A soul form falls in motion 16, which ApplySync does not replace for other players while it
  // plays.
  t.body->SetAction(t.SoulForm() != 0 ? 16 : 20);
  ClearDeadCharacter(t);
}

}  // namespace

void ReleaseEffects(jObject_Player& player) {
  // clear destroys the effects but keeps the vector's capacity; shrink_to_fit then asks for that
  // memory back.
  player.m_auraEffects.clear();
  player.m_auraEffects.shrink_to_fit();
}

void ReleaseEffects(jObject_MyPlayer& player) {
  player.ClearAuraEffects();
}

void OnPlayerSync(MyStage& stage, const FieldMsg38& m) {
  if (!SceneMapShown()) return;
  if (const std::optional<CombatTarget> t =
          FindCombatCharacter(stage, static_cast<int32_t>(m.CharacterIndex())))
    ApplySync(stage, *t, m);
}

void OnPlayerDead(MyStage& stage, const PlayerDeadMsg& m) {
  if (!SceneMapShown()) return;
  const std::optional<CombatTarget> found = FindCombatCharacter(stage, m.I32(12));
  if (!found) return;
  const CombatTarget& t = *found;
  const auto dead = static_cast<int8_t>(m.U8(16));
  // Stored before the value is tested, so a report of 0 or below also updates the state, but
  // knocks nobody down.
  t.Dead() = dead;
  if (!t.Local()) ClearPartyGauges(t.Id());
  if (t.Local()) {
    // Done on every death report for the own character, even one of 0 or below.
    GetOwnStateStagePort().HideAutoHuntSubDialogs();
    if (dead <= 0) return;
    if (g_pMyInfoState != nullptr) {
      // The own points are set here, as ClearPartyGauges runs only for the others. Hit points go
      // to 0, the second value to 1.
      g_pMyInfoState->Stats().hp = 0;
      g_pMyInfoState->Stats().mp = 1;
    }
    // On an event map of this kind the death is not reported to the field server; the fall below
    // still plays.
    if (!GetEventMapPort().IsGtEventMap()) {
      const auto report = BuildDeathReport();
      // Only the header's bytes are sent, whatever the size of the built report.
      t.own->GetReportSink().SendToField(report.data(), kFieldMsgHeaderSize);
    }
    KnockDown(t);
    ClearOwnCondition();
    return;
  }
  if (dead <= 0) return;
  KnockDown(t);
  // Needs t.other, which is set here because the local player has returned above.
  PlayDeathSound(stage, *t.other);
}

void OnRelayPlayerSync(const uint8_t* record, size_t size) {
  if (g_pMyStage == nullptr) return;
  const auto m = CheckedRecord<FieldMsg38>(record, size);
  // The record has to pass the size check and the number check before it reaches a character;
  // otherwise it is dropped whole.
  if (m && WireNumbersOk(*m, 16, {24})) OnPlayerSync(*g_pMyStage, *m);
}

void OnRelayPlayerDead(const uint8_t* record, size_t size) {
  if (g_pMyStage == nullptr) return;
  if (const auto m = CheckedRecord<PlayerDeadMsg>(record, size)) OnPlayerDead(*g_pMyStage, *m);
}

}  // namespace vaelmoor
