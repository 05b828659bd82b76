// The guild war announcement at the head of the queue: its bar, its name plates and names.
#include <algorithm>
#include <string>

#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "features/guild_war/guild_war_ui.h"
#include "gui/gui_services.h"
#include "resources/text_renderer.h"

namespace vaelmoor {
namespace {

// Packs the alpha and one grey level as 0xAARRGGBB. Without the clamp a value above 255 would
// spill into the next channel. Alpha 200 with grey 255 gives 0xC8FFFFFF.
uint32_t AnnouncementTint(int32_t alpha, int32_t grey) {
  const auto a = static_cast<uint32_t>(std::clamp(alpha, 0, 255));
  const auto g = static_cast<uint32_t>(std::clamp(grey, 0, 255));
  return a << 24 | g << 16 | g << 8 | g;
}

// A missing frame or a failed rectangle counts as 0 wide, so the layout sums can go on without a
// test.
int32_t AnnouncementFrameWidth(jSprite& sprite, int32_t frame) {
  jSpriteFrame* f = SpriteSet::GetFrame(&sprite, frame);
  SpriteRect box{};
  return f != nullptr && f->GetRect(&box) ? box.right - box.left : 0;
}

// Progress through the phase, 0 to 1; a phase of no length stays at its start (no division).
double AnnouncementProgress(const GuildWarAnnouncement& a) {
  if (a.Duration == 0) return 0.0;
  // Countdown is the time left: with a duration of 1000 and 250 left the result is 0.75.
  return static_cast<double>(a.Duration - a.Countdown) / a.Duration;
}

// Kind 3 has no plates that slide in, so its fade-out comes one phase sooner.
int32_t LastPhase(const GuildWarAnnouncement& a) {
  return a.Kind == 3 ? 3 : 4;
}

// 255, falling to 0 over the last phase; a last phase of no length has faded out (no division).
int32_t AnnouncementFade(const GuildWarAnnouncement& a) {
  if (a.Phase != LastPhase(a)) return 255;
  if (a.Duration == 0) return 0;
  // Multiplied before the integer division: 300 left of 1200 gives 63, while dividing first would
  // give 0 until the countdown equals the duration.
  return 255 * a.Countdown / a.Duration;
}

void AnnouncementFont(size_t slot) {
  if (CTextRenderer* text = GetGuiServices().textRenderer)
    text->SelectFont(FontSlotText(FontFiles[slot]));
}

// The search ends at the array's end, so a name that fills the array without a zero is taken
// whole.
std::u16string AnnouncementName(const GuildWarName& name) {
  return std::u16string(name.data(), std::find(name.begin(), name.end(), u'\0'));
}

void Plate(jSprite& sprite, int32_t frame, int32_t x, int32_t y, uint32_t colour) {
  sprite.DrawFrameEx(frame, x, y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

void DrawAnnouncementBar(jSprite& sprite, const GuildWarAnnouncement& a) {
  const int32_t w = GetScreenWidth();
  if (a.Phase == 0) {
    constexpr uint32_t kOpening = 0xC8FFFFFFu;
    // The bar opens from the middle. On a 1024 wide screen, halfway through, width is 1014 / 2 =
    // 507.
    const int32_t width = a.Duration == 0 ? 0 : (w - 10) * (a.Duration - a.Countdown) / a.Duration;
    // Takes off two end pieces of 28 and makes the rest even, so that both halves match: 507 gives
    // 450, and the middle runs from 287 to 737.
    const int32_t inner = width - 56 - width % 2;
    if (inner > 0) {
      sprite.DrawFrameStretched(5, w / 2 - inner / 2, 187, inner, 126, 1, kOpening);
      Plate(sprite, 4, w / 2 - inner / 2 - 28, 187, kOpening);
      Plate(sprite, 6, w / 2 + inner / 2, 187, kOpening);
    } else {
      // Too narrow for a middle piece, so the two ends are squeezed to meet at the centre: width
      // 30 gives inner -26 and half 15.
      const int32_t half = (inner + 56) / 2;
      sprite.DrawFrameStretched(4, w / 2 - half, 187, half, 126, 1, kOpening);
      sprite.DrawFrameStretched(6, w / 2, 187, half, 126, 1, kOpening);
    }
    return;
  }
  const int32_t fade = AnnouncementFade(a);
  // The alpha stops at 200, which matches the opening colour at full fade; below 200 alpha and
  // grey fall together.
  const uint32_t colour = AnnouncementTint(std::min(200, fade), fade);
  // The middle starts at 33, where the left end piece at 5 with its 28 pixels stops, and reaches
  // to w - 33, where the right one begins.
  sprite.DrawFrameStretched(5, w / 2 - (w - 66) / 2, 187, w - 66, 126, 1, colour);
  Plate(sprite, 4, 5, 187, colour);
  Plate(sprite, 6, w - 33, 187, colour);
}

}  // namespace

void GuildWarUI::DrawAnnouncement() {
  // Only the head of the queue is drawn; an empty head draws nothing, and so does a kind outside 0
  // to 3.
  if (Queue.empty() || !Queue.front()) return;
  const int32_t style = Queue.front()->Kind;
  if (style >= 0 && style <= 2) DrawPairAnnouncement(style);
  if (style == 3) DrawSingleAnnouncement();
}

// Reads the queue's head untested, so it must be reached through DrawAnnouncement. Phase 1 slides
// the plates in, phase 2 brings in the names, phase 3 holds and phase 4 fades everything out.
void GuildWarUI::DrawPairAnnouncement(int32_t style) {
  const GuildWarAnnouncement& a = *Queue.front();
  DrawAnnouncementBar(Sprite, a);
  const int32_t w = GetScreenWidth();
  const int32_t left = style == 2 ? 13 : 0;
  const int32_t right = style == 2 ? 14 : style == 1 ? 2 : 1;
  const int32_t wl = AnnouncementFrameWidth(Sprite, style == 2 ? 13 : 0);
  const int32_t wr = AnnouncementFrameWidth(Sprite, style == 2 ? 14 : 1);
  const int32_t rightY = style == 0 ? 194 : 197;
  // Centres both plates with 41 pixels between them: for w 1024 and plates of 300, g is 191 and
  // the right plate starts at 532.
  const int32_t g = (w - (wl + wr + 41)) / 2;
  const int32_t rightEnd = g + wl + 41;
  const int32_t fade = AnnouncementFade(a);
  const double p = AnnouncementProgress(a);
  if (a.Phase == 1) {
    // Starts just outside the left edge and ends at g, as the right plate goes from w to rightEnd;
    // phase 2 then draws them at those same places without a jump.
    const auto lx = static_cast<int32_t>(-wl + (g + wl) * p);
    const auto rx = static_cast<int32_t>(w + (rightEnd - w) * p);
    Plate(Sprite, left, lx, 194, 0xFFFFFFFFu);
    Plate(Sprite, right, rx, rightY, 0xFFFFFFFFu);
  } else if (a.Phase >= 2) {
    const uint32_t colour = AnnouncementTint(fade, fade);
    Plate(Sprite, left, g, 194, colour);
    Plate(Sprite, right, rightEnd, rightY, colour);
  }
  AnnouncementFont(1);
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (a.Phase >= 2 && text != nullptr) {
    const bool boxes = Sprite.frameCount >= 9;
    const int32_t w7 = boxes ? AnnouncementFrameWidth(Sprite, 7) : 0;
    const int32_t w8 = boxes ? AnnouncementFrameWidth(Sprite, 8) : 0;
    // Centres the two boxes with a gap of 70: for w 1024 and boxes of 200, x7 is 277 and x8 is
    // 547.
    const int32_t x7 = boxes ? (w - 70 - w7 - w8) / 2 : 0;
    const int32_t x8 = boxes ? x7 + w7 + 70 : 0;
    const auto b = static_cast<int32_t>(255 * p);
    // Progress drives the fade-in during phase 2 only; afterwards the fade value holds 255 until
    // the last phase lowers it.
    const uint32_t tint = a.Phase == 2 ? AnnouncementTint(b, b) : AnnouncementTint(fade, fade);
    Plate(Sprite, 7, x7, 287, tint);
    Plate(Sprite, 8, x8, 287, tint);
    Plate(Sprite, 9, x7 + 129, 260, tint);
    text->DrawText(x7 + w7 / 2, 267, AnnouncementName(a.Text1), 0x1010, 0.75f, tint, 255,
                   0xFF000000u);
    text->DrawText(x8 + w8 / 2, 267, AnnouncementName(a.Text2), 0x1010, 0.75f, tint, 255,
                   0xFF000000u);
  }
  // Selects slot 0 again on every path, so the names' font does not stay selected after this call.
  AnnouncementFont(0);
  if (text != nullptr) text->Flush();
}

// Needs a non-empty head as the pair version does. The plate and its name fade in during phase 1,
// hold in phase 2 and fade out in phase 3.
void GuildWarUI::DrawSingleAnnouncement() {
  const GuildWarAnnouncement& a = *Queue.front();
  DrawAnnouncementBar(Sprite, a);
  AnnouncementFont(1);
  const int32_t w3 = Sprite.frameCount > 4 ? AnnouncementFrameWidth(Sprite, 3) : 0;
  const int32_t x = (GetScreenWidth() - w3) / 2;
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (a.Phase >= 1) {
    const int32_t fade = AnnouncementFade(a);
    const auto b = static_cast<int32_t>(255 * AnnouncementProgress(a));
    const uint32_t tint = a.Phase == 1 ? AnnouncementTint(b, b) : AnnouncementTint(fade, fade);
    Plate(Sprite, 3, x, 206, tint);
    if (text != nullptr)
      text->DrawText(x + 70, 215, AnnouncementName(a.Text1), 0x1010, 0.75f, tint, 255, 0xFF000000u);
  }
  AnnouncementFont(0);
  if (text != nullptr) text->Flush();
}

}  // namespace vaelmoor
