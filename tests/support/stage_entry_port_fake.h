#pragma once

#include <string>
#include <vector>

#include "core/stage_entry_port.h"

namespace vaelmoor::test {

// Records "stage-enter" and "select-server" in `calls`, or in `log` when the test shares one
// log among fakes. Installs itself while it lives.
class FakeStageEntryPort : public StageEntryPort {
 public:
  FakeStageEntryPort() { SetStageEntryPort(this); }
  ~FakeStageEntryPort() override { SetStageEntryPort(nullptr); }
  FakeStageEntryPort(const FakeStageEntryPort&) = delete;
  FakeStageEntryPort& operator=(const FakeStageEntryPort&) = delete;

  void OnStageEnter() override { Log().push_back("stage-enter"); }
  void SendSelectServer() override { Log().push_back("select-server"); }

  std::vector<std::string> calls;
  std::vector<std::string>* log = nullptr;

 private:
  std::vector<std::string>& Log() { return log != nullptr ? *log : calls; }
};

}  // namespace vaelmoor::test
