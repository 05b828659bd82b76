/*
 * Animates and draws the text band and result picture, and switches raid music according to the
 * options window. The sign of bannerTicks is the banner's state: positive while it rises and
 * holds, negative while it falls, 0 when there is none. Show starts the cycle, Update moves it on
 * by one frame, and Draw reads the alphas it leaves. The result picture has its own kind and alpha
 * and does not depend on the banner.
 */
#include "features/minigame/raid/raid_banner.h"

#include <algorithm>
#include <string>

#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "device/sound_player.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/gui_slider.h"
#include "gui/system_dialog_ids.h"
#include "resources/text_renderer.h"

namespace vaelmoor::raid {
namespace {

constexpr size_t kBannerFontSlot = 3;
constexpr int32_t kBannerTop = 200;
constexpr int32_t kBannerHeight = 35;

}  // namespace

void RaidBanner::Show(std::u16string_view shown, int32_t ticks) {
  // Longer text is cut to 1023 characters to leave room for the terminator, where Draw stops
  // reading.
  const size_t n = std::min(shown.size(), kTextChars - 1);
  std::copy_n(shown.data(), n, text.data());
  text[n] = u'\0';
  bannerTicks = ticks;
  bandAlpha = textAlpha = 0;
}

void RaidBanner::Clear() {
  text.fill(u'\0');
  bannerTicks = bandAlpha = textAlpha = 0;
  resultKind = resultAlpha = resultFrames = 0;
}

void RaidBanner::Update(int32_t risingStep, int32_t fallingStep) {
  if (bannerTicks > 0) {
    if (bandAlpha < 255) bandAlpha = std::min(255, bandAlpha + risingStep);
    // The text begins to rise only once the band is full, and ticks count down only once both are.
    // With a step of 6 and 200 ticks, the band fills at update 43, the text at 85, and the fall is
    // set up at 284.
    if (bandAlpha == 255 && textAlpha < 255) textAlpha = std::min(255, textAlpha + risingStep);
    // Goes to -1 because 0 would end the banner at once, without the fall.
    if (bandAlpha == 255 && textAlpha == 255 && --bannerTicks == 0) bannerTicks = -1;
  } else if (bannerTicks < 0) {
    --bannerTicks;
    bandAlpha = std::max(0, bandAlpha - fallingStep);
    textAlpha = std::max(0, textAlpha - fallingStep);
    // The fall starts at -1, so its 40th update reaches -41 and ends the banner, whatever alpha is
    // left.
    if (bannerTicks < -40) bannerTicks = 0;
  }
}

void RaidBanner::UpdateResult(int32_t step) {
  if (resultKind != 0) resultAlpha = std::min(255, resultAlpha + step);
}

void RaidBanner::Draw(jSprite* resultSprite) {
  const int32_t w = GetScreenWidth();
  if (bannerTicks != 0) {
    CTextRenderer* renderer = GetGuiServices().textRenderer;
    const std::u16string_view line(text.data());
    if (renderer != nullptr) renderer->SelectFont(FontSlotText(FontFiles[kBannerFontSlot]));
    // The colour has only its alpha bits set, which makes the band black. Alphas must stay within
    // 0 to 255 to fit the top byte.
    if (jSprite* plain = GetGuiServices().fillSprite)
      plain->DrawFrameStretched(0, 0, kBannerTop, w, kBannerHeight, 0,
                                static_cast<uint32_t>(bandAlpha) << 24);
    if (renderer != nullptr && textAlpha > 0) {
      const int32_t width = renderer->GetTextWidth(line);
      renderer->DrawText((w - width) / 2, 210, line, 0x10001, 0.9f,
                         static_cast<uint32_t>(textAlpha) << 24 | 0xFF6464u, 255, 0xFF000000u);
    }
    if (renderer != nullptr) renderer->Flush();
  }
  // Kind 1 uses frame 0, and any other kind except 0 uses frame 1.
  if (resultKind != 0 && resultSprite != nullptr)
    resultSprite->DrawFrameEx2(resultKind == 1 ? 0 : 1, w / 2, GetScreenHeight() / 2, 1, 1.0f, 0.0f,
                               static_cast<uint32_t>(resultAlpha) << 24 | 0xFFFFFFu, 0.0f, 0.0f);
}

bool RaidMusicOn(int32_t& volume) {
  const CGUIDialog* options = FindDialog(kOptionsDialogId);
  if (options == nullptr) return false;
  const CGUICheckBox* box = options->GetCheckBox(kOptionsMusicCheck);
  if (box == nullptr || box->checked == 0) return false;
  // From here the music is on, and 100 stands if the slider is not found. On a false return the
  // volume is left untouched.
  volume = 100;
  if (const auto* slider =
          static_cast<const CGUISlider*>(options->GetControl(kOptionsMusicSlider, kGuiSlider)))
    volume = slider->current;
  return true;
}

// With the music option off this does nothing, so it does not stop a track either.
void ChangeRaidMusic(const char* path) {
  int32_t volume = 100;
  if (g_pMSound != nullptr && RaidMusicOn(volume)) g_pMSound->ChangeMusic(0, path, volume, 1);
}

void StopRaidMusic() {
  if (g_pMSound != nullptr) g_pMSound->StopMusic();
}

}  // namespace vaelmoor::raid
