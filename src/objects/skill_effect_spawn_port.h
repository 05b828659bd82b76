#pragma once

#include <cstdint>
#include <memory>

#include "objects/effect_object.h"

namespace vaelmoor {

class jMotionSet;
class jObject_MyPlayer;
class jObject_Player;
class jSprite;

// The stage's effect spawners that another player's skill steps call. The stage implements it;
// without a stage the null twin makes no effect (every call answers null). An effect returned
// from the pool belongs to the scene, a follow-up to its owner effect, a held one to the player.
// Main thread.
// Implemented by: skills/
class SkillEffectSpawnPort {
 public:
  virtual ~SkillEffectSpawnPort() = default;
  // A pool effect of kind 1001..2000 or 10000..10999 at the player, carrying the player's owner
  // data and `value` as its attack skill id; null outside those kinds or when none is free.
  virtual jObject_Effect* SpawnPlayerSkillEffect(jObject_Player& player, int32_t kind,
                                                 int32_t value, uint8_t playSound) = 0;
  // A pool hit effect of kind 2001..3000 or 178..181 at (x, y); null otherwise.
  virtual jObject_Effect* SpawnHitEffect(int32_t ownerId, int32_t kind, int32_t x, int32_t y,
                                         int32_t facing, int32_t floorLayer, uint8_t soulForm,
                                         uint8_t playSound) = 0;
  // A follow-up effect owned by `owner` (its older one is deleted); null when none was made.
  virtual jObject_Effect* AttachEffectToEffect(jObject_Effect& owner, jSprite* sprite,
                                               jMotionSet* motionSet, int32_t kind,
                                               int32_t motion) = 0;
  // A new heap effect at the player, appended to its m_auraEffects unless an effect of that kind
  // is listed already; then it is handed to the caller in `unlisted` instead. Either way the new
  // effect is returned; null when none was made.
  virtual jObject_Effect* AttachEffectToPlayerList(jObject_Player& player, jSprite* sprite,
                                                   jMotionSet* motionSet, int32_t kind,
                                                   int32_t motion, uint8_t flag,
                                                   std::unique_ptr<jObject_Effect>* unlisted) = 0;
  // A new effect held by the player's second attached-effect pointer (the older one deleted).
  virtual jObject_Effect* AttachEffectToPlayerB(jObject_Player& player, jSprite* sprite,
                                                jMotionSet* motionSet, int32_t kind, int32_t motion,
                                                uint8_t soulFlag) = 0;
  // A new effect held by the player's third attached-effect pointer, the attachment (the caller
  // deleted the older one).
  virtual jObject_Effect* AttachEffectToPlayerC(jObject_Player& player, jSprite* sprite,
                                                jMotionSet* motionSet, int32_t kind,
                                                int32_t motion) = 0;
  // A pool effect of kind 1001..2000 or 10000..10999 at the local player, carrying its cast
  // serial and `value` as its attack skill id; null outside those kinds or when none is free.
  virtual jObject_Effect* SpawnMySkillEffect(jObject_MyPlayer& player, int32_t kind, int32_t value,
                                             uint8_t playSound) = 0;
  // A new effect held by the local player's second attached-effect pointer (the older one
  // deleted); null when none was made.
  virtual jObject_Effect* AttachEffectToMyPlayerB(jObject_MyPlayer& player, jSprite* sprite,
                                                  jMotionSet* motionSet, int32_t kind,
                                                  int32_t motion, uint8_t soulFlag) = 0;
  // A new heap effect at the local player, appended to its m_auraEffects; null (nothing listed,
  // nothing kept) when an effect of that kind is listed already.
  virtual jObject_Effect* AttachEffectToMyPlayerList(jObject_MyPlayer& player, jSprite* sprite,
                                                     jMotionSet* motionSet, int32_t kind,
                                                     int32_t motion, uint8_t drawFlag) = 0;
  // A new effect held by the local player's third attached-effect pointer (the caller deleted
  // the older one); null when none was made.
  virtual jObject_Effect* AttachEffectToMyPlayerC(jObject_MyPlayer& player, jSprite* sprite,
                                                  jMotionSet* motionSet, int32_t kind,
                                                  int32_t motion) = 0;
  // A map object of the current map's type `typeId` held by the local player's first
  // attached-effect pointer; null without a map or that type.
  virtual jObject_Effect* AttachMapObjectToMyPlayer(jObject_MyPlayer& player, int32_t typeId,
                                                    int32_t motion) = 0;
};

class NullSkillEffectSpawnPort final : public SkillEffectSpawnPort {
 public:
  jObject_Effect* SpawnPlayerSkillEffect(jObject_Player&, int32_t, int32_t, uint8_t) override {
    return nullptr;
  }
  jObject_Effect* SpawnHitEffect(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, uint8_t,
                                 uint8_t) override {
    return nullptr;
  }
  jObject_Effect* AttachEffectToEffect(jObject_Effect&, jSprite*, jMotionSet*, int32_t,
                                       int32_t) override {
    return nullptr;
  }
  jObject_Effect* AttachEffectToPlayerList(jObject_Player&, jSprite*, jMotionSet*, int32_t, int32_t,
                                           uint8_t, std::unique_ptr<jObject_Effect>*) override {
    return nullptr;
  }
  jObject_Effect* AttachEffectToPlayerB(jObject_Player&, jSprite*, jMotionSet*, int32_t, int32_t,
                                        uint8_t) override {
    return nullptr;
  }
  jObject_Effect* AttachEffectToPlayerC(jObject_Player&, jSprite*, jMotionSet*, int32_t,
                                        int32_t) override {
    return nullptr;
  }
  jObject_Effect* SpawnMySkillEffect(jObject_MyPlayer&, int32_t, int32_t, uint8_t) override {
    return nullptr;
  }
  jObject_Effect* AttachEffectToMyPlayerB(jObject_MyPlayer&, jSprite*, jMotionSet*, int32_t,
                                          int32_t, uint8_t) override {
    return nullptr;
  }
  jObject_Effect* AttachEffectToMyPlayerList(jObject_MyPlayer&, jSprite*, jMotionSet*, int32_t,
                                             int32_t, uint8_t) override {
    return nullptr;
  }
  jObject_Effect* AttachEffectToMyPlayerC(jObject_MyPlayer&, jSprite*, jMotionSet*, int32_t,
                                          int32_t) override {
    return nullptr;
  }
  jObject_Effect* AttachMapObjectToMyPlayer(jObject_MyPlayer&, int32_t, int32_t) override {
    return nullptr;
  }
};

// The installed port (main thread); null restores NullSkillEffectSpawnPort. Not owned.
void SetSkillEffectSpawnPort(SkillEffectSpawnPort* port);
SkillEffectSpawnPort& GetSkillEffectSpawnPort();

}  // namespace vaelmoor
