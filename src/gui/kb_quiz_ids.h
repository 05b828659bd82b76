#pragma once

#include <cstdint>

namespace vaelmoor {

// The key-battle quiz's question, answer and round ranking windows and their controls. Here
// rather than beside the quiz because gui's hint texts, ui's statics and the stage's edit keys
// reach them too.
enum KbQuizControlId : uint32_t {
  kKbQuizQuestionDialog = 71115,
  kKbQuizQuestionOkButton = 71116,
  kKbQuizQuestionEdit = 71117,
  kKbQuizAnswerDialog = 71118,
  kKbQuizAnswerEdit = 71120,
  kKbQuizAnswerOkButton = 71121,
  kKbQuizDigitsA = 71122,
  kKbQuizDigitsB = 71123,
  kKbQuizQuestionText = 71124,
  kKbQuizRoundRankDialog = 71125,
  kKbQuizFirstRankLine = 71126,
  // The leave question Esc asks on the quiz map (a message box kind).
  kKbQuizLeaveQuestionKind = 71146,
};

}  // namespace vaelmoor
