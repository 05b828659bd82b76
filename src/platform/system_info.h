#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vaelmoor {

// The full path of the running program; empty when the system does not say.
std::string OwnProgramPath();

// Online processors (sysconf); at least 1.
uint32_t ProcessorCount();

struct DesktopSize {
  int32_t width = 1920;
  int32_t height = 1080;
  // The display's top-left corner on the virtual desktop.
  int32_t x = 0;
  int32_t y = 0;
};
// The desktop size: headless it is 1920x1080 at 0, 0 unless set; the window code sets the real
// one. Setting the size keeps the position. Any thread.
DesktopSize GetDesktopSize();
void SetDesktopSize(int32_t width, int32_t height);
void SetDesktopPosition(int32_t x, int32_t y);

// Lines a wheel notch scrolls (the system setting): 3, the desktop default, unless set (tests).
// Main thread.
uint32_t GetWheelScrollLines();
void SetWheelScrollLines(uint32_t lines);

// Opens an http:// or https:// address in the system browser: xdg-open started with an
// argument vector (fork/exec, never a shell), not waited for. Other schemes, addresses with
// control characters and addresses starting with '-' are refused (false, logged). Headless,
// nothing is started: accepted addresses are recorded for tests.
// An http or https address without control characters: the only kind OpenWebPage opens.
bool IsWebPageAddress(std::string_view url);
bool OpenWebPage(std::string_view url);
std::vector<std::string> RecordedWebPages();
void ClearRecordedWebPages();

}  // namespace vaelmoor
