/*
 * Holds one process-wide port pointer that is never null, so callers use the getter's reference
 * unchecked.
 */
#include "app/quiz_event_text_port.h"

namespace vaelmoor {

namespace {

NullQuizEventTextPort& NullPort() {
  static NullQuizEventTextPort port;
  return port;
}

// Returns the pointer itself by reference, so the setter can assign through it.
QuizEventTextPort*& Installed() {
  static QuizEventTextPort* port = &NullPort();
  return port;
}

}  // namespace

void SetQuizEventTextPort(QuizEventTextPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

QuizEventTextPort& GetQuizEventTextPort() {
  return *Installed();
}

}  // namespace vaelmoor
