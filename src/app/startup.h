#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vaelmoor {

// The later subsystems reach the shell's quit flag, log and client version through their own
// seams. WinMain runs it first.
void ConnectShellServices();

// The client's entry: start-up in its fixed order, the message pump with the frame tick, then
// shutdown in reverse order. `command_line` is the Windows-style command line after the program
// name. Returns the process exit code: 0 on every early exit and on a quit through the quit
// flag; the code carried by WM_QUIT when that ended the loop. Main thread.
int WinMain(std::string_view command_line);

// The graphics-and-data part of start-up: 1 on success, -1 on failure (the failing step has
// shown its own message).
int InitShell3D();

// The frame periods of the 3D start-up: 1 / (40 + 2 x the FRAME option) for the updates.
void SetUpdatePeriods();

// The render device through the process-object table; false head-less or without a window.
bool CreateDevice();

// The 256 x 256 blank texture of the 3D start-up (A1R5G5B5; without a device it has no texture,
// only its sizes). Null before that step and after shutdown.
inline constexpr uint16_t kBlankTextureSide = 256;
class jDib16;
void CreateBlankTexture();
jDib16* BlankTexture();

// The single-instance rule: true when this is the only client. The lock is kept for the life
// of the process. A lock that cannot be made shows the system's error text in a box titled
// "ERROR" and answers false.
bool CheckSingleInstance(std::string_view name, std::string_view title);

// A text of the string table ("NonData" for a missing id or before the table exists).
std::u16string StartupString(int32_t id);

// The application object (kept when one exists, as a test makes it with its own window) with
// the window procedure registered; its release at shutdown.
void RegisterMainWindowClass();
void ReleaseApplication();

// Shutdown's steps for the links: the field and messenger links close; the field link's and
// the relay's traffic files (account levels 1 and 2).
void DisconnectLinks();
void WriteTrafficStatistics();

// The data start-up's chapter table (InitShell3D fills it just before the data start-up).
void FillChapterTable();

// The main loop alone (after start-up): returns whether WM_QUIT ended it, and its code.
struct MainLoopResult {
  bool ended_by_quit_message = false;
  int exit_code = 0;
};
MainLoopResult RunMainLoop();

// The Print Screen rule of the main loop: a request at most once a second, else a notice line.
void HandlePrintScreenKeyUp();

// Brings start-up's own state back to process start (tests running WinMain more than once).
void ResetStartupState();

}  // namespace vaelmoor
