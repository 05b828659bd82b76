#include "net/login_state.h"

#include "net/net_state.h"

namespace vaelmoor {

void ResetLoginState() {
  g_NetState.login = {};
  AccountLevel = 0;
  // The re-entry bytes live in core but are the login's.
  ServerMoveRequested = 0;
  ServerMoveStep = 0;
  ServerMoveSelectSent = 0;
}

std::string CutToPlace(std::string_view text, size_t capacity) {
  if (capacity == 0) return std::string();
  const size_t keep = text.find('\0');
  text = text.substr(0, keep);
  return std::string(text.substr(0, capacity - 1));
}

}  // namespace vaelmoor
