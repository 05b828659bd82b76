// The item announcement banner: it slides in at the top right, shows its texts and slides out.

#include <algorithm>

#include "core/app_globals.h"
#include "core/screen_size.h"
#include "gamedata/item_database.h"
#include "gui/gui_services.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

// The timer counts down from this value. Steps above 210 slide the banner in, 210 to 11 hold it in
// place while its texts fade, and 10 to 1 slide it out. The limits in StepItemBanner and
// DrawItemBanner are written against 220 and must move with it.
constexpr int16_t kBannerLife = 220;
constexpr int16_t kBannerWidth = 206;
constexpr int16_t kSlideStep = 22;
constexpr int16_t kAlphaStep = 12;
constexpr uint32_t kBlack = 0xFF000000u;

// Keeps the low eight bits of alpha and puts them above the colour: 255 with 0xFFFF00 gives
// 0xFFFFFF00.
uint32_t WithAlpha(int32_t alpha, uint32_t rgb) {
  return static_cast<uint32_t>(alpha & 0xFF) << 24 | (rgb & 0xFFFFFFu);
}

// An id without a name yields "NonData", so the formatted text gets a non-null name.
std::u16string_view ItemName(uint32_t id) {
  const char16_t* name = GetItemDatabase().GetItemName(static_cast<int32_t>(id));
  return name != nullptr ? std::u16string_view(name) : std::u16string_view(u"NonData");
}

}  // namespace

void MyInfoState::ShowItemBanner(std::u16string_view name, uint32_t itemA, uint32_t itemB) {
  ItemBannerState& b = Display().displayState.banner;
  // ClearItemBanner releases the sprite, so it is loaded again for each new banner. A banner that
  // is still up keeps the loaded one and restarts from the first slide step.
  if (b.bannerSprite == nullptr) LoadUISprite(b.bannerSprite, u"her.spr");
  b.bannerTimer = kBannerLife;
  b.bannerSlide = 0;
  b.bannerAlpha = 0;
  std::fill(std::begin(b.bannerName), std::end(b.bannerName), u'\0');
  // The name field keeps its terminator.
  const size_t n = std::min(name.size(), std::size(b.bannerName) - 1);
  std::copy_n(name.begin(), n, b.bannerName);
  b.bannerItemA = itemA;
  b.bannerItemB = itemB;
}

void MyInfoState::StepItemBanner() {
  ItemBannerState& b = Display().displayState.banner;
  const int16_t t = b.bannerTimer;
  if (t < 0) return;
  // Ten steps, 220 down to 211: nine of them reach 198 and the tenth is capped at the full width
  // of 206.
  if (t > 210) {
    b.bannerSlide =
        std::min<int16_t>(static_cast<int16_t>(b.bannerSlide + kSlideStep), kBannerWidth);
  } else if (t >= 11) {
    b.bannerSlide = kBannerWidth;
    // From 210 to 186 the alpha climbs by 12: 21 steps give 252 and the next is capped at 255.
    if (t > 185)
      b.bannerAlpha = std::min<int16_t>(static_cast<int16_t>(b.bannerAlpha + kAlphaStep), 255);
    // The fade-out mirrors the fade-in: from 255 the 22nd step is held at 0, before the texts stop
    // being drawn below 11.
    if (t >= 13 && t <= 37)
      b.bannerAlpha = std::max<int16_t>(static_cast<int16_t>(b.bannerAlpha - kAlphaStep), 0);
  } else {
    // Nine steps bring the slide from 206 down to 8. The tenth, at timer 1, ends in
    // ClearItemBanner.
    b.bannerSlide = static_cast<int16_t>(b.bannerSlide - kSlideStep);
  }
  b.bannerTimer = static_cast<int16_t>(t - 1);
  if (b.bannerTimer <= 0) ClearItemBanner();
}

void MyInfoState::DrawItemBanner() {
  const ItemBannerState& b = Display().displayState.banner;
  jSprite* sprite = b.bannerSprite.get();
  if (b.bannerTimer < 0 || sprite == nullptr) return;
  const int32_t w = GetScreenWidth();
  sprite->DrawFrame(0, w - b.bannerSlide, 16);
  // The moving picture and the texts sit at fixed distances from the right edge, so they are drawn
  // only while the banner is fully out.
  if (b.bannerTimer < 11 || b.bannerTimer > 210) return;
  // Each picture stays for five counts of a 15-count cycle: 0-4 frame 1, 5-9 frame 2, 10-14 frame
  // 3.
  switch (UpdateFrameCounter % 15 / 5) {
    case 0:
      sprite->DrawFrame(1, w - 143, 38);
      break;
    case 1:
      sprite->DrawFrame(2, w - 155, 14);
      break;
    default:
      sprite->DrawFrame(3, w - 138, 15);
      break;
  }
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr) return;
  const int32_t alpha = b.bannerAlpha;
  const uint32_t outlined = TextDrawFlags::kDraw | TextDrawFlags::kOutline;
  text->DrawText(w - 122, 90, b.bannerName, 0x1001 | TextDrawFlags::kOutline, 1.0f,
                 WithAlpha(alpha, 0xFFFF00u), alpha, kBlack);
  text->DrawText(w - 60, 90, StringText(1015217), outlined, 1.0f, WithAlpha(alpha, 0xFFFFFFu),
                 alpha, kBlack);
  text->DrawText(w - 199, 106,
                 FormatW(StringText(1015218), ItemName(b.bannerItemA), ItemName(b.bannerItemB)),
                 outlined, 1.0f, WithAlpha(alpha, 0xFFFFFFu), alpha, kBlack);
  text->DrawText(w - 149, 122, StringText(1015219), outlined, 1.0f, WithAlpha(alpha, 0xFFFFFFu),
                 alpha, kBlack);
  text->Flush();
}

void MyInfoState::ClearItemBanner() {
  ItemBannerState& b = Display().displayState.banner;
  b.bannerSprite.reset();
  // -1 marks no banner: stepping and drawing both return on a negative timer.
  b.bannerTimer = -1;
  b.bannerSlide = 0;
}

}  // namespace vaelmoor
