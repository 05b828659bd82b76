#pragma once

#include <atomic>
#include <cstdint>

#include "net/thread.h"

namespace vaelmoor {

class CChannelServer;
class CCharSelServer;
class CMessengerServer;

// The worker that opens the links the chapters ask for: every 10 ms it looks at ChapterIndex
// and ChapterPhase, performs the blocking connect and first request of a phase-1 request and
// moves the phase on (or the chapter back on failure); while a stage runs it keeps the
// messenger connected. Its connects and sends happen on this thread only; the hand-over to the
// main thread is by the chapter phase.
class CConnectThread : public Thread {
 public:
  static constexpr uint16_t kReloginPorts[4] = {16101, 16102, 16103, 16104};

  // The links default to the process-wide ones.
  CConnectThread();
  CConnectThread(CChannelServer& channel, CCharSelServer& char_sel, CMessengerServer& messenger);
  ~CConnectThread() override;

  // 1 when started; 0 when already running.
  int32_t Start();
  // 1 after stopping (waits for the body); 0 when not running.
  int32_t Stop();

  // One turn of the loop (what Run does every 10 ms).
  void Step();

 protected:
  uint32_t Run() override;

 private:
  void Relogin();
  void ConnectCharacterSelect();
  void StageStep();

  CChannelServer& channel_;
  CCharSelServer& char_sel_;
  CMessengerServer& messenger_;
  std::atomic<uint32_t> run_flag_{0};
};

}  // namespace vaelmoor
