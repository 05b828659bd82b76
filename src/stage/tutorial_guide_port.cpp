/*
 * Leaves g_port null until a port is set; the getter, not the setter, falls back to the null port.
 */
#include "stage/tutorial_guide_port.h"

namespace vaelmoor {

namespace {

NullTutorialGuidePort& NullPort() {
  static NullTutorialGuidePort port;
  return port;
}

TutorialGuidePort* g_port = nullptr;

}  // namespace

void SetTutorialGuidePort(TutorialGuidePort* port) {
  g_port = port;
}

TutorialGuidePort& GetTutorialGuidePort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
