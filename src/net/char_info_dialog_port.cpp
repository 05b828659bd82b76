/*
 * Holds the current character-info port; callers always get a usable one, since null selects the
 * do-nothing g_null.
 */
#include "net/char_info_dialog_port.h"

namespace vaelmoor {
namespace {

NullCharInfoDialogPort g_null;
CharInfoDialogPort* g_port = &g_null;

}  // namespace

void SetCharInfoDialogPort(CharInfoDialogPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

CharInfoDialogPort& GetCharInfoDialogPort() {
  return *g_port;
}

}  // namespace vaelmoor
