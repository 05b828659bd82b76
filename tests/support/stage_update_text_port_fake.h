/*
 * Receives the two stage update texts and keeps the latest pair, optionally adding a word to a log
 * that a test can share between fakes to check their order.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/stage_update_text_port.h"

namespace vaelmoor::test {

// Keeps the texts and logs "stage"; installs itself while it lives.
class StageUpdateTextPortFake : public StageUpdateTextPort {
 public:
  // The log is borrowed: it must outlive the fake, and null turns logging off.
  explicit StageUpdateTextPortFake(std::vector<std::string>* log = nullptr) : log_(log) {
    SetStageUpdateTextPort(this);
  }
  ~StageUpdateTextPortFake() override { SetStageUpdateTextPort(nullptr); }
  StageUpdateTextPortFake(const StageUpdateTextPortFake&) = delete;
  StageUpdateTextPortFake& operator=(const StageUpdateTextPortFake&) = delete;

  void TakeStageUpdateTexts(const std::array<const char16_t*, 2>& taken) override {
    if (log_ != nullptr) log_->push_back("stage");
    // Copies the pointers only, so the characters must stay alive while a test reads them.
    texts = taken;
  }

  std::array<const char16_t*, 2> texts{};

 private:
  std::vector<std::string>* log_;
};

}  // namespace vaelmoor::test
