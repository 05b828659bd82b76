#pragma once

#include <cstdint>

#include "gui/field_request_port.h"

namespace vaelmoor {

// The toolkit's button requests go out through the field link's checked entry
// (CFieldServer::SendPacket), which refuses a message shorter than its header, a null one or one
// above the packet limit (a game master is told why) and sends nothing before the field is
// entered. Main thread.
class FieldRequestSender final : public FieldRequestPort {
 public:
  void SendFieldMessage(const uint8_t* data, int32_t length) override;
  void SendChaosWarWindowRequest(uint32_t open) override;
};

}  // namespace vaelmoor
