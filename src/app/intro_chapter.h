#pragma once

#include <cstdint>
#include <functional>

#include "core/chapter_machine.h"
#include "net/thread.h"

namespace vaelmoor {

// What the intro needs of the sprite loaders, the render device and the dialog builders;
// installed by their owners (main thread). Empty hooks do nothing (head-less).
struct IntroHooks {
  // Loads "intro.spr" as the logo (LoadUISprite); false when it failed.
  std::function<bool()> load_logo;
  std::function<void()> release_logo;
  // "white.spr" frame 0 stretched over the screen in opaque white.
  std::function<void()> draw_white_screen;
  // The logo frame centred on the screen in white with that alpha.
  std::function<void(int32_t frame, int32_t alpha)> draw_logo;
  // Runs on the intro's own thread: the option, message and money dialogs and the others.
  std::function<void()> build_system_dialogs;
};
IntroHooks& GetIntroHooks();

// The intro chapter (chapter 0): the logo on a white screen for about three seconds while its
// thread builds the system dialogs.
class MyIntro : public CMyChapter, public Thread {
 public:
  MyIntro() = default;
  ~MyIntro() override;

  void Create() override;
  void FadeIn() override;
  int Draw() override;
  void Update() override;
  void FadeOut() override;
  void Quit() override;

  int32_t counter() const { return counter_; }
  int32_t logo_alpha() const { return logo_alpha_; }
  bool has_logo() const { return logo_ != 0; }
  // Back to the construction state (tests, a fresh start-up).
  void ResetForTests();

 protected:
  uint32_t Run() override;

 private:
  void ReleaseLogo();

  int32_t created_ = 0;
  int32_t counter_ = 160;
  int32_t logo_alpha_ = 0;
  int32_t fading_out_ = 0;
  int32_t mode_ = 0;
  int32_t second_pass_ = 0;
  int32_t logo_ = 0;  // 1 while the logo sprite is loaded
  std::atomic<int32_t> building_{0};
};

extern MyIntro g_MyIntro;

}  // namespace vaelmoor
