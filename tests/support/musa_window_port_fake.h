/*
 * Acts as the window port for its lifetime, answering cell questions from a map of positions and a
 * set of reached cells. The two are independent, so a cell can count as reached without having a
 * position. Presses are stored as raw coordinates and are not matched to a cell.
 */
#pragma once

// Installed while it lives; answers the index, cells and reached levels the test sets and counts
// the drawing hook's calls.

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "gui/musa_window_port.h"

namespace vaelmoor::test {

class MusaWindowPortFake final : public MusaWindowPort {
 public:
  MusaWindowPortFake() { SetMusaWindowPort(this); }
  ~MusaWindowPortFake() override { SetMusaWindowPort(nullptr); }
  MusaWindowPortFake(const MusaWindowPortFake&) = delete;
  MusaWindowPortFake& operator=(const MusaWindowPortFake&) = delete;

  int32_t MusaFirstIndex() override { return firstIndex; }
  // For a cell not in the map, both outputs keep their old values and the answer is false.
  bool MusaCellPosition(int32_t cell, int32_t* x, int32_t* y) override {
    auto it = cells.find(cell);
    if (it == cells.end()) return false;
    *x = it->second.first;
    *y = it->second.second;
    return true;
  }
  bool MusaCellLevelReached(int32_t cell) override { return reached.count(cell) != 0; }
  void BeforeMusaListDraw() override { ++hookCalls; }
  void MusaListPressed(int32_t x, int32_t y) override { presses.emplace_back(x, y); }

  int32_t firstIndex = -1;
  std::map<int32_t, std::pair<int32_t, int32_t>> cells;
  std::set<int32_t> reached;
  int hookCalls = 0;
  std::vector<std::pair<int32_t, int32_t>> presses;
};

}  // namespace vaelmoor::test
