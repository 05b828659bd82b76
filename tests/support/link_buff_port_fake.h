#pragma once

// Counts the character lists the link buffs are given and records the buff boxes drawn;
// installed while it lives.

#include <cstdint>
#include <utility>
#include <vector>

#include "net/link_buff_port.h"

namespace vaelmoor::test {

class LinkBuffPortFake : public LinkBuffPort {
 public:
  LinkBuffPortFake() { SetLinkBuffPort(this); }
  ~LinkBuffPortFake() override { SetLinkBuffPort(nullptr); }
  LinkBuffPortFake(const LinkBuffPortFake&) = delete;
  LinkBuffPortFake& operator=(const LinkBuffPortFake&) = delete;
  void Take(const uint8_t*) override { ++takes; }
  void DrawBuffInfo(int32_t x, int32_t y) override { draws.emplace_back(x, y); }
  int takes = 0;
  std::vector<std::pair<int32_t, int32_t>> draws;
};

}  // namespace vaelmoor::test
