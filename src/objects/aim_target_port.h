#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject;
class jObject_Monster;

// The scene's players and monsters by server id, as another player's projectiles aim at them;
// `filter` holds the finder's test bits (31: every test). The stage's finders answer it; the
// null twin finds nobody, so an aimed projectile flies the caster's way. Main thread.
// Implemented by: skills/
class AimTargetPort {
 public:
  virtual ~AimTargetPort() = default;
  virtual jObject* FindPlayerById(int32_t id, uint8_t filter) = 0;
  virtual jObject_Monster* FindMonsterById(int32_t id, uint8_t filter) = 0;
};

class NullAimTargetPort final : public AimTargetPort {
 public:
  jObject* FindPlayerById(int32_t, uint8_t) override { return nullptr; }
  jObject_Monster* FindMonsterById(int32_t, uint8_t) override { return nullptr; }
};

// The installed port (main thread); null restores NullAimTargetPort. Not owned.
void SetAimTargetPort(AimTargetPort* port);
AimTargetPort& GetAimTargetPort();

}  // namespace vaelmoor
