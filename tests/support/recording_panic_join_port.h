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
  void OnFateWarChannelButton() override { calls.push_back("OnFateWarChannelButton"); }

  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
