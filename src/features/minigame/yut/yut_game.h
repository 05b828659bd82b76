#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace vaelmoor {

class CGUIDialog;
class jSprite;

// One of the four sticks: its face (0 flat side up, 1 curved) and its screen point.
struct YutStick {
  uint8_t face = 1;
  int32_t x = 0;
  int32_t y = 0;
};

// The Yut board game over the stage: the server decides every throw and every station; the
// client runs the sticks' flight, the timing gauge, the result picture and the board. One
// process-wide object; main thread.
class YutGame {
 public:
  static constexpr int32_t kStickItem = 8980254;
  static constexpr int32_t kStations = 21;
  static constexpr int32_t kLapStation = 20;

  YutGame();
  ~YutGame();
  YutGame(const YutGame&) = delete;
  YutGame& operator=(const YutGame&) = delete;

  void LoadSprites();
  // The eight sprites go, then the board's state and the sticks are reset.
  void Close();
  void Release() { Close(); }
  // Mode 1 the lobby, 0 the board; only while idle.
  void Open(int32_t mode);
  void Reset();
  void ResetSticks();
  // The board's state, then the sticks back at their starting points.
  void ResetYutBoardState();
  void SetStickFaces();
  void Update();
  void Draw();
  bool Throw();
  void OnStateMessage(const uint8_t* record, size_t size);
  void OnRewardMessage(const uint8_t* record, size_t size);

  // The throw button: held runs the gauge; its release decides whether the gauge is on target.
  void SetGaugeRunning(bool running);
  bool GaugeOnTarget() const;
  // A running game or the shown board holds the local player back from outside actions.
  bool HoldsPlayer() const;
  // One drawn frame's gauge step.
  void StepGauge();

  // The stick items held: pocket 4's slots with the stick item, counted afresh.
  static int32_t CountStickItems();

  int32_t state = 0;
  int32_t gauge = 0;
  uint8_t gaugeRising = 0;
  uint8_t gaugeRunning = 0;
  int32_t target = 0;
  bool onTarget = false;
  int32_t timer = 0;
  std::array<YutStick, 4> sticks{};
  std::array<std::array<int32_t, 2>, kStations> stations{};
  int32_t result = 0;
  int32_t pendingHorse = 0;
  int32_t horse = 0;
  std::array<int32_t, 5> pendingItems{};
  std::array<int32_t, 5> items{};
  int32_t serverCount = 0;
  int16_t resultAlpha = 0;
  float resultScale = 0.0f;

  bool SpritesLoaded() const { return sticks_ && horse_ && item_; }
  // Stand-ins for the three board sprites the steps and drawings need.
  void AdoptBoardSprites(std::unique_ptr<jSprite> sticks, std::unique_ptr<jSprite> horse,
                         std::unique_ptr<jSprite> item);

 private:
  void EnterNextThrow();
  void ShowCounts();

  std::unique_ptr<jSprite> sticks_;
  std::unique_ptr<jSprite> horse_;
  std::unique_ptr<jSprite> item_;
  std::unique_ptr<jSprite> resultImage_;
  std::unique_ptr<jSprite> pinpoint_;
  std::unique_ptr<jSprite> gaugeBar_;
  std::unique_ptr<jSprite> back800_;
  std::unique_ptr<jSprite> back1024_;
};

YutGame& GetYutGame();
void ResetYutGame();

// The board and the rules dialogs; a board control shown or hidden by id.
CGUIDialog& YutBoardDialog();
CGUIDialog& YutRulesDialog();
void ShowYutControl(uint32_t id, bool shown);

// The game's one request (698): a throw off or on the gauge's target, or the opening of the game.
inline constexpr uint32_t kYutThrowOffTarget = 0;
inline constexpr uint32_t kYutThrowOnTarget = 1;
inline constexpr uint32_t kYutOpenRequest = 2;
void SendYutRequest(uint32_t request);

}  // namespace vaelmoor
