/*
 * Answers questions about the machine and the desktop, and hands web addresses to the system
 * browser. The desktop and wheel values and the list of recorded pages live in the shared platform
 * state, reached through LockedPlatformState, so the getters give back what the setters stored
 * there. A web address first passes IsWebPageAddress; after that it is either recorded, when
 * headless, or given to xdg-open.
 */
#include "platform/system_info.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/backend.h"
#include "platform/log_sink.h"
#include "platform/platform_state.h"

namespace vaelmoor {
namespace {}  // namespace

bool IsWebPageAddress(std::string_view url) {
  const auto hasScheme = [&](std::string_view scheme) {
    if (url.size() <= scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i) {
      char c = url[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
      if (c != scheme[i]) return false;
    }
    return true;
  };
  if (!hasScheme("http://") && !hasScheme("https://")) return false;
  for (char c : url) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) return false;
  }
  return true;
}

namespace {

// Starts xdg-open in a grandchild so nothing is left to reap; the child is waited for at once.
bool SpawnBrowser(const std::string& url) {
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    ::setsid();
    // Both processes end through _exit, so the copied exit handlers and unflushed stdio buffers of
    // the parent are not run a second time.
    const pid_t grandchild = ::fork();
    if (grandchild == 0) {
      ::execvp(argv[0], const_cast<char* const*>(argv));
      ::_exit(127);
    }
    ::_exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return true;  // already reaped elsewhere: the start itself went through
  }
  // The exit code carries the outcome of the second fork: 0 when it succeeded, 1 when it failed.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

uint32_t ProcessorCount() {
  const long n = ::sysconf(_SC_NPROCESSORS_ONLN);
  return n > 0 ? static_cast<uint32_t>(n) : 1u;
}

DesktopSize GetDesktopSize() {
  return LockedPlatformState()->desktop;
}

void SetDesktopSize(int32_t width, int32_t height) {
  auto state = LockedPlatformState();
  state->desktop.width = width;
  state->desktop.height = height;
}

void SetDesktopPosition(int32_t x, int32_t y) {
  auto state = LockedPlatformState();
  state->desktop.x = x;
  state->desktop.y = y;
}

uint32_t GetWheelScrollLines() {
  return LockedPlatformState()->wheel_scroll_lines;
}

void SetWheelScrollLines(uint32_t lines) {
  LockedPlatformState()->wheel_scroll_lines = lines;
}

bool OpenWebPage(std::string_view url) {
  if (!IsWebPageAddress(url)) {
    PlatformLog("web page refused: not an http(s) address");
    return false;
  }
  // Checked after the address, so refused addresses are not recorded either.
  if (IsHeadless()) {
    LockedPlatformState()->recorded_web_pages.emplace_back(url);
    return true;
  }
  const bool started = SpawnBrowser(std::string(url));
  if (!started) PlatformLog("web page: could not start xdg-open");
  return started;
}

std::vector<std::string> RecordedWebPages() {
  return LockedPlatformState()->recorded_web_pages;
}

void ClearRecordedWebPages() {
  LockedPlatformState()->recorded_web_pages.clear();
}

std::string OwnProgramPath() {
  char buffer[4096] = {};
  // readlink writes no terminating zero, so the string is built from the returned length.
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

}  // namespace vaelmoor
