#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "objects/character_combat_fields.h"
#include "objects/player_aura_flags.h"

namespace vaelmoor {

class MyStage;
class jObject;
class jObject_Effect;
class jObject_MyPlayer;
class jObject_Player;

// The character an aura or stance message names: the own player object, or another player of
// the pool. Both classes keep the same aura fields under their own names; this reaches them
// alike. Not owned; valid while the message is handled. Main thread.
class AuraCharacter {
 public:
  // Null unless the scene has a loaded map and the character is there: the own id needs the
  // own player object, any other id the lowest in-use player slot with that server id.
  static bool Find(MyStage& stage, int32_t id, AuraCharacter* out);

  bool IsOwn() const { return own_ != nullptr; }
  jObject_MyPlayer* Own() const { return own_; }
  jObject_Player* Other() const { return other_; }
  jObject& Body() const;
  int32_t Id() const { return id_; }

  PlayerAuraFlags& Flags() const;
  CharacterCombatFields& Combat() const;
  uint8_t& AuraOn779() const;
  uint8_t& AuraOn842() const;
  // The stances of 10408, 11208 and 11408 (message 400).
  std::array<uint8_t, 3>& SpecialStates() const;
  // Message 701's state B flag, which keeps aura 2626.
  uint8_t& FlagB701() const;
  // Message 702's value of skill 33203, which keeps aura 2624.
  int8_t& Value33203() const;
  // The effect kind of the skill the character performs.
  uint16_t SkillEffectKind() const;
  // The first job-growth step.
  uint8_t FirstJobGrowth() const;

  // The character's effects: the world check (an active effect of the scene's pool owned by
  // the character, of one of `kinds`), the fade-out of its listed effects of `kinds`, and a new
  // listed aura (null when the list holds that kind already or the kind has no sprite).
  bool WorldEffectOf(std::initializer_list<int32_t> kinds) const;
  void FadeOutListed(std::initializer_list<int32_t> kinds) const;
  jObject_Effect* AttachAura(MyStage& stage, int32_t kind, int32_t motion, uint8_t listFlag) const;

 private:
  jObject_MyPlayer* own_ = nullptr;
  jObject_Player* other_ = nullptr;
  int32_t id_ = 0;
};

// The two fade set-ups of the aura effects.
void AuraFadeIn(jObject_Effect& effect);
void AuraFadeOut(jObject_Effect& effect);
// The first of `ids` in the own skill book, 0 when none is there.
int32_t OwnBookSkill(std::initializer_list<int32_t> ids);
// The own skill book's level of `id` (signed), 0 without it.
int8_t OwnBookLevel(int32_t id);
// The skill's icons off both buff bars.
void RemoveSkillIcons(MyStage& stage, int32_t id);

}  // namespace vaelmoor
