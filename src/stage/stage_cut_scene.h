#pragma once

#include "device/cut_scene_port.h"

namespace vaelmoor {

// The stage's Flash mode byte for the sound front ends: 0 without a stage. The Linux client
// plays no cut-scene, so the byte stays 0 unless a cut-scene step sets it.
class StageCutScene final : public CutScenePort {
 public:
  int32_t FlashMode() const override;
};

}  // namespace vaelmoor
