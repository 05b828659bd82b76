#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "gui/gui_dialog.h"
#include "gui/kb_quiz_ids.h"
#include "resources/sprite.h"
#include "world/particle_manager.h"

namespace vaelmoor {

// The keyboard battle, a typing quiz on its own map: the event state the field server's phases
// set, the 60-second answer countdown, the confetti when it ends, the rankings' timeout and the
// leave permission. One object (GetKbQuizEvent); main thread. Its windows' contents and its
// drawing belong to its display.
class KbQuizEvent {
 public:
  static constexpr int32_t kAnswerTicks = 2400;  // 40 frames a second
  static constexpr int32_t kConfettiTicks = 240;
  static constexpr uint32_t kRankTimeoutMs = 10000;
  static constexpr uint32_t kQuestionDialogId = kKbQuizQuestionDialog;
  static constexpr uint32_t kAnswerDialogId = kKbQuizAnswerDialog;
  static constexpr uint32_t kRoundRankDialogId = kKbQuizRoundRankDialog;
  static constexpr uint32_t kFinalRankDialogId = 71132;

  KbQuizEvent();
  // Its windows leave the manager's list with it.
  ~KbQuizEvent();
  KbQuizEvent(const KbQuizEvent&) = delete;
  KbQuizEvent& operator=(const KbQuizEvent&) = delete;
  void Init();
  int32_t GetState() const { return state; }
  void SetState(int32_t value) { state = value; }
  // The leave question's OK (71147) while mayLeave is set: state and permission back to 0 (its
  // caller sends 832).
  void RequestLeave() {
    state = 0;
    mayLeave = 0;
  }
  // Messages 826 (16 bytes), 828 (272), 830 (132) and 831 (232); shorter copies are refused.
  void OnPhase(const uint8_t* message, size_t size);
  void OnQuestion(const uint8_t* message, size_t size);
  void OnRoundRanking(const uint8_t* message, size_t size);
  void OnFinalRanking(const uint8_t* message, size_t size);
  // The frame's step: the answer countdown, then the answer window's figures for its statics.
  void Update();
  void CheckRankTimeout();
  void EmitConfetti();
  // The answer countdown as the panel shows it: whole seconds and frames within the second.
  int32_t CountdownSeconds() const { return answerTicks / 40; }
  int32_t CountdownFrames() const { return answerTicks % 40; }
  bool IsAnswerDialogShown() const { return answerDialog.visible != 0; }

  // The windows: their sprites (in file order) and their building, and the lines the question
  // and the rankings fill in.
  enum SpriteIndex : size_t {
    kQuestionBack,
    kQuestionOk,
    kAnswerBack,
    kAnswerOk,
    kRoundBack,
    kRoundClose,
    kFinalBack,
    kFinalClose,
    kQuizDigits,
    kTimePanel,
    kTimeDigits,
    kSpriteCount
  };
  void LoadSprites();
  void ReleaseSprites();
  // The stage's draw: the answer countdown panel in state 4, the confetti in state 5.
  void Draw();
  void BuildDialogs();
  // The game master's question window ("//keybattlequestion"), and the OK buttons of the
  // question (71116) and answer (71121) windows: the typed text goes out as 827 or 829.
  void OpenQuestionEntry();
  void SendQuestion();
  void SendAnswer();
  // "1st [A]        50 P": every rank's line says "st".
  static std::u16string RankingLine(int32_t rank, const std::u16string& name, int32_t points);
  std::array<std::unique_ptr<jSprite>, kSpriteCount> sprites;
  // What the answer window's digit statics draw: whether it is shown, the countdown, the
  // question number and the digit sprite (null once released).
  void PublishAnswerFigures();
  bool windowsBuilt = false;

  int32_t state = 0;
  int32_t mayLeave = 0;
  int32_t confettiTicks = 0;
  int32_t answerTicks = kAnswerTicks;
  int32_t questionNumber = 0;
  std::unique_ptr<ParticleManager> particles;
  CGUIDialog questionDialog;
  CGUIDialog answerDialog;
  CGUIDialog roundRankDialog;
  CGUIDialog finalRankDialog;
  uint8_t isQuestioner = 0;
  uint32_t rankShownAt = 0;

 private:
  void ShowRanking(CGUIDialog& dialog);
  void StepAnswerCountdown();
  void FillQuestion(const uint8_t* message);
  void FillRanking(CGUIDialog& dialog, const uint8_t* message, uint32_t firstLine, bool further);
  void PlaceRanking(CGUIDialog& dialog);
};

// Null until CreateKbQuizEvent, which replaces an existing one.
KbQuizEvent* GetKbQuizEvent();
KbQuizEvent& CreateKbQuizEvent();
void ResetKbQuizEvent();

}  // namespace vaelmoor
