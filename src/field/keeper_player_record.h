#pragma once

#include <cstdint>

namespace vaelmoor {

// One player's record of the game keeper: its board's figures, their alphas, the step state, the
// trick timers, the move in progress and the five confirmations of the other board's steps.
// 108 bytes as the game keeps them.
struct QWKeeperPlayerRecord {
  int32_t Value0 = 0;
  int32_t Value1 = 0;  // kept plus 6
  int32_t Value2 = 0;
  int32_t Gain = 0;
  uint16_t Alpha1 = 255;
  uint16_t Alpha2 = 255;
  uint16_t Alpha0 = 255;
  uint8_t pad22[2] = {};
  uint32_t TimeValue = 0;  // full at 118
  uint8_t _bStarted = 0;
  uint8_t pad29[3] = {};
  int32_t BoardState = -1;  // -1: idle; 9: falling, the marked cells hidden
  int32_t GainTimer = 0;
  int32_t RiseTimer = 0;
  int32_t SuctionTimer = 0;
  uint8_t _bTrick2Pending = 0;
  uint8_t _bTrick0Pending = 0;
  uint8_t _bGuardHit = 0;
  uint8_t pad51 = 0;
  int16_t GuardTimer = -1;
  int8_t GuardHitTimer = -1;
  uint8_t pad55 = 0;
  int16_t DisruptTimer = -1;
  uint8_t pad58[2] = {};
  int32_t DeleteTimer = 0;
  int32_t OffsetX = 0;
  int32_t OffsetY = 0;
  int32_t UnitA = -1;
  int32_t UnitB = -1;
  int32_t X1 = -1;
  int32_t Y1 = -1;
  int32_t X2 = -1;
  int32_t Y2 = -1;
  uint8_t _bDownOK = 0;
  uint8_t _bChangeOK = 0;
  uint8_t _bChangeCancelOK = 0;
  uint8_t _bDieOK = 0;
  uint8_t _bWait = 0;
  uint8_t pad101[2] = {};
  int8_t TrickShown = -1;
  int16_t TrickShownTimer = -1;
  uint8_t trailing[2] = {};

  // Every field to its start value; the two trailing bytes stay.
  void Reset();
  // The chosen cell is set (neither word -1).
  bool HasCursor() const { return X1 != -1 && Y1 != -1; }
  // The six move words to -1.
  void ClearMove();
};
static_assert(sizeof(QWKeeperPlayerRecord) == 108);

}  // namespace vaelmoor
