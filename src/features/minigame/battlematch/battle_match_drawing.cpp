// The battle match over the stage: its pictures, the countdown and the announcement, pass,
// result and notice overlays.
#include <cstring>
#include <string>
#include <string_view>

#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "features/minigame/battlematch/battle_match.h"
#include "field/field_state.h"
#include "gui/gui_services.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"
#include "world/particle_manager.h"
#include "world/scene_draw_support.h"

namespace vaelmoor {
namespace {

// Fully opaque white. As a tint it leaves the picture's own colours as they are.
constexpr uint32_t kWhite = 0xFFFFFFFFu;
// Black at alpha 0xA0, which is 160. The fade-in in DrawCountdown climbs to the same 160, so the
// band does not jump in brightness when the drawing changes over to this constant.
constexpr uint32_t kBand = 0xA0000000u;
constexpr uint32_t kOutline = 0xFF000000u;
constexpr uint32_t kOverlayFlags = 0x11011;

// The length is capped at 20 because a name may fill the whole array and then has no terminating
// zero.
std::u16string MatchName(const std::array<char, 20>& name) {
  return MultiByteToWide(ClientCodePage, std::string_view(name.data(), strnlen(name.data(), 20)));
}

void Ex(jSprite* sprite, int32_t frame, int32_t x, int32_t y, uint32_t colour, float scale = 1.0f) {
  if (sprite != nullptr) sprite->DrawFrameEx(frame, x, y, 1, scale, 0.0f, colour, 0.0f, 0.0f);
}

void Text(CTextRenderer& r, int32_t x, int32_t y, const std::u16string& text, uint32_t flags,
          float scale, uint32_t colour) {
  r.DrawText(x, y, text, flags, scale, colour, 255, kOutline);
}

}  // namespace

// The special members are defined here because the unique_ptr members need the complete sprite and
// particle types to destroy what they hold.
BattleMatch::BattleMatch() = default;
BattleMatch::BattleMatch(BattleMatch&&) noexcept = default;
BattleMatch& BattleMatch::operator=(BattleMatch&&) noexcept = default;

BattleMatch::~BattleMatch() {
  // Reset comes first, while the sprites and the particle manager still exist.
  Reset();
  ReleaseSprites();
}

bool BattleMatch::LoadSprites() {
  particles = std::make_unique<ParticleManager>();
  particles->Enable();
  bool all = true;
  const std::pair<std::unique_ptr<jSprite>*, const char16_t*> sprites[] = {
      {&matchSprite, u"battle_match.spr"}, {&resultSprite, u"battle_result.spr"},
      {&passSprite, u"battle_pass.spr"},   {&stateSprite, u"f_state.spr"},
      {&startSprite, u"f_start.spr"},      {&number1Sprite, u"f_number1.spr"},
      {&number2Sprite, u"f_number2.spr"},
  };
  // A failed file does not stop the loop: its slot is emptied, the others still load, and the
  // result turns false. The draw code tests for an empty slot, so a partly loaded set leaves out
  // pictures instead of failing.
  for (const auto& [slot, name] : sprites) {
    if (!LoadUISprite(*slot, name)) {
      slot->reset();
      all = false;
    }
  }
  // The band is drawn only when it loaded; the match works without it.
  if (!LoadUISprite(titleSprite, u"title.spr")) titleSprite.reset();
  return all;
}

void BattleMatch::ReleaseSprites() {
  for (std::unique_ptr<jSprite>* slot :
       {&matchSprite, &resultSprite, &passSprite, &stateSprite, &startSprite, &number1Sprite,
        &number2Sprite, &titleSprite})
    slot->reset();
  particles.reset();
}

// Style 0 honours alpha and scale. Any other style draws centred frames and ignores both. At most
// three digits fit the array that NumberDigits fills.
void BattleMatch::DrawNumber(int32_t style, int32_t x, int32_t y, int32_t number, int32_t alpha,
                             float scale) {
  jSprite* sprite = style == 0 ? number1Sprite.get() : number2Sprite.get();
  if (sprite == nullptr) return;
  std::array<Digit, 3> digits;
  const int32_t count = NumberDigits(style, number, digits);
  // Puts alpha in the top byte over white: 128 gives 0x80FFFFFF. Alpha has to stay within 0 to
  // 255, or it spills out of that byte.
  const uint32_t colour = static_cast<uint32_t>(alpha) * 0x1000000u + 0xFFFFFFu;
  for (int32_t i = 0; i < count; ++i) {
    if (style == 0)
      sprite->DrawFrameEx2(digits[i].frame, x + digits[i].dx, y, 1, scale, 0.0f, colour, 0.0f,
                           0.0f);
    else
      sprite->DrawFrameCentered(digits[i].frame, x + digits[i].dx, y);
  }
}

// Time is cut into counts of 40 ticks. With total 400, t is 10; left 399 gives s 10 and r 39, and
// left 0 gives s 1 and r 0. So s 10 brings in the band, s 9 to 5 hold it under the numbers 5 to 1,
// s 4 is the start picture with 0, and s 3 to 1 are a plain count at the top.
void BattleMatch::DrawCountdown(int32_t left, int32_t total) {
  const int32_t w = GetScreenWidth();
  const int32_t h = GetScreenHeight();
  const int32_t r = left % 40;
  const int32_t s = left / 40 + 1;
  const int32_t t = total / 40;
  // Result kinds 1 and 2 replace the countdown completely. Once their timer has run out nothing is
  // drawn here, not even the numbers.
  if (Duel.resultKind == 1 || Duel.resultKind == 2) {
    if (Duel.ShortResultTimer <= 0) return;
    Ex(titleSprite.get(), 0, w / 2, h / 2 - 150, kBand);
    Ex(stateSprite.get(), Duel.resultKind == 1 ? 1 : 3, w / 2, h / 2 - 150, kWhite);
    return;
  }
  const int32_t bandY = h / 2 - 200;
  // Without the band sprite the state and start pictures are left out too, but the numbers further
  // down are still drawn.
  if (s >= t - 6 && s <= t && titleSprite != nullptr) {
    if (s == t) {
      // r falls within a count, so alpha rises: r 39 gives 4, r 20 gives 80 and r 0 gives 160.
      const auto alpha = static_cast<uint32_t>((40 - r) / 40.0 * 160.0);
      Ex(titleSprite.get(), 0, w / 2, bandY, alpha << 24);
      // The state picture slides down from above and rests on the band from r 20 on. With h 600
      // bandY is 100, and r 39 gives 100 - 285 = -185, which is off the screen.
      const int32_t y = r < 20 ? bandY : bandY - h * (r - 20) / 40;
      Ex(stateSprite.get(), 4, w / 2, y, kWhite);
    } else if (s >= t - 5) {
      Ex(titleSprite.get(), 0, w / 2, bandY, kBand);
      Ex(stateSprite.get(), 4, w / 2, bandY, kWhite);
    } else {
      Ex(titleSprite.get(), 0, w / 2, bandY, kBand);
      if (startSprite != nullptr) {
        if (r >= 20) {
          Ex(startSprite.get(), 0, w / 2, bandY, kWhite);
        } else if (r >= 18) {
          Ex(startSprite.get(), 1, w / 2, bandY, kWhite);
        } else if (r >= 16) {
          Ex(startSprite.get(), 2, w / 2, bandY, kWhite);
        } else if (r >= 2) {
          // The two halves fly apart. With w 800, r 15 gives d 0, r 14 gives 400 / 7 * -1 = -57
          // and r 2 gives -5200, so frame 3 leaves to the left and frame 4 to the right. The
          // branch's lower limit of 2 keeps r / 2 from being zero.
          const int32_t d = (w / 2) / (r / 2) * (r - 15);
          Ex(startSprite.get(), 3, w / 2 + d, h / 2 - 224, kWhite);
          Ex(startSprite.get(), 4, w / 2 - d, h / 2 - 175, kWhite);
        }
      }
    }
  }
  if (s >= t - 6 && s <= t - 1) {
    const int32_t y = r >= 30 ? h / 2 - 100 + h * (r - 10) / 40 : h / 2 - 100;
    // The number fades over the last 20 ticks of its count: r 10 gives 127 and r 0 gives 0.
    const int32_t alpha = r < 20 ? static_cast<int32_t>(r / 20.0 * 255.0) : 255;
    // The closing 0 also swells, from 1.1 at r 39 to 5.0 at r 0.
    const float scale = s == t - 6 ? static_cast<float>((40 - r) / 10.0 + 1.0) : 1.0f;
    DrawNumber(0, w / 2, y, s - t + 6, alpha, scale);
  } else if (s <= t - 7) {
    DrawNumber(1, w / 2, 25, s, 255, 1.0f);
  }
}

void BattleMatch::DrawOverlay() {
  const int32_t w = GetScreenWidth();
  const int32_t h = GetScreenHeight();
  const int32_t ox = GetLayoutOffsetX();
  CTextRenderer* text = GetGuiServices().textRenderer;
  // The blocks below test separate timers, so several overlays can show in one frame, a later one
  // over an earlier one. Pictures are drawn even without a text renderer.
  if (Duel.AnnounceTimer > 0) {
    Ex(matchSprite.get(), 0, ox + 180, 205, kWhite);
    if (text != nullptr) {
      const std::u16string label = StringText(1015556);
      Text(*text, ox + 370, 280, FormatW(u"%s %d", label, valueA), kOverlayFlags, 1.0f,
           0xFFA5FEE0u);
      Text(*text, ox + 370, 310, MatchName(nameA), kOverlayFlags, 1.3f, kWhite);
      Text(*text, ox + 670, 280, FormatW(u"%s %d", label, valueB), kOverlayFlags, 1.0f,
           0xFFA5FEE0u);
      Text(*text, ox + 670, 310, MatchName(nameB), kOverlayFlags, 1.3f, kWhite);
      // States 3 and 4 share the green text and 2 has the red one. Any other positive state is
      // printed as a number in yellow, and zero or less prints nothing.
      if (pairingState > 0) {
        if (pairingState == 3 || pairingState == 4)
          Text(*text, ox + 520, 325, StringText(1010174), kOverlayFlags, 1.3f, 0xFF00FF00u);
        else if (pairingState == 2)
          Text(*text, ox + 520, 325, StringText(1010040), kOverlayFlags, 1.3f, 0xFFFF0000u);
        else
          Text(*text, ox + 520, 325, FormatW(u"%d %s", pairingState, StringText(1015567)),
               kOverlayFlags, 1.3f, 0xFFFFFF00u);
      }
      text->Flush();
      SelectDefaultFont();
    }
  }
  if (Duel.PassTimer > 0) Ex(passSprite.get(), 0, ox + 180, 200, kWhite);
  if (Duel.ResultTimer > 0) {
    Ex(resultSprite.get(), 0, ox + 180, 200, 0xA0FFFFFFu);
    if (text != nullptr) {
      const std::u16string unit = StringText(1015568);
      Text(*text, ox + 370, 270, MatchName(nameA), kOverlayFlags, 1.0f, 0xFFA5FEE0u);
      Text(*text, ox + 370, 300, FormatW(u"%d%s", resultValueA, unit), kOverlayFlags, 1.3f, kWhite);
      Text(*text, ox + 670, 270, MatchName(nameB), kOverlayFlags, 1.0f, 0xFFA5FEE0u);
      Text(*text, ox + 670, 300, FormatW(u"%d%s", resultValueB, unit), kOverlayFlags, 1.3f, kWhite);
      text->Flush();
      SelectDefaultFont();
    }
    // Kinds 3 and 4 use the same two state frames as kinds 1 and 2 in DrawCountdown, but sit
    // higher and follow ResultTimer.
    if (Duel.resultKind == 3 || Duel.resultKind == 4) {
      Ex(titleSprite.get(), 0, w / 2, h / 2 - 250, kBand);
      Ex(stateSprite.get(), Duel.resultKind == 3 ? 1 : 3, w / 2, h / 2 - 250, kWhite);
    }
  }
  // The notice needs the text renderer to centre itself by its measured width. The dark bar behind
  // it is optional and is skipped when there is no fill sprite.
  if (Duel.NoticeTimer > 0 && GetStageState().CurrentTheme == 102 && text != nullptr) {
    const std::u16string notice = StringText(1065012);
    if (jSprite* fill = GetGuiServices().fillSprite)
      fill->DrawFrameStretched(0, 0, h / 2 - 99, w, 35, 1, 0xFF000000u);
    Text(*text, (w - text->GetTextWidth(notice)) / 2, h / 2 - 91, notice, 0x11, 1.0f, 0xFFFF0000u);
    text->Flush();
    SelectDefaultFont();
  }
}

}  // namespace vaelmoor
