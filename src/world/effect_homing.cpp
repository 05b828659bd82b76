// Effect movement toward a target: the aim point of a homing effect and the chase that puts an
// effect onto its target.
#include <cmath>
#include <optional>

#include "objects/effect_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "objects/round_tenth.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

struct TargetPoint {
  double x = 0.0, y = 0.0;
};

enum TargetMode : uint8_t {
  kNoTarget = 0,
  kPlayerTarget = 1,
  kMonsterTarget = 2,
  kAheadTarget = 4
};

// The local player when its id matches, else the first in-use pooled player with the id.
const jObject* FindPlayer(jProject& scene, int32_t id) {
  if (const jObject_MyPlayer* own = scene.GetMyPlayer(); own != nullptr && own->GetServerId() == id)
    return own;
  for (const jObject_Player& p : scene.players)
    if (p.inUse != 0 && p.GetServerId() == id) return &p;
  return nullptr;
}

const jObject* FindMonster(jProject& scene, int32_t id) {
  for (const jObject_Monster& m : scene.monsters)
    if (m.inUse != 0 && m.GetServerId() == id) return &m;
  return nullptr;
}

std::optional<TargetPoint> PositionOf(const jObject* object, bool wholePixels) {
  if (object == nullptr) return std::nullopt;
  if (wholePixels) return TargetPoint{std::trunc(object->GetX()), std::trunc(object->GetY())};
  return TargetPoint{object->GetX(), object->GetY()};
}

// The target ahead of x0 in the facing: the monster when it is ahead, replaced by the player
// when that is ahead and nearer; a tie keeps the monster.
std::optional<TargetPoint> ChooseAhead(double x0, int32_t facing,
                                       const std::optional<TargetPoint>& monster,
                                       const std::optional<TargetPoint>& player) {
  const bool right = facing == 1;
  auto ahead = [&](const TargetPoint& p) { return right ? p.x > x0 : p.x < x0; };
  std::optional<TargetPoint> chosen;
  if (monster && ahead(*monster)) chosen = monster;
  if (player && ahead(*player) &&
      (!chosen || (right ? player->x < chosen->x : player->x > chosen->x)))
    chosen = player;
  return chosen;
}

// Aims `reach` out from `from` along (dx, dy); a direction without length keeps the aim.
void AimAlong(jObject_Effect& effect, double fromX, double fromY, double dx, double dy,
              float reach) {
  const float fx = static_cast<float>(dx), fy = static_cast<float>(dy);
  const float length = std::sqrt(fx * fx + fy * fy);
  if (!(length > 0.0f) || !std::isfinite(length)) return;
  effect.aimX = static_cast<float>(fromX + static_cast<double>(reach * (fx / length)));
  effect.aimY = static_cast<float>(fromY + static_cast<double>(reach * (fy / length)));
}

}  // namespace

void jProject::StepEffectHoming(float ownerX, float ownerY, float ahead, float raise, int8_t facing,
                                jObject_Effect* effect, float reach) {
  if (effect == nullptr) return;
  const double ex = RoundTenth(effect->x), ey = RoundTenth(effect->y);
  const int32_t id = effect->targetId;
  std::optional<TargetPoint> target;
  switch (effect->targetKind) {
    case kNoTarget: {
      // The point `ahead` in front of the owner and `raise` above it (our choice: ownerX + facing x
      // ahead).
      const double aimX = static_cast<double>(ownerX) + facing * static_cast<double>(ahead);
      const double aimY = static_cast<double>(ownerY) - raise;
      AimAlong(*effect, ex, ey, aimX - ownerX, aimY - ownerY, reach);
      return;
    }
    case kPlayerTarget:
      target = PositionOf(FindPlayer(*this, id), false);
      break;
    case kMonsterTarget:
      target = PositionOf(FindMonster(*this, id), false);
      break;
    case kAheadTarget: {
      const std::optional<TargetPoint> monster = PositionOf(FindMonster(*this, id), false);
      const std::optional<TargetPoint> player = PositionOf(FindPlayer(*this, id), false);
      target = ChooseAhead(ownerX, facing, monster, player);
      if (!target) target = monster ? monster : player;
      break;
    }
    default:
      return;
  }
  if (!target) return;
  AimAlong(*effect, ex, ey, target->x - ex, target->y - raise - ey, reach);
}

bool jProject::UpdateEffectChase(float ownerX, float ownerY, jObject_Effect* effect) {
  if (effect == nullptr) return false;
  const int32_t id = effect->targetId;
  switch (effect->targetKind) {
    case kPlayerTarget:
    case kMonsterTarget: {
      const std::optional<TargetPoint> target = PositionOf(
          effect->targetKind == kPlayerTarget ? FindPlayer(*this, id) : FindMonster(*this, id),
          false);
      if (!target) return false;
      effect->SetPos(target->x, target->y);
      effect->aimX = static_cast<float>(target->x);
      effect->aimY = static_cast<float>(target->y);
      return true;
    }
    case kAheadTarget: {
      const int8_t facing = effect->GetDirection();
      const std::optional<TargetPoint> target =
          ChooseAhead(ownerX, facing, PositionOf(FindMonster(*this, id), true),
                      PositionOf(FindPlayer(*this, id), true));
      if (!target) return false;
      const double x = effect->GetTypeId() == 1727 ? target->x - facing * 100.0 : target->x;
      effect->SetPos(x, target->y);
      effect->aimX = static_cast<float>(target->x);
      effect->aimY = static_cast<float>(target->y);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace vaelmoor
