#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "gui/gui_dialog.h"
#include "gui/ox_quiz_ids.h"
#include "objects/game_object.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"

namespace vaelmoor {

class ParticleManager;

// One of the quiz's actors (the host, the three figures): a map object with its own sprite and
// motions. The object's active byte is the actor's shown byte.
struct OxQuizActor {
  jObject object;
  std::unique_ptr<jSprite> sprite;
  std::unique_ptr<jMotionSet> motions;
};

// The server-run true-or-false quiz of the quiz map: the state the server sets, the running
// question with its 1240-frame countdown and figures, the result phase with confetti, the
// winner list and the game master's question window. Main thread.
class OxQuizEvent {
 public:
  static constexpr int32_t kQuestionFrames = 1240;
  static constexpr int32_t kResultFrames = 240;
  static constexpr int32_t kBannerFrames = 240;
  static constexpr int32_t kReportFrame = 160;

  OxQuizEvent();
  ~OxQuizEvent();
  OxQuizEvent(const OxQuizEvent&) = delete;
  OxQuizEvent& operator=(const OxQuizEvent&) = delete;

  void Init();
  void ReleaseResources();

  int32_t GetState() const { return state; }
  void SetState(int32_t value) { state = value; }
  int32_t GetResult() const { return result; }
  void SetResult(int32_t value) { result = value; }
  int32_t GetBannerKind() const { return bannerKind; }
  void SetBannerKind(int32_t value) { bannerKind = value; }
  bool IsGmWindowShown() const { return gmWindow.visible != 0; }
  bool IsQuestionWindowShown() const { return questionWindow.visible != 0; }
  bool IsWinnerWindowShown() const { return winnerWindow.visible != 0; }

  // The field messages, each its whole local copy (`size` bytes, shorter copies are refused).
  void OnStateMessage(const uint8_t* message, size_t size);
  void OnQuestionMessage(const uint8_t* message, size_t size);
  void OnResultMessage(const uint8_t* message, size_t size);
  void OnWinnersMessage(const uint8_t* message, size_t size);

  void StartQuestion();
  void Update();
  void UpdateWinnerWindow();

  // The join confirmation (message 0x01F2 with 1 is sent by the reply) and the leave.
  void Join() { joined = 1; }
  void Leave();

  // The windows and the drawing.
  void BuildWindows();
  // The interface files LoadSprites loads, in its order.
  static std::span<const char16_t* const> SpriteFiles();
  bool LoadSprites();
  void OpenGmWindow();
  void OnAnswerO();
  void OnAnswerX();
  // Statics 70460-70464 for `count` winners, the names already in place.
  void FillWinnerWindow(int32_t count);
  void Draw();
  void DrawBanner();
  void EmitConfetti();
  jSprite* DigitSprite() const { return numberSprite.get(); }
  ParticleManager* Particles() const { return particles.get(); }

  // A new actor of the monster type at (x, y); null without the type.
  static std::unique_ptr<OxQuizActor> CreateActor(int32_t monsterType, double x, double y);

  int32_t state = 0;
  int32_t result = -1;
  int32_t bannerKind = -1;
  int32_t bannerAlpha = 0;
  int32_t bannerTimer = 0;
  int32_t bannerColourKind = -1;
  uint32_t bannerColour = 0xFFFFFFFFu;
  int32_t OxQuizLock = 0;
  int32_t joined = 0;
  int32_t speechRow = -1;
  int32_t speechLine = -1;
  int32_t resultFrames = 0;
  int32_t countdown = kQuestionFrames;
  int32_t questionNumber = 0;
  int32_t firstCount = 0;
  int32_t secondCount = 0;

  std::unique_ptr<jSprite> gmSprite;        // "OX_GM_UI.spr"
  std::unique_ptr<jSprite> answerOSprite;   // "BTN_OX_O.spr"
  std::unique_ptr<jSprite> answerXSprite;   // "BTN_OX_X.spr"
  std::unique_ptr<jSprite> questionSprite;  // "OX_USER_UI.spr"
  std::unique_ptr<jSprite> numberSprite;    // "OX_NUMBER.spr"
  std::unique_ptr<jSprite> resultSprite;    // "OX_RESULT.spr"
  std::unique_ptr<jSprite> winnerSprite;    // "OX_WINNER_UI.spr"
  std::unique_ptr<ParticleManager> particles;
  std::unique_ptr<OxQuizActor> host;
  std::array<std::unique_ptr<OxQuizActor>, 3> figures;

  CGUIDialog gmWindow;
  CGUIDialog questionWindow;
  CGUIDialog winnerWindow;
  uint32_t winnerOpenedAt = 0;

 private:
  void NewSpeech();
  void StepFigures();
  void StepHost();
  void EndQuestion();
  void SendPositionReport();
  void CloseWinnerWindow();
  void DrawActor(OxQuizActor* actor);
  void DrawSpeechBalloon();
};

// IsOxQuizMap: the loaded map is theme 100, stage 40.
bool IsOxQuizMap();

// The run's one quiz object; null until the resource preload creates it. Creating again
// replaces (and so deletes) the previous one.
OxQuizEvent* GetOxQuizEvent();
OxQuizEvent& CreateOxQuizEvent();
// The preload's step: a new event object, whose start builds its three windows.
void CreateOxQuizWindows();
void ReleaseOxQuizEvent();

}  // namespace vaelmoor
