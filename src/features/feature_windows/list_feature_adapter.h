#pragma once

#include <cstdint>

#include "gui/list_feature_port.h"

namespace vaelmoor {

// The features' answers for the list controls that draw by them: the PvP league's score board
// (70817) shows while the league is active, in its own team's colour; the room list (71483)
// and the two letter lists (71349, 71355) show a row's companion button where the room is
// locked or the letter's parcel slot is used.
class ListFeatureAdapter final : public ListFeaturePort {
 public:
  bool ListOptionOn(uint32_t listId) override;
  int32_t ListColourMode(uint32_t listId) override;
  bool ListRowFlag(uint32_t listId, int32_t row) override;
  // Waits for: the global the letter lists' scroll position is copied into; nothing names it
  // or a reader.
  void ListScrolled(uint32_t listId, int32_t position) override {
    rest_.ListScrolled(listId, position);
  }

 private:
  NullListFeaturePort rest_;
};

}  // namespace vaelmoor
