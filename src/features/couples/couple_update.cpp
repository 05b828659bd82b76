// The couple system's frame: its timers, the figures of the couple windows, the wait and answer
// dialogs' automatic close and the celebration after a bind.
#include <string>

#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "features/couples/couple_system.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/messenger_window_ids.h"
#include "gui/notice_lines.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/crt_random.h"
#include "platform/format.h"
#include "platform/rect.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "tables/string_tbl.h"
#include "world/particle_manager.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kFrameNoticeLife = 1600;
constexpr int32_t kCoupleCelebrationKind = 1040;
constexpr int32_t kCoupleCelebrationEffect = 2906;
// Tries per frame, each with a chance of about 1 in 50: over 400 frames that makes roughly 56
// particles.
constexpr int32_t kCoupleTries = 7;
constexpr size_t kCoupleBannerFontSlot = 3;

void CoupleGreenNotice(std::u16string_view text) {
  MainNoticeLines.AddLine(text, 50, 255, 50, kFrameNoticeLife);
}

void CoupleGreenNotice(int32_t text) {
  const char16_t* shown = StringText(text);
  CoupleGreenNotice(shown != nullptr ? std::u16string_view(shown) : std::u16string_view());
}

void CoupleStep(jObject* object) {
  if (object != nullptr) object->Process();
}

bool CoupleVisible(uint32_t dialogId) {
  const CGUIDialog* d = FindDialog(dialogId);
  return d != nullptr && d->visible != 0;
}

// Puts alpha above a white colour: 200 gives 0xC8FFFFFF. The value must stay within 0 to 255 to
// fit the top byte.
uint32_t CoupleWithAlpha(int32_t alpha) {
  return (static_cast<uint32_t>(alpha) << 24) + 0xFFFFFFu;
}

}  // namespace

// Emits along the top edge of the screen, at y 0 and a random x. The five random values are drawn
// before the 1 in 50 test, so a failed try uses up random numbers too.
void CoupleSystem::EmitCelebration() {
  for (int32_t i = 0; i < kCoupleTries; ++i) {
    // Gives 0.6 to 1.5, with the sign chosen next; vy below is 1.5 to 2.4 and s about 0.12 to
    // 0.28.
    float vx = static_cast<float>(CrtRand() % 10 + 6) / 10.0f;
    if (CrtRand() % 2 == 0) vx = -vx;
    const float vy = static_cast<float>(CrtRand() % 10 + 15) / 10.0f;
    const auto x = static_cast<float>(CrtRand() % GetScreenWidth());
    const float s = static_cast<float>(CrtRand() % 10 + 1) / 55.0f + 0.1f;
    if (CrtRand() % 50 != 0) continue;
    const int32_t frame = CrtRand() % 5;
    if (celebrationParticles != nullptr)
      celebrationParticles->Emit(kCoupleCelebrationKind, LoadEffectSprite(kCoupleCelebrationEffect),
                                 GetEffectSprite(kCoupleCelebrationEffect), frame, x, 0.0f, 1, s, 0,
                                 0, 0, vx, vy, 0.0f, 1.0f, 1, 1);
  }
}

// The timers are stepped first, so a timer that reaches 0 is handled in the same frame. They stop
// at 0, and the step that handles replyCountdown or particleLife sets it to -1 so that it does not
// fire again.
void CoupleSystem::Update() {
  // 1.
  for (int32_t* timer : {&requestCooldown, &replyCountdown, &particleLife})
    if (*timer > 0) --*timer;
  // 2.
  if (CoupleVisible(kMessengerDialogId) && partnerAvatar != nullptr) {
    for (auto& part : couplePageParts) CoupleStep(part.get());
    const jObject_MyPlayer* own = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
    // The partner's figure moves only while the own player is in use; the page's parts above do
    // not depend on that.
    if (own != nullptr && own->inUse != 0) CoupleStep(partnerAvatar.get());
  }
  if (otherCoupleDialog.visible != 0) {
    for (auto& part : otherCoupleParts) CoupleStep(part.get());
    CoupleStep(inspectedAvatar.get());
    CoupleStep(inspectedPartnerAvatar.get());
  }
  // 3.
  if (applicantWaitDialog.visible != 0) {
    if (CGUIButton* hidden = applicantWaitDialog.GetButton(kCoupleWaitCloseButton)) {
      // The count is announced at 120, 80 and 40 frames, which the division by 40 turns into 3, 2
      // and 1.
      if (replyCountdown == 120 || replyCountdown == 80 || replyCountdown == 40) {
        std::u16string text = FormatW(StringText(1030009), replyCountdown / 40);
        if (text.size() > 255) text.resize(255);
        CoupleGreenNotice(text);
      } else if (replyCountdown == 0) {
        // Closes the dialog by a click on its own close button, so a time-out takes the same path
        // as the player's click.
        applicantWaitDialog.SendEvent(kGuiEventClicked, 1, hidden);
        CoupleGreenNotice(1030014);
        replyCountdown = -1;
      }
    }
  }
  // 4.
  if (respondentDialog.visible != 0) {
    if (replyCountdown == 120) CoupleGreenNotice(1140329);
    if (replyCountdown == 80) CoupleGreenNotice(1140330);
    if (replyCountdown == 40) CoupleGreenNotice(1140331);
    // Unlike the applicant's dialog, this one is simply hidden, with no button event sent.
    if (replyCountdown == 0) {
      respondentDialog.SetVisible(0);
      CoupleGreenNotice(1030014);
      replyCountdown = -1;
    }
  }
  // 5.
  if (ceremonyState == kCeremonyCelebrating) {
    if (celebrationFrames > 0) {
      EmitCelebration();
      --celebrationFrames;
      // Fades over the last 240 frames: from 255, alpha is 15 when celebrationFrames reaches 0.
      if (celebrationFrames < 240) --celebrationAlpha;
    } else if (celebrationFrames == 0) {
      ceremonyState = kCeremonyIdle;
      celebrationAlpha = 0;
    }
  }
  // 6.
  if (particleLife == 0) {
    // Comes 600 updates after the banner ended. Alpha goes back to 255 here so that the next
    // celebration starts opaque.
    celebrationParticles.reset();
    particleLife = -1;
    celebrationAlpha = 255;
  }
  // 7.
  if (particleLife > 0 && celebrationParticles != nullptr)
    celebrationParticles->Update(GetScreenWidth(), GetScreenHeight(), 0, 0);
}

void CoupleSystem::Draw() {
  // Drawn ahead of the banner's early return, because the particles outlive the banner.
  if (particleLife > 0 && celebrationParticles != nullptr) {
    const Rect camera{0, 0, 0, 0};
    celebrationParticles->DrawLayer(&camera, 0, 255, 255, 255, 0, 0);
  }
  if (ceremonyState != kCeremonyCelebrating || celebrationFrames < 1) return;
  jSprite* banner = celebrationSprite.get();
  if (banner == nullptr) return;
  const int32_t w = GetScreenWidth();
  const int32_t half = w / 2;
  const int32_t a = celebrationAlpha;
  // The backing frames 3 to 5 never exceed alpha 200 (0xC8), while the lettering starts at 255.
  // Below 200 both fade together.
  const uint32_t c = a > 200 ? 0xC8FFFFFFu : CoupleWithAlpha(a);
  banner->DrawFrameRegionCentered(4, half - 1, 200, w - 57, 126, 1, c);
  banner->DrawFrameEx(3, 0, 137, 1, 1.0f, 0.0f, c, 0.0f, 0.0f);
  banner->DrawFrameEx(5, w - 29, 137, 1, 1.0f, 0.0f, c, 0.0f, 0.0f);
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text != nullptr) text->SelectFont(FontSlotText(FontFiles[kCoupleBannerFontSlot]));
  banner->DrawFrameEx(0, half - 200, 140, 1, 1.0f, 0.0f, CoupleWithAlpha(a), 0.0f, 0.0f);
  banner->DrawFrameEx(1, half - 200, 240, 1, 1.0f, 0.0f, CoupleWithAlpha(a), 0.0f, 0.0f);
  banner->DrawFrameEx(2, half + 120, 240, 1, 1.0f, 0.0f, CoupleWithAlpha(a), 0.0f, 0.0f);
  if (text == nullptr || g_pMyInfoState == nullptr) return;
  const uint8_t sex = g_pMyInfoState->Character().sex;
  // The sex decides the side of the names, so with any other value the banner stays without them.
  if (sex != 1 && sex != 2) return;
  const std::u16string own = g_pMyInfoState->Character().Name();
  // Reads up to the terminator, which OnBindRequest keeps in the last place even for a cut name.
  const std::u16string partner(partnerName.data());
  const int32_t left = half - 142;
  const int32_t right = half + 175;
  // Names run 15 below the banner, from 240 down. The last drawn frame has alpha 16 and so passes
  // 1, which keeps the value from going negative.
  const uint32_t colour = CoupleWithAlpha(a - 15);
  // Sex 1 stands on the left and sex 2 on the right, with the partner opposite. On a screen 1024
  // wide the two places are x 370 and 687.
  text->DrawText(sex == 1 ? left : right, 220, own, 0x11001, 1.0f, colour, a - 15, 0xFF000000u);
  text->DrawText(sex == 1 ? right : left, 220, partner, 0x11001, 1.0f, colour, a - 15, 0xFF000000u);
}

}  // namespace vaelmoor
