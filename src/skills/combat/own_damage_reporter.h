#pragma once

#include "objects/own_damage_port.h"

namespace vaelmoor {

// The local player's damage branch: a new damage value (a monster's strike, left in m_lockState)
// lowers the own hit points, kills the character at 0 (then nothing is reported for it), and is
// reported to the peers and, through the loopback, to this client (PlayerDamage), then to the
// field server (message 70 with the applied damage and the attacking monster). The character's
// protections, the pet guard, the element roll and the monster counters are not applied here.
// Main thread.
class OwnDamageReporter final : public OwnDamagePort {
 public:
  void ReportDamage(jObject_MyPlayer& player, PlayerReportSink& sink) override;
};

}  // namespace vaelmoor
