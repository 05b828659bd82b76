#pragma once

#include <array>
#include <cstdint>

#include "gamedata/item_data.h"

namespace vaelmoor {

class jObject;
class jObject_Player;
class jSprite;

// The own row of the WhisperOfMonster result list, or the host's result (message 1020).
struct WhisperResultRecord {
  int32_t rank = 0;
  std::array<char16_t, 32> name{};
  int32_t valueA = 0;
  int32_t valueB = 0;
  int32_t valueC = 0;
  int16_t valueD = 0;
};

// The character the special stage plays: its equipment by position (item id 0 or less: empty)
// and its avatar (null: none).
struct SpecialStageCharacterRecord {
  std::array<ItemData, 16> equipment{};
  jObject_Player* avatar = nullptr;
};

// What the event windows' statics read of their events that no earlier folder keeps yet; the
// events' handlers write it, an owner that lands later takes the values over. Sprites and
// objects are borrowed (null: nothing is drawn). Main thread.
struct EventWindowFigures {
  // PvpLeagueMatch: the joined flag, its icon sprite set and the four gauges.
  uint8_t PvpLeagueJoined = 0;
  jSprite* PvpLeagueIcons = nullptr;
  std::array<int32_t, 4> PvpLeagueGaugeValue{};
  std::array<int32_t, 4> PvpLeagueGaugeBase{};
  // The energy blast window's effect (its other figures are the own state's skill charges).
  jObject* energyBlastEffect = nullptr;
  WhisperResultRecord WhisperResult;
  std::array<int32_t, 2> FbResultNumbers{};
  std::array<int32_t, 2> PanicAmounts{};
  uint8_t PanicHelpVariant = 0;
  std::array<int32_t, 2> ChaosWarResultNumbers{};
  // KbQuizEvent: its running flag, two timers and its digits ("OX_NUMBER.spr").
  uint8_t KbQuizRunning = 0;
  int32_t KbQuizTimerA = 0;
  int32_t KbQuizTimerB = 0;
  jSprite* KbQuizDigits = nullptr;
  // Null outside the special stage.
  const SpecialStageCharacterRecord* SpecialStageCharacter = nullptr;
};

}  // namespace vaelmoor
