#pragma once

#include <cstdint>

namespace vaelmoor {

// The yut game (YutGame) as the yut board's buttons ask it: its state (0 no game), the second
// state the throw button reads, the board's started flag, and the reload and start of a new
// game. Main thread.
// Implemented by: features/
class YutGamePort {
 public:
  virtual ~YutGamePort() = default;
  virtual int32_t State() = 0;
  virtual void SetState(int32_t state) = 0;
  virtual int32_t SecondState() = 0;
  virtual void SetStarted() = 0;
  // YutGame::Init (sprites and board places), then YutGame::Begin with the flag.
  virtual void Init() = 0;
  virtual void Begin(int32_t flag) = 0;
};

// No yut game yet: state 0 always, and the rest does nothing.
class NullYutGamePort final : public YutGamePort {
 public:
  int32_t State() override { return 0; }
  void SetState(int32_t) override {}
  int32_t SecondState() override { return 0; }
  void SetStarted() override {}
  void Init() override {}
  void Begin(int32_t) override {}
};

// Not owned; null restores the null port. Main thread.
void SetYutGamePort(YutGamePort* port);
YutGamePort& GetYutGamePort();

}  // namespace vaelmoor
