#pragma once

#include <cstdint>

namespace vaelmoor {

class jDib16;

// The device folder's value globals in one place. The names the rest of the client uses
// (SoundOnFlag, CursorShown, StretchOnlyDrawMode, UnitQuad) refer to these members. Main thread.
struct DeviceState {
  bool soundOnFlag = true;
  bool cursorShown = true;
  int32_t stretchOnlyDrawMode = 0;
  // The unit quad image draws fan out: x, y, z per corner; SetQuadDepth moves the z.
  float unitQuad[12] = {-0.5f, -0.5f, 1.0f, 0.5f, -0.5f, 1.0f, 0.5f, 0.5f, 1.0f, -0.5f, 0.5f, 1.0f};
  // The 256 x 256 A1R5G5B5 image translucent characters are composed in; the 3D start-up
  // creates it and owns it, null before and after.
  jDib16* compositionImage = nullptr;
  // What the images hold, for the memory figures: their textures' bytes in the driver (four a
  // texel) and their CPU copies' bytes.
  int64_t imageTextureBytes = 0;
  int64_t imageCopyBytes = 0;
};
extern DeviceState g_DeviceState;
extern jDib16*& CompositionImage;

// Puts the device's values back to their process-start state and its ports (and the sprite
// world and cursor stage views) back to their null implementations. The process objects
// (g_pRenderDevice, g_pMSound, CursorSet, the input layer) belong to their owner. Tests.
void ResetDeviceState();

}  // namespace vaelmoor
