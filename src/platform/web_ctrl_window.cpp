/*
 * Keeps a registry of web windows by handle and runs a small message procedure for each. Creating
 * a window builds the form for its partner and navigates: the address goes to OpenWebPage, the
 * form stays on the window, and the sink looks at the address for the payment marker. A marked
 * address comes back as a message through the registry and runs the shared payment handler. A
 * later timer message shows the window once its page is ready.
 */
#include "platform/web_ctrl_window.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/code_page.h"
#include "platform/socket_tcp.h"
#include "platform/system_info.h"
#include "platform/window_messages.h"

namespace vaelmoor {

namespace {

constexpr char kVt = '\x0B';
constexpr size_t kRecordLimit = 255;
constexpr size_t kRechargeLimit = 511;
constexpr char kFormHeader[] = "Content-Type: application/x-www-form-urlencoded\r\n";

struct Registry {
  std::map<uint32_t, std::unique_ptr<WebCtrlWindow>> windows;
  uint32_t next = 1;
  std::function<void()> paymentComplete;
};

Registry& Windows() {
  static Registry registry;
  return registry;
}

std::string Narrow(uint32_t codePage, std::u16string_view text, size_t limit) {
  const std::string bytes = WideToMultiByte(codePage, text);
  return std::string(CutToByteLimit(codePage, bytes, limit));
}

std::string Cut(uint32_t codePage, const std::string& text, size_t limit) {
  return std::string(CutToByteLimit(codePage, text, limit));
}

// Text without leading digits gives 0, which matches no partner below and so takes the default
// paths.
int32_t PartnerNumber(const std::string& code) {
  return std::atoi(code.c_str());
}

}  // namespace

const char* WebEventChannelCode(int32_t partner) {
  switch (partner) {
    case 1009:
      return "KE";
    case 1012:
      return "KD";
    case 1013:
      return "KC";
    case 1011:
      return "KB";
    case 1021:
      return "KA";
    default:
      return "OB";
  }
}

std::string BuildWebEventRecord(const WebCtrlCreateValues& v, uint32_t codePage) {
  const std::string name = Narrow(codePage, v.characterName, 31);
  const std::string address = Cut(codePage, v.channelAddress, 19);
  // The two types are swapped on the way out: 1 is written as 2, 2 as 1, and anything else as 0.
  const int32_t cafe = v.pcBangType == 1 ? 2 : v.pcBangType == 2 ? 1 : 0;
  // Written as a signed number, so a parsed value of 0x80000000 or more appears negative.
  const auto server = static_cast<int32_t>(ParseInetAddr(address));
  char line[512];
  // The last field is 152 and the channel counted from 1 in at least two digits: channelIndex 0
  // gives 15201 and 11 gives 15212.
  std::snprintf(line, sizeof line, "%s,%d,%s,0,100,NONE,OEVENT_ZUV,NONE,%d,%d,152%02d",
                WebEventChannelCode(PartnerNumber(v.partnerCode)), v.serverIndex, name.c_str(),
                cafe, server, v.channelIndex + 1);
  return Cut(codePage, line, kRecordLimit);
}

std::string BuildWebEventBody(const WebCtrlCreateValues& v, uint32_t codePage) {
  const std::string account = Narrow(codePage, v.accountId, 255);
  std::string body = "obmac=";
  // The account must stay a std::string right after the first separator: kVt + "text" with a bare
  // literal would be pointer arithmetic, not joining.
  body += kVt + account + kVt + v.webText + kVt + "OEVENT_ZUV" + kVt + "1" + kVt +
          BuildWebEventRecord(v, codePage) + kVt + "&attend_20081015155105";
  // The limit covers the whole body, so a long account or web text costs bytes at the end, from
  // the record and what follows it.
  return Cut(codePage, body, kRecordLimit);
}

std::string BuildWebSignOnBody(const WebCtrlCreateValues& v, uint32_t codePage) {
  const std::string account = Narrow(codePage, v.accountId, 255);
  std::string body = "obmac=";
  // The two closing separators leave the last field empty, where the event body has its record.
  body += kVt + account + kVt + v.webText + kVt + "OMALL_TORVA6F" + kVt + "1" + kVt + kVt;
  return Cut(codePage, body, kRecordLimit);
}

// The cut is a plain byte count, with no code page, unlike the other forms.
std::string BuildWebRechargeForm(const WebCtrlCreateValues& v) {
  const std::string form = "URL=" + v.rechargePage + "&BAUCD=" + v.webTicket;
  return form.substr(0, kRechargeLimit);
}

bool AddressHoldsPaymentMarker(std::u16string_view address) {
  std::string narrow;
  // The marker has 17 characters, so it is found only when it starts at index 48 or before (48 +
  // 17 = 65). A unit such as 0x0174 is cut to 0x74 and counts as 't'.
  for (size_t i = 0; i < address.size() && i < 65; ++i)
    narrow += static_cast<char>(address[i] & 0xFF);
  // The narrowed text ends at its first zero byte, as the C text it stands for.
  narrow = narrow.substr(0, narrow.find('\0'));
  return narrow.find("torvacashcomplete") != std::string::npos;
}

// The message is delivered at once, so the payment handler has already run when this returns.
void CWebEventSink::OnBeforeNavigate(std::u16string_view address) const {
  if (AddressHoldsPaymentMarker(address))
    SendWebCtrlMessage(owner_, kWebPaymentCompleteMessage, 1, 0);
}

void WebCtrlWindow::NavigatePost(std::string_view address, std::string_view body,
                                 std::string_view headers, bool plain) {
  // An empty address changes nothing: the last navigation, the count and the ready state stay as
  // they were.
  if (address.empty()) return;
  last.address = std::string(address);
  last.body = plain ? std::string() : std::string(body);
  last.headers = plain ? std::string() : std::string(headers);
  last.plain = plain;
  ++navigations;
  // The system browser is given the address alone.
  OpenWebPage(address);
  if (sink != nullptr) {
    // Each byte becomes one unit. Bytes from 0x80 up may be sign-extended, but the marker check
    // keeps only the low 8 bits, which restores them.
    const std::u16string wide(address.begin(), address.end());
    sink->OnBeforeNavigate(wide);
  }
  // Set whatever OpenWebPage answered, so the next timer message can show the window.
  ready = true;
}

int64_t WebCtrlWindow::WebCtrlProc(uint32_t message, uint64_t wparam, int64_t lparam,
                                   const WebCtrlCreateValues* create) {
  switch (message) {
    case WM_CREATE: {
      // Made before the first navigation, so that the opening address is watched as well.
      sink = std::make_unique<CWebEventSink>(window);
      if (create == nullptr) return 0;
      const uint32_t codePage = ServiceCodePage();
      const std::string body = create->stageEventWeb ? BuildWebEventBody(*create, codePage)
                                                     : BuildWebSignOnBody(*create, codePage);
      const int32_t partner = PartnerNumber(create->partnerCode);
      // The stage event goes before the partner: only a sign-on window gets the recharge form
      // (1009) or the bare address (1012). Any other case sends the body chosen above.
      if (!create->stageEventWeb && partner == 1009)
        NavigatePost(title, BuildWebRechargeForm(*create), kFormHeader, false);
      else if (!create->stageEventWeb && partner == 1012)
        NavigatePost(title, {}, {}, true);
      else
        NavigatePost(title, body, kFormHeader, false);
      timer = true;
      return 0;
    }
    case WM_DESTROY:
      sink.reset();
      return 0;
    case WM_SIZE: {
      // Width is the low 16 bits and height the next 16. For 100 x 50, lparam is 0x00320064, and
      // with the default extra of 19 the location becomes {-7, -2, 119, 69}.
      const auto width = static_cast<int32_t>(lparam & 0xFFFF);
      const auto height = static_cast<int32_t>((lparam >> 16) & 0xFFFF);
      location = {-7, -2, width + extraWidth, height + extraHeight};
      return 0;
    }
    case WM_SETTEXT: {
      // lparam carries the address text, a NUL-terminated narrow text.
      const char* text = reinterpret_cast<const char*>(lparam);
      if (text != nullptr) NavigatePost(text, {}, {}, false);
      return 0;
    }
    case WM_TIMER:
      // Clearing the timer flag makes this happen once; later ticks find it false and do nothing.
      if (wparam == 1 && timer && IsPageReady()) {
        shown = true;
        // Replaces the style instead of adding to it, so the pop-up and disabled bits go.
        style = kVisibleStyle;
        timer = false;
      }
      return 0;
    case kWebPaymentCompleteMessage:
      if (Windows().paymentComplete) Windows().paymentComplete();
      return 0;
    default:
      return 0;
  }
}

uint32_t CreateWebCtrlWindow(std::string_view address, const WebCtrlCreateValues& values) {
  Registry& r = Windows();
  // Handles count up from 1 and one that was destroyed is not given out again, so an old handle
  // finds no window instead of a newer one.
  const uint32_t id = r.next++;
  auto window = std::make_unique<WebCtrlWindow>(id, std::string(address));
  WebCtrlWindow& w = *window;
  // Registered before WM_CREATE runs, because the sink reaches its window through the registry;
  // otherwise a payment marker in the first address would find no window. The reference stays
  // good, since moving the pointer does not move the window.
  r.windows[id] = std::move(window);
  w.WebCtrlProc(WM_CREATE, 0, 0, &values);
  return id;
}

void DestroyWebCtrlWindow(uint32_t window) {
  Registry& r = Windows();
  const auto it = r.windows.find(window);
  if (it == r.windows.end()) return;
  it->second->WebCtrlProc(WM_DESTROY, 0, 0);
  r.windows.erase(it);
}

// The pointer is owned by the registry and is good only until that window is destroyed.
WebCtrlWindow* FindWebCtrlWindow(uint32_t window) {
  Registry& r = Windows();
  const auto it = r.windows.find(window);
  return it != r.windows.end() ? it->second.get() : nullptr;
}

int64_t SendWebCtrlMessage(uint32_t window, uint32_t message, uint64_t wparam, int64_t lparam) {
  WebCtrlWindow* w = FindWebCtrlWindow(window);
  return w != nullptr ? w->WebCtrlProc(message, wparam, lparam) : 0;
}

// Takes the first window afresh each time, since destroying one erases its entry from the map.
void DestroyAllWebCtrlWindows() {
  while (!Windows().windows.empty()) DestroyWebCtrlWindow(Windows().windows.begin()->first);
}

// One handler serves all windows, and a new one replaces the old; an empty function turns it off.
void SetWebPaymentCompleteHandler(std::function<void()> handler) {
  Windows().paymentComplete = std::move(handler);
}

}  // namespace vaelmoor
