/*
 * Lets a test check which texts were handed over and when: the latest pair of pointers is kept,
 * and a log supplied by the test can show the step's place among others.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/other_player_text_port.h"

namespace vaelmoor::test {

// Keeps the texts and logs "others"; installs itself while it lives.
class OtherPlayerTextPortFake : public OtherPlayerTextPort {
 public:
  // The log is optional and not owned; it must outlive the last call to the fake.
  explicit OtherPlayerTextPortFake(std::vector<std::string>* log = nullptr) : log_(log) {
    SetOtherPlayerTextPort(this);
  }
  ~OtherPlayerTextPortFake() override { SetOtherPlayerTextPort(nullptr); }
  OtherPlayerTextPortFake(const OtherPlayerTextPortFake&) = delete;
  OtherPlayerTextPortFake& operator=(const OtherPlayerTextPortFake&) = delete;

  void TakeOtherPlayerTexts(const std::array<const char16_t*, 2>& taken) override {
    if (log_ != nullptr) log_->push_back("others");
    // Only the pointers are copied, so read the texts while the caller's strings still exist.
    texts = taken;
  }

  std::array<const char16_t*, 2> texts{};

 private:
  std::vector<std::string>* log_;
};

}  // namespace vaelmoor::test
