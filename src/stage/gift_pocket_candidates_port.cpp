/*
 * Routes callers to the installed port through a pointer that starts on the empty implementation
 * and is never null.
 */
#include "stage/gift_pocket_candidates_port.h"

namespace vaelmoor {
namespace {

NullGiftPocketCandidatesPort g_null;
GiftPocketCandidatesPort* g_port = &g_null;

}  // namespace

void SetGiftPocketCandidatesPort(GiftPocketCandidatesPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

GiftPocketCandidatesPort& GetGiftPocketCandidatesPort() {
  return *g_port;
}

}  // namespace vaelmoor
