// The bitmap loader of the device: one image record (16- and 32-bit pixels, DXT textures in
// a DDS file) read into a texture of a device on recording graphics, then drawn.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/screen_size.h"
#include "device/jdib16.h"
#include "device/render_device.h"
#include "fuzz/fuzz_support.h"
#include "platform/gl_recording_graphics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vaelmoor;
  fuzz::WriteInput("image.bin", data, size);
  CRenderDevice device;
  if (!device.CreateOn(std::make_unique<RecordingGraphics>(GetScreenWidth(), GetScreenHeight()),
                       nullptr, GetScreenWidth(), GetScreenHeight(), true)) {
    __builtin_trap();
  }
  g_pRenderDevice = &device;
  {
    jDib16 image;
    if (image.LoadFile(u"image.bin")) {
      image.DrawSourceRect(0, 0, 0, 0, 16, 16, 0xFFFFFFFFu);
      image.DrawStretched(0, 0, 32, 32, 1, 0xFFFFFFFFu);
    }
  }
  g_pRenderDevice = nullptr;
  return 0;
}
