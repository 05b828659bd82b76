// The scene pass's draws of another player beside its body: the faded body, the run dust at
// its feet and the balloon over a dead player.
#include <algorithm>
#include <string>

#include "core/code_page_fonts.h"
#include "gui/gui_services.h"
#include "objects/object_map_port.h"
#include "objects/player_object.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

constexpr int32_t kBalloonWrap = 92;
constexpr int32_t kDeathTexts[2] = {1111041, 1111042};

int32_t ImageWidth(const jSprite& sprite, int32_t frame) {
  const jSpriteFrame* f = frame < sprite.frameCount ? &sprite.frames[frame] : nullptr;
  return f != nullptr && f->image ? f->image->width : 0;
}

int32_t ImageHeight(const jSprite& sprite, int32_t frame) {
  const jSpriteFrame* f = frame < sprite.frameCount ? &sprite.frames[frame] : nullptr;
  return f != nullptr && f->image ? f->image->height : 0;
}

}  // namespace

// The faded body is the composed draw without the trail; the blend kinds are not told apart
// yet.
void jObject_Player::DrawAvatarFaded(const Rect& view, uint32_t colour, uint8_t /*blend*/) {
  DrawAvatarBlended(view, colour, 0);
}

// The run dust behind the feet while the run motion's effect style shows it.
void jObject_Player::DrawRunEffect() {
  if (m_runEffectShown == 0 || m_soulForm != 0) return;
  jSprite* dust = LoadEffectSprite(2267);
  if (dust == nullptr) return;
  const int32_t f = (m_runEffectTick % 12) / 4;
  int32_t sx = 0;
  int32_t sy = 0;
  if (!GetObjectMapPort().HasMapView() || !GetScreenPos(GetObjectMapPort().GetViewRect(), &sx, &sy))
    sx = sy = 0;
  static constexpr int32_t kBack[] = {27, 42, 62};
  static constexpr int32_t kUp[] = {34, 33, 34};
  const int32_t d = GetDirection();
  dust->DrawFrameEx2(f, sx - kBack[f] * d, sy - kUp[f], GetDirection(), 1.0f, 0.0f, 0xFFFFFFFFu,
                     0.0f, 0.0f);
}

void jObject_Player::DrawLineBalloon(int32_t x, int32_t y) {
  DrawDeathBalloon(x, y);
}

void jObject_Player::DrawDeathBalloon(int32_t x, int32_t y) {
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr) return;
  const std::u16string t = StringText(kDeathTexts[m_deathTextIndex == 1 ? 1 : 0]);
  const int32_t mw = std::min(text->GetTextWidth(t), kBalloonWrap);
  // Each wrapped line lifts the balloon by one font height; the character that fills a line
  // starts the next one.
  int32_t extra = 0;
  int32_t line = 0;
  for (char16_t c : t) {
    line += text->GetCharWidth(c);
    if (line >= kBalloonWrap) {
      extra += text->GetFontHeight();
      line = text->GetCharWidth(c);
    }
  }
  const auto h = static_cast<int32_t>(extra * 1.16 + 2.0 + 8.0);
  const int32_t half = mw / 2;
  const int32_t top = y - extra - 70;
  const int32_t l = x - half;
  const int32_t r = x + (mw - half) - 23;
  const double s = mw * 1.06;

  jSprite& balloon = GlobalSpriteTable()[kChatBalloonSlot];
  const auto stretched = [&](int32_t frame, int32_t px, int32_t py, int32_t w, int32_t fh) {
    balloon.DrawFrameStretched(frame, px, py, w, fh, 0, 0xFFFFFFFFu);
  };
  const auto corner = [&](int32_t frame, int32_t px, int32_t py) {
    balloon.DrawFrameEx(frame, px, py, 0, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
  };
  stretched(8, l - 25, top + 9, ImageWidth(balloon, 8), h);
  stretched(9, l - 16, top + 9, static_cast<int32_t>(s + ImageWidth(balloon, 9) - 2.0), h);
  stretched(10, r, top + 9, ImageWidth(balloon, 10), h);
  stretched(6, l - 16, top, static_cast<int32_t>(ImageWidth(balloon, 6) + s - 2.0),
            ImageHeight(balloon, 6));
  stretched(13, l - 17, y - 53, static_cast<int32_t>(s + 4.0), ImageHeight(balloon, 13));
  corner(5, l - 25, top);
  corner(7, r, top);
  corner(11, l - 25, y - 53);
  corner(12, x - 22, y - 53);
  corner(14, x + half - 23, y - 53);

  text->DrawTextEx(l + 28, top + 8, static_cast<float>(mw), 13.0f, t, 4097, 1.0f, 0xFF010101u,
                   false, false, false);
  text->Flush();
  text->SelectFont(FontSlotText(FontFiles[0]));
}

}  // namespace vaelmoor
