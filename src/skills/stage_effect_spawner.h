/*
 * Declares the port implementation that lets objects create effects without knowing the stage. It
 * has no fields: the stage is looked up on each call, so one instance can serve across stage
 * changes. Results are raw pointers that may be null, and owners are passed by reference, so a
 * caller must have a real object at hand.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "objects/skill_effect_spawn_port.h"

namespace vaelmoor {

// The stage's effect spawners as the objects reach them, over g_pMyStage (no stage: nothing is
// made).
class StageEffectSpawner final : public SkillEffectSpawnPort {
 public:
  // For a player object; the own player has SpawnMySkillEffect.
  jObject_Effect* SpawnPlayerSkillEffect(jObject_Player& player, int32_t kind, int32_t value,
                                         uint8_t playSound) override;
  // Only the low eight bits of floorLayer are used, so layers have to stay within 0 to 255.
  jObject_Effect* SpawnHitEffect(int32_t ownerId, int32_t kind, int32_t x, int32_t y,
                                 int32_t facing, int32_t floorLayer, uint8_t soulForm,
                                 uint8_t playSound) override;
  jObject_Effect* AttachEffectToEffect(jObject_Effect& owner, jSprite* sprite,
                                       jMotionSet* motionSet, int32_t kind,
                                       int32_t motion) override;
  // Gives null for a duplicate too, so null does not prove that the stage is gone. The unlisted
  // pointer is left as it was.
  jObject_Effect* AttachEffectToPlayerList(jObject_Player& player, jSprite* sprite,
                                           jMotionSet* motionSet, int32_t kind, int32_t motion,
                                           uint8_t flag,
                                           std::unique_ptr<jObject_Effect>* unlisted) override;
  // The soul flag is read as yes or no.
  jObject_Effect* AttachEffectToPlayerB(jObject_Player& player, jSprite* sprite,
                                        jMotionSet* motionSet, int32_t kind, int32_t motion,
                                        uint8_t soulFlag) override;
  jObject_Effect* AttachEffectToPlayerC(jObject_Player& player, jSprite* sprite,
                                        jMotionSet* motionSet, int32_t kind,
                                        int32_t motion) override;
  // Has no parameter for the spawner's two last options, which are fixed in the implementation.
  jObject_Effect* SpawnMySkillEffect(jObject_MyPlayer& player, int32_t kind, int32_t value,
                                     uint8_t playSound) override;
  jObject_Effect* AttachEffectToMyPlayerB(jObject_MyPlayer& player, jSprite* sprite,
                                          jMotionSet* motionSet, int32_t kind, int32_t motion,
                                          uint8_t soulFlag) override;
  // The draw flag keeps its full byte value down to the attachment.
  jObject_Effect* AttachEffectToMyPlayerList(jObject_MyPlayer& player, jSprite* sprite,
                                             jMotionSet* motionSet, int32_t kind, int32_t motion,
                                             uint8_t drawFlag) override;
  jObject_Effect* AttachEffectToMyPlayerC(jObject_MyPlayer& player, jSprite* sprite,
                                          jMotionSet* motionSet, int32_t kind,
                                          int32_t motion) override;
  // The only method here that attaches by type id instead of by effect kind.
  jObject_Effect* AttachMapObjectToMyPlayer(jObject_MyPlayer& player, int32_t typeId,
                                            int32_t motion) override;
};

}  // namespace vaelmoor
