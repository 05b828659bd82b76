#pragma once

#include <cstdint>

namespace vaelmoor {

// The OX quiz's windows and their controls.
// Here rather than beside the event because ui's buttons and statics reach them too.
enum OxQuizControlId : uint32_t {
  kOxQuizGmWindow = 70451,
  kOxQuizQuestionEdit = 70452,
  kOxQuizAnswerOButton = 70453,
  kOxQuizAnswerXButton = 70454,
  kOxQuizQuestionWindow = 70455,
  kOxQuizQuestionText = 70456,
  kOxQuizQuestionNumber = 70457,
  kOxQuizSecondsLeft = 70458,
  kOxQuizWinnerWindow = 70459,
  kOxQuizWinnerFirst = 70460,
  kOxQuizWinnerMore = 70464,
  // The leave question Esc asks on the quiz map (a message box kind).
  kOxQuizLeaveQuestionKind = 70465,
};

}  // namespace vaelmoor
