/*
 * Forwards the objects' requests for effects to the static spawner and attachment functions,
 * adding the current stage as first argument. Each method tests g_pMyStage before dereferencing it
 * and returns null without a stage, so a caller has to expect null from all of them. References to
 * owners become pointers on the way, and some byte flags become bools. The Spawn methods are given
 * a kind and a value or position, while most Attach methods also take the sprite and motion set to
 * show.
 */
#include "skills/stage_effect_spawner.h"

#include "skills/effect_attachment.h"
#include "skills/hit_effect_spawner.h"
#include "skills/skill_effect_spawner.h"
#include "stage/my_stage.h"

namespace vaelmoor {

// Goes to the skill effect spawner with the player as owner; SpawnMySkillEffect is the counterpart
// for the own player.
jObject_Effect* StageEffectSpawner::SpawnPlayerSkillEffect(jObject_Player& player, int32_t kind,
                                                           int32_t value, uint8_t playSound) {
  if (g_pMyStage == nullptr) return nullptr;
  // The sound flag is reduced to a bool, so 2 works just like 1.
  return SkillEffectSpawner::SpawnPlayerSkillEffect(*g_pMyStage, &player, kind, value,
                                                    playSound != 0);
}

jObject_Effect* StageEffectSpawner::SpawnHitEffect(int32_t ownerId, int32_t kind, int32_t x,
                                                   int32_t y, int32_t facing, int32_t floorLayer,
                                                   uint8_t soulForm, uint8_t playSound) {
  if (g_pMyStage == nullptr) return nullptr;
  // The owner is passed on as an id and the place as plain coordinates, so no player object is
  // needed. The floor layer is narrowed to a byte: 3 arrives as 3, but 257 would arrive as 1.
  // Unlike in the skill spawners, playSound stays a byte.
  return HitEffectSpawner::SpawnHitEffect(*g_pMyStage, ownerId, kind, x, y, facing,
                                          static_cast<uint8_t>(floorLayer), soulForm, playSound);
}

jObject_Effect* StageEffectSpawner::AttachEffectToEffect(jObject_Effect& owner, jSprite* sprite,
                                                         jMotionSet* motionSet, int32_t kind,
                                                         int32_t motion) {
  if (g_pMyStage == nullptr) return nullptr;
  // The parent is itself an effect. Sprite and motion set are handed over without a test here.
  return EffectAttachment::AttachEffectToEffect(*g_pMyStage, &owner, sprite, motionSet, kind,
                                                motion);
}

// The last parameter exists for the port's signature and is left unnamed, so a pointer passed in
// it is not written to.
jObject_Effect* StageEffectSpawner::AttachEffectToPlayerList(
    jObject_Player& player, jSprite* sprite, jMotionSet* motionSet, int32_t kind, int32_t motion,
    uint8_t flag, std::unique_ptr<jObject_Effect>* /*unlisted*/) {
  // A duplicate is deleted by the attachment, which then gives null: nothing is left unlisted.
  if (g_pMyStage == nullptr) return nullptr;
  // The flag goes through as the byte it is, so values other than 0 and 1 keep their difference,
  // unlike the soul flag of the B variants.
  return EffectAttachment::AttachEffectToPlayerList(*g_pMyStage, &player, sprite, motionSet, kind,
                                                    motion, flag);
}

jObject_Effect* StageEffectSpawner::AttachEffectToPlayerB(jObject_Player& player, jSprite* sprite,
                                                          jMotionSet* motionSet, int32_t kind,
                                                          int32_t motion, uint8_t soulFlag) {
  if (g_pMyStage == nullptr) return nullptr;
  // The B variants take a soul flag, and any value but 0 counts as set.
  return EffectAttachment::AttachEffectToPlayerB(*g_pMyStage, &player, sprite, motionSet, kind,
                                                 motion, soulFlag != 0);
}

jObject_Effect* StageEffectSpawner::AttachEffectToMyPlayerB(jObject_MyPlayer& player,
                                                            jSprite* sprite, jMotionSet* motionSet,
                                                            int32_t kind, int32_t motion,
                                                            uint8_t soulFlag) {
  if (g_pMyStage == nullptr) return nullptr;
  // The own player has a separate attachment function taking a jObject_MyPlayer, so the overload
  // for other players cannot stand in for it.
  return EffectAttachment::AttachEffectToMyPlayerB(*g_pMyStage, &player, sprite, motionSet, kind,
                                                   motion, soulFlag != 0);
}

jObject_Effect* StageEffectSpawner::AttachEffectToPlayerC(jObject_Player& player, jSprite* sprite,
                                                          jMotionSet* motionSet, int32_t kind,
                                                          int32_t motion) {
  if (g_pMyStage == nullptr) return nullptr;
  // The C variants carry no flag at all; kind and motion are all that follows the motion set.
  return EffectAttachment::AttachEffectToPlayerC(*g_pMyStage, &player, sprite, motionSet, kind,
                                                 motion);
}

jObject_Effect* StageEffectSpawner::SpawnMySkillEffect(jObject_MyPlayer& player, int32_t kind,
                                                       int32_t value, uint8_t playSound) {
  if (g_pMyStage == nullptr) return nullptr;
  // The two last arguments are fixed at false and 0 for every effect asked for through this port;
  // callers that need other values have to call the spawner directly.
  return SkillEffectSpawner::SpawnMySkillEffect(*g_pMyStage, &player, kind, value, playSound != 0,
                                                false, 0);
}

jObject_Effect* StageEffectSpawner::AttachEffectToMyPlayerList(jObject_MyPlayer& player,
                                                               jSprite* sprite,
                                                               jMotionSet* motionSet, int32_t kind,
                                                               int32_t motion, uint8_t drawFlag) {
  if (g_pMyStage == nullptr) return nullptr;
  // The draw flag is passed on unchanged as a byte, in the place where the list variant for other
  // players has its flag.
  return EffectAttachment::AttachEffectToMyPlayerList(*g_pMyStage, &player, sprite, motionSet, kind,
                                                      motion, drawFlag);
}

jObject_Effect* StageEffectSpawner::AttachEffectToMyPlayerC(jObject_MyPlayer& player,
                                                            jSprite* sprite, jMotionSet* motionSet,
                                                            int32_t kind, int32_t motion) {
  if (g_pMyStage == nullptr) return nullptr;
  // Same arguments as AttachEffectToPlayerC, but for the own player's object.
  return EffectAttachment::AttachEffectToMyPlayerC(*g_pMyStage, &player, sprite, motionSet, kind,
                                                   motion);
}

jObject_Effect* StageEffectSpawner::AttachMapObjectToMyPlayer(jObject_MyPlayer& player,
                                                              int32_t typeId, int32_t motion) {
  if (g_pMyStage == nullptr) return nullptr;
  // Takes a type id and a motion only; no sprite or motion set comes from the caller, unlike in
  // the effect attachments above.
  return EffectAttachment::AttachMapObjectToMyPlayer(*g_pMyStage, &player, typeId, motion);
}

}  // namespace vaelmoor
