#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vaelmoor {

class CTextRenderer;
class jSprite;

// What the toolkit needs of subsystems that are built elsewhere (the shell, the device layer's
// sound, the login chapter, the stage). Owners fill the fields on the main thread once they
// exist; every default is safe for tests and for a client that has not set it. All hooks are
// called on the main thread and must not throw.
struct GuiServices {
  // The one text renderer, owned by the shell; null before it exists: texts measure as 0 and
  // nothing is queued.
  CTextRenderer* textRenderer = nullptr;
  // The white fill sprite ("white.spr"), owned by the device layer's start-up; null or without
  // frames means nothing is stretched over the screen and no underline is drawn.
  jSprite* fillSprite = nullptr;
  // The sound effect player (id, path, two values). Default: appended to RecordedSounds().
  std::function<void(int32_t id, const std::string& path, int32_t a, int32_t b)> playSound2D;
  // The current chapter (1: login), the login chapter's state word, whether a login request is
  // under way, and the login start itself.
  std::function<int32_t()> chapterIndex = [] { return 0; };
  std::function<int32_t()> loginState = [] { return 0; };
  std::function<bool()> loginRequestPending = [] { return false; };
  std::function<void()> sendLoginRequest = [] {};
  // Lines per wheel notch (the system setting; 3 is the desktop default).
  std::function<uint32_t()> wheelScrollLines = [] { return 3u; };
  // Releases the window's mouse capture (scroll bar button-up).
  std::function<void()> releaseMouseCapture = [] {};
  // The key configuration window is open: the popup goes to the bottom centre.
  std::function<bool()> keyConfigWindowOpen = [] { return false; };
  // An item operation is under way: check boxes refuse presses.
  std::function<bool()> itemOperationBusy = [] { return false; };
  // The GUI is blocked (the stage's help web window, the divination event): the manager takes
  // every mouse message and routes none.
  std::function<bool()> guiBlocked = [] { return false; };
  // The local player's restricted flag: the locked option check boxes refuse presses.
  std::function<bool()> localPlayerRestricted = [] { return false; };
  // The auto-hunt assistant exists and runs.
  std::function<bool()> autoHuntRunning = [] { return false; };
  // The card album's mouse handler for its radio buttons; false refuses the press.
  std::function<bool(uint32_t controlId, uint32_t message, uint64_t wParam, int64_t lParam)>
      cardAlbumMouse = [](uint32_t, uint32_t, uint64_t, int64_t) { return true; };
  // The chat tab fade: the alpha to draw chat tab `controlId` with this frame, given its target
  // alpha. Default: the target (the chat window shown as its options say).
  std::function<uint8_t(uint32_t controlId, uint8_t alpha)> chatTabAlpha =
      [](uint32_t, uint8_t alpha) { return alpha; };
  // An on-screen notice line (text, colour, lifetime in frames). Default: none shown.
  std::function<void(std::u16string_view text, uint8_t r, uint8_t g, uint8_t b, int32_t life)>
      addNoticeLine = [](std::u16string_view, uint8_t, uint8_t, uint8_t, int32_t) {};
  // The stage's buff cancel button for a right press on buff cell `controlId` at the mouse.
  std::function<void(uint32_t controlId, int32_t x, int32_t y)> showBuffCancelButton =
      [](uint32_t, int32_t, int32_t) {};
  // One line of the client log. Default: the client's log file.
  std::function<void(std::u16string_view line)> writeLogLine;
};

GuiServices& GetGuiServices();

// Plays through GuiServices::playSound2D.
void PlaySound2D(int32_t id, const std::string& path, int32_t a, int32_t b);

struct RecordedSound {
  int32_t id = 0;
  std::string path;
  int32_t a = 0;
  int32_t b = 0;
};
// What the default sound player was asked to play, oldest first (main thread).
std::vector<RecordedSound>& RecordedSounds();

// The mouse position of the current and of the previous mouse message, in client pixels. The
// window procedure calls NoteMousePosition with each mouse message's lParam before routing it,
// so a drag step is current minus previous. The wheel's lParam holds screen coordinates and is
// not noted.
struct GuiMousePosition {
  int32_t x = 0;
  int32_t y = 0;
  int32_t previousX = 0;
  int32_t previousY = 0;
};
extern GuiMousePosition GuiMouse;
void NoteMousePosition(int32_t x, int32_t y);

// Puts every toolkit-wide value (services, mouse, focus and hover, drag and snap state, message
// popup state) back to its process-start state. Tests.
void ResetGuiState();

}  // namespace vaelmoor
