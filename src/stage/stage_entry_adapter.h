#pragma once

#include "core/stage_entry_port.h"
#include "state/state_stage_entry.h"

namespace vaelmoor {

// The chapter machine's stage entry: the own state's reset as the state folder does it, and
// the channel move's select-server request from the stage.
class StageEntryAdapter final : public StageEntryPort {
 public:
  void OnStageEnter() override;
  void SendSelectServer() override;

 private:
  StateStageEntry state_entry_;
};

}  // namespace vaelmoor
