#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "field/options_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; answers the option numbers and box ticks set (boxes not in
// `boxes` are missing from the dialog) and records the loads, ticks and radios in order.
class OptionsPortFake final : public OptionsPort {
 public:
  OptionsPortFake() { SetOptionsPort(this); }
  ~OptionsPortFake() override { SetOptionsPort(nullptr); }
  OptionsPortFake(const OptionsPortFake&) = delete;
  OptionsPortFake& operator=(const OptionsPortFake&) = delete;

  void LoadOptionData() override { calls.push_back("LoadOptionData"); }
  int32_t OptionNumber(int32_t line) override {
    const auto it = numbers.find(line);
    return it != numbers.end() ? it->second : 0;
  }
  bool OptionBoxTicked(uint32_t id, bool& exists) override {
    const auto it = boxes.find(id);
    exists = it != boxes.end();
    return exists && it->second;
  }
  void SetOptionBox(uint32_t id, bool ticked) override {
    if (auto it = boxes.find(id); it != boxes.end()) it->second = ticked;
    calls.push_back("SetOptionBox " + std::to_string(id) + (ticked ? " on" : " off"));
  }
  void TickOptionRadio(uint32_t id) override {
    calls.push_back("TickOptionRadio " + std::to_string(id));
  }

  std::map<int32_t, int32_t> numbers;
  std::map<uint32_t, bool> boxes;
  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
