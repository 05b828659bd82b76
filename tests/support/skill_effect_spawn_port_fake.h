/*
 * Answers spawn requests with real effect objects and logs each request before deciding whether to
 * make one, so refused and out-of-range requests appear in the log too. Skill and hit effects are
 * built by Pooled and stay in effects; the attach calls store theirs in a member of the owner
 * effect or the player, so a returned pointer lasts only as long as that holder keeps the object.
 * Sprites and motions are recorded but not applied to the effect, and motion sets are ignored.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "objects/skill_effect_spawn_port.h"

namespace vaelmoor::test {

// Makes every effect asked for in the spawners' kind ranges, as the stage would: pool effects are
// owned here, follow-ups by their owner effect, list and held effects by the player. Records each
// request. Installs itself for its lifetime; `refuse` makes every spawner give null.
class SkillEffectSpawnPortFake final : public SkillEffectSpawnPort {
 public:
  enum class Call {
    kSkill,
    kHit,
    kFollow,
    kList,
    kHeldB,
    kHeldC,
    kMine,
    kMineHeldB,
    kMineList,
    kMineHeldC,
    kMineMapObject
  };
  struct Request {
    // One layout serves every call; what a call does not record stays 0 or null.
    Call call;
    int32_t kind;
    // For the two held B calls this is the soul flag instead.
    int32_t value;  // the attack skill id, or the hit effect's owner id
    int32_t x, y;   // the hit effect's point
    // Filled for hit effects from the argument and for the local player's skill effects from the
    // player's direction; 0 for the rest, including other players' skill effects.
    int32_t facing;
    int32_t motion;
    jSprite* sprite;
  };

  SkillEffectSpawnPortFake() { SetSkillEffectSpawnPort(this); }
  ~SkillEffectSpawnPortFake() override { SetSkillEffectSpawnPort(nullptr); }
  SkillEffectSpawnPortFake(const SkillEffectSpawnPortFake&) = delete;
  SkillEffectSpawnPortFake& operator=(const SkillEffectSpawnPortFake&) = delete;

  jObject_Effect* SpawnPlayerSkillEffect(jObject_Player& player, int32_t kind, int32_t value,
                                         uint8_t) override {
    requests.push_back({Call::kSkill, kind, value, 0, 0, 0, 0, nullptr});
    return SkillEffectOf(player, kind, value);
  }
  jObject_Effect* SpawnHitEffect(int32_t ownerId, int32_t kind, int32_t x, int32_t y,
                                 int32_t facing, int32_t, uint8_t, uint8_t) override {
    requests.push_back({Call::kHit, kind, ownerId, x, y, facing, 0, nullptr});
    // Both ranges include their ends: 2001 and 181 give an effect, 2000 and 182 give null.
    const bool inRange = (kind >= 2001 && kind <= 3000) || (kind >= 178 && kind <= 181);
    if (refuse || !inRange) return nullptr;
    jObject_Effect& e = Pooled(kind);
    // The effect carries its owner's id as its server id, as SkillEffectOf does for skill effects.
    e.serverId = ownerId;
    e.SetPos(x, y);
    return &e;
  }
  jObject_Effect* AttachEffectToEffect(jObject_Effect& owner, jSprite* sprite, jMotionSet*,
                                       int32_t kind, int32_t motion) override {
    requests.push_back({Call::kFollow, kind, 0, 0, 0, 0, motion, sprite});
    if (refuse) return nullptr;
    // An owner holds one follow-up, so a second request destroys the first and pointers to it go
    // dead. Unlike the held effects, inUse is left at its default here.
    owner.followEffect = std::make_unique<jObject_Effect>();
    owner.followEffect->typeId = kind;
    return owner.followEffect.get();
  }
  jObject_Effect* AttachEffectToPlayerList(jObject_Player& player, jSprite* sprite, jMotionSet*,
                                           int32_t kind, int32_t motion, uint8_t,
                                           std::unique_ptr<jObject_Effect>* unlisted) override {
    requests.push_back({Call::kList, kind, 0, 0, 0, 0, motion, sprite});
    if (refuse) return nullptr;
    auto made = std::make_unique<jObject_Effect>();
    made->typeId = kind;
    // Taken before the moves below, which leave made empty.
    jObject_Effect* raw = made.get();
    // The kind alone decides whether an effect is a duplicate: if kind 1500 is listed already, the
    // list stays as it is and the new object goes to unlisted when the caller gave one. Empty list
    // entries are skipped.
    const bool known =
        std::any_of(player.m_auraEffects.begin(), player.m_auraEffects.end(),
                    [kind](const auto& e) { return e != nullptr && e->typeId == kind; });
    if (!known) {
      player.m_auraEffects.push_back(std::move(made));
    } else if (unlisted != nullptr) {
      *unlisted = std::move(made);
    }
    return raw;
  }
  jObject_Effect* AttachEffectToPlayerB(jObject_Player& player, jSprite* sprite, jMotionSet*,
                                        int32_t kind, int32_t motion, uint8_t soulFlag) override {
    requests.push_back({Call::kHeldB, kind, soulFlag, 0, 0, 0, motion, sprite});
    if (refuse) return nullptr;
    // The soul flag makes it the soul part's second soul effect.
    std::unique_ptr<jObject_Effect>& held =
        soulFlag != 0 ? player.m_soulEffectB : player.m_attachedEffectB;
    // The assignment destroys the effect held there before; the member that the flag did not
    // choose keeps its own.
    held = std::make_unique<jObject_Effect>();
    held->typeId = kind;
    held->inUse = 1;
    return held.get();
  }
  jObject_Effect* AttachEffectToPlayerC(jObject_Player& player, jSprite* sprite, jMotionSet*,
                                        int32_t kind, int32_t motion) override {
    requests.push_back({Call::kHeldC, kind, 0, 0, 0, 0, motion, sprite});
    if (refuse) return nullptr;
    // There is one C slot per player, so a new effect replaces and destroys the previous one,
    // whatever its kind.
    player.m_attachedEffectC = std::make_unique<jObject_Effect>();
    player.m_attachedEffectC->typeId = kind;
    player.m_attachedEffectC->inUse = 1;
    return player.m_attachedEffectC.get();
  }
  jObject_Effect* AttachMapObjectToMyPlayer(jObject_MyPlayer& player, int32_t typeId,
                                            int32_t motion) override {
    requests.push_back({Call::kMineMapObject, typeId, 0, 0, 0, 0, motion, nullptr});
    if (refuse) return nullptr;
    // The map object takes the A slot, which no other call here fills, so it can exist beside the
    // B and C effects.
    player.m_attachedEffectA = std::make_unique<jObject_Effect>();
    player.m_attachedEffectA->typeId = typeId;
    player.m_attachedEffectA->inUse = 1;
    return player.m_attachedEffectA.get();
  }

  jObject_Effect* SpawnMySkillEffect(jObject_MyPlayer& player, int32_t kind, int32_t value,
                                     uint8_t) override {
    // The direction is read at the time of the request, so turning the player later does not
    // change the log.
    requests.push_back({Call::kMine, kind, value, 0, 0, player.GetDirection(), 0, nullptr});
    return SkillEffectOf(player, kind, value);
  }

  jObject_Effect* AttachEffectToMyPlayerB(jObject_MyPlayer& player, jSprite* sprite, jMotionSet*,
                                          int32_t kind, int32_t motion, uint8_t soulFlag) override {
    requests.push_back({Call::kMineHeldB, kind, soulFlag, 0, 0, 0, motion, sprite});
    if (refuse) return nullptr;
    // Uses the same two members as AttachEffectToPlayerB; only the call kind in the log differs.
    std::unique_ptr<jObject_Effect>& held =
        soulFlag != 0 ? player.m_soulEffectB : player.m_attachedEffectB;
    held = std::make_unique<jObject_Effect>();
    held->typeId = kind;
    held->inUse = 1;
    return held.get();
  }

  // Listed on the local player unless an effect of the kind is listed already (then null).
  jObject_Effect* AttachEffectToMyPlayerList(jObject_MyPlayer& player, jSprite* sprite, jMotionSet*,
                                             int32_t kind, int32_t motion, uint8_t) override {
    requests.push_back({Call::kMineList, kind, 0, 0, 0, 0, motion, sprite});
    if (refuse) return nullptr;
    // Checked before anything is made, so a duplicate leaves the list untouched. The request is
    // still logged.
    for (const auto& e : player.m_auraEffects)
      if (e != nullptr && e->typeId == kind) return nullptr;
    auto made = std::make_unique<jObject_Effect>();
    made->typeId = kind;
    made->inUse = 1;
    player.m_auraEffects.push_back(std::move(made));
    // made is empty after the move, so the pointer is read back from the list.
    return player.m_auraEffects.back().get();
  }

  jObject_Effect* AttachEffectToMyPlayerC(jObject_MyPlayer& player, jSprite* sprite, jMotionSet*,
                                          int32_t kind, int32_t motion) override {
    requests.push_back({Call::kMineHeldC, kind, 0, 0, 0, 0, motion, sprite});
    if (refuse) return nullptr;
    player.m_attachedEffectC = std::make_unique<jObject_Effect>();
    player.m_attachedEffectC->typeId = kind;
    player.m_attachedEffectC->inUse = 1;
    return player.m_attachedEffectC.get();
  }

  // The requests of one call kind, in order.
  std::vector<Request> Of(Call call) const {
    // Returns copies, so the result stays usable when later requests make the log grow.
    std::vector<Request> out;
    for (const Request& r : requests)
      if (r.call == call) out.push_back(r);
    return out;
  }

  // Read on each request, so a test can switch it midway; requests are logged either way.
  bool refuse = false;
  std::vector<Request> requests;
  // Held through unique_ptr so that growth of the vector moves the pointers and not the effects;
  // effects handed out earlier keep their addresses. Nothing here removes entries.
  std::vector<std::unique_ptr<jObject_Effect>> effects;

 private:
  // A skill effect of `player` (its owner, place and facing) in the skill effects' kind ranges;
  // null outside them or when refusing.
  jObject_Effect* SkillEffectOf(const jObject& player, int32_t kind, int32_t value) {
    // Ends included: 1001, 2000, 10000 and 10999 give an effect, 1000 and 11000 give null.
    const bool inRange = (kind >= 1001 && kind <= 2000) || (kind >= 10000 && kind <= 10999);
    if (refuse || !inRange) return nullptr;
    jObject_Effect& e = Pooled(kind);
    e.serverId = player.GetServerId();
    // Place and direction are copied once, so the effect does not follow the player afterwards.
    e.SetPos(player.GetX(), player.GetY());
    e.SetDirection(player.GetDirection());
    // The attack skill id from the request ends up in attackPower, where a test can read it back.
    e.attackPower = value;
    return &e;
  }
  // Does no range or refusal check, so callers must do both first; otherwise an unwanted effect
  // would stay in the pool.
  jObject_Effect& Pooled(int32_t kind) {
    effects.push_back(std::make_unique<jObject_Effect>());
    jObject_Effect& e = *effects.back();
    e.typeId = kind;
    e.inUse = 1;
    return e;
  }
};

}  // namespace vaelmoor::test
