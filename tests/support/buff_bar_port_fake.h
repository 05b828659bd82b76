#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "state/buff_bar_port.h"

namespace vaelmoor::test {

// A buff bar kept as the list of icon ids in bar order, with every call recorded. Deleting a
// control leaves a hole (id 0) as the bar's arrays would. Installs itself while it lives.
class BuffBarPortFake final : public BuffBarPort {
 public:
  BuffBarPortFake() { SetBuffBarPort(this); }
  ~BuffBarPortFake() override { SetBuffBarPort(nullptr); }
  BuffBarPortFake(const BuffBarPortFake&) = delete;
  BuffBarPortFake& operator=(const BuffBarPortFake&) = delete;

  void AddBuffIcon(uint32_t buffId, int32_t duration) override {
    adds.push_back(buffId);
    durations.push_back(duration);
    icons.erase(std::remove(icons.begin(), icons.end(), buffId), icons.end());
    icons.push_back(buffId);
  }
  void RemoveBuffIcon(uint32_t buffId) override {
    removes.push_back(buffId);
    icons.erase(std::remove(icons.begin(), icons.end(), buffId), icons.end());
  }
  int32_t IconCount() override { return static_cast<int32_t>(icons.size()); }
  uint32_t IconAt(int32_t index) override {
    return index >= 0 && index < IconCount() ? icons[static_cast<size_t>(index)] : 0;
  }
  void DeleteIconControl(int32_t index) override {
    deletes.push_back(IconAt(index));
    if (index >= 0 && index < IconCount()) icons[static_cast<size_t>(index)] = 0;
  }
  size_t Count(uint32_t buffId) const {
    return static_cast<size_t>(std::count(icons.begin(), icons.end(), buffId));
  }

  std::vector<uint32_t> icons;
  std::vector<uint32_t> adds;
  std::vector<int32_t> durations;
  std::vector<uint32_t> removes;
  std::vector<uint32_t> deletes;
};

}  // namespace vaelmoor::test
