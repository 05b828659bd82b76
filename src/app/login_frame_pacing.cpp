/*
 * Restarts both frame loop pacers for a login request.
 */
#include "app/login_frame_pacing.h"

#include "app/frame_loop.h"
#include "app/options_file.h"
#include "core/app_globals.h"

namespace vaelmoor {

void LoginFramePacing::ResetFramePacing() {
  ResetLoginFramePacing();
}

void ResetLoginFramePacing() {
  // Without loaded options FRAME counts as 0.
  g_FrameSkip.Reset(g_pClientOptions != nullptr ? g_pClientOptions->frame() : 0.0f);
  SecondPeriod = 0.025f;
}

}  // namespace vaelmoor
