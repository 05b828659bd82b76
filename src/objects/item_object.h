#pragma once

#include <cstdint>

#include "objects/game_object.h"
#include "objects/item_physics.h"

namespace vaelmoor {

// A dropped item lying in the world, one slot of the scene's item pool: it pops out, falls,
// slides and lands on the floor lines, or floats; it fades when its lifetime has run or flies
// to its picker (a character, a pet or a monster) and fades.
class jObject_Item : public jObject {
 public:
  jObject_Item();
  ~jObject_Item() override;

  bool Process() override;
  void Draw(const Rect& view, int32_t colour) override;
  void Reset() override;

  int32_t GetLinkB() const { return linkB; }
  int32_t GetPetOwnerId() const { return petOwnerId; }

  uint8_t itemFlagA = 0;
  uint8_t fading = 0;
  uint8_t growing = 0;
  float alphaStep = 0.0f;
  float scaleStep = 0.0f;
  float alpha = 255.0f;
  int32_t lifetime = 1400;  // frames left; -1 never
  uint8_t isMine = 0;
  int32_t petOwnerId = -1;
  int32_t dropValue = 1;
  float bobOffset = 0.0f;  // sideways float of the floating items, -10 to +10

 private:
  ItemFadeFields Fade() { return {fading, growing, alphaStep, scaleStep, alpha, lifetime}; }
  void FloatingStep();
  // The charms of pocket 4 flash over the local player when it gathers a charm item.
  void ShowPocketCharms();
  void EmitKindParticles();
};

// The item-drawing rule both item classes share: the current frame at its draw position, culled
// as effects are, never mirrored, with `colour` and no pivot. False when there is nothing to
// draw; gives the frame's reference-point offset.
bool DrawItemFrame(jObject& item, const Rect& view, int32_t colour, int32_t* ox, int32_t* oy);

}  // namespace vaelmoor
