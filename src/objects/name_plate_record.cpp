/*
 * Counts a plate through waiting and sliding, and sets its two points and colour.
 */
#include "objects/name_plate_record.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kNamePalette[3] = {0xFF96FA96u, 0xFFFA9696u, 0xFFFAFA96u};

}  // namespace

void NamePlateRecord::Tick() {
  if (waitTicks >= 320) {
    sliding = 1;
    waitTicks = 0;
  } else if (sliding == 0) {
    ++waitTicks;
  }
  // Sixty steps of 0.25 reach 15, the distance Place puts between the points; the next call resets
  // the slide and swaps them.
  if (slide >= 15.0f) {
    slide = 0.0f;
    sliding = 0;
    flipped = flipped == 0 ? 1 : 0;
    return;
  }
  if (sliding != 0) slide += 0.25f;
}

void NamePlateRecord::Place(int32_t x, int32_t y) {
  x1 = x2 = x;
  if (flipped != 0) {
    y1 = y + 15;
    y2 = y;
  } else {
    y1 = y;
    y2 = y + 15;
  }
}

void NamePlateRecord::SetColor(int32_t index) {
  const uint32_t c = index == 0 ? kNamePalette[0] : index == 1 ? kNamePalette[1] : kNamePalette[2];
  color = static_cast<int32_t>(c);
}

}  // namespace vaelmoor
