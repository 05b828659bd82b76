#pragma once

#include <memory>
#include <string>

#include "platform/gl_graphics.h"

namespace vaelmoor {

// Asks SDL for the context the device draws with (OpenGL ES 2.0, 24-bit depth, double
// buffered). Before the driver's load and the window: on EGL both the API and the window's
// surface configuration are chosen from these.
void RequestGlEs2Context();

// Creates an OpenGL ES 2.0 context on a window made by the SDL window backend (its native
// handle) and the device drawing into it, with a back buffer of width x height. The calling
// thread becomes the owner. Null with a reason in `error` when the context or shaders fail.
// The device must be destroyed before the window.
std::unique_ptr<GraphicsDevice> CreateGlEs2Graphics(void* native_window, int width, int height,
                                                    std::string* error);

// The window's pixels on screen were lost or may be (shown, exposed, restored, resized): the next
// present draws its frame even where it is the one presented last. Any thread.
void WindowContentLost();

// Gives every texture the GL device keeps in a shared page one of its own, and every later
// texture too: the benchmark draws a frame both ways and compares the pixels. False for another
// kind of device or off its owner thread.
bool KeepTexturesApart(GraphicsDevice& device);

}  // namespace vaelmoor
