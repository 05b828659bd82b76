/*
 * Captures the six quiz event texts handed over, and can add a "quiz" entry to a log owned by the
 * test, which shows the call's place among other logged events.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/quiz_event_text_port.h"

namespace vaelmoor::test {

// Keeps the texts and logs "quiz"; installs itself while it lives.
class QuizEventTextPortFake : public QuizEventTextPort {
 public:
  // The log may be null; otherwise it must outlive the calls made here.
  explicit QuizEventTextPortFake(std::vector<std::string>* log = nullptr) : log_(log) {
    SetQuizEventTextPort(this);
  }
  ~QuizEventTextPortFake() override { SetQuizEventTextPort(nullptr); }
  QuizEventTextPortFake(const QuizEventTextPortFake&) = delete;
  QuizEventTextPortFake& operator=(const QuizEventTextPortFake&) = delete;

  // Copies the six pointers, not the characters, so the strings must still exist when a test reads
  // `texts`.
  void TakeQuizEventTexts(const std::array<const char16_t*, 6>& taken) override {
    if (log_ != nullptr) log_->push_back("quiz");
    texts = taken;
  }

  std::array<const char16_t*, 6> texts{};

 private:
  std::vector<std::string>* log_;
};

}  // namespace vaelmoor::test
