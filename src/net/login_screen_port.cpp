/*
 * Gives callers the installed login screen port, which must outlive its installation because only
 * its address is kept.
 */
#include "net/login_screen_port.h"

namespace vaelmoor {
namespace {

NullLoginScreenPort g_null;
LoginScreenPort* g_port = &g_null;

}  // namespace

void SetLoginScreenPort(LoginScreenPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

LoginScreenPort& GetLoginScreenPort() {
  return *g_port;
}

}  // namespace vaelmoor
