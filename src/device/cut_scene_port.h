#pragma once

#include <cstdint>

namespace vaelmoor {

// The stage's Flash mode for the sound front ends: no effect starts while a cut-scene plays.
// Main thread.
// Implemented by: stage/
class CutScenePort {
 public:
  virtual ~CutScenePort() = default;
  // The mode byte: non-zero while a cut-scene plays.
  virtual int32_t FlashMode() const = 0;
};

// Without a stage: no cut-scene.
class NullCutScenePort final : public CutScenePort {
 public:
  int32_t FlashMode() const override { return 0; }
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetCutScenePort(CutScenePort* port);
CutScenePort& GetCutScenePort();

}  // namespace vaelmoor
