/*
 * Paints the raid window's statics from the values held in the rank dialog object. Draw looks that
 * window up, selects the font and picks a painter by control id; an id without a case of its own
 * gets its text drawn at its own position. Register enters the ids in the table's draw list, which
 * is what ties them to Draw.
 */
#include "features/ad_raid/ad_raid_statics.h"

#include <cstring>
#include <string>
#include <string_view>

#include "features/ad_raid/ad_raid_rank_dialog.h"
#include "gui/gui_dialog.h"
#include "gui/gui_static.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kAdRaidTextFlags = 0x11001;
constexpr uint32_t kAdRaidWhite = 0xFFFFFFFFu;
constexpr int32_t kAdRaidHealthBarSlot = 1037;

void DrawAdRaidHealth(const AdRaidRankDialog& window, CGUIStatic& control) {
  const CGUIDialog& d = window.dialog;
  // The health is used directly as the clip extent, so 40 shows a strip 40 wide and 100 high. At 0
  // or below the bar is left out, but the control's text is still drawn.
  if (window.bossHealth > 0)
    SpriteSlot(kAdRaidHealthBarSlot)
        .DrawFrameClipped(0, d.x + 165, d.y + 85, 0.0f, 0.0f, static_cast<float>(window.bossHealth),
                          100.0f, kAdRaidWhite);
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x, p.y, control.text, kAdRaidTextFlags, kAdRaidWhite);
}

void DrawAdRaidOwnLine(const AdRaidRankDialog& window) {
  if (window.ownRank < 1) return;
  // Every column hangs off this origin: with the window at x 100 it is 210, which puts the rank at
  // 215, the name at 300 and the last value at 645.
  const int32_t x = window.dialog.x + 110;
  const int32_t y = window.dialog.y + 180;
  DrawStaticText(x + 5, y, FormatW(u"%d", window.ownRank), kAdRaidTextFlags, kAdRaidWhite);
  if (CTextRenderer* text = StaticTextRenderer()) {
    // The length is bounded by the array because a name that fills it has no terminating zero.
    const std::string_view name(window.ownName, strnlen(window.ownName, sizeof(window.ownName)));
    text->DrawTextA(x + 90, y, name, kAdRaidTextFlags, 1.0f, kAdRaidWhite, 255, 0xFF000000u);
  }
  DrawStaticText(x + 170, y, FormatW(u"%d", window.ownB), kAdRaidTextFlags, kAdRaidWhite);
  DrawStaticText(x + 225, y, FormatW(u"%d", window.ownC), kAdRaidTextFlags, kAdRaidWhite);
  // The format must match the width of the field: %I64d takes a 64-bit value, %d a 32-bit one.
  DrawStaticText(x + 325, y, FormatW(u"%I64d", window.ownD), kAdRaidTextFlags, kAdRaidWhite);
  DrawStaticText(x + 435, y, FormatW(u"%I64d", window.ownE), kAdRaidTextFlags, kAdRaidWhite);
}

}  // namespace

void AdRaidStatics::Draw(CGUIStatic& control) {
  const AdRaidRankDialog* window = AdRaidRankWindow();
  if (window == nullptr) return;
  SelectStaticFont(0);
  switch (control.id) {
    case 71974:
      DrawAdRaidHealth(*window, control);
      return;
    case 71975:
      DrawAdRaidOwnLine(*window);
      return;
    default: {
      const ScreenPoint p = ControlPoint(control);
      DrawStaticText(p.x, p.y, control.text, kAdRaidTextFlags, kAdRaidWhite);
      return;
    }
  }
}

void AdRaidStatics::Register(StaticCaseTable& table) {
  for (uint32_t id : {71974u, 71975u, 71982u, 71983u}) table.draws.Register(id, *this);
}

}  // namespace vaelmoor
