/*
 * Two fixed arrays hold the table, with -1 for an empty cell, and reads or writes outside them
 * answer -1 or do nothing. Returning a code notes it in returned, then rebuilds the matching range
 * of action slots in ascending order. The constructor fills both arrays before registering the
 * object, so the port never shows zeros, which would read as code 0.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "ui/key_binding_port.h"

namespace vaelmoor::test {

// A key binding table held in arrays, whose group returns sort as the key configuration's do;
// installed for the fake's lifetime. It counts the returns it was asked for.
class KeyBindingPortFake final : public KeyBindingPort {
 public:
  KeyBindingPortFake() {
    actions.fill(-1);
    bindings.fill(-1);
    SetKeyBindingPort(this);
  }
  ~KeyBindingPortFake() override { SetKeyBindingPort(nullptr); }
  KeyBindingPortFake(const KeyBindingPortFake&) = delete;
  KeyBindingPortFake& operator=(const KeyBindingPortFake&) = delete;

  int32_t ActionSlot(int32_t e) override { return e >= 0 && e < 80 ? actions[e] : -1; }
  void SetActionSlot(int32_t e, int32_t code) override {
    if (e >= 0 && e < 80) actions[e] = code;
  }
  int32_t KeyBinding(int32_t e) override { return e >= 0 && e < 91 ? bindings[e] : -1; }
  void SetKeyBinding(int32_t e, int32_t code) override {
    if (e >= 0 && e < 91) bindings[e] = code;
  }
  int32_t HeldAction() override { return held; }
  void SetHeldAction(int32_t code) override { held = code; }
  void PutHeldActionDown() override {
    held = -1;
    // Differs from the initial 0, so a test can tell that a held action was put down and not
    // merely replaced through SetHeldAction.
    mark = 0xFFFF;
  }
  void SortActionGroup(int32_t code) override {
    returned.push_back(code);
    static constexpr std::array<std::array<int32_t, 2>, 9> kGroups = {
        {{0, 8}, {9, 13}, {14, 31}, {32, 38}, {39, 44}, {45, 50}, {51, 55}, {56, 60}, {61, 66}}};
    for (const auto& g : kGroups)
      if (code >= g[0] && code <= g[1]) Sort(g[0], g[1], code, g[0]);
  }
  void SortShortcutGroup(int32_t code) override {
    returned.push_back(code);
    // Shortcut slots lie 58 above their codes: codes 9 to 13 use slots 67 to 71, and 14 to 21 use
    // 72 to 79.
    if (code >= 9 && code <= 13) Sort(67, 71, code, 67);
    if (code >= 14 && code <= 21) Sort(72, 79, code, 72);
  }

  std::array<int32_t, 80> actions{};
  std::array<int32_t, 91> bindings{};
  int32_t held = -1;
  uint16_t mark = 0;
  std::vector<int32_t> returned;

 private:
  void Sort(int32_t first, int32_t last, int32_t code, int32_t firstEntry) {
    const int32_t count = last - first + 1;
    // Starts with the returned code, which therefore appears twice if the group already holds it.
    std::vector<int32_t> codes{code};
    for (int32_t i = 0; i < count; ++i)
      if (actions[firstEntry + i] > -1) codes.push_back(actions[firstEntry + i]);
    std::sort(codes.begin(), codes.end());
    for (int32_t i = 0; i < count; ++i)
      actions[firstEntry + i] = i < static_cast<int32_t>(codes.size()) ? codes[i] : -1;
  }
};

}  // namespace vaelmoor::test
