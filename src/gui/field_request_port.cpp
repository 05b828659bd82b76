/*
 * Keeps one global port pointer and falls back to a function-local static that sends nothing, so
 * callers get a reference.
 */
#include "gui/field_request_port.h"

namespace vaelmoor {

namespace {

NullFieldRequestPort& NullPort() {
  static NullFieldRequestPort port;
  return port;
}

FieldRequestPort* g_port = nullptr;

}  // namespace

void SetFieldRequestPort(FieldRequestPort* port) {
  g_port = port;
}

FieldRequestPort& GetFieldRequestPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
