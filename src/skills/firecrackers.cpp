/*
 * Runs a firework shell as a small state machine on its motion number: 0 waits, 1 plays the
 * launch, 2 climbs until the move target is reached and the shell bursts. Each update handles one
 * motion, so a change made by SetAction is acted on in a later call. Sounds are placed relative to
 * the local player, or at the shell itself when there is none. The burst draws its shape from the
 * shared random generator, so the number and order of draws matter.
 */
#include "skills/firecrackers.h"

#include <string_view>

#include "device/sound_front_ends.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/particle_emit_port.h"
#include "platform/crt_random.h"
#include "resources/angle_tables.h"
#include "resources/resource_id_maps.h"
#include "stage/my_stage.h"

namespace vaelmoor {
namespace {

struct Listener {
  float x = 0.0f;
  float y = 0.0f;
};

// The local player's place (whole pixels), or the shell's own without one.
Listener ListenerOf(const jObject_Effect& e) {
  const jObject_MyPlayer* own = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  // The casts cut the fraction off: 120.9 becomes 120.
  if (own != nullptr)
    return {static_cast<float>(static_cast<int32_t>(own->GetX())),
            static_cast<float>(static_cast<int32_t>(own->GetY()))};
  return {static_cast<float>(e.GetX()), static_cast<float>(e.GetY())};
}

void Play(const jObject_Effect& e, const Listener& l, int32_t id, std::string_view path) {
  PlaySound3D(id, path, l.x, l.y, static_cast<float>(e.GetX()), static_cast<float>(e.GetY()), 0);
}

// Holds a reference to the shell, so it must not outlive the update that creates it.
class Burst {
 public:
  Burst(const jObject_Effect& shell, const Listener& listener)
      : shell_(shell), listener_(listener) {}

  void Run() {
    const int32_t k = shell_.typeId;
    // Kinds 130 to 132 have a fixed sprite; the other shells draw one of 2224 to 2226, which costs
    // an extra random number.
    sprite_ = k == 130 ? 2252 : (k == 131 ? 2253 : (k == 132 ? 2254 : 2224 + CrtRand() % 3));
    const int32_t pattern = CrtRand() % 4;
    const auto x = static_cast<float>(shell_.GetX());
    const auto y = static_cast<float>(shell_.GetY());
    if (pattern == 0) {
      const auto distance = static_cast<float>(50 + CrtRand() % 50);
      const auto v = static_cast<float>(CrtRand() % 5);
      // Twelve particles at 30 degree steps close the circle.
      for (int32_t i = 0; i < 12; ++i) Particle(x, y, distance, 30 * i, v, 471, kRing);
    } else if (pattern == 1) {
      // Four rings of eight, each turned 22 degrees further than the last. With r = 60 the step is
      // 15, giving radii 60, 45, 30 and 15.
      const int32_t r = 40 + CrtRand() % 40;
      const int32_t step = r / 4;
      for (int32_t j = 0; j < 32; ++j) {
        const int32_t ring = j / 8;
        Particle(x, y, static_cast<float>(r - step * ring), 45 * j + 22 * ring, 0.0f, 472, kSpiral);
      }
    } else {
      const int32_t clusters = pattern == 2 ? 3 : 5;
      const int32_t r = 40 + CrtRand() % 80;
      // Removing this call would shift every later draw of the burst.
      CrtRand();  // drawn and not used
      for (int32_t c = 0; c < clusters; ++c) {
        float cx = x, cy = y;
        // Starts from the shell's place and shifts the cluster centre by 10 to r + 9 pixels.
        PolarOffset(cx, cy, static_cast<float>(CrtRand() % r + 10), (pattern == 2 ? 60 : 72) * c);
        const auto distance =
            static_cast<float>(pattern == 2 ? 30 + CrtRand() % 60 : 20 + CrtRand() % 30);
        const auto v = static_cast<float>(CrtRand() % 3);
        const int32_t count = pattern == 2 ? 10 : 5;
        // Ten particles stand 36 degrees apart, five stand 72 apart; that makes 30 particles in
        // pattern 2 and 25 in pattern 3.
        for (int32_t i = 0; i < count; ++i)
          Particle(cx, cy, distance, (360 / count) * i, v, 473, kClusters);
      }
    }
  }

 private:
  static constexpr std::string_view kRing = "sound/ETC/firecracker_e1.wav";
  static constexpr std::string_view kSpiral = "sound/ETC/firecracker_e2.wav";
  static constexpr std::string_view kClusters = "sound/ETC/firecracker_e3.wav";

  void Particle(float cx, float cy, float distance, int32_t angle, float v, int32_t sound,
                std::string_view path) {
    float dx = 0.0f, dy = 0.0f;
    // Starting from zero leaves the bare offset from the centre, which is passed to the emitter
    // beside the centre itself.
    PolarOffset(dx, dy, distance, angle);
    GetParticleEmitPort().Emit(1017, LoadEffectSprite(sprite_), GetEffectSprite(sprite_), 0, cx, cy,
                               1, v, shell_.layer, 0, 0, dx, dy, 0.0f, 1.5f, 1, 0);
    Play(shell_, listener_, sound, path);
  }

  const jObject_Effect& shell_;
  Listener listener_;
  int32_t sprite_ = 0;
};

}  // namespace

bool Firecrackers::Handles(int32_t k) {
  return k == 101 || k == 130 || k == 131 || k == 132 || k == 185 || k == 190;
}

void Firecrackers::Update(jObject_Effect& e) {
  const Listener listener = ListenerOf(e);
  switch (e.GetMotion()) {
    case 0:
      // With phase 2, two calls count down to 0 and the third starts the launch; zero or a
      // negative phase launches at once.
      if (e.phase < 1)
        e.SetAction(1);
      else
        --e.phase;
      return;
    case 1:
      e.SetLoop(0);
      if (e.IsLastFrame() && e.GetDelay() <= 0) {
        e.SetAction(2);
        Play(e, listener, 470, "sound/ETC/firecracker_s.wav");
      }
      return;
    case 2:
      e.SetLoop(1);
      // While the target is not reached, each call takes another 0.3 off the speed.
      if (!e.UpdateMoveTarget()) {
        e.moveSpeed -= 0.3f;
        return;
      }
      // The slot is given up first, yet its place, kind and layer are still there for the burst
      // that follows immediately.
      e.inUse = 0;
      Burst(e, listener).Run();
      return;
    default:
      return;
  }
}

}  // namespace vaelmoor
