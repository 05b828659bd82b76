#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The one-against-one match the field server arranges: the pairing, the countdown of the
// given seconds whose seventh second begins the fight, and the result. Counts are update frames
// (40 a second). One process-wide object; main thread.
class BattleMatch {
 public:
  static constexpr size_t kPairingBytes = 68;
  static constexpr size_t kResultBytes = 64;
  static constexpr size_t kMatchListBytes = 6156;
  static constexpr uint32_t kMatchListDialog = 30052;
  static constexpr uint32_t kMatchList = 30054;

  void Reset();
  // 0x02A2 not passed: the names and values of the two duellists.
  void OnPairing(const uint8_t* message, size_t size);
  // 0x02A4: the kind, and for kinds 3 and 4 the names and the two numbers.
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

  int32_t countdownLeft = 0;
  int32_t countdownTotal = 0;
  int32_t resultKind = 0;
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
  int32_t duelTarget = -1;
  // Set when the fight-start step ran (the sound and BeginFight).
  int32_t fightStarts = 0;
};

BattleMatch& GetBattleMatch();

}  // namespace vaelmoor
