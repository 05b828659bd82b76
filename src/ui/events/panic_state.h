#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vaelmoor {

// The panic window's message: the text typed in the name-entry window, kept with its question,
// and the targets the confirmed text resets. Main thread.
struct PanicState {
  std::u16string PanicMessageText;
  int32_t PanicTargetCount = 0;
  std::array<int32_t, 100> PanicTargets = FreshPanicTargets();

  static constexpr std::array<int32_t, 100> FreshPanicTargets() {
    std::array<int32_t, 100> t{};
    t.fill(-1);
    return t;
  }
};

PanicState& GetPanicState();

}  // namespace vaelmoor
