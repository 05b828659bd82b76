#pragma once

#include <cstdint>

namespace vaelmoor {

class MyStage;

// The frame of "worldmap.spr" that pictures the region of (theme, stage); -1 for no picture.
int32_t WorldMapRegionFrame(int32_t theme, int32_t stage);
// The right edge of the unrolled part, in percent of the picture: 5 % more than unrolled, at
// most 100 (a picture of no width shows whole).
float WorldMapClipRight(int32_t unroll, int32_t width);
// The world-map scroll of (theme, stage) while WorldMapStateA is non-zero (the frame's step);
// the unroll offset is WorldMapSlide and the pulse WorldMapBlink, both stepped by the update.
void DrawWorldMap(MyStage& stage, int32_t theme, int32_t map_stage);

}  // namespace vaelmoor
