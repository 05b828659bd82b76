#pragma once

#include <cstdint>

namespace vaelmoor {

// What the stage's seance card auto-use asks of the seance card album (the mini-games and
// events implement it). Main thread, inside the stage update.
// Implemented by: features/
class SeanceAlbumPort {
 public:
  virtual ~SeanceAlbumPort() = default;
  // The album may be used at all.
  virtual bool IsEnabled() = 0;
  // The equipped card's skill has been used since the card was put in.
  virtual bool IsCardApplied() = 0;
  virtual void MarkCardApplied() = 0;
  // SeanceCardAlbum::GetEquippedCard: the card id of an equip slot, -1 when empty.
  virtual int32_t GetEquippedCard(int32_t slot) = 0;
  // SeanceCardAlbum::PlaceButtons: lays the album's buttons out again.
  virtual void PlaceButtons() = 0;
};

// No album yet: it is never enabled, so the auto-use does nothing.
class NullSeanceAlbumPort final : public SeanceAlbumPort {
 public:
  bool IsEnabled() override { return false; }
  bool IsCardApplied() override { return false; }
  void MarkCardApplied() override {}
  int32_t GetEquippedCard(int32_t) override { return -1; }
  void PlaceButtons() override {}
};

// Not owned; null restores the null port.
void SetSeanceAlbumPort(SeanceAlbumPort* port);
SeanceAlbumPort& GetSeanceAlbumPort();

}  // namespace vaelmoor
