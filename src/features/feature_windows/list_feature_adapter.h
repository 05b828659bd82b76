#pragma once

#include <cstdint>

#include "gui/list_feature_port.h"

namespace vaelmoor {

// The features' answers for the list controls that draw by them. The PvP league's score board
// (70817) is answered so far: its rows show while the league is active, in its own team's
// colour; the other lists' owners are not built yet and answer as the null port does.
class ListFeatureAdapter final : public ListFeaturePort {
 public:
  bool ListOptionOn(uint32_t listId) override;
  int32_t ListColourMode(uint32_t listId) override;
  bool ListRowFlag(uint32_t listId, int32_t row) override { return rest_.ListRowFlag(listId, row); }
  void ListScrolled(uint32_t listId, int32_t position) override {
    rest_.ListScrolled(listId, position);
  }

 private:
  NullListFeaturePort rest_;
};

}  // namespace vaelmoor
