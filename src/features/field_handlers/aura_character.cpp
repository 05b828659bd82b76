/*
 * Lets aura and stance handlers treat the own player and other players alike. Find resolves a
 * character id to one of two pointers, and the accessors then return references into that object,
 * so writing through them changes the player itself. Effects are either looked up in the scene's
 * pool or reached through the player's own aura list. The free functions at the end set up fades
 * and query the own skill book.
 */
#include "features/field_handlers/aura_character.h"

#include <algorithm>

#include "field/field_state.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "resources/resource_id_maps.h"
#include "skills/effect_attachment.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/skill_data.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

bool IsIn(int32_t value, std::initializer_list<int32_t> kinds) {
  return std::find(kinds.begin(), kinds.end(), value) != kinds.end();
}

template <class Player>
void FadeOutIn(Player& player, std::initializer_list<int32_t> kinds) {
  // Fading only marks the effect; the list keeps its entry and count, so walking it by index stays
  // valid. Empty places are skipped.
  for (int32_t i = 0; i < player.GetAuraEffectCount(); ++i)
    if (jObject_Effect* e = player.GetAuraEffect(i); e != nullptr && IsIn(e->typeId, kinds))
      AuraFadeOut(*e);
}

}  // namespace

bool AuraCharacter::Find(MyStage& stage, int32_t id, AuraCharacter* out) {
  if (g_pProject == nullptr || g_pProject->loaded == 0 || g_pProject->GetMapView() == nullptr)
    return false;
  // Filled locally and copied out only on success, so a failed Find leaves the caller's object
  // untouched. On success exactly one of own_ and other_ is set.
  AuraCharacter found;
  found.id_ = id;
  if (id == MyCharacterId) {
    found.own_ = stage.LocalPlayer;
    if (found.own_ == nullptr) return false;
  } else {
    found.other_ = g_pProject->FindPlayerById(id);
    if (found.other_ == nullptr) return false;
  }
  *out = found;
  return true;
}

jObject& AuraCharacter::Body() const {
  // Like the other accessors, this takes other_ for granted when own_ is null, so it may be called
  // only after a successful Find.
  return own_ != nullptr ? static_cast<jObject&>(*own_) : *other_;
}

PlayerAuraFlags& AuraCharacter::Flags() const {
  return own_ != nullptr ? own_->m_auraFlags : other_->m_auraFlags;
}

CharacterCombatFields& AuraCharacter::Combat() const {
  return own_ != nullptr ? own_->m_combat : other_->m_combat;
}

uint8_t& AuraCharacter::AuraOn779() const {
  return own_ != nullptr ? own_->m_byAuraOn779 : other_->m_byAuraOn779;
}

uint8_t& AuraCharacter::AuraOn842() const {
  return own_ != nullptr ? own_->m_byAuraOn842 : other_->m_byAuraOn842;
}

std::array<uint8_t, 3>& AuraCharacter::SpecialStates() const {
  return own_ != nullptr ? own_->m_specialStates : other_->m_specialStates;
}

uint8_t& AuraCharacter::FlagB701() const {
  // The letters cross between the two classes: the own player's m_auraActiveA pairs with
  // bKeepAuraB of other players, and m_auraActiveB with bKeepAuraA in the next accessor.
  return own_ != nullptr ? own_->m_auraActiveA : other_->bKeepAuraB;
}

int8_t& AuraCharacter::Value33203() const {
  return own_ != nullptr ? own_->m_auraActiveB : other_->bKeepAuraA;
}

uint16_t AuraCharacter::SkillEffectKind() const {
  return static_cast<uint16_t>(own_ != nullptr ? own_->m_effectKind : other_->m_effectKind);
}

uint8_t AuraCharacter::FirstJobGrowth() const {
  // Other players carry the step in their aura flags; the own one comes from the character state,
  // or is 0 before that exists.
  if (other_ != nullptr) return other_->m_auraFlags.jobGrowth[0];
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Character().job2 : 0;
}

bool AuraCharacter::WorldEffectOf(std::initializer_list<int32_t> kinds) const {
  // Searches the whole scene pool by owner id, so it also finds effects that are not in the
  // player's aura list. The project pointer was checked by Find.
  for (const jObject_Effect& e : g_pProject->effects)
    if (e.inUse != 0 && e.serverId == id_ && IsIn(e.typeId, kinds)) return true;
  return false;
}

void AuraCharacter::FadeOutListed(std::initializer_list<int32_t> kinds) const {
  if (own_ != nullptr)
    FadeOutIn(*own_, kinds);
  else
    FadeOutIn(*other_, kinds);
}

jObject_Effect* AuraCharacter::AttachAura(MyStage& stage, int32_t kind, int32_t motion,
                                          uint8_t listFlag) const {
  jSprite* sprite = LoadEffectSprite(kind);
  jMotionSet* motions = GetEffectSprite(kind);
  if (own_ != nullptr)
    return EffectAttachment::AttachEffectToMyPlayerList(stage, own_, sprite, motions, kind, motion,
                                                        listFlag);
  return EffectAttachment::AttachEffectToPlayerList(stage, other_, sprite, motions, kind, motion,
                                                    listFlag);
}

void AuraFadeIn(jObject_Effect& effect) {
  effect.fading = 1;
  // Starts almost invisible and rises. The fade-out below sets no start value, so an effect
  // interrupted halfway fades from the alpha it has reached.
  effect.alphaStep = 12.75f;
  effect.alpha = 0.1f;
}

void AuraFadeOut(jObject_Effect& effect) {
  effect.fading = 1;
  effect.alphaStep = -10.0f;
}

int32_t OwnBookSkill(std::initializer_list<int32_t> ids) {
  if (g_pMyInfoState == nullptr) return 0;
  // The order of the list is the priority: with ids {5, 9} and both learned, the answer is 5.
  for (int32_t id : ids)
    if (g_pMyInfoState->FindSkill(id) != nullptr) return id;
  return 0;
}

int8_t OwnBookLevel(int32_t id) {
  const SkillData* skill = g_pMyInfoState != nullptr ? g_pMyInfoState->FindSkill(id) : nullptr;
  return skill != nullptr ? skill->level : 0;
}

void RemoveSkillIcons(MyStage& stage, int32_t id) {
  RemoveSkillBuffIcon(stage, id);
  RemoveBuffIcon(stage, id);
}

}  // namespace vaelmoor
