/*
 * Keeps one non-owned port pointer and answers with a shared do-nothing port while it is null.
 */
#include "scripting/ox_quiz_port.h"

namespace vaelmoor {

namespace {

NullOxQuizPort& NullPort() {
  static NullOxQuizPort port;
  return port;
}

OxQuizPort* g_port = nullptr;

}  // namespace

void SetOxQuizPort(OxQuizPort* port) {
  g_port = port;
}

OxQuizPort& GetOxQuizPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
