/*
 * Hands out one replaceable port with a function-local null object behind it, so callers get a
 * reference without testing for null.
 */
#include "device/screenshot_port.h"

namespace vaelmoor {

namespace {

NullScreenshotPort& NullPort() {
  static NullScreenshotPort port;
  return port;
}

ScreenshotPort* g_port = nullptr;

}  // namespace

void SetScreenshotPort(ScreenshotPort* port) {
  g_port = port;
}

ScreenshotPort& GetScreenshotPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
