#pragma once

namespace vaelmoor {

// The shell's restart of the stage chapter on the same map, asked by the yes of question kind
// 37506 (reply 37012). Main thread, inside a GUI event.
// Implemented by: app/
class StageRestartPort {
 public:
  virtual ~StageRestartPort() = default;
  // Keeps the current map and position for the re-entry, stops the music and sends the chapter
  // machine through the stage's fade-out into the stage again.
  virtual void OnReply37012() = 0;
};

// No shell: the stage stays as it is.
class NullStageRestartPort final : public StageRestartPort {
 public:
  void OnReply37012() override {}
};

// Not owned; null restores the null port.
void SetStageRestartPort(StageRestartPort* port);
StageRestartPort& GetStageRestartPort();

}  // namespace vaelmoor
