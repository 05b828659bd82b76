/*
 * Stands in for the card album port, with public fields that a test sets to steer the answers and
 * reads to check the traffic. Most stage calls append a short text to steps, so their order can be
 * compared in one list, while mouse messages go to calls. Queries such as IsEnabled and
 * DrawHotkeyLabel leave no trace. MarkCardApplied is the one call that changes a later answer,
 * since IsCardApplied then returns true.
 */
#pragma once

// Installed while it lives; answers `shown`, `accept`, `enabled` and the cards, records every
// mouse message passed in `calls` and what the stage asks in `steps`, and counts the inventory
// changes.

#include <cstdint>
#include <map>
#include <string>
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
    // The message is recorded before accept is returned, so refused ones are in calls too; the
    // last two arguments are dropped.
    calls.push_back({controlId, message});
    return accept;
  }

  void EquippedCardValues(int32_t* first, int32_t* second) override {
    *first = cardValues[0];
    *second = cardValues[1];
  }

  bool IsEnabled() override { return enabled; }
  bool IsCardApplied() override { return applied; }
  void MarkCardApplied() override {
    applied = true;
    steps.push_back("applied");
  }
  // The slot's card from `slot_cards`, else `card`.
  int32_t GetEquippedCard(int32_t slot) override {
    // Logged even when the slot has no entry. With slot_cards {2: 40}, slot 2 gives 40 and slot 3
    // gives 7, the starting value of card.
    steps.push_back("card " + std::to_string(slot));
    const auto it = slot_cards.find(slot);
    return it != slot_cards.end() ? it->second : card;
  }
  void PlaceButtons() override { steps.push_back("buttons"); }
  void UsePrevQuickCard() override { steps.push_back("previous"); }
  void UseNextQuickCard() override { steps.push_back("next"); }
  void DrawHudStrip(CGUIStatic&) override { steps.push_back("strip"); }
  bool DrawHotkeyLabel() override { return hotkey_label; }
  void DrawCooldown(bool active, int32_t total, int32_t left) override {
    // to_string turns the bool into 1 or 0, so true, 500, 200 is logged as "clock 1 500 200".
    steps.push_back("clock " + std::to_string(active) + " " + std::to_string(total) + " " +
                    std::to_string(left));
  }
  void OnInventoryChanged() override { ++inventory_changes; }

  int32_t cardValues[2] = {};
  bool shown = false;
  bool accept = true;
  std::vector<Call> calls;
  bool enabled = false;
  bool applied = false;
  int32_t card = 7;
  std::map<int32_t, int32_t> slot_cards;
  bool hotkey_label = false;
  int inventory_changes = 0;
  std::vector<std::string> steps;
};

}  // namespace vaelmoor::test
