#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "gui/gui_dialog.h"
#include "resources/sprite.h"

namespace vaelmoor {

class ParticleManager;

// The gamble wheel: a ring of eight cells in dialog 70484 whose highlight runs, slows down and
// stops on the cell the server drew, the prize growing out of it with fireworks, then the used
// item reported. Main thread.
class GambleSystem {
 public:
  static constexpr uint32_t kWindowId = 70484;
  // The states.
  static constexpr int32_t kClosed = -1;
  static constexpr int32_t kIdle = 0;
  static constexpr int32_t kStarting = 1;
  static constexpr int32_t kStarted = 2;
  static constexpr int32_t kRunning = 3;
  static constexpr int32_t kSlowing = 4;
  static constexpr int32_t kPrize = 5;
  static constexpr int32_t kStopped = 6;
  static constexpr int32_t kReporting = 7;

  GambleSystem();
  ~GambleSystem();
  GambleSystem(const GambleSystem&) = delete;
  GambleSystem& operator=(const GambleSystem&) = delete;

  void Create();
  void BuildWindow();
  // The interface files LoadSprites loads, in its order.
  static std::span<const char16_t* const> SpriteFiles();
  bool LoadSprites();
  void Release();
  void PrepareOpen();
  void PrepareSpin();
  void Reset();
  void SetKind(int32_t value) { kind = value; }
  void SetState(int32_t value) { state = value; }
  void SetResultReady(uint8_t value) { resultReady = value; }
  void SetMode(int32_t value) { mode = value; }
  void Open();
  static bool HasBagSpace();
  void ChooseUseSlot();
  void SendRequest();
  // Message 0x01FE: the i16 after the unused first body word.
  void OnIndex(const uint8_t* message, size_t available);
  // Message 0x0200: the result value, for game masters.
  void OnResult(const uint8_t* message, size_t available);
  bool IsOpen() const { return window.visible != 0; }
  void Update();
  void Draw();

  int32_t kind = 0;
  int32_t state = kClosed;
  uint8_t active = 0;
  uint8_t resultReady = 0;
  uint8_t startRequested = 0;
  uint8_t startRequestedToo = 0;
  int32_t mode = 0;
  uint8_t shrinking = 0;
  int32_t ticks = 0;
  int32_t cellAlpha = 0;
  int32_t pieceAlpha = 0;
  float scale = 0.0f;
  int32_t spreadX = 0;
  int32_t spreadY = 0;
  int32_t position = 0;
  int32_t target = -1;
  int32_t nextStep = 0;
  uint32_t itemId = 0;
  uint32_t requestValue = 0;
  // The used gamble item as the inventory recorded it (id, pocket, slot); the report sends it.
  uint32_t usedItemId = 0;
  uint16_t usedPocket = 0;
  uint16_t usedSlot = 0;
  // Set by the item-use code that opens the window; drawn and freed here.
  std::unique_ptr<jSprite> secondPiece;
  CGUIDialog window;

  ParticleManager* Particles() const { return particles_.get(); }

 private:
  void UpdateSlowing();
  void SendReport();
  void EmitFirework();
  // The prize pieces of modes 1 and 2 and of item 8890296.
  bool UsesSecondPiece() const;
  void DrawRing(int32_t ox, int32_t oy, int32_t sx, int32_t sy, int32_t highlighted,
                uint32_t highlight);
  void DrawPrize();

  std::unique_ptr<jSprite> background_;  // "GemblesystemUi2.spr"
  std::unique_ptr<jSprite> cells_;       // "GembleSelPiece.spr"
  std::unique_ptr<jSprite> pieces_;      // "Gemble_Get_item.spr"
  std::unique_ptr<jSprite> startButton_;
  std::unique_ptr<jSprite> closeButton_;
  std::unique_ptr<ParticleManager> particles_;
};

// The run's one wheel; null until the resource preload creates it.
GambleSystem* GetGambleSystem();
GambleSystem& CreateGambleSystem();
// The preload's step: a new gamble object with its window.
void CreateGambleWindow();
void ReleaseGambleSystem();

}  // namespace vaelmoor
