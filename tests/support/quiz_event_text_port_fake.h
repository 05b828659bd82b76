#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/quiz_event_text_port.h"

namespace vaelmoor::test {

// Keeps the texts and logs "quiz"; installs itself while it lives.
class FakeQuizEventTextPort : public QuizEventTextPort {
 public:
  explicit FakeQuizEventTextPort(std::vector<std::string>* log = nullptr) : log_(log) {
    SetQuizEventTextPort(this);
  }
  ~FakeQuizEventTextPort() override { SetQuizEventTextPort(nullptr); }
  FakeQuizEventTextPort(const FakeQuizEventTextPort&) = delete;
  FakeQuizEventTextPort& operator=(const FakeQuizEventTextPort&) = delete;

  void TakeQuizEventTexts(const std::array<const char16_t*, 6>& taken) override {
    if (log_ != nullptr) log_->push_back("quiz");
    texts = taken;
  }

  std::array<const char16_t*, 6> texts{};

 private:
  std::vector<std::string>* log_;
};

}  // namespace vaelmoor::test
