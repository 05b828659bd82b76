#pragma once

#include <cstdint>

namespace vaelmoor {

struct SkillData;

// The cool-down shading of a cell: frame 60 - trunc(value / (total / 60)) of "cooltime.spr"
// (frames 0-59) in 0xC8000000. A total of 0 or less draws nothing. Main thread.
// Centred on (x, y) at scale 1; a frame outside 0-59 is drawn as 59.
void DrawCooldownOverlay(float x, float y, float value, float total);
// Top-left at (x, y) at `scale`; a frame outside 0-59 is not drawn.
void DrawCooldownOverlayScaled(float x, float y, float scale, float total, float value);

// A learned skill's cool-down (value its counter, total its length) top-left at (x, y) in
// 0xC8323232; nothing without a record, without the sprite or for a frame outside 0-59.
void DrawSkillCooldownOverlay(float x, float y, const SkillData* record);

// The frame the overlays draw; -1 when the total is 0 or less.
int32_t CooldownFrame(float value, float total);

}  // namespace vaelmoor
