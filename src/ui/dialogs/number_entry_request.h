#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vaelmoor {

// How a purpose of the number entry ends: the closing step, staying open for a corrected
// number, or leaving at once without either.
enum class NumberEntryEnd : uint8_t { kClose, kStay, kLeave };

// The caller's side of a count asked with the number entry (dialog 33000). The caller puts what
// it wants (the purchase, the sale) into its answer object when it opens the entry; the entry
// owns the object until it closes and hands it the entered text on OK. Main thread.
class NumberEntryAnswer {
 public:
  virtual ~NumberEntryAnswer() = default;
  // OK with the entered text (at most 32 characters): kClose runs the closing step and drops the
  // answer, kStay keeps the entry open for a corrected number, kLeave leaves it as it is.
  virtual NumberEntryEnd OnNumberEntered(std::u16string_view text) = 0;
  // The shop step the closing step marks: 1 bought, 2 sold, 0 none.
  virtual uint32_t ShopStep() const { return 0; }
  // What the entry is open for, as the prompt's drawing reads it (see NumberEntryPurpose).
  virtual int32_t Purpose() const;
};

// An answer given as the caller's callback; it carries what the caller wanted in its captures.
using NumberEntryCallback = std::function<NumberEntryEnd(std::u16string_view text)>;

// How the entry is shown: the prompt's string id, the edit box's byte and pixel limits, and the
// text it starts with (after emptying it, unless `keepText`).
struct NumberEntryRequest {
  int32_t prompt = 0;
  int32_t maxBytes = 4;
  int32_t maxWidth = 32;
  std::u16string initial = u"1";
  bool keepText = false;
};

// The OK button's purpose word while an answer given in the opening call is pending; any other
// word is an opener that still tags the button, and the pending answer is not used for it.
constexpr int32_t kNumberEntryAnswerPurpose = 100;

// Shows the entry for `answer` (which replaces any answer still pending): prompt, limits and text
// set, the top dialog losing the focus and the edit box taking it.
void OpenNumberEntry(const NumberEntryRequest& request, std::unique_ptr<NumberEntryAnswer> answer);
// The answer alone, for an entry its opener has shown itself (the shop lists of the toolkit).
void AnswerNumberEntry(std::unique_ptr<NumberEntryAnswer> answer);
// The same for an opener that answers through `callback`; `purpose` is the word the entry is
// open for (the trade offer 3, the messenger number 12, ...).
void AnswerNumberEntry(int32_t purpose, NumberEntryCallback callback);
// What the shown entry is open for: the pending answer's purpose, else the OK button's tag.
int32_t NumberEntryPurpose();

// The entered number: at most 32 characters read, decimal; a text that does not start with a
// digit reads 0. Values beyond 64 bits saturate.
int64_t ReadEnteredNumber(std::u16string_view text);
// A count for a 16-bit field: 1 to 32767, nothing otherwise (65537 is refused, not 1).
std::optional<int16_t> CountForI16(int64_t number);
// An answer that reads the entered number and hands it to a step.
NumberEntryCallback CountAnswer(NumberEntryEnd (*step)(int64_t number));

}  // namespace vaelmoor
