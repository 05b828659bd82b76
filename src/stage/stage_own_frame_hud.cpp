#include "stage/stage_own_frame_hud.h"

#include "resources/sprite.h"
#include "resources/sprite_image.h"
#include "resources/ui_sprite_loaders.h"

namespace vaelmoor {

namespace {

// The shared slots of the two pictures, as the game dialogs' build loads them.
constexpr int32_t kHudGaugeSlot = 35;     // "HpSpExp_ReS3.spr"
constexpr int32_t kChargeIconSlot = 867;  // "dialog_EnergyBlast.spr"

// 0 while the slot's sprite has no such frame (not loaded yet).
int32_t SlotFrameWidth(int32_t slot, int32_t frame) {
  const jSpriteFrame* f =
      SpriteSet::GetFrame(&GlobalSpriteTable()[static_cast<size_t>(slot)], frame);
  return f != nullptr && f->image ? f->image->width : 0;
}

}  // namespace

int32_t StageOwnFrameHud::HudGaugeFrameWidth(int32_t frame) {
  return SlotFrameWidth(kHudGaugeSlot, frame);
}

int32_t StageOwnFrameHud::ChargeIconFrameWidth() {
  return SlotFrameWidth(kChargeIconSlot, 1);
}

}  // namespace vaelmoor
