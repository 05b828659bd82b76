/*
 * Keeps g_port non-null from the start, so the getter dereferences it without a check.
 */
#include "stage/video_capture_port.h"

namespace vaelmoor {
namespace {

NullVideoCapturePort g_null;
VideoCapturePort* g_port = &g_null;

}  // namespace

void SetVideoCapturePort(VideoCapturePort* port) {
  g_port = port != nullptr ? port : &g_null;
}

VideoCapturePort& GetVideoCapturePort() {
  return *g_port;
}

}  // namespace vaelmoor
