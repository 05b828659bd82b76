#pragma once

namespace vaelmoor {

// Carries out a pending Print Screen request after the frame was rendered: the render device
// saves the picture as a JPG (the stage's full-screen rectangle while an event shot choice is
// made) and the request and the choice are cleared, whatever the device reports. Main thread.
void HandleScreenshotKey();
// The picture and its chat record, the rectangle chosen as above; touches neither the request
// nor the choice.
void SaveScreenshotWithChat();

}  // namespace vaelmoor
