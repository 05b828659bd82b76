/*
 * Holds the installed buff bar and two by-id helpers built on its index calls; with nothing
 * installed the count is 0 and both loops end at once.
 */
#include "state/buff_bar_port.h"

namespace vaelmoor {
namespace {

NullBuffBarPort& NullPort() {
  static NullBuffBarPort port;
  return port;
}

BuffBarPort*& Installed() {
  static BuffBarPort* port = &NullPort();
  return port;
}

}  // namespace

void SetBuffBarPort(BuffBarPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

BuffBarPort& GetBuffBarPort() {
  return *Installed();
}

bool BuffBarShows(uint32_t buffId) {
  BuffBarPort& bar = GetBuffBarPort();
  const int32_t n = bar.IconCount();
  for (int32_t i = 0; i < n; ++i)
    if (bar.IconAt(i) == buffId) return true;
  return false;
}

void DeleteBuffIconControls(uint32_t buffId) {
  BuffBarPort& bar = GetBuffBarPort();
  // For ids 5, 8, 5 this deletes index 2, then 0; going upward, a deletion would shift later icons
  // under the counter.
  for (int32_t i = bar.IconCount() - 1; i >= 0; --i)
    if (bar.IconAt(i) == buffId) bar.DeleteIconControl(i);
}

}  // namespace vaelmoor
