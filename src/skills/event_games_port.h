#pragma once

#include <cstdint>

namespace vaelmoor {

// What skill use and the hit pass ask of the mini-games and events: the gamble window and the
// seance card album. Main thread.
class EventGamesPort {
 public:
  virtual ~EventGamesPort() = default;
  virtual bool GambleOpen() = 0;
  // SeanceCardAlbum::GetEquippedCard: the card id of equip slot 0 or 1, -1 when empty.
  virtual int32_t EquippedCard(int32_t slot) = 0;
  // SeanceCardAlbum::GetEquippedCardExtra: the third value of that slot.
  virtual int32_t EquippedCardExtra(int32_t slot) = 0;
};

// Without the events: the gamble window is closed, no card is equipped.
class NullEventGamesPort final : public EventGamesPort {
 public:
  bool GambleOpen() override { return false; }
  int32_t EquippedCard(int32_t) override { return -1; }
  int32_t EquippedCardExtra(int32_t) override { return 0; }
};

// Not owned; null restores the null port.
void SetEventGamesPort(EventGamesPort* port);
EventGamesPort& GetEventGamesPort();

}  // namespace vaelmoor
