#pragma once

namespace vaelmoor {

// What the chapter machine tells the later subsystems when it moves between chapters: the stage
// is created, or a server move needs its select-server request. Implemented by the own
// character state and the stage; main thread.
// Implemented by: stage/
class StageEntryPort {
 public:
  virtual ~StageEntryPort() = default;
  // Own character state: reset per-stage state when the stage is created.
  virtual void OnStageEnter() = 0;
  // Stage: send the select-server request during a server move (sets ServerMoveSelectSent).
  virtual void SendSelectServer() = 0;
};

// No stage yet: nothing happens.
class NullStageEntryPort : public StageEntryPort {
 public:
  void OnStageEnter() override {}
  void SendSelectServer() override {}
};

// Not owned; null puts the null port back.
void SetStageEntryPort(StageEntryPort* port);
StageEntryPort& GetStageEntryPort();

}  // namespace vaelmoor
