#pragma once

namespace vaelmoor {

class jObject_MyPlayer;
class PlayerReportSink;

// The damage branch of the local player's report chain, which the combat code answers: a new
// damage value (m_lockState) is applied to the own state, reported to the peers and the relay
// (PlayerDamage) and to the field server (message 70) through the player's sink. Called once
// per new value, before the value counts as reported. Main thread.
// Implemented by: skills/
class OwnDamagePort {
 public:
  virtual ~OwnDamagePort() = default;
  virtual void ReportDamage(jObject_MyPlayer& player, PlayerReportSink& sink) = 0;
};

// Without the combat code a new damage value only counts as reported.
class NullOwnDamagePort final : public OwnDamagePort {
 public:
  void ReportDamage(jObject_MyPlayer&, PlayerReportSink&) override {}
};

// Not owned; null restores the null port.
void SetOwnDamagePort(OwnDamagePort* port);
OwnDamagePort& GetOwnDamagePort();

}  // namespace vaelmoor
