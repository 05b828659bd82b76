#pragma once

#include "core/stage_entry_port.h"

namespace vaelmoor {

// The chapter machine's stage entry as the own character state takes it: the state is reset
// (OnStageEnter) before the stage runs. The select-server request of a server move is the
// stage's.
class StateStageEntry final : public StageEntryPort {
 public:
  // Nothing (a logged line) while the owner table has made no state.
  void OnStageEnter() override;
  // Constant: the stage installs its StageEntryAdapter over this port; it sends the request
  // and hands the reset here.
  void SendSelectServer() override {}
};

}  // namespace vaelmoor
