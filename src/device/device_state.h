#pragma once

#include <cstdint>

namespace vaelmoor {

// The device folder's value globals in one place. The names the rest of the client uses
// (SoundOnFlag, CursorShown, StretchOnlyDrawMode, UnitQuad) refer to these members. Main thread.
struct DeviceState {
  bool soundOn = true;
  bool cursorShown = true;
  int32_t stretchOnlyDrawMode = 0;
  // The unit quad image draws fan out: x, y, z per corner; SetQuadDepth moves the z.
  float unitQuad[12] = {-0.5f, -0.5f, 1.0f, 0.5f, -0.5f, 1.0f, 0.5f, 0.5f, 1.0f, -0.5f, 0.5f, 1.0f};
};
extern DeviceState g_DeviceState;

// Puts the device's values back to their process-start state and its ports (and the sprite
// world and cursor stage views) back to their null implementations. The process objects
// (g_pRenderDevice, g_pMSound, CursorSet, the input layer) belong to their owner. Tests.
void ResetDeviceState();

}  // namespace vaelmoor
