#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/events/panic_join_port.h"

namespace vaelmoor::test {

// Records each handler call by name (with its argument); installs itself.
class RecordingPanicJoinPort final : public PanicJoinPort {
 public:
  RecordingPanicJoinPort() { SetPanicJoinPort(this); }
  ~RecordingPanicJoinPort() override { SetPanicJoinPort(nullptr); }
  void OnPanicButton1() override { calls.push_back("OnPanicButton1"); }
  void OnPanicButton3() override { calls.push_back("OnPanicButton3"); }
  void OnPanicButton4() override { calls.push_back("OnPanicButton4"); }
  void OnPanicBoxOk() override { calls.push_back("OnPanicBoxOk"); }
  void OnPanicBoxBack() override { calls.push_back("OnPanicBoxBack"); }
  void OnEffectPurchaseButton() override { calls.push_back("OnEffectPurchaseButton"); }
  void OnPanicEffectClose() override { calls.push_back("OnPanicEffectClose"); }
  void OnPanicMessageOk() override { calls.push_back("OnPanicMessageOk"); }
  void OnPanicMessageConfirm() override { calls.push_back("OnPanicMessageConfirm"); }
  void OnFateWarChannelButton() override { calls.push_back("OnFateWarChannelButton"); }
  void OnFateWarJoinButton() override { calls.push_back("OnFateWarJoinButton"); }
  void OnLevelBandConfirm() override { calls.push_back("OnLevelBandConfirm"); }

  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
