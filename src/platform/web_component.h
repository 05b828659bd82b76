#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// Stand-in for the closed web-component library that the stage starts once, asks to keep the
// login cookie fresh and shuts down: a library that is present and has nothing to do. Starting
// succeeds (or answers the result a test set), and nothing is ever called back. Main thread.

// What the library reports: web-window events (0 created, 1 navigated, 2 background erased,
// 3 closed) and cookie-refresh progress (0 begin, 1 success, 2 fail, 3 end).
class WebComponentListener {
 public:
  virtual ~WebComponentListener() = default;
  virtual void OnWebWindowEvent(uint32_t event, uint32_t window) = 0;
  virtual void OnCookieRefresh(uint32_t status) = 0;
};

inline constexpr size_t kWebAccountBytes = 20;
using WebAccountBuffer = std::array<char, kWebAccountBytes>;

// Ordinal 1: 0 started, anything else refused.
int32_t WebComponentStart(void* main_window, const WebAccountBuffer& account,
                          uint32_t window_message, WebComponentListener* listener);
// Ordinal 13: keep the login cookie fresh every `period_ms`.
void WebComponentKeepCookieFresh(const char* cookie, uint32_t period_ms,
                                 const WebAccountBuffer& account, WebComponentListener* listener,
                                 uint32_t reserved);
// Ordinal 4.
void WebComponentShutdown();

// What the stand-in was asked, for tests; the account buffers are kept in memory only.
struct WebComponentRecord {
  int32_t start_result = 0;  // what the next starts answer
  int32_t starts = 0;
  int32_t refreshes = 0;
  int32_t shutdowns = 0;
  uint32_t window_message = 0;
  uint32_t period_ms = 0;
  WebAccountBuffer start_account{};
  WebAccountBuffer refresh_account{};
  WebComponentListener* listener = nullptr;
};
WebComponentRecord& GetWebComponentRecord();
void ResetWebComponentRecord();

}  // namespace vaelmoor
