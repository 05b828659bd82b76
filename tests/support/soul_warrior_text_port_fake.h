/*
 * Keeps the last array of dialog texts and, when given a log, notes both calls in it, so their
 * order can be checked against entries others add to the same vector.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/soul_warrior_text_port.h"

namespace vaelmoor::test {

// Keeps the texts and logs "soul" and "soul init"; installs itself while it lives.
class SoulWarriorTextPortFake : public SoulWarriorTextPort {
 public:
  explicit SoulWarriorTextPortFake(std::vector<std::string>* log = nullptr) : log_(log) {
    SetSoulWarriorTextPort(this);
  }
  ~SoulWarriorTextPortFake() override { SetSoulWarriorTextPort(nullptr); }
  SoulWarriorTextPortFake(const SoulWarriorTextPortFake&) = delete;
  SoulWarriorTextPortFake& operator=(const SoulWarriorTextPortFake&) = delete;

  void TakeSoulWarriorDialogTexts(const std::array<const char16_t*, 8>& taken) override {
    if (log_ != nullptr) log_->push_back("soul");
    // Copies the eight pointers, not the characters, so the strings must still exist when a test
    // reads texts.
    texts = taken;
  }
  void InitSoulWarriorState() override {
    if (log_ != nullptr) log_->push_back("soul init");
  }

  std::array<const char16_t*, 8> texts{};

 private:
  // Not owned and may be null; otherwise it must outlive the calls that write to it.
  std::vector<std::string>* log_;
};

}  // namespace vaelmoor::test
