/*
 * Routes quiz calls through one shared pointer that is never null, since clearing it selects the
 * inert object instead.
 */
#include "stage/quiz_question_port.h"

namespace vaelmoor {
namespace {

NullQuizQuestionPort g_null;
QuizQuestionPort* g_port = &g_null;

}  // namespace

void SetQuizQuestionPort(QuizQuestionPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

QuizQuestionPort& GetQuizQuestionPort() {
  return *g_port;
}

}  // namespace vaelmoor
