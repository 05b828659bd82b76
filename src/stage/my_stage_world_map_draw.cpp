// The world-map scroll: the region picture unrolling from the left, its labels, exit arrows,
// markers, toggle buttons, the scroll ends and the hovered place's tooltip.

#include "stage/my_stage_world_map_draw.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/app_globals.h"
#include "core/screen_size.h"
#include "field/world_map_port.h"
#include "resources/sprite.h"
#include "stage/my_stage.h"
#include "stage/my_stage_world_map.h"

namespace vaelmoor {
namespace {

struct Label {
  int32_t frame, x, y;
};
struct Arrow {
  int32_t x, y;
  int8_t direction;  // -1 facing left (mirrored), 1 facing right
};
struct RegionMarks {
  int32_t region;
  std::span<const Label> labels;
  std::span<const Arrow> arrows;
};

// Region 2 (themes 1-6). The other regions' marks belong to their pictures and are added with
// them.
constexpr Label kRegion2Labels[] = {{2, 351, 29},  {3, 199, 158}, {45, 109, 198},
                                    {46, 63, 235}, {4, 156, 340}, {47, 440, 307}};
constexpr Arrow kRegion2Arrows[] = {{20, 100, -1}, {388, 300, -1}, {458, 300, 1}};
constexpr RegionMarks kRegionMarks[] = {{2, kRegion2Labels, kRegion2Arrows}};

bool FrameSize(jSprite* sprite, int32_t index, int32_t& w, int32_t& h) {
  if (sprite == nullptr) return false;
  jSpriteFrame* frame = sprite->Frame(index);
  if (frame == nullptr || !frame->image) return false;
  w = frame->image->displayWidth;
  h = frame->image->displayHeight;
  return true;
}

const RegionMarks* MarksOf(int32_t region) {
  for (const RegionMarks& m : kRegionMarks)
    if (m.region == region) return &m;
  return nullptr;
}

// Two rings pulsing half a cycle apart, growing and fading, centred at (x, y).
void DrawRings(jSprite& ani, int32_t x, int32_t y, int32_t pulse, uint32_t rgb) {
  for (int32_t p : {pulse, pulse - 40 < 0 ? pulse + 40 : pulse - 40}) {
    const auto fade = static_cast<uint32_t>(255 - std::lround(p * 255.0 / 80.0));
    ani.DrawFrameEx2(0, x, y, 0, static_cast<float>(p) / 40.0f + 0.5f, 0.0f,
                     (fade & 0xFFu) << 24 | rgb, 0.0f, 0.0f);
  }
}

}  // namespace

int32_t WorldMapRegionFrame(int32_t theme, int32_t stage) {
  auto in = [theme](int32_t lo, int32_t hi) { return theme >= lo && theme <= hi; };
  if (in(1, 6)) return 2;
  if (in(7, 11) || theme == 16) return 3;
  if (theme == 18) return stage >= 10 && stage <= 13 ? 6 : 4;
  if (in(12, 15) || theme == 17 || theme == 19) return 4;
  if (in(20, 21)) return 5;
  if (in(22, 23)) return 6;
  if (in(24, 26) || in(31, 36)) return 7;
  if (in(27, 28)) return 8;
  if (in(37, 41)) return 9;
  if (in(42, 44)) return 10;
  if (in(45, 48) || theme == 100) return 11;
  if (in(49, 51)) return 12;
  if (in(52, 55) || theme == 61) return 14;
  if (in(56, 58) || theme == 60 || theme == 62 || theme == 63) return 15;
  if (theme == 65 || theme == 67 || theme == 68) return 16;
  if (in(1101, 1110)) return 13;
  if (in(1121, 1131)) return 17;
  return -1;
}

float WorldMapClipRight(int32_t unroll, int32_t width) {
  if (width <= 0) return 100.0f;
  const float right = static_cast<float>(unroll) * 100.0f / static_cast<float>(width) + 5.0f;
  return std::clamp(right, 0.0f, 100.0f);
}

void DrawWorldMap(MyStage& stage, int32_t theme, int32_t map_stage) {
  MyStageWorldMap& m = stage.WorldMap();
  jSprite* map = m.WorldMapSprite.get();
  if (stage.StageStarted == 0 || map == nullptr) return;
  int32_t w2 = 0, h2 = 0;
  FrameSize(map, 2, w2, h2);
  const int32_t sw = GetScreenWidth(), sh = GetScreenHeight();
  const int32_t x0 = sw / 2 - w2 / 2, y0 = sh / 2 - h2 / 2;
  const bool open = m.WorldMapStateA == 2;
  jSprite* ani = m.WorldMapAniSprite.get();
  jSprite* etc = m.WorldMapEtcSprite.get();

  const int32_t region = WorldMapRegionFrame(theme, map_stage);
  if (region >= 0) {
    map->DrawFrameClipped(region, x0, y0 - 4, 0.0f, 0.0f, WorldMapClipRight(m.WorldMapSlide, w2),
                          100.0f, 0xFFFFFFFFu);
    const RegionMarks* marks = MarksOf(region);
    const bool arrows_always = region == 16;
    if (ani != nullptr && marks != nullptr && (open || arrows_always)) {
      if (open && m.WorldMapBlink > 39)
        for (const Label& l : marks->labels) ani->DrawFrame(l.frame, x0 + l.x, y0 + l.y);
      const int32_t b = m.WorldMapBlink / 4;
      for (const Arrow& a : marks->arrows)
        ani->DrawFrameEx(1, x0 + a.x + a.direction * b, y0 + a.y, a.direction < 0 ? 1 : 0, 1.0f,
                         0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
    }
  }

  if (open) {
    WorldMapPort& view = GetWorldMapPort();
    const int32_t override_theme = view.OverrideTheme();
    int32_t px = -1, py = -1;
    if (ani != nullptr && (override_theme == -1 || override_theme == theme) &&
        view.EntryPosition(theme, map_stage, px, py) && px >= 0 && py >= 0)
      DrawRings(*ani, x0 + px, y0 + py, m.WorldMapBlink, 0xFFFFFFu);
    int32_t dx = -1, dy = -1;
    if (ani != nullptr && view.DestinationFlag() && override_theme != -1 &&
        view.SelectedTheme() == override_theme && view.DestinationPosition(dx, dy) && dx >= 0 &&
        dy >= 0)
      DrawRings(*ani, x0 + dx, y0 + dy, m.WorldMapBlink, 0xFF0000u);
    if (etc != nullptr) {
      etc->DrawFrameEx2(1 + std::clamp(m.WorldMapCloseButton, 0, 2), x0 + 534, y0 + 10, 0, 1.0f,
                        0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
      etc->DrawFrameEx2(6 + std::clamp(m.WorldMapSwitchButton, 0, 2), x0 + 478, y0 + 8, 0, 1.0f,
                        0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
    }
  }

  int32_t w0 = 0, h0 = 0, w1 = 0, h1 = 0;
  if (FrameSize(map, 0, w0, h0)) map->DrawFrame(0, x0 - w0 + 3, sh / 2 - h0 / 2 - 9);
  if (FrameSize(map, 1, w1, h1)) map->DrawFrame(1, x0 - 4 + m.WorldMapSlide, sh / 2 - h1 / 2 - 6);

  if (open && etc != nullptr && m.WorldMapEntryFound != 0 && m.WorldMapEntryFrames > 5)
    GetWorldMapPort().DrawGoalTooltip(MouseX.load(), MouseY.load() + 30);
}

}  // namespace vaelmoor
