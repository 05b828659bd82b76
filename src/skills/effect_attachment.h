#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

class MyStage;
class jMotionSet;
class jObject_Effect;
class jObject_EquipNPC;
class jObject_Instantly_Item;
class jObject_Monster;
class jObject_MyPlayer;
class jObject_NPC;
class jObject_Player;
class jObject_Seance;
class jSprite;

// The MyStage::AttachEffect family: a new heap effect bound to one slot of its owner, which
// runs, draws and ends it. The effect starts at the owner's position (quest marks and the
// spirit's effects 90 pixels above it); the object the slot held before is marked unused and
// handed to the reaper instead of being deleted, since it may be the very effect whose update
// made the call. Null for a null owner, sprite or motion set. Main thread.
class EffectAttachment final {
 public:
  // Into the soul part's effect slot when `toSoulSlot`, else into slot B.
  static jObject_Effect* AttachEffectToMyPlayerB(MyStage& stage, jObject_MyPlayer* owner,
                                                 jSprite* sprite, jMotionSet* motions, int32_t kind,
                                                 int32_t motion, bool toSoulSlot);
  static jObject_Effect* AttachEffectToPlayerB(MyStage& stage, jObject_Player* owner,
                                               jSprite* sprite, jMotionSet* motions, int32_t kind,
                                               int32_t motion, bool toSoulSlot);
  static jObject_Effect* AttachEffectToMyPlayerC(MyStage& stage, jObject_MyPlayer* owner,
                                                 jSprite* sprite, jMotionSet* motions, int32_t kind,
                                                 int32_t motion);
  static jObject_Effect* AttachEffectToPlayerC(MyStage& stage, jObject_Player* owner,
                                               jSprite* sprite, jMotionSet* motions, int32_t kind,
                                               int32_t motion);
  // MyStage::AttachEffectToPlayerList and MyStage::AttachEffectToMyPlayerList: a new effect
  // into the player's own list, at the player; null (and nothing listed, nothing kept) when an
  // effect of the kind is listed already, or for a null player, sprite or motion set.
  static jObject_Effect* AttachEffectToPlayerList(MyStage& stage, jObject_Player* player,
                                                  jSprite* sprite, jMotionSet* motions,
                                                  int32_t kind, int32_t motion, uint8_t drawFlag);
  static jObject_Effect* AttachEffectToMyPlayerList(MyStage& stage, jObject_MyPlayer* player,
                                                    jSprite* sprite, jMotionSet* motions,
                                                    int32_t kind, int32_t motion, uint8_t drawFlag);
  static jObject_Effect* AttachEffectToMonsterA(MyStage& stage, jObject_Monster* owner,
                                                jSprite* sprite, jMotionSet* motions, int32_t kind,
                                                int32_t motion);
  // The flag byte is stored in the monster beside the effect.
  static jObject_Effect* AttachEffectToMonsterB(MyStage& stage, jObject_Monster* owner,
                                                jSprite* sprite, jMotionSet* motions, int32_t kind,
                                                int32_t motion, uint8_t flag);
  static jObject_Effect* AttachEffectToItem(MyStage& stage, jObject_Instantly_Item* owner,
                                            jSprite* sprite, jMotionSet* motions, int32_t kind,
                                            int32_t motion);
  // The follow-up takes its owner effect's server id (the character it belongs to).
  static jObject_Effect* AttachEffectToEffect(MyStage& stage, jObject_Effect* owner,
                                              jSprite* sprite, jMotionSet* motions, int32_t kind,
                                              int32_t motion);
  static jObject_Effect* AttachEffectToNpcA(MyStage& stage, jObject_NPC* owner, jSprite* sprite,
                                            jMotionSet* motions, int32_t kind, int32_t motion);
  static jObject_Effect* AttachEffectToNpcB(MyStage& stage, jObject_EquipNPC* owner,
                                            jSprite* sprite, jMotionSet* motions, int32_t kind,
                                            int32_t motion);
  static jObject_Effect* AttachEffectToSeanceA(MyStage& stage, jObject_Seance* owner,
                                               jSprite* sprite, jMotionSet* motions, int32_t kind,
                                               int32_t motion);
  static jObject_Effect* AttachEffectToSeanceB(MyStage& stage, jObject_Seance* owner,
                                               jSprite* sprite, jMotionSet* motions, int32_t kind,
                                               int32_t motion);

  // Slot A of the two player classes: an emoticon or map-object hint over the character, held
  // as an effect object (the owners run and draw slot A as one). Made with the effect steps.
  static jObject_Effect* AttachObjectToMyPlayerA(MyStage& stage, jObject_MyPlayer* owner,
                                                 jSprite* sprite, jMotionSet* motions,
                                                 int32_t typeId, int32_t motion);
  static jObject_Effect* AttachObjectToPlayerA(MyStage& stage, jObject_Player* owner,
                                               jSprite* sprite, jMotionSet* motions, int32_t typeId,
                                               int32_t motion);
  // A map object of the current map's object type `typeId` into slot A, at the owner's
  // position. Null, with the slot left as it was, without a loaded map, without a type of that
  // id, or when the type's sprite set or motion table cannot be had.
  static jObject_Effect* AttachMapObjectToMyPlayer(MyStage& stage, jObject_MyPlayer* owner,
                                                   int32_t typeId, int32_t motion);
  static jObject_Effect* AttachMapObjectToPlayer(MyStage& stage, jObject_Player* owner,
                                                 int32_t typeId, int32_t motion);

  // Deletes the replaced objects; run once a frame after the world update, when no attached
  // object is running.
  static void ReapReplaced();
  // How many replaced objects wait for the reaper.
  static size_t ReplacedCount();
};

}  // namespace vaelmoor
