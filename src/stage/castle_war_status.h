#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

namespace vaelmoor {

class jMotionSet;
class jObject;
class jSprite;

// One castle-war HUD record: record 0 follows the messenger's castle-war state and field
// message 411, record 1 follows field message 419 in theme 11. Main thread, except Tick, which
// the connection thread runs; `TimerMs` and `LastTickMs` are written only under the record's
// lock, so a tick never overwrites a countdown started after it read the old one.
class CastleWarStatus {
 public:
  static constexpr uint16_t kNoTarget = 65535;
  static constexpr int32_t kGates = 5;

  CastleWarStatus();
  ~CastleWarStatus();
  CastleWarStatus(const CastleWarStatus&) = delete;
  CastleWarStatus& operator=(const CastleWarStatus&) = delete;

  // One of the three drawing passes: 0 the centre banner, 1 the world markers (flag 1 for
  // record 0), 2 the HUD gauges, message, timer, castle panel and centre icons.
  void Draw(int32_t pass, uint8_t flag);
  // Sprites and base monster deleted, message, positions, timers and counters back to empty.
  void Release();

  // Sprites on first use, the phase and the countdown of the castle-war state message.
  void LoadSprites();
  void SetPhase(int32_t side, int32_t state);
  void StartCountdown(int8_t minutes, int8_t seconds);

  // The per-update step, the connection thread's 10 ms countdown tick and the two field
  // messages (24-byte local records).
  void Step();
  void Tick();
  void OnGateMessage(const uint8_t* message, size_t size);
  void OnSideGateMessage(const uint8_t* message, size_t size);

  // The world update's positions and gauges; nothing while inactive.
  void SetSource(double x, double y);
  void SetTarget(double x, double y);
  void SetFlag(double x, double y);
  void SetGauge(int32_t index, int32_t maximum, int32_t value);
  // `TargetId` sign-extended (65535 gives -1); -1 while inactive.
  int32_t GetTargetId() const;

  // The countdown pair, read under the lock.
  int32_t TimerLeft() const;
  uint32_t LastTick() const;

  uint8_t Active = 0;
  int32_t Side = 0;
  int32_t State = 0;
  // The three header words of the last message 411.
  std::array<int32_t, 3> MessageValues{};
  // A message's header as three words: marker | type << 16, size | check << 16, the serial.
  static std::array<int32_t, 3> HeaderWords(const uint8_t* message);
  std::array<uint8_t, kGates> GateState{};
  uint8_t MessageSlot = 0;
  uint16_t TargetId = kNoTarget;
  int16_t Count = 0;
  int32_t MessageKind = 0;
  uint32_t MessageTime = 0;
  int32_t TimerMs = 0;
  uint32_t LastTickMs = 0;
  int32_t BannerFrames = 0;
  uint8_t BannerAlpha = 0;
  double SourceX = -1.0, SourceY = -1.0;
  double FlagY = -1.0;
  double TargetX = -1.0, TargetY = -1.0;
  double FlagX = -1.0;
  struct GaugeValue {
    int32_t maximum = 0;
    int32_t value = 0;
  };
  std::array<GaugeValue, kGates> Gauge{};
  uint8_t CentreIconOn = 0;
  int32_t CentreIconKind = 0;
  std::unique_ptr<jSprite> BannerSprite;  // "cwstate2.spr"
  std::unique_ptr<jSprite> ArrowSprite;   // "cwarrow.spr"
  std::unique_ptr<jSprite> GateSprite;    // "cwstate3.spr"
  std::unique_ptr<jSprite> TimerSprite;   // "cwtime.spr"
  std::unique_ptr<jSprite> PanelSprite;   // "cwmap.spr"
  std::unique_ptr<jSprite> CountSprite;   // "cwnum.spr"
  std::unique_ptr<jSprite> CentreSprite;  // "cwwarpmap.spr"
  std::unique_ptr<jSprite> FlagSprite;    // "minigame_own_star.spr"
  std::unique_ptr<jSprite> BaseMonsterSprite;
  std::unique_ptr<jMotionSet> BaseMonsterMotion;
  std::unique_ptr<jObject> BaseMonster;
  uint8_t PanelAnimKind = 0;

  // The gate gauges' bar: frame 0 of the shared "PartyHpSp.spr" slot, set by the shell; null
  // draws no gauge.
  static jSprite* GaugeSprite;

 private:
  void DrawBanner();
  void DrawMarkers(uint8_t flag);
  void DrawHud(uint8_t flag);
  void DrawGates(int32_t x0, int32_t y0);
  void DrawMessage(int32_t right, int32_t y);
  void DrawTimer(int32_t tx, int32_t ty);
  void DrawPanel(uint8_t flag);
  void DrawCentreIcon();
  void ClearBody();
  mutable std::mutex timer_lock_;
};

// What the castle-war state message of kind 1-6 does with record 0, with the message's minutes,
// seconds and outcome; kinds 1-3 and others change nothing.
void ApplyCastleWarStateKind(CastleWarStatus& record, int32_t kind, int8_t minutes, int8_t seconds,
                             int32_t outcome);

// The centre icon under the mouse (31-37), relative to the screen centre; 0 for none.
int32_t CastleWarCentreIconAt(int32_t mx, int32_t my, int32_t cx, int32_t cy);

}  // namespace vaelmoor
