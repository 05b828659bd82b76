/*
 * Keeps a map of loaded cursors and drives one backend, SDL or headless, that turns their images
 * into frames and puts one on screen. Loading parses the file and makes the backend frames;
 * SetCursor picks a handle and starts at frame 0, and AnimateCursor, given the tick clock, moves
 * the frame on. All of it shares one CursorState without a lock.
 */
#include "platform/cursor_display.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/cursor_backend.h"
#include "platform/cursor_file.h"
#include "platform/file_io.h"
#include "platform/log_sink.h"

namespace vaelmoor {

void ResetHeadlessCursorRecords();  // cursor_headless.cpp

namespace {

struct LoadedCursor {
  CursorImages images;
  std::vector<void*> frames;  // backend frames, one per image frame
};

// Lives for the whole process. Backend frames are freed only by DestroyCursor, never by a
// static destructor, which could run after the window system has shut down.
struct CursorState {
  std::unique_ptr<CursorBackend> backend;
  std::map<CursorHandle, LoadedCursor> cursors;
  CursorHandle nextHandle = 1;
  CursorHandle shown = 0;
  size_t frame = 0;
  uint32_t frameStart = 0;
  // False until the first AnimateCursor after a cursor change, which only records the starting
  // tick.
  bool frameStartSet = false;
  int32_t counter = 0;
};

// The first call picks the backend, so headless mode must be settled before any cursor function
// runs.
CursorState& State() {
  static CursorState state;
  if (!state.backend) {
    state.backend = IsHeadless() ? CreateHeadlessCursorBackend() : CreateSdlCursorBackend();
  }
  return state;
}

void ShowCurrentFrame(CursorState& s) {
  auto it = s.cursors.find(s.shown);
  // Handle 0 is never in the map, so "no cursor" ends here and a null frame asks for the system
  // arrow.
  if (it == s.cursors.end()) {
    s.backend->ShowFrame(nullptr, 0, 0);
    return;
  }
  s.backend->ShowFrame(it->second.frames[s.frame], s.shown, s.frame);
}

void FreeFrames(CursorState& s, LoadedCursor& cursor) {
  for (void* f : cursor.frames) s.backend->FreeFrame(f);
  cursor.frames.clear();
}

}  // namespace

CursorHandle LoadCursorFromFile(const std::filesystem::path& path) {
  std::string error;
  auto bytes = ReadFileBytes(path, &error);
  if (!bytes) {
    PlatformLog("cursor: " + error);
    return 0;
  }
  auto images = ParseCursorFile(*bytes, &error);
  if (!images || images->frames.empty()) {
    PlatformLog("cursor: " + path.string() + ": " + error);
    return 0;
  }
  CursorState& s = State();
  LoadedCursor cursor;
  cursor.images = std::move(*images);
  for (const CursorFrame& frame : cursor.images.frames) {
    void* made = s.backend->CreateFrame(frame);
    if (made == nullptr) {
      // The frames made before the failure are not in the map yet; freeing them here keeps them
      // from leaking.
      FreeFrames(s, cursor);
      PlatformLog("cursor: " + path.string() + ": the cursor could not be made");
      return 0;
    }
    cursor.frames.push_back(made);
  }
  const CursorHandle handle = s.nextHandle++;
  // Handle 0 means none, so the counter skips it when it wraps.
  if (s.nextHandle == 0) s.nextHandle = 1;
  s.cursors.emplace(handle, std::move(cursor));
  return handle;
}

bool DestroyCursor(CursorHandle cursor) {
  CursorState& s = State();
  auto it = s.cursors.find(cursor);
  if (it == s.cursors.end()) return false;
  // The arrow goes up before the frames are freed, so the backend is not left showing a freed one.
  if (s.shown == cursor) {
    s.shown = 0;
    s.frame = 0;
    ShowCurrentFrame(s);
  }
  FreeFrames(s, it->second);
  s.cursors.erase(it);
  return true;
}

CursorHandle SetCursor(CursorHandle cursor) {
  CursorState& s = State();
  const CursorHandle previous = s.shown;
  if (cursor == s.shown) return previous;
  s.shown = s.cursors.count(cursor) ? cursor : 0;
  s.frame = 0;
  s.frameStartSet = false;
  ShowCurrentFrame(s);
  return previous;
}

int32_t ShowCursor(bool show) {
  CursorState& s = State();
  const bool wasVisible = s.counter >= 0;
  s.counter += show ? 1 : -1;
  const bool visible = s.counter >= 0;
  // The backend hears only of crossings: two hides take 0 to -2 and call it once, and it takes two
  // shows to bring the cursor back.
  if (visible != wasVisible) s.backend->SetVisible(visible);
  return s.counter;
}

Point GetCursorPos() {
  return State().backend->Position();
}

void AnimateCursor(uint32_t tickMs) {
  CursorState& s = State();
  auto it = s.cursors.find(s.shown);
  if (it == s.cursors.end() || !it->second.images.animated()) return;
  const auto& frames = it->second.images.frames;
  if (!s.frameStartSet) {
    s.frameStart = tickMs;
    s.frameStartSet = true;
    return;
  }
  uint64_t total = 0;
  for (const CursorFrame& f : frames) total += f.durationMs;
  if (total == 0) return;
  uint32_t elapsed = tickMs - s.frameStart;  // the tick wraps: unsigned difference
  const size_t before = s.frame;
  // Whole cycles end on the same frame, so they are dropped at once. With three 100 ms frames and
  // 750 ms gone, 600 are dropped and the loop spends 100 of the remaining 150: one frame on, with
  // 50 ms carried over.
  if (elapsed >= total) {
    const uint32_t whole = static_cast<uint32_t>(elapsed - elapsed % total);
    s.frameStart += whole;
    elapsed -= whole;
  }
  while (elapsed >= frames[s.frame].durationMs) {
    elapsed -= frames[s.frame].durationMs;
    s.frameStart += frames[s.frame].durationMs;
    s.frame = (s.frame + 1) % frames.size();
  }
  if (s.frame != before) ShowCurrentFrame(s);
}

size_t CursorFrameCount(CursorHandle cursor) {
  CursorState& s = State();
  auto it = s.cursors.find(cursor);
  return it == s.cursors.end() ? 0 : it->second.frames.size();
}

namespace HeadlessCursor {

void Reset() {
  CursorState& s = State();
  for (auto& [handle, cursor] : s.cursors) FreeFrames(s, cursor);
  s.cursors.clear();
  s.shown = 0;
  s.frame = 0;
  s.frameStartSet = false;
  s.counter = 0;
  ResetHeadlessCursorRecords();
}

bool Visible() {
  return State().counter >= 0;
}
size_t LiveCursors() {
  return State().cursors.size();
}

}  // namespace HeadlessCursor

}  // namespace vaelmoor
