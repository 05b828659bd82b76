#pragma once

#include <string>
#include <vector>

#include "core/stage_entry_port.h"

namespace vaelmoor::test {

// Records "stage-enter" and "select-server" in `calls`, or in `log` when the test shares one
// log among fakes. Installs itself while it lives.
class StageEntryPortFake : public StageEntryPort {
 public:
  StageEntryPortFake() { SetStageEntryPort(this); }
  ~StageEntryPortFake() override { SetStageEntryPort(nullptr); }
  StageEntryPortFake(const StageEntryPortFake&) = delete;
  StageEntryPortFake& operator=(const StageEntryPortFake&) = delete;

  void OnStageEnter() override { Log().push_back("stage-enter"); }
  void SendSelectServer() override { Log().push_back("select-server"); }

  std::vector<std::string> calls;
  std::vector<std::string>* log = nullptr;

 private:
  std::vector<std::string>& Log() { return log != nullptr ? *log : calls; }
};

}  // namespace vaelmoor::test
