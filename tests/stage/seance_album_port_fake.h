#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stage/seance_album_port.h"

namespace vaelmoor::test {

// An album with settable answers that records what the stage asks of it; installs itself
// while it lives.
class SeanceAlbumPortFake : public SeanceAlbumPort {
 public:
  SeanceAlbumPortFake() { SetSeanceAlbumPort(this); }
  ~SeanceAlbumPortFake() override { SetSeanceAlbumPort(nullptr); }
  SeanceAlbumPortFake(const SeanceAlbumPortFake&) = delete;
  SeanceAlbumPortFake& operator=(const SeanceAlbumPortFake&) = delete;

  bool IsEnabled() override { return enabled; }
  bool IsCardApplied() override { return applied; }
  void MarkCardApplied() override {
    applied = true;
    calls.push_back("applied");
  }
  int32_t GetEquippedCard(int32_t slot) override {
    calls.push_back("card " + std::to_string(slot));
    return card;
  }
  void PlaceButtons() override { calls.push_back("buttons"); }

  bool enabled = true;
  bool applied = false;
  int32_t card = 7;
  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
