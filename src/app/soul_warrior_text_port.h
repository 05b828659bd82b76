#pragma once

#include <array>

namespace vaelmoor {

// The configuration step hands over the soul warriors' eight dialog texts; their state is
// initialised right after. The texts are the string table's and stay valid while it lives.
// Installed by the interface part that shows them; main thread.
class SoulWarriorTextPort {
 public:
  virtual ~SoulWarriorTextPort() = default;
  virtual void TakeSoulWarriorDialogTexts(const std::array<const char16_t*, 8>& texts) = 0;
  virtual void InitSoulWarriorState() = 0;
};

// The part does not exist yet: the texts are not kept.
class NullSoulWarriorTextPort : public SoulWarriorTextPort {
 public:
  void TakeSoulWarriorDialogTexts(const std::array<const char16_t*, 8>&) override {}
  void InitSoulWarriorState() override {}
};

// Not owned; null puts the null port back.
void SetSoulWarriorTextPort(SoulWarriorTextPort* port);
SoulWarriorTextPort& GetSoulWarriorTextPort();

}  // namespace vaelmoor
