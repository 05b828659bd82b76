#pragma once

#include <cstdint>

#include "core/chapter_machine.h"
#include "net/thread.h"

namespace vaelmoor {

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
