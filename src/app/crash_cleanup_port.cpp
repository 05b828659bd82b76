/*
 * Keeps one process-wide pointer to the crash cleanup port; it starts at a do-nothing object and
 * is never null, so callers needn't check.
 */
#include "app/crash_cleanup_port.h"

namespace vaelmoor {

namespace {

NullCrashCleanupPort& NullPort() {
  static NullCrashCleanupPort port;
  return port;
}

CrashCleanupPort*& Installed() {
  static CrashCleanupPort* port = &NullPort();
  return port;
}

}  // namespace

void SetCrashCleanupPort(CrashCleanupPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

CrashCleanupPort& GetCrashCleanupPort() {
  return *Installed();
}

}  // namespace vaelmoor
