// The daily mission banner: it drops in, bounces, shows its headline and the missions, then
// fades out.
#include <string>

#include "core/screen_size.h"
#include "features/missions/daily_mission.h"
#include "field/stage_messages.h"
#include "gui/gui_services.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "resources/text_renderer.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "ui/dialogs/quest_sprite_array.h"

namespace vaelmoor {
namespace {

constexpr size_t kNoticeBackground = 18;
constexpr size_t kNoticeStrings = 19;

// Rises by 15 a frame to 255 (once at 240), or falls by 15 to 0 (once at 15 or less).
void StepAlpha(float& alpha, bool falling) {
  if (falling) {
    alpha = alpha <= 15.0f ? 0.0f : alpha - 15.0f;
    return;
  }
  alpha = alpha >= 240.0f ? 255.0f : alpha + 15.0f;
}

uint32_t NoticeTint(float alpha) {
  const auto a = static_cast<uint32_t>(alpha < 0.0f ? 0.0f : alpha > 255.0f ? 255.0f : alpha);
  return a << 24 | 0xFFFFFFu;
}

void NoticeCentred(jSprite& sprite, int32_t frame, int32_t x, int32_t y, float alpha) {
  sprite.DrawFrameEx2(frame, x, y, 1, 1.0f, 0.0f, NoticeTint(alpha), 0.0f, 0.0f);
}

}  // namespace

bool DailyMission::NoticeActive() const {
  const int32_t level = g_pMyInfoState != nullptr ? g_pMyInfoState->Character().level : 0;
  return level >= 11 && MissionId(0) != 0;
}

// NoticeState 1 and 4 wait out the delay, 2 and 5 play the banner, and 3 and 6 end it. State 1
// leads to the mission list in 2, but goes to 5 when all missions are done; 4 goes to 5 in either
// case. The position follows the clock, while the alphas move by one step a call.
void DailyMission::UpdateNotice() {
  if (!NoticeActive()) return;
  const uint32_t now = TickCount();
  if (Window758.NoticeState == 1 || Window758.NoticeState == 4) {
    PhaseLength = 1000;
    TimeScale = 0.6f;
    Frame = 0;
    // Unsigned subtraction keeps the wait right when the tick count wraps past zero.
    if (now - Window758.NoticeStart >= Window758.NoticeDelay) {
      Window758.NoticeState = Window758.NoticeState == 1 && !AllDone() ? 2 : 5;
      PhaseStart = now;
      MarkAlpha = TextAlpha = 0.0f;
      // Fade is the background's missing opacity: 254 leaves it almost invisible, 0 shows it
      // whole.
      Fade = 254.0f;
    }
  }
  if (Window758.NoticeState != 2 && Window758.NoticeState != 5) return;
  Elapsed = now - PhaseStart;
  // PhaseLength is 1000 by now, so the fade-out starts after 4000 ms and, from a Fade of 0, takes
  // 24 calls to reach 240; the call after that ends the banner.
  if (Elapsed > PhaseLength + 3000) {
    if (Fade < 240.0f) {
      Fade += 10.0f;
    } else {
      Window758.NoticeState = Window758.NoticeState == 2 ? 3 : 6;
      // The banner is done with: shown again, its pictures make their textures from their files.
      QuestSpriteArray()[kNoticeBackground].SetTexturesAside();
      QuestSpriteArray()[kNoticeStrings].SetTexturesAside();
    }
    return;
  }
  const double t = Elapsed;
  const double s = TimeScale;
  struct Key {
    double bound;
    int32_t y;
    int32_t frame;  // -1: unchanged
  };
  // Each row holds until its bound and the first bound not yet passed wins, so the bounds must
  // ascend. With a TimeScale of 0.6 the first row lasts 180 ms, and at 290 ms the fifth row puts
  // the banner at y 180. The last four bounds follow PhaseLength and are not scaled.
  const Key keys[] = {{300 * s, 150, -1},
                      {350 * s, 150, -1},
                      {400 * s, 160, -1},
                      {450 * s, 170, -1},
                      {500 * s, 180, -1},
                      {550 * s, 190, 1},
                      {600 * s, 180, 1},
                      {900 * s, 170, 1},
                      {1000 * s, 170, 1},
                      {1100 * s, 170, 2},
                      {1200 * s, 170, 3},
                      {1300 * s, 170, 4},
                      {2650 * s, 170, 5},
                      {PhaseLength + 2700.0, 170, 5},
                      {PhaseLength + 2750.0, 170, 3},
                      {PhaseLength + 2800.0, 170, 2},
                      {PhaseLength + 2950.0, 170, 0}};
  size_t row = 0;
  while (row < std::size(keys) && t > keys[row].bound) ++row;
  if (row == std::size(keys)) {
    BannerY = 150;
    Frame = 0;
  } else {
    BannerY = keys[row].y;
    if (keys[row].frame >= 0) Frame = keys[row].frame;
    if (row == 0 && Fade > 20.0f) Fade -= 20.0f;
    if (row == 1) Fade = 0.0f;
    // Row 15 is the one that ends at PhaseLength + 2800; the row tests here go by number, so a key
    // inserted above shifts them.
    if (row == 15) MarkAlpha = TextAlpha = 0.0f;
  }
  const double fadeFrom = PhaseLength + 2300.0;
  const double end = PhaseLength + 2800.0;
  // With a PhaseLength of 1000 both alphas turn from rising to falling after 3300 ms and are no
  // longer stepped after 3800 ms.
  if (t >= 1000 && t <= end) StepAlpha(MarkAlpha, t > fadeFrom);
  if (t >= 1300 && t <= end) StepAlpha(TextAlpha, t > fadeFrom);
}

// Draws from what UpdateNotice left in Elapsed, BannerY and the alphas, and reads no clock itself.
void DailyMission::DrawNotice() {
  if (!NoticeActive() || (Window758.NoticeState != 2 && Window758.NoticeState != 5)) return;
  jSprite& background = QuestSpriteArray()[kNoticeBackground];
  jSprite& strings = QuestSpriteArray()[kNoticeStrings];
  const int32_t w = GetScreenWidth();
  const float back = 255.0f - Fade;
  if (Elapsed > PhaseLength + 3000) return NoticeCentred(background, 0, w / 2, BannerY, back);
  NoticeCentred(background, Frame, w / 2, BannerY, back);
  if (Window758.NoticeState == 5) {
    if (Elapsed >= 400) NoticeCentred(strings, 2, w / 2, BannerY - 10, MarkAlpha);
    if (Elapsed >= 1000) {
      NoticeCentred(strings, 3, w / 2, BannerY + 35, TextAlpha);
      NoticeCentred(strings, 4, w / 2 + 95, BannerY + 35, TextAlpha);
    }
    return;
  }
  NoticeCentred(background, Frame, w / 2, BannerY, back);
  const uint32_t end = PhaseLength + 2800;
  if (Elapsed >= 400 && Elapsed <= end) NoticeCentred(strings, 0, w / 2, BannerY, MarkAlpha);
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (Elapsed < 1000 || Elapsed > end || DayState() != 0 || text == nullptr) return;
  // The line is kept in growing pieces so that the width of each gives the next mark its place.
  // With w 1024 and widths 100, 210 and 290, left is 367 and the marks are 367, 467 and 577, each
  // drawn 7 pixels further left.
  const std::u16string first = FormatW(u"%s     ", FormatMissionText(0, true).c_str());
  const std::u16string two =
      FormatW(u"%s%s     ", first.c_str(), FormatMissionText(1, true).c_str());
  const std::u16string line = FormatW(u"%s%s", two.c_str(), FormatMissionText(2, true).c_str());
  const auto alpha = static_cast<uint32_t>(TextAlpha);
  text->DrawText(w / 2 + 6, BannerY + 35, line, 0x1001, 1.0f, (alpha << 24) | 0x010101u, 255,
                 0xFF000000u);
  const int32_t left = w / 2 - text->GetTextWidth(line) / 2;
  const int32_t marks[3] = {left, left + text->GetTextWidth(first), left + text->GetTextWidth(two)};
  for (int32_t x : marks)
    strings.DrawFrameEx(1, x - 7, BannerY + 32, 1, 1.0f, 0.0f, NoticeTint(TextAlpha), 0.0f, 0.0f);
}

}  // namespace vaelmoor
