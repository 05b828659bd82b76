#pragma once

// Installed while it lives; answers `mode` (non-zero: a cut-scene plays).

#include <cstdint>

#include "device/cut_scene_port.h"

namespace vaelmoor::test {

class CutScenePortFake final : public CutScenePort {
 public:
  CutScenePortFake() { SetCutScenePort(this); }
  ~CutScenePortFake() override { SetCutScenePort(nullptr); }
  CutScenePortFake(const CutScenePortFake&) = delete;
  CutScenePortFake& operator=(const CutScenePortFake&) = delete;

  int32_t FlashMode() const override { return mode; }

  int32_t mode = 0;
};

}  // namespace vaelmoor::test
