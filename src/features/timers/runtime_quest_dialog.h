#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "gui/gui_dialog.h"

namespace vaelmoor {

class jSprite;

// The timed quest run of theme 100, stage 41: a window at the top of the screen counts ten
// minutes down and tells the field server when the time is up. One object for the run, made
// while the resources load (GetRuntimeQuestDialog, null before); main thread.
class RuntimeQuestDialog {
 public:
  static constexpr int32_t kDialogId = 29241;
  static constexpr int32_t kStaticId = 29242;
  static constexpr int32_t kRunFrames = 24000;

  RuntimeQuestDialog() = default;
  ~RuntimeQuestDialog();
  RuntimeQuestDialog(const RuntimeQuestDialog&) = delete;
  RuntimeQuestDialog& operator=(const RuntimeQuestDialog&) = delete;

  void Init();
  void Create();
  // The background's and the digits' files.
  static std::span<const char16_t* const> SpriteFiles();
  bool LoadSprites();
  void SetVisible(uint8_t show);
  void Start();
  void Reset();
  void SetMode(int32_t mode);
  // Arrival on the quest map.
  void Begin();
  void Update();
  void Draw();
  // The digit frames Draw shows for `timer` updates left: 0, minutes, tens and ones of seconds.
  static std::array<int32_t, 4> Digits(int32_t timer);

  // Before the first SetMode no run is counted: parked.
  int32_t Mode = 1;
  std::unique_ptr<jSprite> BackgroundSprite;
  std::unique_ptr<jSprite> DigitSprite;
  int32_t Timer = 0;
  uint8_t Running = 0;
  uint8_t Stopped = 1;
  CGUIDialog Dialog;
};

// The run's dialog; null until the resources made it.
RuntimeQuestDialog* GetRuntimeQuestDialog();
// Replaces any earlier dialog with a new one and runs its Init.
RuntimeQuestDialog& CreateRuntimeQuestDialog();
// The preload's step: a new timed-quest object with its dialog.
void CreateRuntimeQuestWindow();

}  // namespace vaelmoor
