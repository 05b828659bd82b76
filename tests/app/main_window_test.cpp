#include "app/main_window.h"

#include <signal.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/app_state.h"
#include "app/app_wiring.h"
#include "app/login_chapter.h"
#include "app/login_screen.h"
#include "app/process_objects.h"
#include "app/startup.h"
#include "charselect/char_select_state.h"
#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "core/client_log.h"
#include "field/field_server.h"
#include "field/udp_client.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/system_message.h"
#include "net/channel_server.h"
#include "net/char_sel_server.h"
#include "net/messenger_port.h"
#include "net/messenger_server.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "platform/socket_tcp.h"
#include "platform/socket_udp.h"
#include "platform/virtual_keys.h"
#include "platform/window_messages.h"
#include "platform/window_system.h"
#include "stage/encyclopedia.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "support/loopback_server.h"
#include "support/messenger_port_fake.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/cash_buy_dialogs.h"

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

// A control that takes every key its dialog hands it while it has the focus.
class KeyProbe : public CGUIControl {
 public:
  explicit KeyProbe(CGUIDialog* owner) : CGUIControl(owner) { visible = 1; }
  bool HandleKeyboard(uint32_t message, uint64_t wparam, int64_t) override {
    keys.push_back(std::to_string(message) + ":" + std::to_string(wparam));
    return true;
  }
  std::vector<std::string> keys;
};

KeyProbe* AddProbe(CGUIDialog& dialog) {
  auto* probe = new KeyProbe(&dialog);  // the dialog owns and deletes it
  dialog.AddControl(probe);
  return probe;
}

class MainWindowTest : public test::ScratchDirTest {
 protected:
  MainWindowTest() {
    ResetAppState();
    ResetAppGlobals();
    ResetMessageQueue();
    BindMessageQueueToThisThread();
    // The window's texts, from the string table.
    strings_.emplace(std::vector<int32_t>{},
                     std::map<int32_t, std::string>{{100032, "Link lost"}, {1160133, "Text3"}});
    SystemMessageDialog.RemoveAllControls();
    SystemMessageDialog.visible = 0;
    ChapterTable.fill(nullptr);
    for (int i = 0; i < kChapterCount; ++i) ChapterTable[i] = &chapter_;
    ChapterIndex = kChapterLogin;
    ChapterPhase = 4;
    ServerMoveRequested = 0;
    ScreenFadeAlpha = 255;
  }
  ~MainWindowTest() override {
    // A close the test sent ends every later box of the process until this.
    ResetMessageBoxes();
    // A close notice left set would start the lost link's ten seconds in a later test, whose
    // boxes would then hold that one too; the poll of a cleared notice stops the timing.
    GetFieldServer().SetCloseNotice(false);
    GetFieldServer().PollCloseNotice();
    GetChannelServer().Disconnect();
    GetCharSelServer().Disconnect();
    GetFieldServer().Disconnect();
    GetMessengerServer().Disconnect();
    GetUdpClient().CloseSocket();
    SetMessengerPort(nullptr);
    GUIManager.dialogList.RemoveAll();
    SystemMessageDialog.RemoveAllControls();
    SystemMessageDialog.visible = 0;
    g_MyLogin.ResetForTests();
    ResetCharSelectState();
    ResetAppState();
    ResetGuiState();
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
    g_pWinApp->AdoptWindow(CreateHeadlessWindow());
    g_pWinApp->RegisterWindowClass(&MainWndProc, 0, u"Vaelmoor");
    ASSERT_TRUE(
        g_pWinApp->CreateMainWindow(u"Vaelmoor", kWindowedStyle, 448, 156, 1024, 768, nullptr));
  }

  static int64_t Send(uint32_t message, uint64_t wparam = 0, int64_t lparam = 0) {
    return MainWndProc(message, wparam, lparam);
  }

  RecordingChapter chapter_;
  std::optional<test::StringTableFixture> strings_;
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

TEST_F(MainWindowTest, AMoveKeepsAnOpenEncyclopediaPageWhereItWasCreated) {
  MyStage stage;
  g_pMyStage = &stage;
  MyStageWindowsData& windows = stage.WindowsData();
  windows.Encyclopedia = std::make_unique<CEncyclopedia>();
  CEncyclopedia& encyclopedia = *windows.Encyclopedia;
  encyclopedia.Window = std::make_unique<CEncyclopedia::WebWindow>();
  struct Case {
    uint8_t open;
    int32_t pageState;
    bool moved;
  };
  for (const Case c : {Case{1, 2, true}, Case{1, 1, true}, Case{1, 0, false}, Case{0, 2, false}}) {
    windows.EncyclopediaOpen = c.open;
    encyclopedia.PageState = c.pageState;
    encyclopedia.Window->x = encyclopedia.Window->y = 5;
    Send(WM_MOVE, 0, MakeLParam(100, 80));
    // Screen 1024 x 768: (512 - 300 + 27, 384 - 250 + 39), where the page step created it.
    EXPECT_EQ(encyclopedia.Window->x, c.moved ? 239 : 5) << int(c.open) << c.pageState;
    EXPECT_EQ(encyclopedia.Window->y, c.moved ? 173 : 5) << int(c.open) << c.pageState;
  }
  // Without a window or an encyclopedia a move does nothing.
  windows.EncyclopediaOpen = 1;
  encyclopedia.Window.reset();
  EXPECT_EQ(Send(WM_MOVE, 0, MakeLParam(100, 80)), 0);
  windows.Encyclopedia.reset();
  EXPECT_EQ(Send(WM_MOVE, 0, MakeLParam(100, 80)), 0);
  g_pMyStage = nullptr;
}

// The keys' real receivers: the login screen's dialog (its account box takes the typed text),
// the select chapter's own keys (HOME is watched), the name box of character creation, the
// stage's top dialog and the message popup. Each has a probe control; a key reaches a probe
// only while the probe has the focus, so every receiver is tried with the focus on it.
class KeyRoutingTest : public MainWindowTest {
 protected:
  enum Receiver { kLogin, kSelect, kSelectName, kStage, kPopup, kReceiverCount };

  void SetUp() override {
    RecordedMessageBoxes boxes;  // the screens' pictures are not here
    InstallLoginScreen();
    g_MyLogin.view().Build();
    screen_ = dynamic_cast<GuiLoginScreen*>(&g_MyLogin.view());
    ASSERT_NE(screen_, nullptr);
    probes_[kLogin] = AddProbe(screen_->dialog());
    GetMyCharSelect().Create();
    ASSERT_TRUE(GetMyCharSelect().created());
    GetMyCharSelect().set_screen_mode(3);  // a character is being created: the name box shows
    probes_[kSelectName] = AddProbe(GetMyCharSelect().name_box());
    ASSERT_TRUE(CreateProcessObject(ProcessObject::kStage));
    stage_dialog_.visible = 1;
    GUIManager.dialogList.Add(&stage_dialog_);
    probes_[kStage] = AddProbe(stage_dialog_);
    probes_[kPopup] = AddProbe(SystemMessageDialog);
  }
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    stage_dialog_.RemoveAllControls();
    ReleaseProcessObject(ProcessObject::kStage);
  }

  // Which receivers one message reached with the focus on each in turn.
  std::vector<Receiver> Reached(uint32_t message, uint64_t key) {
    std::vector<Receiver> reached;
    for (int r = 0; r < kReceiverCount; ++r) {
      const Receiver receiver = static_cast<Receiver>(r);
      GetMyCharSelect().OnKeyUp(nullptr, WM_KEYUP, VK_HOME, 0);
      KeyProbe* probe = probes_[receiver];
      if (probe != nullptr) {
        probe->keys.clear();
        GUIFocusControl = probe;
      }
      EXPECT_EQ(Send(message, key, 0), 0);
      const bool got =
          receiver == kSelect ? GetMyCharSelect().home_key_down() : !probe->keys.empty();
      if (got) reached.push_back(receiver);
    }
    GUIFocusControl = nullptr;
    return reached;
  }

  GuiLoginScreen* screen_ = nullptr;
  std::array<KeyProbe*, kReceiverCount> probes_{};
  CGUIDialog stage_dialog_;
};

TEST_F(KeyRoutingTest, KeyRoutingFollowsTheChapter) {
  struct Case {
    int chapter;
    bool popup;
    std::vector<Receiver> receivers;
  };
  const Case cases[] = {
      {kChapterIntro, true, {}},
      {kChapterResource, true, {}},
      {kChapterLogin, false, {kLogin}},
      {kChapterLogin, true, {kLogin, kPopup}},
      {kChapterServerList, false, {kSelect}},
      {kChapterServerList, true, {kSelect, kPopup}},
      {kChapterCharacterList, false, {kSelect, kSelectName}},
      {kChapterCharacterList, true, {kSelect, kSelectName, kPopup}},
      {kChapterStage, false, {kStage}},
      // In the stage the popup's keys come through the stage's own route.
      {kChapterStage, true, {kStage, kPopup}},
  };
  for (const Case& c : cases) {
    ChapterIndex = c.chapter;
    SystemMessageDialog.visible = c.popup ? 1 : 0;
    // VK_HOME's code: the select chapter watches it, the boxes take it as a character.
    for (uint32_t message : {WM_KEYDOWN, WM_CHAR, WM_IME_COMPOSITION}) {
      EXPECT_EQ(Reached(message, VK_HOME), c.receivers)
          << "chapter " << c.chapter << " popup " << c.popup << " message " << message;
    }
  }
}

TEST_F(KeyRoutingTest, TypedTextReachesTheLoginScreensAccountBox) {
  CGUIIMEEditBox* account = screen_->dialog().GetIMEEditBox(kLoginAccountBoxId);
  ASSERT_NE(account, nullptr);
  screen_->dialog().RequestFocus(account);
  for (char16_t c : std::u16string(u"kim")) Send(WM_CHAR, c, 1);
  EXPECT_EQ(screen_->AccountText(), u"kim");
  // Outside the login chapter the box gets nothing.
  ChapterIndex = kChapterIntro;
  Send(WM_CHAR, 'x', 1);
  EXPECT_EQ(screen_->AccountText(), u"kim");
}

TEST_F(KeyRoutingTest, AltLatchSwallowsKeysUntilAltComesUp) {
  ChapterIndex = kChapterServerList;  // the select chapter's HOME flag shows a routed key
  struct Step {
    uint32_t message;
    uint64_t wparam;
    int64_t lparam;
    bool routed;
    uint8_t latched;  // the latch afterwards
  };
  const Step steps[] = {
      {WM_KEYDOWN, VK_HOME, 0, true, 0},
      {WM_SYSKEYDOWN, VK_MENU, 0, false, 1},  // Alt latches and is swallowed
      {WM_KEYDOWN, VK_HOME, 0, false, 1},     // swallowed while latched
      {WM_CHAR, VK_HOME, 0, false, 1},
      {WM_SYSKEYDOWN, VK_HOME, 0, false, 1},
      {WM_SYSKEYUP, VK_MENU, 0, false, 0},  // Alt up releases
      {WM_CHAR, VK_HOME, 0, true, 0},
      {WM_KEYDOWN, 0, kAltKeyLParam, false, 1},  // Alt by its scan code
      {WM_KEYUP, 'E', 0, false, 0},              // another key up releases the latch
      {WM_KEYDOWN, VK_HOME, 0, true, 0},
      {WM_KEYUP, VK_MENU, 0, false, 1},    // Alt up as a plain key-up latches
      {WM_SYSKEYUP, VK_HOME, 0, true, 1},  // routed, latch kept
  };
  for (const Step& step : steps) {
    GetMyCharSelect().OnKeyUp(nullptr, WM_KEYUP, VK_HOME, 0);
    const int64_t result = Send(step.message, step.wparam, step.lparam);
    EXPECT_EQ(GetMyCharSelect().home_key_down(), step.routed) << step.message << " " << step.wparam;
    EXPECT_EQ(AltKeyLatched.load(), step.latched) << step.message << " " << step.wparam;
    if (step.message != WM_KEYUP) {
      EXPECT_EQ(result, 0);
    }
  }
  // Only the key-up of E reached the chapter's key-up operation (the Alt key-up is swallowed).
  EXPECT_EQ(chapter_.calls, (std::vector<std::string>{"keyup:257:69"}));
}

TEST_F(KeyRoutingTest, InputGateHoldsKeysAndMouseOutsidePhaseFourUnlessThePopupShows) {
  CreateWindow();
  ChapterPhase = 2;
  EXPECT_TRUE(Reached(WM_KEYDOWN, 'A').empty());
  Send(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(5, 6));
  EXPECT_TRUE(chapter_.calls.empty());
  // The button still counts as held even though no chapter saw it.
  EXPECT_EQ(MouseButtonHeld.load(), 1);

  SystemMessageDialog.visible = 1;
  EXPECT_EQ(Reached(WM_KEYDOWN, 'A'), (std::vector<Receiver>{kLogin, kPopup}));
  Send(WM_LBUTTONUP, 0, MakeLParam(5, 6));
  EXPECT_EQ(chapter_.calls, (std::vector<std::string>{"lup:514@0,0"}));
  EXPECT_EQ(MouseButtonHeld.load(), 0);
}

// Enter answers the popup once: the chapter's keys (here the select chapter's, which confirm
// it) take the key-down, and the popup's own route does not answer the same press again.
TEST_F(KeyRoutingTest, EnterWhileThePopupShowsGoesNoFurtherThanTheChaptersKeys) {
  for (const int chapter : {kChapterLogin, kChapterServerList, kChapterStage}) {
    ChapterIndex = chapter;
    SystemMessageDialog.visible = 1;
    GUIFocusControl = probes_[kPopup];
    probes_[kPopup]->keys.clear();
    Send(WM_CHAR, VK_RETURN, 0);
    EXPECT_TRUE(probes_[kPopup]->keys.empty()) << chapter;
  }
  GUIFocusControl = nullptr;
}

// The popup's own text box (the whisper name) takes the Enter key-down in the stage: its OK
// answers the box, which no key of the stage's pass does. Its character message goes nowhere.
TEST_F(KeyRoutingTest, EnterInThePopupsTextBoxReachesTheBoxInTheStage) {
  ChapterIndex = kChapterStage;
  SystemMessageDialog.visible = 1;
  KeyProbe* box = probes_[kPopup];
  const uint32_t type = box->type;
  box->type = kGuiIMEEditBox;
  GUIFocusControl = box;
  box->keys.clear();
  Send(WM_KEYDOWN, VK_RETURN, 0);
  Send(WM_CHAR, VK_RETURN, 0);
  EXPECT_EQ(box->keys, (std::vector<std::string>{std::to_string(WM_KEYDOWN) + ":13"}));
  // Any other control of the popup leaves Enter to the stage's key pass.
  box->type = type;
  box->keys.clear();
  Send(WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_TRUE(box->keys.empty());
  GUIFocusControl = nullptr;
}

// A window under the top one whose box has the keyboard (the cash shop's gift window, which
// focuses its receiver box without being raised) takes the typed text; hidden, it takes none.
TEST_F(KeyRoutingTest, TypedTextReachesTheFocusedBoxOfAWindowUnderTheTop) {
  ChapterIndex = kChapterStage;
  SystemMessageDialog.visible = 0;
  CGUIDialog gift;
  gift.visible = 1;
  KeyProbe* box = AddProbe(gift);
  GUIManager.dialogList.RemoveAll();
  GUIManager.dialogList.Add(&gift);
  GUIManager.dialogList.Add(&stage_dialog_);
  GUIFocusControl = box;
  for (char16_t c : std::u16string(u"ab")) Send(WM_CHAR, c, 1);
  Send(WM_KEYDOWN, VK_BACK, 0);
  EXPECT_EQ(box->keys, (std::vector<std::string>{std::to_string(WM_CHAR) + ":97",
                                                 std::to_string(WM_CHAR) + ":98",
                                                 std::to_string(WM_KEYDOWN) + ":8"}));
  EXPECT_TRUE(probes_[kStage]->keys.empty());
  box->keys.clear();
  gift.visible = 0;
  Send(WM_CHAR, 'c', 1);
  EXPECT_TRUE(box->keys.empty());
  GUIFocusControl = nullptr;
  GUIManager.dialogList.RemoveAll();
  GUIManager.dialogList.Add(&stage_dialog_);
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

TEST_F(MainWindowTest, MouseMessagesNoteTheToolkitsPointButTheWheelDoesNot) {
  CreateWindow();
  struct Step {
    uint32_t message;
    int64_t lparam;
    int32_t x, y, previousX, previousY;
  };
  // The toolkit's caption drag steps by the current minus the previous point.
  const Step steps[] = {
      {WM_MOUSEMOVE, MakeLParam(100, 200), 100, 200, 0, 0},
      {WM_LBUTTONDOWN, MakeLParam(104, 203), 104, 203, 100, 200},
      {WM_MOUSEMOVE, MakeLParam(110, 190), 110, 190, 104, 203},
      {WM_MOUSEWHEEL, MakeLParam(900, 700), 110, 190, 104, 203},
      {WM_LBUTTONUP, MakeLParam(111, 191), 111, 191, 110, 190},
  };
  for (const Step& step : steps) {
    Send(step.message, step.message == WM_MOUSEWHEEL ? MakeWParam(0, 120) : 0, step.lparam);
    EXPECT_EQ(GuiMouse.x, step.x) << step.message;
    EXPECT_EQ(GuiMouse.y, step.y) << step.message;
    EXPECT_EQ(GuiMouse.previousX, step.previousX) << step.message;
    EXPECT_EQ(GuiMouse.previousY, step.previousY) << step.message;
  }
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

TEST_F(MainWindowTest, EscapeQuitsOnlyOnTheLoginScreenAndOnlyWithoutAServerMove) {
  ServerMoveRequested = 1;
  Send(WM_KEYUP, VK_ESCAPE);
  EXPECT_FALSE(IsQuitRequested());
  ChapterIndex = kChapterStage;
  ServerMoveRequested = 0;
  Send(WM_KEYUP, VK_ESCAPE);
  EXPECT_FALSE(IsQuitRequested());
  ChapterIndex = kChapterLogin;
  Send(WM_KEYUP, VK_ESCAPE);
  EXPECT_TRUE(IsQuitRequested());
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

enum class LinkState { kClosed, kRead, kUntouched };

// The four TCP links of the client, each connected to a loopback server of its own. A link's
// state after a message: closed, read (the byte its server sent was taken off the socket) or
// untouched.
class LinksTest : public MainWindowTest {
 protected:
  enum Link { kLoginLink, kSelectLink, kFieldLink, kMessengerLink, kLinkCount };

  void SetUp() override {
    SetMessengerPort(&messenger_port_);
    for (const test::LoopbackServer& server : servers_) ASSERT_TRUE(server.ok());
    ASSERT_EQ(GetChannelServer().Connect(0, 100, "127.0.0.1", servers_[kLoginLink].port_text()), 1);
    ASSERT_EQ(GetCharSelServer().Connect(0, 100, "127.0.0.1", servers_[kSelectLink].port_text()),
              1);
    ASSERT_EQ(GetFieldServer().Connect(0, 100, "127.0.0.1", servers_[kFieldLink].port()), 1u);
    ASSERT_EQ(
        GetMessengerServer().Connect(0, 100, "127.0.0.1", servers_[kMessengerLink].port_text()), 1);
    for (int link = 0; link < kLinkCount; ++link) {
      test::LoopbackServer& server = servers_[link];
      ASSERT_TRUE(server.WaitAccepted(1)) << link;
      // One byte: no whole message for any link, only something to read.
      ASSERT_TRUE(server.Send({0x01})) << link;
    }
    for (int link = 0; link < kLinkCount; ++link) {
      bool waiting = false;
      for (int i = 0; i < 600 && !waiting; ++i) {
        waiting = SocketPendingBytes(Tcp(static_cast<Link>(link)).GetSocket()) > 0;
        if (!waiting) SleepMs(5);
      }
      ASSERT_TRUE(waiting) << link;
    }
    messenger_port_.resets = 0;
  }
  void TearDown() override {
    // The links close before the messenger's stand-in goes.
    GetChannelServer().Disconnect();
    GetCharSelServer().Disconnect();
    GetFieldServer().Disconnect();
    GetMessengerServer().Disconnect();
    SetMessengerPort(nullptr);
  }

  static MyTcp& Tcp(Link link) {
    switch (link) {
      case kLoginLink:
        return GetChannelServer();
      case kSelectLink:
        return GetCharSelServer();
      case kFieldLink:
        return GetFieldServer();
      default:
        return GetMessengerServer();
    }
  }
  static std::array<LinkState, kLinkCount> LinkStates() {
    std::array<LinkState, kLinkCount> states{};
    for (int link = 0; link < kLinkCount; ++link) {
      const MyTcp& tcp = Tcp(static_cast<Link>(link));
      if (!tcp.IsActive()) {
        states[link] = LinkState::kClosed;
      } else {
        states[link] =
            SocketPendingBytes(tcp.GetSocket()) == 0 ? LinkState::kRead : LinkState::kUntouched;
      }
    }
    return states;
  }

  std::array<test::LoopbackServer, kLinkCount> servers_;
  test::MessengerPortFake messenger_port_;
};

constexpr LinkState C = LinkState::kClosed;
constexpr LinkState R = LinkState::kRead;
constexpr LinkState U = LinkState::kUntouched;
using States = std::array<LinkState, 4>;

TEST_F(LinksTest, ClosingTheWindowQuitsDestroysItAndClosesEveryLink) {
  CreateWindow();
  EXPECT_FALSE(WindowClosedByPlayer());
  Send(WM_CLOSE);
  EXPECT_TRUE(IsQuitRequested());
  EXPECT_TRUE(WindowClosedByPlayer());
  EXPECT_FALSE(g_pWinApp->window()->exists());
  // WM_DESTROY came from the default processing: every link closed.
  EXPECT_EQ(LinkStates(), (States{C, C, C, C}));
  EXPECT_EQ(messenger_port_.resets, 1) << "the messenger's own close did not run";
}

TEST_F(LinksTest, LinkFailureClosesEveryLinkAndShowsTheCode) {
  RecordedMessageBoxes boxes(IDCANCEL);
  Send(kLinkFailureMessage, 4012, 0);
  EXPECT_EQ(LinkStates(), (States{C, C, C, C}));
  EXPECT_EQ(messenger_port_.resets, 1) << "the messenger's own close did not run";
  EXPECT_EQ(DisconnectCode.load(), 4012);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, u"Text3[code:4012]");
  // Only OK asks the program to end.
  EXPECT_FALSE(IsQuitRequested());
}

TEST_F(LinksTest, MessengerClosedByTheServerTellsTheMessengerAndClosesItsLinkOnly) {
  Send(kMessengerSocketMessage, 0, MakeLParam(kFdClose, 0));
  EXPECT_EQ(messenger_port_.closes, 1);
  EXPECT_EQ(LinkStates(), (States{U, U, U, C}));
  EXPECT_FALSE(IsQuitRequested());
}

// The client's own handler of the end request (the window layer turns it into a quit event),
// which a box's process keeps from its fork until its exec.
class ScopedEndRequestHandler {
 public:
  ScopedEndRequestHandler() {
    struct sigaction action {};
    action.sa_handler = [](int) {};
    sigaction(SIGTERM, &action, &previous_);
  }
  ~ScopedEndRequestHandler() { sigaction(SIGTERM, &previous_, nullptr); }
  ScopedEndRequestHandler(const ScopedEndRequestHandler&) = delete;
  ScopedEndRequestHandler& operator=(const ScopedEndRequestHandler&) = delete;

 private:
  struct sigaction previous_ {};
};

// The field server ends the link in the stage: the main loop reads the close, shows its box and
// ends at once with code 0, though the box's process (a shell standing for one that misses or
// swallows the end request while it starts) would stay up for 20 s.
TEST_F(LinksTest, AFieldLinkTheServerClosesInTheStageEndsTheClientWithoutWaitingForItsBox) {
  CreateWindow();  // the window procedure takes the socket notifications
  ScopedEndRequestHandler end_request;
  ASSERT_TRUE(g_ClientLog.Reset());
  ChapterIndex = kChapterStage;
  ChapterPhase = 4;
  SetQuitFlag(false);
  const MessageBoxHook previous = SetMessageBoxHook(nullptr);
  ResetMessageBoxes();
  SetMessageBoxProcessProgram({"/bin/sh", "-c", "trap : TERM; sleep 1; exec sleep 20"});
  servers_[kFieldLink].CloseLatest();
  const auto start = std::chrono::steady_clock::now();
  const MainLoopResult loop = RunMainLoop();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ResetMessageBoxes();
  SetMessageBoxHook(previous);
  EXPECT_TRUE(loop.ended_by_quit_message);
  EXPECT_EQ(loop.exit_code, 0);
  EXPECT_LT(seconds, 5.0) << "the client waited for its box";
  EXPECT_EQ(DisconnectCode.load(), 134);
  const States states = LinkStates();
  EXPECT_EQ(states[kFieldLink], LinkState::kClosed);
  EXPECT_EQ(states[kMessengerLink], LinkState::kClosed);
  std::ifstream in("Vael.log", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("End at Server 134\r\n"), std::string::npos) << text.str();
}

// The end request (SIGTERM arrives as the window's close) while a box is up that nobody
// answers, with more boxes behind it: the box ends at once without an answer, the later ones
// are never shown, and the main loop ends with code 0, all within a second.
TEST_F(MainWindowTest, AnEndRequestEndsTheBoxThatIsUpAndShowsNoOtherAfterIt) {
  CreateWindow();
  SetQuitFlag(false);
  const MessageBoxHook previous = SetMessageBoxHook(nullptr);
  ResetMessageBoxes();
  // The box's process stands for a window nobody answers: it would stay up for 20 s.
  SetMessageBoxProcessProgram({"/bin/sh", "-c", "exec sleep 20"});
  std::chrono::steady_clock::time_point asked{};
  std::thread closer([&asked] {
    for (int i = 0; i < 500 && OpenMessageBoxes().empty(); ++i) SleepMs(10);
    asked = std::chrono::steady_clock::now();
    PostWindowMessage(WM_CLOSE, 0, 0);
  });
  std::vector<int> answers;
  size_t open_after_first = 0;
  for (int i = 0; i < 3; ++i) {
    answers.push_back(ShowMessageBox(u"FileLoadFail [./zKorea/Ui/a.spr]", u"Error", MB_OK));
    if (i == 0) open_after_first = OpenMessageBoxes().size();
  }
  closer.join();
  const MainLoopResult loop = RunMainLoop();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
  ResetMessageBoxes();
  SetMessageBoxHook(previous);
  EXPECT_EQ(answers, (std::vector<int>{0, 0, 0})) << "a box was answered, not ended";
  EXPECT_EQ(open_after_first, 0u);
  EXPECT_TRUE(IsQuitRequested());
  EXPECT_FALSE(loop.ended_by_quit_message);
  EXPECT_EQ(loop.exit_code, 0);
  EXPECT_LT(seconds, 1.0) << "the end request waited for the boxes";
}

struct SocketCase {
  const char* name;
  uint32_t message;
  uint32_t event;
  uint32_t error;
  int chapter;
  int phase;
  States states;       // of the login, select, field and messenger links afterwards
  std::u16string box;  // empty: no box
  int32_t disconnect_code;
  int phase_after;
};
void PrintTo(const SocketCase& c, std::ostream* out) {
  *out << c.name;
}

class SocketTableTest : public LinksTest, public ::testing::WithParamInterface<SocketCase> {};

TEST_P(SocketTableTest, HandlesTheNotification) {
  const SocketCase& c = GetParam();
  ChapterIndex = c.chapter;
  ChapterPhase = c.phase;
  DisconnectCode = -1;
  RecordedMessageBoxes boxes(IDOK);
  Send(c.message, 0, MakeLParam(static_cast<int32_t>(c.event), static_cast<int32_t>(c.error)));
  EXPECT_EQ(LinkStates(), c.states);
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
  EXPECT_EQ(messenger_port_.closes, 0) << "only the messenger's own close tells the messenger";
}

INSTANTIATE_TEST_SUITE_P(
    Links, SocketTableTest,
    ::testing::Values(
        SocketCase{"LoginError",
                   kLoginSocketMessage,
                   0,
                   10061,
                   1,
                   4,
                   {C, U, U, U},
                   u"Link lost[111]",
                   111,
                   4},
        SocketCase{"LoginRead", kLoginSocketMessage, kFdRead, 0, 1, 4, {R, U, U, U}, u"", -1, 4},
        SocketCase{"LoginClose",
                   kLoginSocketMessage,
                   kFdClose,
                   0,
                   1,
                   4,
                   {C, U, U, U},
                   u"Link lost[112]",
                   -1,
                   4},
        SocketCase{"SelectError",
                   kCharSelectSocketMessage,
                   kFdRead,
                   5,
                   3,
                   4,
                   {U, C, U, U},
                   u"Link lost[121]",
                   -1,
                   4},
        SocketCase{
            "SelectRead", kCharSelectSocketMessage, kFdRead, 0, 3, 4, {U, R, U, U}, u"", -1, 4},
        SocketCase{"SelectClose",
                   kCharSelectSocketMessage,
                   kFdClose,
                   0,
                   3,
                   4,
                   {U, C, U, U},
                   u"Link lost[122]",
                   -1,
                   4},
        SocketCase{"FieldErrorWhileWaiting",
                   kFieldSocketMessage,
                   0,
                   7,
                   5,
                   1,
                   {U, U, C, C},
                   u"Link lost[131]",
                   131,
                   5},
        SocketCase{"FieldErrorLater",
                   kFieldSocketMessage,
                   0,
                   7,
                   5,
                   4,
                   {U, U, C, C},
                   u"Link lost[132]",
                   132,
                   4},
        SocketCase{"FieldRead", kFieldSocketMessage, kFdRead, 0, 5, 4, {U, U, R, U}, u"", -1, 4},
        SocketCase{"FieldCloseOutsideStage",
                   kFieldSocketMessage,
                   kFdClose,
                   0,
                   4,
                   4,
                   {U, U, C, C},
                   u"Link lost[139]",
                   139,
                   4},
        SocketCase{"FieldCloseWhileEntering",
                   kFieldSocketMessage,
                   kFdClose,
                   0,
                   5,
                   2,
                   {U, U, C, C},
                   u"Link lost[133]",
                   -1,
                   5},
        SocketCase{"MessengerError", kMessengerSocketMessage, 0, 3, 5, 4, {U, U, U, C}, u"", -1, 4},
        SocketCase{
            "MessengerRead", kMessengerSocketMessage, kFdRead, 0, 5, 4, {U, U, U, R}, u"", -1, 4},
        SocketCase{
            "UdpLeavesTheTcpLinks", kUdpSocketMessage, kFdRead, 0, 5, 4, {U, U, U, U}, u"", -1, 4}),
    [](const ::testing::TestParamInfo<SocketCase>& info) { return std::string(info.param.name); });

// The relay's notification reads the waiting datagram (one from a stranger is refused, with a
// log line); with an error it reads nothing.
TEST_F(MainWindowTest, UdpNotificationReadsTheDatagramUnlessItCarriesAnError) {
  ConnectShellServices();
  ASSERT_EQ(GetUdpClient().OpenSocket(), 1);
  const SocketHandle stranger = UdpCreate();
  ASSERT_TRUE(UdpBind(stranger, ParseInetAddr("127.0.0.1"), 0));
  const auto send_datagram = [&] {
    std::vector<uint8_t> datagram(16, 0);
    datagram[2] = 77;  // its type
    UdpSendTo(
        stranger, datagram.data(), static_cast<int32_t>(datagram.size()),
        MakeIpv4Address(ParseInetAddr("127.0.0.1"), HostToNetwork16(GetUdpClient().BoundPort())));
    SleepMs(20);
  };
  const auto logged = [] {
    std::ifstream in(g_ClientLog.file(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str().find("datagram of type 77 refused") != std::string::npos;
  };
  ASSERT_TRUE(g_ClientLog.Reset());
  send_datagram();
  Send(kUdpSocketMessage, 0, MakeLParam(kFdRead, 9));
  EXPECT_FALSE(logged()) << "a notification with an error was read";
  Send(kUdpSocketMessage, 0, MakeLParam(kFdRead, 0));
  EXPECT_TRUE(logged());
  UdpClose(stranger);
}

// Whether the field link's close notice is set; clears it again. The poll also times the lost
// link (a box after 10 s of it), which outlives the test: its box is not this test's.
bool TakeCloseNotice() {
  RecordedMessageBoxes lost_link_box;
  const bool set = GetFieldServer().PollCloseNotice();
  GetFieldServer().SetCloseNotice(false);
  return set;
}

TEST_F(MainWindowTest, FieldCloseInTheStageWritesTheEndMarkAndPostsQuit) {
  ASSERT_TRUE(g_ClientLog.Reset());
  ChapterIndex = kChapterStage;
  ChapterPhase = 4;
  RecordedMessageBoxes boxes(IDOK);
  Send(kFieldSocketMessage, 0, MakeLParam(kFdClose, 0));
  EXPECT_EQ(ScreenFadeAlpha.load(), 0);
  EXPECT_EQ(DisconnectCode.load(), 134);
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
  EXPECT_TRUE(TakeCloseNotice()) << "the field link's close notice was not set";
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
  Send(kFieldSocketMessage, 0, MakeLParam(kFdClose, 0));
  EXPECT_TRUE(OpenMessageBoxes().empty()) << "the box ended without an answer";
  EXPECT_FALSE(IsQuitRequested()) << "nobody pressed OK";
  const MainLoopResult loop = RunMainLoop();
  ResetMessageBoxes();
  SetMessageBoxHook(previous);
  EXPECT_TRUE(loop.ended_by_quit_message);
  EXPECT_EQ(loop.exit_code, 0);
}

// The system popup or the cash shop's web page up: the box tells "[134]" and nothing ends the
// client before it is answered.
TEST_F(MainWindowTest, FieldCloseWithThePopupOrTheCashShopPageShowingKeepsTheProcessAndTheLog) {
  for (CGUIDialog* shown : {&SystemMessageDialog, &GetCashBuyDialogs().CashLoadingDialog}) {
    ASSERT_TRUE(g_ClientLog.Reset());
    shown->visible = 1;
    ChapterIndex = kChapterStage;
    ChapterPhase = 4;
    RecordedMessageBoxes boxes(IDOK);
    Send(kFieldSocketMessage, 0, MakeLParam(kFdClose, 0));
    shown->visible = 0;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, u"Link lost[134]");
    EXPECT_EQ(DisconnectCode.load(), 134);
    // No quit is posted. Only the quit is looked for: a socket event of an earlier test's link
    // can still reach the queue on a loaded machine.
    WindowMessage queued;
    bool quit_posted = false;
    while (PeekWindowMessage(queued)) quit_posted = quit_posted || queued.message == WM_QUIT;
    EXPECT_FALSE(quit_posted);
    EXPECT_EQ(std::filesystem::file_size("Vael.log"), 0u);
    EXPECT_TRUE(TakeCloseNotice());
  }
}

}  // namespace
}  // namespace vaelmoor
