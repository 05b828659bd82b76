/*
 * Writes each window call as a short text line into a single list, so a test can compare a whole
 * sequence of calls, arguments and order included, with a list of expected strings. Nothing is
 * read back from it by the code under test.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/skill_window_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; records every call as a line ("button 1 12001 16,43 on").
class SkillWindowPortFake final : public SkillWindowPort {
 public:
  SkillWindowPortFake() { SetSkillWindowPort(this); }
  ~SkillWindowPortFake() override { SetSkillWindowPort(nullptr); }
  SkillWindowPortFake(const SkillWindowPortFake&) = delete;
  SkillWindowPortFake& operator=(const SkillWindowPortFake&) = delete;

  void SwitchOffActiveSkills() override { calls.push_back("switch off"); }
  void ShowSelectedSkillHud(int32_t skillId) override {
    calls.push_back("hud " + std::to_string(skillId));
  }
  void ClearSkillWindows() override { calls.push_back("clear"); }
  void AddTabButton(int32_t window, uint32_t id, int32_t x, int32_t y, bool selected) override {
    // The selected mark is a suffix with its own leading space, so an unselected button ends at
    // its y: window 2, id 12002 at 48,43 gives "button 2 12002 48,43". Expected strings must match
    // this spacing exactly.
    calls.push_back("button " + std::to_string(window) + " " + std::to_string(id) + " " +
                    std::to_string(x) + "," + std::to_string(y) + (selected ? " on" : ""));
  }
  void SendRadioChanged(uint32_t id) override { calls.push_back("radio " + std::to_string(id)); }
  void UpdateSkillWindowRects() override { calls.push_back("rects"); }
  void RefreshSkillSlots() override { calls.push_back("refresh"); }

  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
