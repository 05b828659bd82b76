// The item announcement banner: it slides in at the top right, shows its texts and slides out.

#include <algorithm>

#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "state/my_info_state.h"
#include "state/own_display.h"

namespace vaelmoor {
namespace {

constexpr int16_t kBannerLife = 220;
constexpr int16_t kBannerWidth = 206;
constexpr int16_t kSlideStep = 22;
constexpr int16_t kAlphaStep = 12;

}  // namespace

void MyInfoState::ShowItemBanner(std::u16string_view name, uint32_t itemA, uint32_t itemB) {
  ItemBannerState& b = Display().displayState.banner;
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
  if (t > 210) {
    b.bannerSlide =
        std::min<int16_t>(static_cast<int16_t>(b.bannerSlide + kSlideStep), kBannerWidth);
  } else if (t >= 11) {
    b.bannerSlide = kBannerWidth;
    if (t > 185)
      b.bannerAlpha = std::min<int16_t>(static_cast<int16_t>(b.bannerAlpha + kAlphaStep), 255);
    if (t >= 13 && t <= 37)
      b.bannerAlpha = std::max<int16_t>(static_cast<int16_t>(b.bannerAlpha - kAlphaStep), 0);
  } else {
    b.bannerSlide = static_cast<int16_t>(b.bannerSlide - kSlideStep);
  }
  b.bannerTimer = static_cast<int16_t>(t - 1);
  if (b.bannerTimer <= 0) ClearItemBanner();
}

void MyInfoState::ClearItemBanner() {
  ItemBannerState& b = Display().displayState.banner;
  b.bannerSprite.reset();
  b.bannerTimer = -1;
  b.bannerSlide = 0;
}

}  // namespace vaelmoor
