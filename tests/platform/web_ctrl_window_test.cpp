/*
 * Checks the embedded web windows without a real browser, by reading back the state each window
 * records. The first test covers the event record, a comma-separated string that then becomes part
 * of the form body tested next. Later tests drive a window through its message table and count the
 * payment notices raised by navigation. The fixture clears the recorded pages around each test and
 * routes payment notices into a counter, since both live outside the window objects.
 */
#include "platform/web_ctrl_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/code_page.h"
#include "platform/system_info.h"
#include "platform/window_messages.h"

namespace vaelmoor {
namespace {

class WebCtrlWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    ClearRecordedWebPages();
    // The handler captures the fixture, so TearDown has to clear it before the fixture is
    // destroyed.
    SetWebPaymentCompleteHandler([this] { ++payments_; });
  }
  void TearDown() override {
    DestroyAllWebCtrlWindows();
    SetWebPaymentCompleteHandler(nullptr);
    ClearRecordedWebPages();
  }
  // Baseline values shared by the tests, which change just the fields their case is about.
  static WebCtrlCreateValues Event() {
    WebCtrlCreateValues v;
    v.partnerCode = "1013";
    v.serverIndex = 2;
    v.characterName = u"Abc";
    v.pcBangType = 1;
    v.channelAddress = "10.1.2.3";
    v.channelIndex = 4;
    v.accountId = u"acct";
    v.webText = "WT";
    v.webTicket = "TK";
    v.rechargePage = "https://partner.example/recharge/";
    return v;
  }
  int payments_ = 0;
};

TEST_F(WebCtrlWindowTest, TheEventRecordFollowsThePartnerServerAndChannel) {
  // The address goes in as a 32-bit number with its first octet lowest: 10 + 1*256 + 2*65536 +
  // 3*16777216 = 50462986. The last field is the channel index plus 15201, so channel 4 gives
  // 15205.
  EXPECT_EQ(BuildWebEventRecord(Event(), 949),
            "KC,2,Abc,0,100,NONE,OEVENT_ZUV,NONE,2,50462986,15205");
  struct Case {
    const char* what;
    std::string partner;
    int32_t cafe;
    std::string address;
    int32_t channel;
    std::string expected;
  };
  // With a last octet of 200 the packed address passes the signed 32-bit limit, 3355574538 -
  // 4294967296 = -939392758, and is printed negative. A host name cannot be packed and gives -1.
  // The ninth field falls as the cafe type rises: types 1, 2 and 3 give 2, 1 and 0.
  const Case cases[] = {
      {"last octet 200", "1013", 1, "10.1.2.200", 4,
       "KC,2,Abc,0,100,NONE,OEVENT_ZUV,NONE,2,-939392758,15205"},
      {"a host name", "1009", 2, "field.example", 4,
       "KE,2,Abc,0,100,NONE,OEVENT_ZUV,NONE,1,-1,15205"},
      {"cafe 3, channel 10, own channel", "INETOFF", 3, "10.1.2.3", 10,
       "OB,2,Abc,0,100,NONE,OEVENT_ZUV,NONE,0,50462986,15211"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WebCtrlCreateValues v = Event();
    v.partnerCode = c.partner;
    v.pcBangType = c.cafe;
    v.channelAddress = c.address;
    v.channelIndex = c.channel;
    EXPECT_EQ(BuildWebEventRecord(v, 949), c.expected);
  }
  // A long name keeps 31 bytes of whole characters (two-byte characters in 949).
  WebCtrlCreateValues v = Event();
  v.characterName = std::u16string(20, u'\uAC00');
  const std::string record = BuildWebEventRecord(v, 949);
  // The name starts at offset 5, after "KC,2,". Twenty two-byte characters need 40 bytes; the
  // limit of 31 would split the sixteenth, so fifteen remain, which is 30 bytes.
  const std::string name = record.substr(5, record.find(",0,100") - 5);
  EXPECT_EQ(name.size(), 30u);
}

TEST_F(WebCtrlWindowTest, FormsAreBuiltInMemoryAndOnlyTheAddressReachesTheBrowser) {
  struct Case {
    const char* what;
    bool event;
    std::string partner;
    std::string body;
    bool plain;
  };
  const std::string record = "KE,2,Abc,0,100,NONE,OEVENT_ZUV,NONE,2,50462986,15205";
  // The event flag wins over the partner code: 1009 gives the recharge form without it and the
  // event form with it. An empty code falls back to the sign-on form.
  const Case cases[] = {
      {"recharge", false, "1009", "URL=https://partner.example/recharge/&BAUCD=TK", false},
      {"event", true, "1009",
       "obmac=\vacct\vWT\vOEVENT_ZUV\v1\v" + record + "\v&attend_20081015155105", false},
      {"plain", false, "1012", "", true},
      {"sign-on", false, "1002", "obmac=\vacct\vWT\vOMALL_TORVA6F\v1\v\v", false},
      {"sign-on, no code", false, "", "obmac=\vacct\vWT\vOMALL_TORVA6F\v1\v\v", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearRecordedWebPages();
    WebCtrlCreateValues v = Event();
    v.stageEventWeb = c.event;
    v.partnerCode = c.partner;
    const uint32_t id = CreateWebCtrlWindow("https://events.example/page", v);
    const WebCtrlWindow* w = FindWebCtrlWindow(id);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->last.body, c.body);
    EXPECT_EQ(w->last.plain, c.plain);
    EXPECT_EQ(w->last.headers.empty(), c.plain);
    // The recorded page is the bare address, so the ticket and account in the body do not show up
    // in it.
    EXPECT_EQ(RecordedWebPages(), std::vector<std::string>{"https://events.example/page"});
    EXPECT_FALSE(w->shown);
    EXPECT_EQ(w->style, WebCtrlWindow::kPopupDisabledStyle);
    DestroyWebCtrlWindow(id);
    EXPECT_EQ(FindWebCtrlWindow(id), nullptr);
  }
}

TEST_F(WebCtrlWindowTest, SizeTimerAndNewAddressesFollowTheMessageTable) {
  const uint32_t id = CreateWebCtrlWindow("https://a.example/", Event());
  WebCtrlWindow& w = *FindWebCtrlWindow(id);
  // WM_SIZE carries the height in the high word and the width in the low word. The browser
  // rectangle starts at a negative offset, and its last two numbers are each 19 more than the
  // size: 819 for 800 and 619 for 600.
  SendWebCtrlMessage(id, WM_SIZE, 0, (600 << 16) | 800);
  EXPECT_EQ(w.location, (WebCtrlWindow::Rect{-7, -2, 819, 619}));

  // Timer 2 is ignored. Timer 1 shows the window, switches its style and then stops, so the reveal
  // happens once.
  SendWebCtrlMessage(id, WM_TIMER, 2, 0);
  EXPECT_FALSE(w.shown);
  SendWebCtrlMessage(id, WM_TIMER, 1, 0);
  EXPECT_TRUE(w.shown);
  EXPECT_EQ(w.style, WebCtrlWindow::kVisibleStyle);
  EXPECT_FALSE(w.timer);

  // An empty text must not navigate, hence the count taken beforehand. A real one opens the new
  // address with no form body, while the title keeps the first address.
  const int before = w.navigations;
  static const char kEmpty[] = "";
  static const char kNext[] = "https://b.example/";
  SendWebCtrlMessage(id, WM_SETTEXT, 0, reinterpret_cast<int64_t>(kEmpty));
  EXPECT_EQ(w.navigations, before);
  SendWebCtrlMessage(id, WM_SETTEXT, 0, reinterpret_cast<int64_t>(kNext));
  EXPECT_EQ(w.last.address, kNext);
  EXPECT_TRUE(w.last.body.empty());
  EXPECT_EQ(w.title, "https://a.example/");
  // A message to an id that has no window returns 0.
  EXPECT_EQ(SendWebCtrlMessage(id + 100, WM_TIMER, 1, 0), 0);
}

TEST_F(WebCtrlWindowTest, OnlyAnEarlyLowerCaseMarkerReportsAFinishedPayment) {
  const std::u16string pad49(49, u'a');
  struct Case {
    const char* what;
    std::u16string address;
    bool marked;
  };
  // The marker has 17 characters and must end within the first 65 units: after 48 letters it ends
  // at 65 and counts, after 49 it ends at 66 and does not. Comparison uses the low byte of each
  // unit, so U+0174 passes for 't' (0x74).
  const Case cases[] = {
      {"at the start", u"https://x/torvacashcomplete", true},
      {"ending at 65", std::u16string(48, u'a') + u"torvacashcomplete", true},
      {"from the 50th", pad49 + u"torvacashcomplete", false},
      {"upper case", u"https://x/TORVACASHCOMPLETE", false},
      {"low bytes of wide units", u"https://x/\u0174orvacashcomplete", true},
      {"empty", u"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(AddressHoldsPaymentMarker(c.address), c.marked);
  }
  const uint32_t id = CreateWebCtrlWindow("https://a.example/", Event());
  CWebEventSink sink(id);
  sink.OnBeforeNavigate(u"https://pay/torvacashcomplete?x=1");
  EXPECT_EQ(payments_, 1);
  // The late marker leaves the count as it was, so the sink applies the same position limit as the
  // direct check.
  sink.OnBeforeNavigate(pad49 + u"torvacashcomplete");
  EXPECT_EQ(payments_, 1);
  // A window's own navigation is watched too.
  static const char kDone[] = "https://pay/torvacashcomplete";
  SendWebCtrlMessage(id, WM_SETTEXT, 0, reinterpret_cast<int64_t>(kDone));
  EXPECT_EQ(payments_, 2);
}

}  // namespace
}  // namespace vaelmoor
