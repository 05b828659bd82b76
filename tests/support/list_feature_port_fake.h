#pragma once

// Installed while it lives; answers the options, colour mode and row flags the test sets and
// records the scroll positions handed back.

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "gui/list_feature_port.h"

namespace vaelmoor::test {

class ListFeaturePortFake final : public ListFeaturePort {
 public:
  ListFeaturePortFake() { SetListFeaturePort(this); }
  ~ListFeaturePortFake() override { SetListFeaturePort(nullptr); }
  ListFeaturePortFake(const ListFeaturePortFake&) = delete;
  ListFeaturePortFake& operator=(const ListFeaturePortFake&) = delete;

  bool ListOptionOn(uint32_t listId) override { return options.count(listId) != 0; }
  int32_t ListColourMode(uint32_t) override { return colourMode; }
  bool ListRowFlag(uint32_t, int32_t row) override { return rowFlags.count(row) != 0; }
  void ListScrolled(uint32_t listId, int32_t position) override {
    scrolled.emplace_back(listId, position);
  }

  std::set<uint32_t> options;
  int32_t colourMode = 0;
  std::set<int32_t> rowFlags;
  std::vector<std::pair<uint32_t, int32_t>> scrolled;
};

}  // namespace vaelmoor::test
