#pragma once

#include <cstdint>

namespace vaelmoor {

// The stage's hint balloons as the own state asks for them. Implemented by the stage; main
// thread.
// Implemented by: stage/
class StageHintPort {
 public:
  virtual ~StageHintPort() = default;
  // Shows hint `hint` for `frames` stage updates.
  virtual void ShowHint(int32_t hint, int32_t frames) = 0;
};

// No stage: no hint.
class NullStageHintPort final : public StageHintPort {
 public:
  void ShowHint(int32_t /*hint*/, int32_t /*frames*/) override {}
};

// Null restores the null implementation; the port is not owned.
void SetStageHintPort(StageHintPort* port);
StageHintPort& GetStageHintPort();

}  // namespace vaelmoor
