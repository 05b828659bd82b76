#pragma once

#include <cstdint>

namespace vaelmoor {

// The map view's camera as the dialog re-layout centres it on the local player. Implemented by
// the scene's owner; main thread.
// Implemented by: world/
class RelayoutCameraPort {
 public:
  virtual ~RelayoutCameraPort() = default;
  // True when the scene, its map view and the local player exist; the rest is asked only then.
  virtual bool CameraReady() = 0;
  virtual float PlayerX() = 0;
  virtual float PlayerY() = 0;
  // The map view's clamping setters.
  virtual void SetCameraX(float x) = 0;
  virtual void SetCameraY(float y) = 0;
  virtual float CameraY() = 0;
  // Map view bottom - top.
  virtual int32_t WorldHeight() = 0;
};

// No scene: the camera is never ready.
class NullRelayoutCameraPort : public RelayoutCameraPort {
 public:
  bool CameraReady() override { return false; }
  float PlayerX() override { return 0.0f; }
  float PlayerY() override { return 0.0f; }
  void SetCameraX(float) override {}
  void SetCameraY(float) override {}
  float CameraY() override { return 0.0f; }
  int32_t WorldHeight() override { return 0; }
};

// Not owned; null puts the null port back.
void SetRelayoutCameraPort(RelayoutCameraPort* port);
RelayoutCameraPort& GetRelayoutCameraPort();

}  // namespace vaelmoor
