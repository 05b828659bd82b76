#include "stage/pvp.h"

#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "world/particle_manager.h"

namespace vaelmoor {

PVP::~PVP() {
  Stop();
  ReleaseSprites();
}

void PVP::Restart() {
  if (OwnsThread()) Stop();
  ReleaseSprites();
  Start();
}

void PVP::ReleaseSprites() {
  if (OwnsThread()) Stop();
  Active.store(false);
  Particles.reset();
  BigDigits.reset();
  SmallDigits.reset();
  WordSprite.reset();
  IntroSprite.reset();
  Mode = kNoResult;
}

uint32_t PVP::Run() {
  Particles.reset();
  Particles = std::make_unique<ParticleManager>();
  Particles->Enable();
  // A file that does not load leaves its set null; the display skips it.
  LoadUISprite(BigDigits, u"f_number1.spr");
  LoadUISprite(SmallDigits, u"f_number2.spr");
  LoadUISprite(WordSprite, u"f_state.spr");
  LoadUISprite(IntroSprite, u"f_start.spr");
  Active.store(true, std::memory_order_release);
  return 0;
}

}  // namespace vaelmoor
