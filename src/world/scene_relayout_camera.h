#pragma once

#include "gui/relayout_camera_port.h"

namespace vaelmoor {

// The scene's map view and local player as the dialog re-layout centres the camera.
class SceneRelayoutCamera final : public RelayoutCameraPort {
 public:
  bool CameraReady() override;
  float PlayerX() override;
  float PlayerY() override;
  void SetCameraX(float x) override;
  void SetCameraY(float y) override;
  float CameraY() override;
  int32_t WorldHeight() override;
};

}  // namespace vaelmoor
