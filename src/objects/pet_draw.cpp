// The pet's drawing: the body frame with its equipment layer on top, and the decoration pet.

#include "core/screen_size.h"
#include "objects/pet_object.h"
#include "objects/round_tenth.h"
#include "platform/numeric.h"
#include "resources/sprite.h"

namespace vaelmoor {

// Copies the body's place, motion and frame to the equipment, so both layers show the same moment.
// A layer with b0 at 0 is left alone.
void jObject_PET::SyncEquipSprite() {
  if (equipSprite.b0 == 0) return;
  equipSprite.setPosition(x, y);
  equipSprite.setScale(scale);
  equipSprite.direction = direction;
  equipSprite.SetMotion(GetMotion());
  equipSprite.SetFrame(GetFrame());
  equipSprite.loop = loop;
  equipSprite.space = drawMode;
}

// b0 takes the pet's active flag, so for an inactive pet the sync returns early and the layer
// keeps its reset values.
void jObject_PET::SetEquipLayer(jSprite* layerSprite, jMotionSet* layerMotions) {
  equipSprite.Reset();
  equipSprite.sprite = layerSprite;
  equipSprite.motionSet = layerMotions;
  equipSprite.b0 = active;
  SyncEquipSprite();
}

void jObject_PET::DrawWithEquip(const Rect& view, int32_t colour, int32_t rightFacingId) {
  int32_t sx = 0, sy = 0, ox = 0, oy = 0;
  if (!GetDrawPosAndOffset(view, &sx, &sy, &ox, &oy)) return;
  jSpriteFrame* frame = GetCurrentSpriteFrame();
  if (frame == nullptr || !frame->image) return;
  // Half the scaled size widens the screen test, so a sprite partly in view is still drawn: one
  // 100 pixels wide at scale 1 passes from sx -49 on.
  const int32_t hw = FloatToInt(frame->image->width / 2.0f * scale);
  const int32_t hh = FloatToInt(frame->image->height / 2.0f * scale);
  if (!(-hw < sx && sx < GetScreenWidth() + hw && -hh < sy && sy < GetScreenHeight() + hh)) {
    return;
  }
  SyncEquipSprite();
  // A rightFacingId of 0 or less forces nothing.
  const int8_t facing = rightFacingId > 0 && rightFacingId == typeId ? 1 : direction;
  int32_t px = sx - ox;
  int32_t py = sy - oy;
  // A turned frame is drawn from the position less its offset, an unturned one from the position
  // itself. Only the unturned case lifts the listed ids by 40 pixels from level 6.
  if (angle == 0.0f) {
    px = sx;
    py = typeId >= 9210121 && typeId <= 9210127 && level >= 6 ? sy - 40 : sy;
  }
  frame->DrawEx2(px, py, facing, scale, angle, static_cast<uint32_t>(color), static_cast<float>(ox),
                 static_cast<float>(oy));
  equipSprite.DrawScaled(view, 0, static_cast<uint32_t>(colour), 0.0f);
  frameLayer = 0;
}

// The pet's own coordinates are used as screen coordinates here, with no view, visibility test or
// equipment layer.
void jObject_PET::DrawDisplay() {
  jSpriteFrame* frame = GetCurrentSpriteFrame();
  if (frame != nullptr) {
    frame->DrawEx2(static_cast<int32_t>(RoundTenth(x)), static_cast<int32_t>(RoundTenth(y)),
                   direction, scale, angle, static_cast<uint32_t>(color), 0.0f, 0.0f);
  }
  frameLayer = 0;
}

}  // namespace vaelmoor
