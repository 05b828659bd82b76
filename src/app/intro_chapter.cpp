/*
 * Shows a logo on a white screen while a worker thread gets the dialogs built, then hands over to
 * the login or server-list chapter. Update creates the chapter on its first call and steps the
 * logo's alpha by counting calls, while FadeIn and FadeOut step the shared ScreenFadeAlpha.
 * Control moves on through the globals ChapterPhase and ChapterIndex, so each method does one
 * small step and returns. FadeOut stops a thread that is still there before it fades.
 */
#include "app/intro_chapter.h"

#include <algorithm>

#include "app/login_chapter.h"
#include "app/process_objects.h"
#include "app/system_dialogs.h"
#include "core/app_globals.h"
#include "core/launch_forms.h"
#include "core/screen_size.h"
#include "net/channel_server.h"
#include "net/login_state.h"
#include "platform/clock.h"
#include "platform/wide_text.h"
#include "resources/sprite.h"

namespace vaelmoor {

MyIntro g_MyIntro;

namespace {

uint32_t WhiteWithAlpha(int32_t alpha) {
  return (static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24) | 0x00FFFFFFu;
}

// "white.spr" frame 0 stretched over the screen in opaque white.
void DrawWhiteScreen() {
  BaseWhiteSprite().DrawFrameStretched(0, 0, 0, GetScreenWidth(), GetScreenHeight(), 0,
                                       0xFFFFFFFFu);
}

// The logo frame centred on the screen in white with that alpha.
void DrawLogo(int32_t frame, int32_t alpha) {
  jSprite* logo = IntroLogo();
  if (logo == nullptr) return;
  SpriteRect rect;
  jSpriteFrame* image = logo->Frame(frame);
  if (image == nullptr || !image->GetRect(&rect)) return;
  const int32_t x = (GetScreenWidth() - (rect.right - rect.left)) / 2;
  const int32_t y = (GetScreenHeight() - (rect.bottom - rect.top)) / 2;
  logo->DrawFrameEx(frame, x, y, 0, 1.0f, 0.0f, WhiteWithAlpha(alpha), 0.0f, 0.0f);
}

}  // namespace

MyIntro::~MyIntro() {
  // The thread has to end before building_, which Run writes, is destroyed.
  Stop();
}

void MyIntro::ResetForTests() {
  Stop();
  created_ = 0;
  counter_ = 160;
  logo_alpha_ = 0;
  fading_out_ = 0;
  mode_ = 0;
  second_pass_ = 0;
  logo_ = 0;
  building_ = 0;
}

void MyIntro::ReleaseLogo() {
  if (logo_ != 0) ReleaseIntroLogo();
  logo_ = 0;
}

void MyIntro::Create() {
  if (created_ != 0) return;
  // "intro.spr" from the interface folder.
  logo_ = LoadIntroLogo() ? 1 : 0;
  created_ = 1;
  mode_ = 1;
  g_MyLogin.view().ReleaseBackground();
  if (IsRunning() || OwnsThread()) Stop();
  // Set before Start, since Run clears it on the new thread and a later write here could undo
  // that.
  building_ = 1;
  Start();
}

void MyIntro::FadeIn() {
  if (ScreenFadeAlpha.load() > 0) {
    // From 255, six steps reach -45; the seventh call sets 0 and moves to phase 4.
    ScreenFadeAlpha -= 50;
    return;
  }
  ScreenFadeAlpha = 0;
  ChapterPhase = 4;
}

int MyIntro::Draw() {
  if (created_ == 0 || ScreenFadeAlpha.load() >= 255) return 0;
  DrawWhiteScreen();
  if (logo_ != 0) DrawLogo(PartnerCode == "1012" ? 1 : 0, logo_alpha_);
  return 1;
}

void MyIntro::Update() {
  if (created_ == 0) Create();
  --counter_;
  if (fading_out_ == 0) {
    logo_alpha_ += 5;
    if (logo_alpha_ >= 255) {
      logo_alpha_ = 255;
      fading_out_ = 1;
    }
  } else if (counter_ < 81) {
    // The full logo holds until counter_ falls below 81. From 160, alpha reaches 255 on call 51,
    // starts down on call 80 and reaches 0 on call 130.
    logo_alpha_ -= 5;
    if (logo_alpha_ < 1) {
      logo_alpha_ = 0;
      counter_ = 0;
      ChapterPhase = 6;
      ReleaseLogo();
    }
  }
  if (counter_ < 1) {
    if (second_pass_ != 0) {
      counter_ = 0;
      ChapterPhase = 6;
      ReleaseLogo();
      return;
    }
    counter_ = 200;
    second_pass_ = 1;
  }
}

void MyIntro::FadeOut() {
  if (IsRunning() || OwnsThread()) Stop();
  if (ScreenFadeAlpha.load() < 255) {
    ScreenFadeAlpha += 20;
    return;
  }
  // Reached once the fade is full, so the request goes out with the chapter change and not on each
  // step.
  GetChannelServer().SendServerListReq(0);
  ScreenFadeAlpha = 255;
  if (LoginScreenFirst != 1) {
    ChapterPhase = 0;
    ChapterIndex = LaunchLineRefresh.load() != 0 ? kChapterServerList : kChapterLogin;
  } else {
    ++WaitOverlayTicks;
    ChapterIndex = kChapterServerList;
    ChapterPhase = 2;
    WaitOverlayAlpha = 1;
  }
}

void MyIntro::Quit() {
  SetQuitFlag(true);
}

uint32_t MyIntro::Run() {
  SleepMs(100);
  // The option, message and money dialogs and the others, on the main thread.
  BuildMessagePopupOnMainThread();
  building_ = 0;
  return 0;
}

}  // namespace vaelmoor
