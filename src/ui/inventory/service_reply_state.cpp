/*
 * Holds the one shared instance, created on the first call.
 */
#include "ui/inventory/service_reply_state.h"

namespace vaelmoor {

ServiceReplyState& GetServiceReplyState() {
  static ServiceReplyState state;
  return state;
}

}  // namespace vaelmoor
