#include "app/intro_chapter.h"

#include "app/login_chapter.h"
#include "core/app_globals.h"
#include "core/launch_forms.h"
#include "net/channel_server.h"
#include "net/login_state.h"
#include "platform/clock.h"
#include "platform/wide_text.h"

namespace vaelmoor {

MyIntro g_MyIntro;

IntroHooks& GetIntroHooks() {
  static IntroHooks hooks;
  return hooks;
}

MyIntro::~MyIntro() {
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
  if (logo_ != 0)
    if (const auto& release = GetIntroHooks().release_logo) release();
  logo_ = 0;
}

void MyIntro::Create() {
  if (created_ != 0) return;
  const IntroHooks& hooks = GetIntroHooks();
  logo_ = hooks.load_logo && hooks.load_logo() ? 1 : 0;
  created_ = 1;
  mode_ = 1;
  g_MyLogin.view().ReleaseBackground();
  if (IsRunning() || OwnsThread()) Stop();
  building_ = 1;
  Start();
}

void MyIntro::FadeIn() {
  if (ScreenFadeAlpha.load() > 0) {
    ScreenFadeAlpha -= 50;
    return;
  }
  ScreenFadeAlpha = 0;
  ChapterPhase = 4;
}

int MyIntro::Draw() {
  if (created_ == 0 || ScreenFadeAlpha.load() >= 255) return 0;
  const IntroHooks& hooks = GetIntroHooks();
  if (hooks.draw_white_screen) hooks.draw_white_screen();
  if (logo_ != 0 && hooks.draw_logo) hooks.draw_logo(PartnerCode == "1012" ? 1 : 0, logo_alpha_);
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
  if (const auto& build = GetIntroHooks().build_system_dialogs) build();
  building_ = 0;
  return 0;
}

}  // namespace vaelmoor
