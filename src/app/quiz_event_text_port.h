#pragma once

#include <array>

namespace vaelmoor {

// The configuration step hands over the quiz event's six texts. The texts are the string table's
// and stay valid while it lives. Installed by the interface part that shows them; main thread.
class QuizEventTextPort {
 public:
  virtual ~QuizEventTextPort() = default;
  virtual void TakeQuizEventTexts(const std::array<const char16_t*, 6>& texts) = 0;
};

// The part does not exist yet: the texts are not kept.
class NullQuizEventTextPort : public QuizEventTextPort {
 public:
  void TakeQuizEventTexts(const std::array<const char16_t*, 6>&) override {}
};

// Not owned; null puts the null port back.
void SetQuizEventTextPort(QuizEventTextPort* port);
QuizEventTextPort& GetQuizEventTextPort();

}  // namespace vaelmoor
