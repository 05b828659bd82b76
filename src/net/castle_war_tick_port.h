#pragma once

namespace vaelmoor {

// The castle-war countdown tick of both castle-war records, which the connection thread runs
// every 10 ms while the stage runs. Connection thread; the implementer takes its own lock.
// Implemented by: stage/
class CastleWarTickPort {
 public:
  virtual ~CastleWarTickPort() = default;
  virtual void TickCastleWar() = 0;
};

// Installed until the owner installs its own: no tick.
class NullCastleWarTickPort final : public CastleWarTickPort {
 public:
  void TickCastleWar() override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetCastleWarTickPort(CastleWarTickPort* port);
CastleWarTickPort& GetCastleWarTickPort();

}  // namespace vaelmoor
