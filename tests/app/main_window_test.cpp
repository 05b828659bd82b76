#include "app/main_window.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include <array>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/startup.h"
#include "app/startup_hooks.h"
#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "core/client_log.h"
#include "gui/notice_lines.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "platform/virtual_keys.h"
#include "platform/window_messages.h"
#include "platform/window_system.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

// Records every operation the window procedure calls on the current chapter.
class RecordingChapter : public CMyChapter {
 public:
  void OnKeyUp(ChapterWindow, uint32_t message, uint32_t wparam, uint32_t) override {
    calls.push_back("keyup:" + std::to_string(message) + ":" + std::to_string(wparam));
  }
  void OnLButtonDown(ChapterWindow, uint32_t m, uint32_t, uint32_t, int32_t x, int32_t y) override {
    Mouse("ldown", m, x, y);
  }
  void OnLButtonUp(ChapterWindow, uint32_t m, uint32_t, uint32_t, int32_t x, int32_t y) override {
    Mouse("lup", m, x, y);
  }
  void OnLButtonDblClk(ChapterWindow, uint32_t m, uint32_t, uint32_t, int32_t x,
                       int32_t y) override {
    Mouse("ldbl", m, x, y);
  }
  void OnRButtonDown(ChapterWindow, uint32_t m, uint32_t, uint32_t, int32_t x, int32_t y) override {
    Mouse("rdown", m, x, y);
  }
  void OnMouseMove(ChapterWindow, uint32_t m, uint32_t, uint32_t, int32_t x, int32_t y) override {
    Mouse("move", m, x, y);
  }
  void Mouse(const char* name, uint32_t message, int32_t x, int32_t y) {
    calls.push_back(std::string(name) + ":" + std::to_string(message) + "@" + std::to_string(x) +
                    "," + std::to_string(y));
  }
  std::vector<std::string> calls;
};

class MainWindowTest : public test::ScratchDirTest {
 protected:
  MainWindowTest() {
    ResetAppState();
    ResetAppGlobals();
    ResetMessageQueue();
    BindMessageQueueToThisThread();
    GetStartupHooks() = StartupHooks{};
    // The window's texts, from the string table.
    strings_.emplace(std::vector<int32_t>{},
                     std::map<int32_t, std::string>{
                         {100032, "Link lost"}, {1160133, "Text3"}, {1061077, "Text7"}});
    GetMainWindowHooks() = MainWindowHooks{};
    ChapterTable.fill(nullptr);
    for (int i = 0; i < kChapterCount; ++i) ChapterTable[i] = &chapter_;
    ChapterIndex = kChapterLogin;
    ChapterPhase = 4;
    ServerMoveRequested = 0;
    ScreenFadeAlpha = 255;

    MainWindowHooks& hooks = GetMainWindowHooks();
    auto keys = [this](const char* name) {
      return [this, name](uint32_t message, uint64_t wparam, int64_t) {
        routed_.push_back(std::string(name) + ":" + std::to_string(message) + ":" +
                          std::to_string(wparam));
      };
    };
    hooks.login_dialog_keys = keys("login");
    hooks.char_select_keys = keys("select");
    hooks.char_select_dialog_keys = keys("select-dialog");
    hooks.system_popup_keys = keys("popup");
    hooks.stage_keys = keys("stage");
    hooks.system_popup_visible = [this] { return popup_visible_; };
    auto event = [this](const char* name) { return [this, name] { events_.push_back(name); }; };
    hooks.close_login = event("close-login");
    hooks.login_receive = event("login-receive");
    hooks.close_char_select = event("close-select");
    hooks.char_select_receive = event("select-receive");
    hooks.close_field = event("close-field");
    hooks.field_receive = event("field-receive");
    hooks.close_messenger = event("close-messenger");
    hooks.messenger_receive = event("messenger-receive");
    hooks.send_messenger_logout = event("messenger-3208");
    hooks.udp_receive = event("udp-receive");
    hooks.messenger_after_server_close = event("messenger-reset");
    hooks.field_set_close_notice = [this](int32_t on) {
      events_.push_back("close-notice:" + std::to_string(on));
    };
    hooks.messenger_state_word = [this] { return messenger_state_; };
    hooks.cash_shop_page_open = [this] { return cash_shop_open_; };
    hooks.stage_escape = event("stage-escape");
  }
  ~MainWindowTest() override {
    ResetAppState();
    ChapterTable.fill(nullptr);
    ScreenFadeAlpha = 0;
    ChapterIndex = 0;
    ChapterPhase = 0;
    ServerMoveRequested = 0;
    ResetMessageQueue();
    ResetAppGlobals();
    g_ClientLog.Disable();
  }

  // The application object with a head-less window, as start-up makes it.
  void CreateWindow() {
    g_pWinApp = new jWinApp();
    g_pWinApp->window_factory = [] { return CreateHeadlessWindow(); };
    g_pWinApp->RegisterWindowClass(&MainWndProc, 0, u"Vaelmoor");
    ASSERT_TRUE(
        g_pWinApp->CreateMainWindow(u"Vaelmoor", kWindowedStyle, 448, 156, 1024, 768, nullptr));
  }

  static int64_t Send(uint32_t message, uint64_t wparam = 0, int64_t lparam = 0) {
    return MainWndProc(message, wparam, lparam);
  }

  RecordingChapter chapter_;
  std::optional<test::StringTableFixture> strings_;
  std::vector<std::string> routed_;
  std::vector<std::string> events_;
  bool popup_visible_ = false;
  bool cash_shop_open_ = false;
  int32_t messenger_state_ = 0;
};

TEST_F(MainWindowTest, CreatesTheWindowAtTheGivenPlaceAndRoutesItsMessagesHere) {
  CreateWindow();
  ASSERT_NE(g_pWinApp->window(), nullptr);
  EXPECT_TRUE(g_pWinApp->window()->exists());
  const Rect client = g_pWinApp->window()->ClientRect();
  EXPECT_EQ(client.left, 448);
  EXPECT_EQ(client.top, 156);
  EXPECT_EQ(client.Width(), 1024);
  EXPECT_EQ(client.Height(), 768);
  EXPECT_EQ(g_pWinApp->class_name, u"Vaelmoor");
  // The registered procedure is the one the queue dispatches to.
  SendWindowMessage(WM_MOUSEMOVE, 0, MakeLParam(12, 34));
  EXPECT_EQ(MouseX.load(), 12);
  EXPECT_EQ(MouseY.load(), 34);
}

TEST_F(MainWindowTest, AltLatchSwallowsKeysUntilAltComesUp) {
  struct Step {
    uint32_t message;
    uint64_t wparam;
    int64_t lparam;
    bool routed;      // reached the login dialog
    uint8_t latched;  // the latch afterwards
  };
  const Step steps[] = {
      {WM_KEYDOWN, 'A', 0, true, 0},
      {WM_SYSKEYDOWN, VK_MENU, 0, false, 1},  // Alt latches and is swallowed
      {WM_KEYDOWN, 'B', 0, false, 1},         // swallowed while latched
      {WM_CHAR, 'b', 0, false, 1},
      {WM_SYSKEYDOWN, 'C', 0, false, 1},
      {WM_SYSKEYUP, VK_MENU, 0, false, 0},  // Alt up releases
      {WM_CHAR, 'd', 0, true, 0},
      {WM_KEYDOWN, 0, kAltKeyLParam, false, 1},  // Alt by its scan code
      {WM_KEYUP, 'E', 0, false, 0},              // another key up releases the latch
      {WM_KEYDOWN, 'F', 0, true, 0},
      {WM_KEYUP, VK_MENU, 0, false, 1},  // Alt up as a plain key-up latches
      {WM_SYSKEYUP, 'G', 0, false, 1},   // routed, latch kept
  };
  for (const Step& step : steps) {
    routed_.clear();
    const int64_t result = Send(step.message, step.wparam, step.lparam);
    const bool syskeyup_other = step.message == WM_SYSKEYUP && step.wparam != VK_MENU;
    EXPECT_EQ(!routed_.empty(), step.routed || syskeyup_other)
        << step.message << " " << step.wparam;
    EXPECT_EQ(AltKeyLatched.load(), step.latched) << step.message << " " << step.wparam;
    if (step.message != WM_KEYUP) {
      EXPECT_EQ(result, 0);
    }
  }
  // Only the key-up of E reached the chapter's key-up operation (the Alt key-up is swallowed).
  EXPECT_EQ(chapter_.calls, (std::vector<std::string>{"keyup:257:69"}));
}

TEST_F(MainWindowTest, KeyRoutingFollowsTheChapter) {
  struct Case {
    int chapter;
    bool popup;
    std::vector<std::string> receivers;
  };
  const Case cases[] = {
      {kChapterIntro, true, {}},
      {kChapterResource, true, {}},
      {kChapterLogin, false, {"login"}},
      {kChapterLogin, true, {"login", "popup"}},
      {kChapterServerList, true, {"select", "popup"}},
      {kChapterCharacterList, false, {"select", "select-dialog"}},
      {kChapterCharacterList, true, {"select", "select-dialog", "popup"}},
      {kChapterStage, true, {"stage"}},
  };
  for (const Case& c : cases) {
    ChapterIndex = c.chapter;
    popup_visible_ = c.popup;
    for (uint32_t message : {WM_KEYDOWN, WM_CHAR, WM_IME_COMPOSITION}) {
      routed_.clear();
      EXPECT_EQ(Send(message, 'K', 0), 0);
      std::vector<std::string> expected;
      for (const std::string& name : c.receivers)
        expected.push_back(name + ":" + std::to_string(message) + ":75");
      EXPECT_EQ(routed_, expected) << "chapter " << c.chapter << " message " << message;
    }
  }
}

TEST_F(MainWindowTest, InputGateHoldsKeysAndMouseOutsidePhaseFourUnlessThePopupShows) {
  CreateWindow();
  ChapterPhase = 2;
  Send(WM_KEYDOWN, 'A');
  Send(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(5, 6));
  EXPECT_TRUE(routed_.empty());
  EXPECT_TRUE(chapter_.calls.empty());
  // The button still counts as held even though no chapter saw it.
  EXPECT_EQ(MouseButtonHeld.load(), 1);

  popup_visible_ = true;
  Send(WM_KEYDOWN, 'A');
  Send(WM_LBUTTONUP, 0, MakeLParam(5, 6));
  EXPECT_EQ(routed_, (std::vector<std::string>{"login:256:65", "popup:256:65"}));
  EXPECT_EQ(chapter_.calls, (std::vector<std::string>{"lup:514@0,0"}));
  EXPECT_EQ(MouseButtonHeld.load(), 0);
}

TEST_F(MainWindowTest, MouseOperationsGetTheStoredPositionAndTheWheelActsAsDoubleClick) {
  CreateWindow();
  Send(WM_MOUSEMOVE, 0, MakeLParam(100, 200));
  Send(WM_MOUSEMOVE, 0, MakeLParam(-3, 250));
  EXPECT_EQ(g_pWinApp->previous_mouse_x, 100);
  EXPECT_EQ(g_pWinApp->previous_mouse_y, 200);
  EXPECT_EQ(g_pWinApp->mouse_x, -3);
  // The press carries another position in lParam; the chapter gets the stored one.
  Send(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(1, 1));
  Send(WM_RBUTTONDOWN, MK_RBUTTON, MakeLParam(1, 1));
  Send(WM_LBUTTONDBLCLK, MK_LBUTTON, MakeLParam(1, 1));
  g_pWinApp->dragging = 1;
  Send(WM_MOUSEWHEEL, MakeWParam(0, 120), MakeLParam(1, 1));
  EXPECT_EQ(g_pWinApp->dragging, 0);
  EXPECT_EQ(MouseButtonHeld.load(), 0);
  EXPECT_EQ(chapter_.calls,
            (std::vector<std::string>{"move:512@100,200", "move:512@-3,250", "ldown:513@-3,250",
                                      "rdown:516@-3,250", "ldbl:515@-3,250", "ldbl:522@-3,250"}));
}

TEST_F(MainWindowTest, MovesWhileDraggingMoveTheWindowInsteadOfReachingTheChapter) {
  CreateWindow();
  g_pWinApp->dragging = 1;
  Send(WM_MOUSEMOVE, 0, MakeLParam(10, 10));
  EXPECT_TRUE(chapter_.calls.empty());
  Send(WM_NCLBUTTONUP, HTCAPTION, 0);
  EXPECT_EQ(g_pWinApp->dragging, 0);
  Send(WM_MOUSEMOVE, 0, MakeLParam(11, 10));
  EXPECT_EQ(chapter_.calls.size(), 1u);
}

TEST_F(MainWindowTest, EscapeOnTheLoginScreenQuitsOnlyWithoutAServerMove) {
  ServerMoveRequested = 1;
  Send(WM_KEYUP, VK_ESCAPE);
  EXPECT_FALSE(IsQuitRequested());
  ServerMoveRequested = 0;
  Send(WM_KEYUP, VK_ESCAPE);
  EXPECT_TRUE(IsQuitRequested());
  EXPECT_TRUE(events_.empty());
}

TEST_F(MainWindowTest, EscapeElsewhereGoesToTheStage) {
  ChapterIndex = kChapterStage;
  Send(WM_KEYUP, VK_ESCAPE);
  EXPECT_FALSE(IsQuitRequested());
  EXPECT_EQ(events_, (std::vector<std::string>{"stage-escape"}));
}

TEST_F(MainWindowTest, SystemCommandsThatWouldMoveOrMenuAreSwallowedButCloseIsNot) {
  CreateWindow();
  for (uint64_t command :
       {SC_SIZE, SC_MOVE, SC_MAXIMIZE, SC_MOUSEMENU, SC_KEYMENU + 0x0A, SC_MONITORPOWER}) {
    EXPECT_EQ(Send(WM_SYSCOMMAND, command), 1) << command;
  }
  EXPECT_EQ(PendingWindowMessages(), 0u);
  Send(WM_SYSCOMMAND, SC_CLOSE);
  WindowMessage posted;
  ASSERT_TRUE(PeekWindowMessage(posted));
  EXPECT_EQ(posted.message, WM_CLOSE);
  EXPECT_EQ(Send(WM_NCRBUTTONDOWN), 1);
  EXPECT_EQ(Send(kIgnoredUserMessage), 0);
}

TEST_F(MainWindowTest, ClosingTheWindowQuitsDestroysItAndClosesEveryLink) {
  CreateWindow();
  EXPECT_FALSE(WindowClosedByPlayer());
  Send(WM_CLOSE);
  EXPECT_TRUE(IsQuitRequested());
  EXPECT_TRUE(WindowClosedByPlayer());
  EXPECT_FALSE(g_pWinApp->window()->exists());
  // WM_DESTROY came from the default processing.
  EXPECT_EQ(events_, (std::vector<std::string>{"close-login", "close-select", "close-field",
                                               "messenger-3208", "close-messenger"}));
}

struct SocketCase {
  const char* name;
  uint32_t message;
  uint32_t event;
  uint32_t error;
  int chapter;
  int phase;
  std::vector<std::string> events;
  std::u16string box;  // empty: no box
  int32_t disconnect_code;
  int phase_after;
};
void PrintTo(const SocketCase& c, std::ostream* out) {
  *out << c.name;
}

class SocketTableTest : public MainWindowTest, public ::testing::WithParamInterface<SocketCase> {};

TEST_P(SocketTableTest, HandlesTheNotification) {
  const SocketCase& c = GetParam();
  ChapterIndex = c.chapter;
  ChapterPhase = c.phase;
  DisconnectCode = -1;
  RecordedMessageBoxes boxes(IDOK);
  Send(c.message, 0, MakeLParam(static_cast<int32_t>(c.event), static_cast<int32_t>(c.error)));
  EXPECT_EQ(events_, c.events);
  if (c.box.empty()) {
    EXPECT_EQ(boxes.size(), 0u);
    EXPECT_FALSE(IsQuitRequested());
  } else {
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, c.box);
    EXPECT_EQ(boxes.boxes()[0].caption, u"Connect Error");
    EXPECT_TRUE(IsQuitRequested());  // the box was answered OK
  }
  EXPECT_EQ(DisconnectCode.load(), c.disconnect_code);
  EXPECT_EQ(ChapterPhase.load(), c.phase_after);
}

constexpr uint32_t kRead = 1;
constexpr uint32_t kClose = 32;

INSTANTIATE_TEST_SUITE_P(
    Links, SocketTableTest,
    ::testing::Values(
        SocketCase{"LoginError",
                   kLoginSocketMessage,
                   0,
                   10061,
                   1,
                   4,
                   {"close-login"},
                   u"Link lost[111]",
                   111,
                   4},
        SocketCase{"LoginRead", kLoginSocketMessage, kRead, 0, 1, 4, {"login-receive"}, u"", -1, 4},
        SocketCase{"LoginClose",
                   kLoginSocketMessage,
                   kClose,
                   0,
                   1,
                   4,
                   {"close-login"},
                   u"Link lost[112]",
                   -1,
                   4},
        SocketCase{"SelectError",
                   kCharSelectSocketMessage,
                   kRead,
                   5,
                   3,
                   4,
                   {"close-select"},
                   u"Link lost[121]",
                   -1,
                   4},
        SocketCase{
            "SelectRead", kCharSelectSocketMessage, kRead, 0, 3, 4, {"select-receive"}, u"", -1, 4},
        SocketCase{"SelectClose",
                   kCharSelectSocketMessage,
                   kClose,
                   0,
                   3,
                   4,
                   {"close-select"},
                   u"Link lost[122]",
                   -1,
                   4},
        SocketCase{"FieldErrorWhileWaiting",
                   kFieldSocketMessage,
                   0,
                   7,
                   5,
                   1,
                   {"close-field", "close-messenger"},
                   u"Link lost[131]",
                   131,
                   5},
        SocketCase{"FieldErrorLater",
                   kFieldSocketMessage,
                   0,
                   7,
                   5,
                   4,
                   {"close-field", "close-messenger"},
                   u"Link lost[132]",
                   132,
                   4},
        SocketCase{"FieldRead", kFieldSocketMessage, kRead, 0, 5, 4, {"field-receive"}, u"", -1, 4},
        SocketCase{"FieldCloseOutsideStage",
                   kFieldSocketMessage,
                   kClose,
                   0,
                   4,
                   4,
                   {"close-field", "close-messenger"},
                   u"Link lost[139]",
                   139,
                   4},
        SocketCase{"FieldCloseWhileEntering",
                   kFieldSocketMessage,
                   kClose,
                   0,
                   5,
                   2,
                   {"close-field", "close-messenger"},
                   u"Link lost[133]",
                   -1,
                   5},
        SocketCase{
            "MessengerError", kMessengerSocketMessage, 0, 3, 5, 4, {"close-messenger"}, u"", -1, 4},
        SocketCase{"MessengerRead",
                   kMessengerSocketMessage,
                   kRead,
                   0,
                   5,
                   4,
                   {"messenger-receive"},
                   u"",
                   -1,
                   4},
        SocketCase{"UdpRead", kUdpSocketMessage, kRead, 0, 5, 4, {"udp-receive"}, u"", -1, 4},
        SocketCase{"UdpErrorIgnored", kUdpSocketMessage, kRead, 9, 5, 4, {}, u"", -1, 4}),
    [](const ::testing::TestParamInfo<SocketCase>& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, FieldCloseInTheStageWritesTheEndMarkAndPostsQuit) {
  ASSERT_TRUE(g_ClientLog.Reset());
  ChapterIndex = kChapterStage;
  ChapterPhase = 4;
  RecordedMessageBoxes boxes(IDOK);
  Send(kFieldSocketMessage, 0, MakeLParam(kClose, 0));
  EXPECT_EQ(ScreenFadeAlpha.load(), 0);
  EXPECT_EQ(DisconnectCode.load(), 134);
  EXPECT_EQ(events_,
            (std::vector<std::string>{"close-field", "close-notice:1", "close-messenger"}));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, u"Link lost[135]");
  WindowMessage posted;
  ASSERT_TRUE(PeekWindowMessage(posted));
  EXPECT_EQ(posted.message, WM_QUIT);
  EXPECT_EQ(posted.wParam, 0u);

  std::ifstream in("Vael.log", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string log = text.str();
  EXPECT_NE(log.find("End at Server 134\r\n"), std::string::npos) << log;
  ASSERT_GE(log.size(), 7u);
  EXPECT_EQ(log.substr(log.size() - 7), "[END]\r\n");
}

TEST_F(MainWindowTest, FieldCloseInTheStageEndsItsBoxAtOnceAndTheMainLoopWithCodeZero) {
  ASSERT_TRUE(g_ClientLog.Reset());
  ChapterIndex = kChapterStage;
  ChapterPhase = 4;
  SetQuitFlag(false);
  // The box waits as a shown one does, until it is answered or a quit request ends it.
  const MessageBoxHook previous = SetMessageBoxHook(nullptr);
  ResetMessageBoxes();
  SetHeadlessMessageBoxesWait(true);
  Send(kFieldSocketMessage, 0, MakeLParam(kClose, 0));
  EXPECT_TRUE(OpenMessageBoxes().empty()) << "the box ended without an answer";
  EXPECT_FALSE(IsQuitRequested()) << "nobody pressed OK";
  const MainLoopResult loop = RunMainLoop();
  ResetMessageBoxes();
  SetMessageBoxHook(previous);
  EXPECT_TRUE(loop.ended_by_quit_message);
  EXPECT_EQ(loop.exit_code, 0);
}

TEST_F(MainWindowTest, FieldCloseWithThePopupOrTheCashShopKeepsTheProcessAndTheLog) {
  for (const bool popup : {true, false}) {
    ASSERT_TRUE(g_ClientLog.Reset());
    ResetMessageQueue();
    BindMessageQueueToThisThread();
    popup_visible_ = popup;
    cash_shop_open_ = !popup;
    ChapterIndex = kChapterStage;
    ChapterPhase = 4;
    RecordedMessageBoxes boxes(IDOK);
    Send(kFieldSocketMessage, 0, MakeLParam(kClose, 0));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, u"Link lost[134]");
    EXPECT_EQ(PendingWindowMessages(), 0u);
    EXPECT_EQ(std::filesystem::file_size("Vael.log"), 0u);
  }
}

TEST_F(MainWindowTest, LinkFailureClosesEveryLinkAndShowsTheCode) {
  RecordedMessageBoxes boxes(IDCANCEL);
  Send(kLinkFailureMessage, 4012, 0);
  EXPECT_EQ(events_, (std::vector<std::string>{"close-login", "close-select", "close-field",
                                               "messenger-3208", "close-messenger"}));
  EXPECT_EQ(DisconnectCode.load(), 4012);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, u"Text3[code:4012]");
  // Only OK asks the program to end.
  EXPECT_FALSE(IsQuitRequested());
}

TEST_F(MainWindowTest, MessengerClosedByTheServerWarnsOnlyWhenLoggedIn) {
  for (const int32_t state : {0, 2}) {
    events_.clear();
    MainNoticeLines = CNoticeLines{};
    messenger_state_ = state;
    Send(kMessengerSocketMessage, 0, MakeLParam(kClose, 0));
    EXPECT_EQ(events_, (std::vector<std::string>{"messenger-reset", "close-messenger"}));
    ASSERT_EQ(MainNoticeLines.count, state == 2 ? 1 : 0);
    if (state == 2) {
      EXPECT_EQ((std::array<int32_t, 4>{MainNoticeLines.red[0], MainNoticeLines.green[0],
                                        MainNoticeLines.blue[0], MainNoticeLines.life[0]}),
                (std::array<int32_t, 4>{255, 0, 0, 5000}));
    }
  }
  MainNoticeLines = CNoticeLines{};
  EXPECT_FALSE(IsQuitRequested());
}

}  // namespace
}  // namespace vaelmoor
