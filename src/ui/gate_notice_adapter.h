#pragma once

#include "gamedata/gate_notice_port.h"

namespace vaelmoor {

// The item gates' refusals as the dialog layer shows them: the message popup and the main
// notice lines. Main thread.
class GateNoticeAdapter final : public GateNoticePort {
 public:
  int32_t ShowSystemMessage(const std::u16string& text, uint32_t kind) override;
  void AddNoticeLine(const std::u16string& text, int32_t r, int32_t g, int32_t b,
                     int32_t lifetime) override;
};

}  // namespace vaelmoor
