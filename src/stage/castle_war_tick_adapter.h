#pragma once

#include "net/castle_war_tick_port.h"

namespace vaelmoor {

// The connection thread's 10 ms tick of both castle-war records of the running stage; each
// record takes its own countdown lock.
class CastleWarTickAdapter final : public CastleWarTickPort {
 public:
  void TickCastleWar() override;
};

}  // namespace vaelmoor
