/*
 * Holds the installed title choice port; the null one is built when the getter first has to fall
 * back.
 */
#include "gui/title_choice_port.h"

namespace vaelmoor {

namespace {

NullTitleChoicePort& NullPort() {
  static NullTitleChoicePort port;
  return port;
}

TitleChoicePort* g_port = nullptr;

}  // namespace

void SetTitleChoicePort(TitleChoicePort* port) {
  g_port = port;
}

TitleChoicePort& GetTitleChoicePort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
