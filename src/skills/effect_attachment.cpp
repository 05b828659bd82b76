/*
 * Builds effect objects and hands each to an owner that keeps it. The entry points check their
 * pointers, MakeEffect or MakeMapObject builds the object in a fixed order (resources, shown
 * state, position, stillness), and Store puts it in the owner's slot. What the slot held moves to
 * ReplacedAttachments in the shared skills state and stays alive there until ReapReplaced runs.
 * The two player-list entry points bypass Store and use AddEffectUnique instead. The returned
 * pointer does not own the object, so it is good only while the slot, list or queue holds it.
 */
#include "skills/effect_attachment.h"

#include <memory>
#include <utility>

#include "objects/effect_object.h"
#include "objects/equip_npc_object.h"
#include "objects/instant_item_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/npc_object.h"
#include "objects/player_object.h"
#include "objects/round_tenth.h"
#include "objects/seance_object.h"
#include "skills/skills_state.h"
#include "world/object_creation.h"
#include "world/project_file.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Pixels taken off the owner's y; a smaller y is higher on the screen.
constexpr double kRaise = 90.0;

// In use, facing right, whole, shown and at the start of `motion`.
void StartShown(jObject_Effect& effect, int32_t motion) {
  // Both makers assign the sprite and motion set before calling this, so the motion is chosen with
  // its resources in place.
  effect.inUse = 1;
  effect.SetDirection(1);
  effect.SetScale(1.0f);
  SetSecondStatus(effect, 0);
  effect.SetVisible(1);
  // The motion is set first, so the rewind and the frame delay that follow apply to the new motion
  // and not to the object's initial one.
  effect.SetMotion(motion);
  effect.RewindMotion();
  effect.LoadFrameDelay();
}

// Standing still in the owner's draw mode on the lowest layer, aimed at no one.
void StartStill(jObject_Effect& effect, const jObject& owner) {
  SetMoveStep(effect, 0.0f);
  effect.drawMode = owner.drawMode;
  effect.ResetTimestamps();
  SetDrawLayer(effect, 1);
  SetMovementFlag(effect, 0);
  effect.color = -1;  // the target character id: none
}

// The new effect at the owner's position, `raise` pixels higher, rounded to one decimal.
std::unique_ptr<jObject_Effect> MakeEffect(const jObject& owner, jSprite* sprite,
                                           jMotionSet* motions, int32_t kind, int32_t motion,
                                           double raise) {
  // The unique_ptr owns the object until Store or the player's list takes it over.
  auto effect = std::make_unique<jObject_Effect>();
  effect->sprite = sprite;
  effect->motionSet = motions;
  effect->typeId = kind;
  StartShown(*effect, motion);
  // The y is rounded before the raise and again after it: an owner at y 312.46 gives 312.5, and a
  // raise of 90 gives 222.5. With no raise the second rounding is skipped.
  const double y = RoundTenth(owner.GetY());
  effect->SetPos(RoundTenth(owner.GetX()), raise != 0.0 ? RoundTenth(y - raise) : y);
  StartStill(*effect, owner);
  return effect;
}

// A map object of the current map's type `typeId` at the owner's position; null without a map,
// a type of that id, or its sprite set and motion table.
std::unique_ptr<jObject_Effect> MakeMapObject(const jObject& owner, int32_t typeId,
                                              int32_t motion) {
  // The project is tested before its map view because the second test dereferences it.
  if (g_pProject == nullptr || g_pProject->GetMapView() == nullptr) return nullptr;
  ObjectTypeRecord* type = g_pProject->FindObjectType(typeId);
  if (type == nullptr) return nullptr;
  jSprite* sprite = g_pProject->GetObjectSprite(type->spriteFile.view());
  jMotionSet* motions = g_pProject->GetObjectMotion(type->motionFile.view());
  // Both resources are settled before anything is allocated, so a failure here leaves nothing to
  // undo.
  if (sprite == nullptr || motions == nullptr) return nullptr;
  auto object = std::make_unique<jObject_Effect>();
  object->sprite = sprite;
  object->motionSet = motions;
  object->typeId = type->typeId;
  StartShown(*object, motion);
  // Unlike MakeEffect, this takes the owner's position as it is, without rounding to one decimal.
  object->SetPos(owner.GetX(), owner.GetY());
  StartStill(*object, owner);
  return object;
}

// Stores the effect in the slot; the object held before is marked unused and kept for the
// reaper, as it may be the one running this call.
template <typename Held>
jObject_Effect* Store(std::unique_ptr<Held>& slot, std::unique_ptr<jObject_Effect> effect) {
  // An empty slot has nothing to retire, so the queue grows only on a real replacement.
  if (slot) {
    slot->inUse = 0;
    // The slot gives up ownership here, so the assignment below finds it empty and deletes
    // nothing. The queue holds the object as a jObject, so its later deletion goes through that
    // base class and relies on a virtual destructor.
    GetSkillsState().ReplacedAttachments.push_back(std::unique_ptr<jObject>(slot.release()));
  }
  // Taken before the move, which leaves `effect` null.
  jObject_Effect* made = effect.get();
  slot = std::move(effect);
  return made;
}

// A map object into slot A; the slot stays as it was when none could be made.
template <typename Owner>
jObject_Effect* AttachMapObject(Owner* owner, int32_t typeId, int32_t motion) {
  // MakeMapObject takes a reference, so a null owner has to be turned away first.
  if (owner == nullptr) return nullptr;
  auto object = MakeMapObject(*owner, typeId, motion);
  // Returning before Store is what keeps the old object in the slot, still in use, after a failed
  // lookup.
  if (object == nullptr) return nullptr;
  return Store(owner->m_attachedEffectA, std::move(object));
}

// Attach serves the plain single-slot cases; the slot is passed as a pointer to member. Owner is
// deduced from both arguments, so the slot has to be declared in that very class: a member
// inherited from a base would deduce a second type and not compile.
template <typename Owner, typename Held>
jObject_Effect* Attach(Owner* owner, std::unique_ptr<Held> Owner::*slot, jSprite* sprite,
                       jMotionSet* motions, int32_t kind, int32_t motion, double raise = 0.0) {
  // Tested before MakeEffect dereferences the owner; on failure the slot keeps what it held.
  if (owner == nullptr || sprite == nullptr || motions == nullptr) return nullptr;
  return Store(owner->*slot, MakeEffect(*owner, sprite, motions, kind, motion, raise));
}

}  // namespace

jObject_Effect* EffectAttachment::AttachEffectToMyPlayerB(MyStage&, jObject_MyPlayer* owner,
                                                          jSprite* sprite, jMotionSet* motions,
                                                          int32_t kind, int32_t motion,
                                                          bool toSoulSlot) {
  if (owner == nullptr || sprite == nullptr || motions == nullptr) return nullptr;
  auto effect = MakeEffect(*owner, sprite, motions, kind, motion, 0.0);
  // Only the chosen slot is touched, so an effect in the other one runs on beside the new one.
  return toSoulSlot ? Store(owner->m_soulEffectB, std::move(effect))
                    : Store(owner->m_attachedEffectB, std::move(effect));
}

jObject_Effect* EffectAttachment::AttachEffectToPlayerB(MyStage&, jObject_Player* owner,
                                                        jSprite* sprite, jMotionSet* motions,
                                                        int32_t kind, int32_t motion,
                                                        bool toSoulSlot) {
  if (owner == nullptr || sprite == nullptr || motions == nullptr) return nullptr;
  auto effect = MakeEffect(*owner, sprite, motions, kind, motion, 0.0);
  // As for the local player, the flag picks one slot and the other keeps its effect.
  return toSoulSlot ? Store(owner->m_soulEffectB, std::move(effect))
                    : Store(owner->m_attachedEffectB, std::move(effect));
}

jObject_Effect* EffectAttachment::AttachEffectToMyPlayerC(MyStage&, jObject_MyPlayer* owner,
                                                          jSprite* sprite, jMotionSet* motions,
                                                          int32_t kind, int32_t motion) {
  return Attach(owner, &jObject_MyPlayer::m_attachedEffectC, sprite, motions, kind, motion);
}

jObject_Effect* EffectAttachment::AttachEffectToPlayerC(MyStage&, jObject_Player* owner,
                                                        jSprite* sprite, jMotionSet* motions,
                                                        int32_t kind, int32_t motion) {
  return Attach(owner, &jObject_Player::m_attachedEffectC, sprite, motions, kind, motion);
}

jObject_Effect* EffectAttachment::AttachEffectToPlayerList(MyStage&, jObject_Player* player,
                                                           jSprite* sprite, jMotionSet* motions,
                                                           int32_t kind, int32_t motion,
                                                           uint8_t drawFlag) {
  // Has to come before the call below, whose argument already dereferences the player.
  if (player == nullptr || sprite == nullptr || motions == nullptr) return nullptr;
  // A duplicate kind is deleted at once: kept unlisted it would never be run, drawn or freed.
  return player->AddEffectUnique(MakeEffect(*player, sprite, motions, kind, motion, 0.0), drawFlag);
}

jObject_Effect* EffectAttachment::AttachEffectToMyPlayerList(MyStage&, jObject_MyPlayer* player,
                                                             jSprite* sprite, jMotionSet* motions,
                                                             int32_t kind, int32_t motion,
                                                             uint8_t drawFlag) {
  if (player == nullptr || sprite == nullptr || motions == nullptr) return nullptr;
  // The effect is fully built before the list can refuse it, so a duplicate kind costs one
  // creation and deletion. Ownership passes to the call, and a null result means the new effect is
  // gone.
  return player->AddEffectUnique(MakeEffect(*player, sprite, motions, kind, motion, 0.0), drawFlag);
}

jObject_Effect* EffectAttachment::AttachEffectToMonsterA(MyStage&, jObject_Monster* owner,
                                                         jSprite* sprite, jMotionSet* motions,
                                                         int32_t kind, int32_t motion) {
  return Attach(owner, &jObject_Monster::effectA, sprite, motions, kind, motion);
}

jObject_Effect* EffectAttachment::AttachEffectToMonsterB(MyStage&, jObject_Monster* owner,
                                                         jSprite* sprite, jMotionSet* motions,
                                                         int32_t kind, int32_t motion,
                                                         uint8_t flag) {
  jObject_Effect* made = Attach(owner, &jObject_Monster::effectB, sprite, motions, kind, motion);
  // Written only on success, so after a failed attach the old effect keeps its old mark.
  if (made != nullptr) owner->effectBMark = flag;
  return made;
}

jObject_Effect* EffectAttachment::AttachEffectToItem(MyStage&, jObject_Instantly_Item* owner,
                                                     jSprite* sprite, jMotionSet* motions,
                                                     int32_t kind, int32_t motion) {
  return Attach(owner, &jObject_Instantly_Item::attachedEffect, sprite, motions, kind, motion);
}

jObject_Effect* EffectAttachment::AttachEffectToEffect(MyStage&, jObject_Effect* owner,
                                                       jSprite* sprite, jMotionSet* motions,
                                                       int32_t kind, int32_t motion) {
  if (owner == nullptr || sprite == nullptr || motions == nullptr) return nullptr;
  auto effect = MakeEffect(*owner, sprite, motions, kind, motion, 0.0);
  // EffectChildSpawns finds the caster by serverId, so without this copy children of the follow-up
  // would not be cast for the same character.
  effect->serverId = owner->serverId;
  // The owner is itself an effect and may be in the middle of its update; a follow-up it replaces
  // waits in the queue like any other.
  return Store(owner->followEffect, std::move(effect));
}

jObject_Effect* EffectAttachment::AttachEffectToNpcA(MyStage&, jObject_NPC* owner, jSprite* sprite,
                                                     jMotionSet* motions, int32_t kind,
                                                     int32_t motion) {
  // With the raise, an NPC at y 400 gets its mark at y 310.
  return Attach(owner, &jObject_NPC::questMark, sprite, motions, kind, motion, kRaise);
}

jObject_Effect* EffectAttachment::AttachEffectToNpcB(MyStage&, jObject_EquipNPC* owner,
                                                     jSprite* sprite, jMotionSet* motions,
                                                     int32_t kind, int32_t motion) {
  return Attach(owner, &jObject_EquipNPC::questMark, sprite, motions, kind, motion, kRaise);
}

jObject_Effect* EffectAttachment::AttachEffectToSeanceA(MyStage&, jObject_Seance* owner,
                                                        jSprite* sprite, jMotionSet* motions,
                                                        int32_t kind, int32_t motion) {
  // This slot and questMark are separate, so a seance object can hold both effects at once; both
  // start at the same raised point.
  return Attach(owner, &jObject_Seance::elementEffect, sprite, motions, kind, motion, kRaise);
}

jObject_Effect* EffectAttachment::AttachEffectToSeanceB(MyStage&, jObject_Seance* owner,
                                                        jSprite* sprite, jMotionSet* motions,
                                                        int32_t kind, int32_t motion) {
  return Attach(owner, &jObject_Seance::questMark, sprite, motions, kind, motion, kRaise);
}

jObject_Effect* EffectAttachment::AttachObjectToMyPlayerA(MyStage&, jObject_MyPlayer* owner,
                                                          jSprite* sprite, jMotionSet* motions,
                                                          int32_t typeId, int32_t motion) {
  // The type id travels as the kind and ends up in the object's typeId. Sprite and motions come
  // from the caller, so no loaded map is needed here.
  return Attach(owner, &jObject_MyPlayer::m_attachedEffectA, sprite, motions, typeId, motion);
}

jObject_Effect* EffectAttachment::AttachObjectToPlayerA(MyStage&, jObject_Player* owner,
                                                        jSprite* sprite, jMotionSet* motions,
                                                        int32_t typeId, int32_t motion) {
  return Attach(owner, &jObject_Player::m_attachedEffectA, sprite, motions, typeId, motion);
}

jObject_Effect* EffectAttachment::AttachMapObjectToMyPlayer(MyStage&, jObject_MyPlayer* owner,
                                                            int32_t typeId, int32_t motion) {
  // Here the sprite and motions come from the current map's type record, so the id has to belong
  // to that map.
  return AttachMapObject(owner, typeId, motion);
}

jObject_Effect* EffectAttachment::AttachMapObjectToPlayer(MyStage&, jObject_Player* owner,
                                                          int32_t typeId, int32_t motion) {
  return AttachMapObject(owner, typeId, motion);
}

void EffectAttachment::ReapReplaced() {
  // Clearing destroys the queued objects, so a raw pointer kept from an earlier attach dangles
  // from here on if its object was replaced since.
  GetSkillsState().ReplacedAttachments.clear();
}

size_t EffectAttachment::ReplacedCount() {
  // Counts objects queued since the last reaping; one slot filled three times in a row from empty
  // adds two.
  return GetSkillsState().ReplacedAttachments.size();
}

}  // namespace vaelmoor
