/*
 * Holds the couple avatar port in use; the null port stands in until another is set.
 */
#include "skills/combat/couple_avatar_port.h"

namespace vaelmoor {
namespace {

NullCoupleAvatarPort g_null;
CoupleAvatarPort* g_port = &g_null;

}  // namespace

void SetCoupleAvatarPort(CoupleAvatarPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

CoupleAvatarPort& GetCoupleAvatarPort() {
  return *g_port;
}

}  // namespace vaelmoor
