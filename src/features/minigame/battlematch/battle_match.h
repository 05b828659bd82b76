#pragma once

#include "gui/alliance_battle_ids.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace vaelmoor {

class jSprite;
class ParticleManager;

// The one-against-one match the field server arranges: the pairing, the countdown of the
// given seconds whose seventh second begins the fight, and the result. Counts are update frames
// (40 a second). One process-wide object; main thread.
class BattleMatch {
 public:
  static constexpr size_t kPairingBytes = 68;
  static constexpr size_t kResultBytes = 64;
  static constexpr size_t kMatchListBytes = 6156;
  static constexpr uint32_t kMatchListDialog = kBattleVersusListDialogId;
  static constexpr uint32_t kMatchList = kBattleVersusList;

  void Reset();
  // 0x02A2 not passed: the names and values of the two duellists.
  void OnPairing(const uint8_t* message, size_t size);
  // 0x02A4, whose kind the dispatcher stored: for kinds 3 and 4 the names and the two numbers.
  void OnResult(const uint8_t* message, size_t size);
  // 0x02A1: the match-list window's rows, two entries a row, levels 60 to 194 only.
  void OnMatchList(const uint8_t* message, size_t size);
  // The fight begins: the fight flag the stage's checks read.
  void BeginFight();
  // After the stage decreased the countdown: the fight-start sound and fight six seconds in,
  // and the end of the match when its countdown runs out without a result.
  void Update(int32_t left, int32_t total);

  // The digit frames and x offsets of DrawNumber in style 0 (40 apart) or 1 (30 apart).
  struct Digit {
    int32_t frame = 0;
    int32_t dx = 0;
  };
  static int32_t NumberDigits(int32_t style, int32_t number, std::array<Digit, 3>& out);

  // A new enabled particle manager and the seven pictures (and the dark band); false when any
  // of the seven fails to load.
  bool LoadSprites();
  void ReleaseSprites();
  // Over the stage: the announcement, pass, result and notice while their timers run.
  void DrawOverlay();
  // The six seconds before the fight, the fight picture and the seconds left; a short result.
  void DrawCountdown(int32_t left, int32_t total);
  // Style 0 the large digits (scaled, with the alpha), style 1 the small centred ones.
  void DrawNumber(int32_t style, int32_t x, int32_t y, int32_t number, int32_t alpha, float scale);

  BattleMatch();
  ~BattleMatch();
  BattleMatch(BattleMatch&&) noexcept;
  BattleMatch& operator=(BattleMatch&&) noexcept;

  std::unique_ptr<ParticleManager> particles;
  std::unique_ptr<jSprite> matchSprite;    // "battle_match.spr"
  std::unique_ptr<jSprite> resultSprite;   // "battle_result.spr"
  std::unique_ptr<jSprite> passSprite;     // "battle_pass.spr"
  std::unique_ptr<jSprite> stateSprite;    // "f_state.spr"
  std::unique_ptr<jSprite> startSprite;    // "f_start.spr"
  std::unique_ptr<jSprite> number1Sprite;  // "f_number1.spr"
  std::unique_ptr<jSprite> number2Sprite;  // "f_number2.spr"
  std::unique_ptr<jSprite> titleSprite;    // "title.spr", the dark band

  // The countdown, the result kind, the pairing and the registration are the field's (`Duel`,
  // `Msg677Pending`): the messages write them there and Reset clears them there.
  std::array<char, 20> nameA{};
  std::array<char, 20> nameB{};
  int32_t resultValueA = 0;
  int32_t resultValueB = 0;
  int32_t valueA = 0;
  int32_t valueB = 0;
  int32_t pairingState = 0;
  uint8_t stageLock = 0;
  uint8_t PvpFightOn = 0;
  uint8_t PvpRulesOn = 0;
  // The duel's two PvP counters; the fight's end zeroes them.
  std::array<int32_t, 2> pvpCounters{};
  int32_t duelTarget = -1;
  // Set when the fight-start step ran (the sound and BeginFight).
  int32_t fightStarts = 0;
};

BattleMatch& GetBattleMatch();

}  // namespace vaelmoor
