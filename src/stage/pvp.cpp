/*
 * Runs a duel's pictures from two counters, the frames left and the total. A worker thread loads
 * the sprites and then sets Active, which Draw and Step check before touching them. Mode selects
 * the phase: the count-down and fight clock while there is no result, the result display
 * afterwards. When the frames of a result run out, Step clears the duel's state and releases the
 * pictures, so a new duel needs Restart.
 */
#include "stage/pvp.h"

#include "core/screen_size.h"
#include "device/sound_front_ends.h"
#include "field/field_state.h"
#include "platform/crt_random.h"
#include "platform/rect.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/my_stage.h"
#include "stage/my_stage_notices.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/my_stage_war.h"
#include "stage/stage_state.h"
#include "world/particle_manager.h"

namespace vaelmoor {
namespace {

constexpr int32_t kFps = 40;
constexpr int32_t kPanelAlpha = 160;
// At 40 frames a second the own win stays for 15 seconds, any other result for 5.
constexpr int32_t kOwnResultFrames = 600;
constexpr int32_t kOtherResultFrames = 200;

uint32_t White(int32_t alpha) {
  return static_cast<uint32_t>(alpha) << 24 | 0xFFFFFFu;
}

uint32_t Black(int32_t alpha) {
  return static_cast<uint32_t>(alpha) << 24;
}

void Centred(jSprite* sprite, int32_t frame, int32_t x, int32_t y, uint32_t colour,
             float scale = 1.0f) {
  // A set that failed to load is null and is simply not drawn.
  if (sprite != nullptr) sprite->DrawFrameEx2(frame, x, y, 0, scale, 0.0f, colour, 0.0f, 0.0f);
}

constexpr int32_t kFightStartSound = 461;
constexpr char kFightStartPath[] = "sound/ETC/fightstart.wav";

// The duel arenas: theme 10 or 110, stages 63 to 68, where players stay hittable.
bool OnArenaMap() {
  const StageState& state = GetStageState();
  return (state.CurrentTheme == 10 || state.CurrentTheme == 110) && state.CurrentStage >= 63 &&
         state.CurrentStage <= 68;
}

// The backing panel: frame 0 of the stage's "title.spr".
jSprite* Panel() {
  return g_pMyStage != nullptr ? g_pMyStage->OverlaysData().TitleSprite : nullptr;
}

}  // namespace

int32_t PvpResultWordFrame(int32_t mode, int32_t own_id) {
  if (mode == own_id) return 1;
  return mode == PVP::kNoWinner ? 2 : 3;
}

PVP::~PVP() {
  // The worker has to end before this object's members go, since Run writes them.
  Stop();
  ReleaseSprites();
}

void PVP::Restart() {
  if (OwnsThread()) Stop();
  ReleaseSprites();
  Start();
}

void PVP::ReleaseSprites() {
  if (OwnsThread()) Stop();
  // Cleared only after the worker has stopped, because the worker's last act is to set it;
  // clearing it earlier could be undone.
  Active.store(false);
  Particles.reset();
  BigDigits.reset();
  SmallDigits.reset();
  WordSprite.reset();
  IntroSprite.reset();
  Mode = kNoResult;
}

void PVP::DrawNumber(int32_t kind, int32_t x, int32_t y, int32_t value, int32_t alpha,
                     float scale) {
  jSprite* digits = kind == 0 ? BigDigits.get() : kind == 1 ? SmallDigits.get() : nullptr;
  if (digits == nullptr || value < 0 || value > 999) return;
  const int32_t step = kind == 0 ? 40 : 30;
  const uint32_t colour = White(alpha);
  // The digits are spread so the number stays centred. With the big set, 125 draws 1 at x - 40, 2
  // at x and 5 at x + 40, while 25 uses x - 20 and x + 20.
  if (value >= 100) {
    Centred(digits, value / 100, x - step, y, colour, scale);
    Centred(digits, value / 10 % 10, x, y, colour, scale);
    Centred(digits, value % 10, x + step, y, colour, scale);
  } else if (value >= 10) {
    Centred(digits, value / 10, x - step / 2, y, colour, scale);
    Centred(digits, value % 10, x + step / 2, y, colour, scale);
  } else {
    Centred(digits, value, x, y, colour, scale);
  }
}

void PVP::Draw(int32_t remaining, int32_t total) {
  if (!Active.load(std::memory_order_acquire)) return;
  if (Mode <= kNoResult) {
    DrawCountdown(remaining, total);
  } else {
    DrawResult(remaining);
  }
}

void PVP::DrawCountdown(int32_t remaining, int32_t total) {
  const int32_t w = GetScreenWidth(), h = GetScreenHeight();
  const int32_t cx = w / 2, top = h / 2 - 200;
  // With a total of 4000, `last` is 100. Remaining 3999 gives second 100 with 39 frames left;
  // remaining 4000 gives 101 and draws nothing yet. Seconds 100 to 94 are the preparation, and
  // from 93 on only the clock shows.
  const int32_t s = remaining / kFps + 1;  // the running second, counting down
  const int32_t r = remaining % kFps;      // frames left in it
  const int32_t last = total / kFps;
  if (s > last) return;
  if (s < last - 6) {
    // The fight runs: only the clock in seconds.
    DrawNumber(1, cx, 25, s, 255, 1.0f);
    return;
  }
  // Without the panel the words are skipped too, but the digits further down are still drawn.
  if (jSprite* panel = Panel()) {
    if (s == last) {
      // The panel darkens over the second, from alpha 4 at r = 39 to 160 at r = 0.
      Centred(panel, 0, cx, top, Black((kFps - r) * kPanelAlpha / kFps));
      // The word drops into place during the second's first half.
      Centred(WordSprite.get(), 0, cx, r >= 20 ? top - h * (r - 20) / kFps : top, White(255));
    } else if (s > last - 6) {
      Centred(panel, 0, cx, top, Black(kPanelAlpha));
      Centred(WordSprite.get(), 0, cx, top, White(255));
    } else {
      Centred(panel, 0, cx, top, Black(kPanelAlpha));
      if (r >= 20) {
        Centred(IntroSprite.get(), 0, cx, top, White(255));
      } else if (r >= 18) {
        Centred(IntroSprite.get(), 1, cx, top, White(255));
      } else if (r >= 16) {
        Centred(IntroSprite.get(), 2, cx, top, White(255));
      } else if (r >= 2) {
        // The two halves slide in from the sides.
        const int32_t slide = cx / (r / 2) * (r - 15);
        // The limit r >= 2 keeps the divisor r / 2 above zero. With cx 400 the offset is 0 at r =
        // 15 and -400 at r = 10, which puts frame 3 at the left edge and frame 4 at the right.
        Centred(IntroSprite.get(), 3, cx + slide, h / 2 - 224, White(255));
        Centred(IntroSprite.get(), 4, cx - slide, h / 2 - 175, White(255));
      }
    }
  }
  // The digit is s - last + 6, so the second after the opening one shows 5 and the last second of
  // the preparation shows 0.
  if (s <= last - 1) {
    // The digit fades during the second half of its second: r = 10 gives alpha 127.
    const int32_t alpha = r < 20 ? r * 255 / 20 : 255;
    const int32_t y = r >= 30 ? h / 2 - 100 + h * (r - 10) / kFps : h / 2 - 100;
    // Only the final 0 grows, from 1.1 times its size at r = 39 to 5 times at r = 0.
    const float scale = s == last - 6 ? static_cast<float>(kFps - r) / 10.0f + 1.0f : 1.0f;
    DrawNumber(0, cx, y, s - last + 6, alpha, scale);
  }
}

void PVP::DrawResult(int32_t remaining) {
  const int32_t w = GetScreenWidth(), h = GetScreenHeight();
  const int32_t cx = w / 2, y = h / 2 - 150;
  const bool own = Mode == MyCharacterId;
  // a: the fade in [0, 1]; a negative value draws no word.
  float a = -1.0f;
  float scale = 1.0f;
  if (own) {
    // An own win fades in over 40 frames (remaining 580 gives 0.5), holds, then fades out while
    // growing from 1.25 at 80 to 11.25 at 40. Below 40 no word is drawn, though the particles
    // still are.
    if (remaining > 560 && remaining <= kOwnResultFrames) {
      a = static_cast<float>(kOwnResultFrames - remaining) / kFps;
    } else if (remaining > 80 && remaining <= 560) {
      a = 1.0f;
    } else if (remaining >= 40 && remaining <= 80) {
      a = static_cast<float>(remaining - 40) / kFps;
      scale = static_cast<float>(81 - remaining) * 0.25f + 1.0f;
    }
  } else {
    if (remaining > 160 && remaining <= kOtherResultFrames) {
      a = static_cast<float>(kOtherResultFrames - remaining) / kFps;
    } else if (remaining > 40 && remaining <= 160) {
      a = 1.0f;
    } else if (remaining >= 0 && remaining <= 40) {
      a = static_cast<float>(remaining) / kFps;
    }
  }
  if (a >= 0.0f) {
    Centred(Panel(), 0, cx, y, Black(static_cast<int32_t>(a * kPanelAlpha)));
    Centred(WordSprite.get(), PvpResultWordFrame(Mode, MyCharacterId), cx, y,
            White(static_cast<int32_t>(a * 255.0f)), scale);
  }
  // Drawn last, so the confetti lies over the panel and the word.
  if (Particles) {
    const Rect screen{0, 0, w, h};
    Particles->DrawLayer(&screen, 0, 255, 255, 255, 0, 0);
  }
}

void PVP::Step(int32_t remaining, int32_t total) {
  if (!Active.load(std::memory_order_acquire)) return;
  // With a total of 4000 the sound plays at remaining 3759 exactly; a count that skips this value
  // passes without it.
  if (Mode <= kNoResult) {
    // The first frame of the seventh second: the preparation is over.
    if (remaining / kFps + 1 == total / kFps - 6 && remaining % kFps == kFps - 1)
      PlaySoundB(0, kFightStartSound, kFightStartPath, 0, 0);
    return;
  }
  if (g_pMyStage == nullptr) return;
  MyStage& stage = *g_pMyStage;
  const int32_t w = GetScreenWidth(), h = GetScreenHeight();
  if (remaining > 0) {
    // For an own win this covers the first 400 of its 600 frames, with a new confetti particle in
    // about one frame of four.
    if (Mode == MyCharacterId && remaining > kOtherResultFrames) {
      stage.War().PlayersHittable = OnArenaMap() ? 1 : 0;
      if (Particles && CrtRand() % 4 == 0) EmitConfettiParticle(*Particles, w);
    }
    if (Particles) Particles->Update(w, h, 0, 0);
    GetStageState().YouPvpIndex = -1;
    return;
  }
  GetStageState().YouPvpIndex = -1;
  MyStageNotices& notices = stage.Notices();
  notices.PvpActive = 0;
  notices.PvpTimeLeft = 0;
  notices.PvpTimeTotal = 0;
  stage.War().PlayersHittable = 0;
  // This also resets Mode and Active, so later calls of Step and Draw return at once.
  ReleaseSprites();
  // The flag ends up 1 on an arena map and 0 elsewhere.
  if (OnArenaMap()) stage.War().PlayersHittable = 1;
}

uint32_t PVP::Run() {
  Particles.reset();
  Particles = std::make_unique<ParticleManager>();
  Particles->Enable();
  // A file that does not load leaves its set null; the display skips it.
  LoadUISprite(BigDigits, u"f_number1.spr");
  LoadUISprite(SmallDigits, u"f_number2.spr");
  LoadUISprite(WordSprite, u"f_state.spr");
  LoadUISprite(IntroSprite, u"f_start.spr");
  // The release store pairs with the acquire loads in Draw and Step: a main thread that sees true
  // also sees the finished sprite pointers. It must therefore stay after the last load.
  Active.store(true, std::memory_order_release);
  return 0;
}

}  // namespace vaelmoor
