#pragma once

#include <cstdint>

namespace vaelmoor {

// The follow-up sprite a skill hangs on the projectile of its own second effect: an effect id,
// kNoSkillFollow for none, kElementSkillFollow for the effect of the skill's element.
inline constexpr int32_t kNoSkillFollow = -1;
inline constexpr int32_t kElementSkillFollow = -2;

constexpr int32_t SkillFollowEffect(int32_t skillId) {
  switch (skillId) {
    case 0:
    case 10209:
    case 11106:
    case 13207:
    case 14107:
      return kElementSkillFollow;
    case 10203:
    case 11104:
      return 2032;
    case 10204:
      return 2034;
    case 10503:
      return 2522;
    case 10505:
      return 2523;
    case 10511:
      return 1336;
    case 13502:
      return 1579;
    case 13506:
      return 1599;
    case 13509:
      return 1818;
    case 32504:
      return 2537;
    default:
      return kNoSkillFollow;
  }
}

// These projectiles carry no element sprite.
constexpr bool TakesNoElementFollow(int32_t effectId) {
  return effectId == 1111 || effectId == 1112 || (effectId >= 1121 && effectId <= 1134);
}

}  // namespace vaelmoor
