#pragma once

// The mouse cursor as Windows offered it: cursors loaded from ".cur"/".ani" files, the one
// shown, the show/hide counter and the screen position. The real backend makes SDL colour
// cursors (one per frame) and steps animated ones on the frame tick; the headless backend
// records what was asked (HeadlessCursor). Main thread only.

#include <cstdint>
#include <filesystem>

#include "platform/rect.h"

namespace vaelmoor {

// A loaded cursor; 0 is none. Valid until DestroyCursor.
using CursorHandle = uint32_t;

// Reads and converts the file; 0 when it is missing or not a cursor file (logged).
CursorHandle LoadCursorFromFile(const std::filesystem::path& path);
// False for 0 or an unknown handle. Destroying the shown cursor puts the system arrow back.
bool DestroyCursor(CursorHandle cursor);
// Shows the cursor (0: the system arrow); returns the previous one. Setting the cursor that
// is already shown changes nothing (its animation goes on).
CursorHandle SetCursor(CursorHandle cursor);
// Windows' display counter: +1 or -1; the cursor shows while the counter is 0 or more.
// Returns the new counter (starting at 0).
int32_t ShowCursor(bool show);
// The cursor's screen position.
Point GetCursorPos();
// Steps the shown animated cursor to the frame due at `tickMs` (the frame tick's clock).
void AnimateCursor(uint32_t tickMs);
// Frames of a loaded cursor (0 for an unknown handle), for callers that check what loaded.
size_t CursorFrameCount(CursorHandle cursor);

// Test control and records of the headless backend.
namespace HeadlessCursor {
void Reset();  // no cursors, counter 0, position (0, 0)
void SetPosition(int32_t x, int32_t y);
CursorHandle Shown();  // the handle last set
size_t ShownFrame();   // the frame of it on screen
bool Visible();        // the counter is 0 or more
size_t LiveCursors();  // loaded and not destroyed
}  // namespace HeadlessCursor

}  // namespace vaelmoor
