#pragma once

// Installed while it lives; answers `shown` and `accept` and records every message passed.

#include <cstdint>
#include <vector>

#include "gui/card_album_port.h"

namespace vaelmoor::test {

class CardAlbumPortFake final : public CardAlbumPort {
 public:
  struct Call {
    uint32_t id;
    uint32_t message;
  };

  CardAlbumPortFake() { SetCardAlbumPort(this); }
  ~CardAlbumPortFake() override { SetCardAlbumPort(nullptr); }
  CardAlbumPortFake(const CardAlbumPortFake&) = delete;
  CardAlbumPortFake& operator=(const CardAlbumPortFake&) = delete;

  bool CardAlbumShown() override { return shown; }
  bool CardAlbumMouse(uint32_t controlId, uint32_t message, uint64_t, int64_t) override {
    calls.push_back({controlId, message});
    return accept;
  }

  void EquippedCardValues(int32_t* first, int32_t* second) override {
    *first = cardValues[0];
    *second = cardValues[1];
  }

  int32_t cardValues[2] = {};
  bool shown = false;
  bool accept = true;
  std::vector<Call> calls;
};

}  // namespace vaelmoor::test
