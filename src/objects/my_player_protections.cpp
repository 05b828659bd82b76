// The protections of the own character that other features hold: the trade-ground event's
// immunity, the guarding pet, the element roll against the attacking player, and the death
// reports of the event and war maps.

#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_state.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/item_database.h"
#include "gamedata/pet_data.h"
#include "gui/channel_change_port.h"
#include "objects/event_map_port.h"
#include "objects/my_player_object.h"
#include "objects/object_pool_port.h"
#include "objects/own_vitals_port.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "objects/player_report_sink.h"
#include "objects/property_inventory_port.h"
#include "tables/map_location_port.h"

namespace vaelmoor {

namespace {

// PetTakesDamage returns this in place of a damage figure. Being negative, it can't be mixed up
// with the share the pet took, which is at least 1.
constexpr int32_t kAbsorbed = -2;
constexpr uint8_t kGuardMode = 2;
// The element the armour roll leaves for element 4 (4 + 5), which is never recorded.
constexpr int32_t kUnrecordedElement = 9;

// Shared by EventVoidsDamage and SendDeathReports, so a change to the accepted scores alters both
// the immunity and the reports.
bool TraGrEventRuns() {
  const int32_t score = GetEventMapPort().TraGrEventScore();
  return IsTraGrFieldStage() && (score == 2 || score == 3);
}

bool OnChannel(int32_t channel) {
  return GetChannelChangePort().CurrentChannelIndex() == channel;
}

// A faction war's stages: theme 15 always, theme 10 while the war runs on channel 5.
bool WarStageDeath(int32_t first, int32_t last, int32_t warState) {
  // Both ends of the stage range count. With 21 to 28, stage 28 of theme 15 holds whatever
  // warState is, while stage 28 of theme 10 also needs warState 1 and channel index 5.
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  if (stage < first || stage > last) return false;
  return theme == 15 || (theme == 10 && warState == 1 && OnChannel(5));
}

}  // namespace

bool jObject_MyPlayer::EventVoidsDamage() const {
  return TraGrEventRuns() && GetEventMapPort().TraGrEventGuard();
}

// A non-null result means the pet can take this hit, and it is the pet to hand to PetTakesDamage.
// A hit of 0 or less needs no guard and gives null.
jObject_PET* jObject_MyPlayer::GuardingPet(int32_t d) const {
  if (d <= 0) return nullptr;
  jObject_PET* pet = GetObjectPoolPort().FindPetByOwnerId(MyCharacterId);
  // The pool entry alone isn't enough: the slot must be in use and the pet's owner must still
  // carry the own character's id.
  if (pet == nullptr || pet->inUse == 0 || pet->owner == nullptr ||
      pet->owner->serverId != MyCharacterId || pet->mode != kGuardMode)
    return nullptr;
  const PetRecord* record = GetItemDatabase().FindPet(GetOwnVitalsPort().EquippedPetItemId());
  // The share is only a target for the lookup here and is dropped. What counts is whether the
  // record has an entry for the level, where level 1 reads index 0.
  float share = 0.0f;
  // A pet level outside the record's ten levels has no share: the character takes the damage.
  if (record == nullptr || !PetDamageShare(*record, pet->level - 1, &share)) return nullptr;
  return pet;
}

// Looks the share up again and books the result on the pet, not on the character. With a share of
// 0.25, a hit of 50 gives 12.5, cut to 12, and a hit of 3 gives 0.75, cut to 0 and raised to 1.
int32_t jObject_MyPlayer::PetTakesDamage(jObject_PET& pet, int32_t d) {
  const PetRecord* record = GetItemDatabase().FindPet(GetOwnVitalsPort().EquippedPetItemId());
  float share = 0.0f;
  if (record != nullptr) PetDamageShare(*record, pet.level - 1, &share);
  int32_t taken = static_cast<int32_t>(static_cast<float>(d) * share);
  if (taken < 1) taken = 1;
  pet.damageTaken = taken;
  pet.hitFlag = 1;
  pet.attackerId = m_hitByMonsterId;
  m_bHitEffect = 0;
  return kAbsorbed;
}

void jObject_MyPlayer::RollElement(int32_t d) {
  OwnVitalsPort& own = GetOwnVitalsPort();
  const uint8_t element = own.OwnElement();
  const uint8_t level = own.OwnElementLevel();
  // The signed cast makes element bytes from 128 up negative, so they count as no element, just as
  // 0 does.
  if (d <= 0 || static_cast<int8_t>(element) <= 0 || level == 0) return;
  // If no player in the pool matches m_nHitSource, these zeros go into the roll, which still takes
  // place.
  uint8_t attackerElement = 0;
  uint8_t attackerLevel = 0;
  ObjectPoolPort& pools = GetObjectPoolPort();
  for (int32_t i = 0; i < ObjectPoolPort::kPlayerSlots; ++i) {
    const jObject_Player* other = pools.GetPlayer(i);
    if (other == nullptr || other->inUse == 0 || other->GetServerId() != m_nHitSource) continue;
    attackerElement = static_cast<uint8_t>(other->m_element);
    attackerLevel = other->m_combat.elementLevel;
    break;
  }
  PropertyInventoryPort& roll = GetPropertyInventoryPort();
  if (!roll.RollElementResistA(element, level, attackerElement, attackerLevel)) return;
  if (roll.RecordedElement() == roll.CurrentElement()) return;
  // The roll's flags replace the old ones except for bit 0x80, which is kept: old 0x83 with rolled
  // 0x04 becomes 0x84.
  m_wHitFlags = static_cast<uint16_t>(roll.GetHitFlags() | (m_wHitFlags & 0x80));
  if (roll.CurrentElement() != kUnrecordedElement) roll.RecordCurrentElement();
}

// Sends one message for each rule that holds. It doesn't test for death itself, so the caller
// decides when to call it.
void jObject_MyPlayer::SendDeathReports() {
  EventMapPort& events = GetEventMapPort();
  const bool league = events.PvpLeagueMatchEnabled();
  const bool gt = events.GtEventEnabled();
  // The two league rules exclude each other through gt, so a league match can't be reported by
  // both.
  const bool rules[] = {
      TraGrEventRuns(),
      WarStageDeath(21, 28, events.FateWarState()),
      league && gt && IsGtEventMapCopy() && IsGtEventMap(),
      WarStageDeath(41, 46, events.ChaosWarState()),
      events.ChaosServerWarState() == 1 && OnChannel(8),
      league && !gt && IsGtEventMapCopy(),
  };
  for (const bool holds : rules) {
    if (!holds) continue;
    FieldMsg70 f = BuildFieldMsg70(m_nAppliedDamage);
    f.SetHitEffect(m_bHitEffect)
        .SetAttackerId(static_cast<uint16_t>(m_hitByMonsterId))
        .SetHitSource(m_nHitSource)
        .SetHitParam(m_nHitParam);
    sink_->SendToField(f.data(), static_cast<int32_t>(FieldMsg70::kBytes));
  }
}

}  // namespace vaelmoor
