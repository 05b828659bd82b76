#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vaelmoor {

// The in-process stand-in of the "WebCtrl32" pop-up windows that show one web page each. There
// is no embedded browser on Linux: a window opens its address in the system browser (GET only,
// through OpenWebPage) and counts as loaded at once. The forms a page would be posted (sign-on,
// event, recharge) are built in memory and kept on the window object only: never given to the
// browser, a command line, a file or a log. Main thread.

// The message the navigation watch sends its window when an address shows a finished payment.
inline constexpr uint32_t kWebPaymentCompleteMessage = 0x0400 + 40;

// What a window reads when it is created (the login data, the own character and the channel).
struct WebCtrlCreateValues {
  bool stageEventWeb = false;
  std::string partnerCode;
  std::u16string characterName;
  std::u16string accountId;
  std::string webText;
  std::string webTicket;
  int32_t pcBangType = 0;
  int32_t serverIndex = 0;
  int32_t channelIndex = 0;
  std::string channelAddress;
  // The partner's recharge page, a setting ("/recharge/" on the partner portal).
  std::string rechargePage;
};

// The event record's channel code for a partner code read as a number.
const char* WebEventChannelCode(int32_t partner);
// The event record, at most 255 bytes; the name's copy within it at most 31 bytes and the channel
// address at most 19, each cut on a whole character of `codePage`.
std::string BuildWebEventRecord(const WebCtrlCreateValues& values, uint32_t codePage);
// The event and sign-on form bodies (at most 255 bytes) and the recharge form (at most 511).
std::string BuildWebEventBody(const WebCtrlCreateValues& values, uint32_t codePage);
std::string BuildWebSignOnBody(const WebCtrlCreateValues& values, uint32_t codePage);
std::string BuildWebRechargeForm(const WebCtrlCreateValues& values);

// The navigation watch: the first 65 units of the address, each cut to its low 8 bits, hold
// "torvacashcomplete" (case-sensitive).
bool AddressHoldsPaymentMarker(std::u16string_view address);

// Watches one window's navigations; a marked address sends the window the payment message.
class CWebEventSink {
 public:
  explicit CWebEventSink(uint32_t owner) : owner_(owner) {}
  void OnBeforeNavigate(std::u16string_view address) const;

 private:
  uint32_t owner_;
};

// One window. Its handle is its number in the registry.
class WebCtrlWindow {
 public:
  // The scroll-bar size (17, the desktop default) plus 2.
  static constexpr int32_t kExtraSize = 17 + 2;
  static constexpr uint32_t kPopupDisabledStyle = 0x88000000u;
  static constexpr uint32_t kVisibleStyle = 0x10000000u;

  struct Rect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Rect&) const = default;
  };
  // The last navigation: its address and what a browser would have been given with it.
  struct Navigation {
    std::string address;
    std::string body;
    std::string headers;
    bool plain = false;
  };

  WebCtrlWindow(uint32_t window, std::string title) : window(window), title(std::move(title)) {}

  // One message (the table of the window procedure); returns the message result.
  int64_t WebCtrlProc(uint32_t message, uint64_t wparam, int64_t lparam,
                      const WebCtrlCreateValues* create = nullptr);
  void NavigatePost(std::string_view address, std::string_view body, std::string_view headers,
                    bool plain);
  bool IsPageReady() const { return ready; }

  uint32_t window;
  std::string title;
  int32_t extraWidth = kExtraSize;
  int32_t extraHeight = kExtraSize;
  Rect location;
  uint32_t style = kPopupDisabledStyle;
  bool shown = false;
  bool timer = false;
  bool ready = false;
  std::unique_ptr<CWebEventSink> sink;
  Navigation last;
  int32_t navigations = 0;
};

// Creates a window (WM_CREATE runs with `values`) hidden and disabled; its handle, never 0.
uint32_t CreateWebCtrlWindow(std::string_view address, const WebCtrlCreateValues& values);
// WM_DESTROY, then the window is gone; an unknown handle does nothing.
void DestroyWebCtrlWindow(uint32_t window);
WebCtrlWindow* FindWebCtrlWindow(uint32_t window);
// A message to a window; 0 for an unknown one.
int64_t SendWebCtrlMessage(uint32_t window, uint32_t message, uint64_t wparam, int64_t lparam);
void DestroyAllWebCtrlWindows();

// What a finished payment does (the field folder's cash balance request); none: nothing.
void SetWebPaymentCompleteHandler(std::function<void()> handler);

}  // namespace vaelmoor
