#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gui/relayout_camera_port.h"

namespace vaelmoor::test {

// A ready camera over a player and world set by the test; records the setters as text
// ("camx 1317") in `calls`, or in `log` when the test shares one log among fakes. Installs
// itself while it lives.
class RelayoutCameraPortFake : public RelayoutCameraPort {
 public:
  RelayoutCameraPortFake() { SetRelayoutCameraPort(this); }
  ~RelayoutCameraPortFake() override { SetRelayoutCameraPort(nullptr); }
  RelayoutCameraPortFake(const RelayoutCameraPortFake&) = delete;
  RelayoutCameraPortFake& operator=(const RelayoutCameraPortFake&) = delete;

  bool CameraReady() override { return ready; }
  float PlayerX() override { return player_x; }
  float PlayerY() override { return player_y; }
  void SetCameraX(float x) override {
    camera_x = x;
    Log().push_back("camx " + std::to_string(static_cast<int>(x)));
  }
  void SetCameraY(float y) override {
    camera_y = y;
    Log().push_back("camy " + std::to_string(static_cast<int>(y)));
  }
  float CameraY() override { return camera_y; }
  int32_t WorldHeight() override { return world_height; }

  bool ready = true;
  float player_x = 0.0f;
  float player_y = 0.0f;
  float camera_x = 0.0f;
  float camera_y = 0.0f;
  int32_t world_height = 0;
  std::vector<std::string> calls;
  std::vector<std::string>* log = nullptr;

 private:
  std::vector<std::string>& Log() { return log != nullptr ? *log : calls; }
};

}  // namespace vaelmoor::test
