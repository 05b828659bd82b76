#include "app/login_screen.h"

#include "gui/system_message_ids.h"
#include "net/login_screen_port.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/app_wiring.h"
#include "app/main_window.h"
#include "app/process_objects.h"
#include "app/subsystem_wiring.h"
#include "app/system_dialogs.h"
#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "core/core_state.h"
#include "core/hashes.h"
#include "core/launch_forms.h"
#include "core/screen_size.h"
#include "device/jdib16.h"
#include "device/render_device.h"
#include "gamedata/item_gates.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "gui/ime_input_state.h"
#include "gui/system_message.h"
#include "net/channel_server.h"
#include "net/login_state.h"
#include "net/login_texts.h"
#include "net/net_services.h"
#include "net/system_dialogs_port.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "platform/virtual_keys.h"
#include "platform/window_messages.h"
#include "platform/window_system.h"
#include "resources/resource_file.h"
#include "resources/resource_test_files.h"
#include "resources/sprite_image.h"
#include "resources/ui_sprite_loaders.h"
#include "support/dib_sprite_image.h"
#include "support/global_sprite_slots.h"
#include "support/loopback_server.h"
#include "support/scoped_resource_path_table.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"
#include "tables/j_file.h"
#include "ui/events/gui_event_callback.h"

namespace vaelmoor {
namespace {

struct Bgr {
  uint8_t b, g, r;
};

// A one-frame interface sprite of w x h pixels of one colour, where the UI loader looks for it.
void WriteUiSprite(const std::string& name, int w, int h, Bgr colour) {
  std::filesystem::create_directories("zKorea/Ui/Main");
  test::ByteWriter out;
  test::WriteSpriteHeader(out, name, "", 1);
  out.U32(0).I32(0).I32(0).U8(1);
  out.U32(4).U32(0).U32(2).U8(255).U8(0).U8(255);
  out.U32(w).U32(h).U32(w * h);
  for (int i = 0; i < w * h; ++i) out.U8(colour.b).U8(colour.g).U8(colour.r).U8(255);
  out.Save("zKorea/Ui/Main/" + name);
}

constexpr Bgr kBlue{255, 0, 0};
constexpr Bgr kRed{0, 0, 255};
constexpr Bgr kGreen{0, 255, 0};
constexpr Bgr kGrey{90, 90, 90};

class LoginScreenTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    ResetCoreState();
    ResetGuiState();
    ResetLaunchGlobals();
    ResetLoginState();
    test::ClearGlobalSprites();
    SystemMessageDialog.RemoveAllControls();
    SystemMessageDialog.visible = 0;
    GetChannelServer().Disconnect();
    ClientVersionNumber = 7;
    LoginServerAddress = "127.0.0.1";
    LoginServerPort = server_.port_text();
    ChapterIndex = kChapterLogin;
    ScreenFadeAlpha = 0;  // the login chapter draws only while the screen is not faded out
    WriteUiSprite("Login.spr", 64, 48, kBlue);
    WriteUiSprite("Login_start.spr", 64, 26, kRed);
    WriteUiSprite("Login_end.spr", 64, 26, kGreen);
    WriteUiSprite("btn_ok.spr", 56, 24, kGrey);
    WriteUiSprite("btn_Cancel.spr", 72, 24, kGrey);
    WriteUiSprite("btn_blockaccountinfo.spr", 72, 24, kGrey);
    WriteUiSprite("Dialog_Message.spr", 200, 120, kGrey);
    // The interface folder of every sprite above.
    paths_.emplace(std::vector<std::string>{"Login.spr", "Login_start.spr", "Login_end.spr",
                                            "btn_ok.spr", "btn_Cancel.spr",
                                            "btn_blockaccountinfo.spr", "Dialog_Message.spr"},
                   "Main");
  }
  void TearDown() override {
    g_MyLogin.ResetForTests();
    GetChannelServer().Disconnect();
    SystemMessageDialog.RemoveAllControls();
    test::ClearGlobalSprites();
    SetSystemDialogsPort(nullptr);
    SetLoginScreenPort(nullptr);
    ResetMessageQueue();
    ResetGuiState();
    paths_.reset();
  }

  GuiLoginScreen& Create() {
    g_MyLogin.ResetForTests();
    InstallLoginScreenPorts();
    InstallLoginScreen();
    g_MyLogin.Create();
    return static_cast<GuiLoginScreen&>(g_MyLogin.view());
  }
  // A key as the window procedure routes it in the login chapter.
  static void RouteLoginKey(uint32_t message, uint64_t wparam, int64_t lparam) {
    static_cast<GuiLoginScreen&>(g_MyLogin.view()).RouteKey(message, wparam, lparam);
  }
  void Type(std::u16string_view text) {
    for (char16_t c : text) RouteLoginKey(WM_CHAR, c, 1);
  }
  void Click(int32_t x, int32_t y) {
    const uint32_t at = static_cast<uint32_t>(MakeLParam(x, y));
    g_MyLogin.OnMouseMove(nullptr, WM_MOUSEMOVE, 0, at, x, y);
    g_MyLogin.OnLButtonDown(nullptr, WM_LBUTTONDOWN, 1, at, x, y);
    g_MyLogin.OnLButtonUp(nullptr, WM_LBUTTONUP, 0, at, x, y);
  }

  test::LoopbackServer server_;
  std::optional<test::ScopedResourcePathTable> paths_;
  test::StringTableFixture strings_{{}, {{1150045, "Enter ID and password"}}};
};

TEST_F(LoginScreenTest, CreateBuildsTheDialogsAndFocusesTheAccountBox) {
  std::vector<Rect> input;
  GuiLoginScreen& screen = Create();
  CGUIDialog& d = screen.dialog();
  EXPECT_EQ(d.id, 30000u);
  EXPECT_EQ(d.callback, &OnLoginGUIEvent);
  EXPECT_TRUE(d.visible);
  EXPECT_EQ(d.rect.left, 360);
  EXPECT_EQ(d.rect.top, 622);
  EXPECT_EQ(d.rect.right, 722);
  EXPECT_EQ(d.rect.bottom, 822);

  struct Placed {
    uint32_t id, type;
    int32_t x, y, w, h;
  };
  for (const Placed& p :
       {Placed{30004, kGuiIMEEditBox, 85, 31, 150, 20},
        Placed{30005, kGuiIMEEditBox, 85, 70, 150, 20}, Placed{30001, kGuiButton, 83, 98, 64, 26},
        Placed{30003, kGuiButton, 154, 98, 64, 26}}) {
    CGUIControl* c = d.GetControl(p.id, p.type);
    ASSERT_NE(c, nullptr) << p.id;
    EXPECT_EQ(c->x, p.x) << p.id;
    EXPECT_EQ(c->y, p.y) << p.id;
    EXPECT_EQ(c->width, p.w) << p.id;
    EXPECT_EQ(c->height, p.h) << p.id;
    EXPECT_EQ(c->rcScreen.left, 360 + p.x) << p.id;
    EXPECT_TRUE(c->visible) << p.id;
    if (p.type == kGuiIMEEditBox) {
      const auto* box = static_cast<CGUIIMEEditBox*>(c);
      EXPECT_EQ(box->maxBytes, 11);
      EXPECT_EQ(box->maxWidth, 108);
    }
  }
  EXPECT_EQ(d.GetButton(30001)->sprite, &GlobalSpriteTable()[252]);
  EXPECT_EQ(d.GetButton(30003)->sprite, &GlobalSpriteTable()[253]);
  for (int slot : {252, 253, 261, 186, 421, 260})
    EXPECT_EQ(GlobalSpriteTable()[slot].frameCount, 1);
  ASSERT_NE(screen.background(), nullptr);

  EXPECT_EQ(GUIFocusControl, d.GetIMEEditBox(30004));
  EXPECT_EQ(ActiveEditBuffer, &d.GetIMEEditBox(30004)->buffer);

  // The message popup: sized to its background, centred, with its text static.
  EXPECT_EQ(SystemMessageDialog.id, 31000u);
  EXPECT_EQ(SystemMessageDialog.callback, &OnLoginGUIEvent);
  EXPECT_EQ(SystemMessageDialog.width, 200);
  EXPECT_EQ(SystemMessageDialog.height, 120);
  EXPECT_EQ(SystemMessageDialog.x, 412);
  EXPECT_EQ(SystemMessageDialog.y, 324);
  CGUIStatic* text = SystemMessageDialog.GetStatic(kSystemMessageText);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->x, 30);
  EXPECT_EQ(text->y, 16);
  EXPECT_EQ(text->width, 140);

  // A second Create builds nothing again.
  d.GetIMEEditBox(30004)->buffer.SetText(u"kept", 4);
  g_MyLogin.Create();
  EXPECT_EQ(screen.AccountText(), u"kept");
}

TEST_F(LoginScreenTest, TypedAccountAndPasswordGoOutWithEnterOrTheStartButton) {
  for (bool withButton : {false, true}) {
    ResetLoginState();
    GetChannelServer().Disconnect();
    const size_t before = server_.received().size();
    GuiLoginScreen& screen = Create();
    Type(u"abc\tpw");
    EXPECT_EQ(screen.AccountText(), u"abc");
    EXPECT_EQ(screen.PasswordText(), u"pw");
    if (withButton) {
      Click(360 + 83 + 10, 622 + 98 + 10);
    } else {
      RouteLoginKey(WM_KEYDOWN, VK_RETURN, 1);
      RouteLoginKey(WM_CHAR, VK_RETURN, 1);
    }
    ASSERT_TRUE(server_.WaitReceived(before + 10)) << withButton;
    const std::vector<uint8_t> all = server_.received();
    const std::vector<uint8_t> frame(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    EXPECT_EQ(frame[4], 0x30);
    EXPECT_EQ(std::string(frame.begin() + 7, frame.begin() + 10), "ABC");
    EXPECT_EQ(LoginAccountId, u"ABC");
    EXPECT_TRUE(LoginPassword.empty());
    EXPECT_TRUE(screen.PasswordText().empty());
    EXPECT_EQ(screen.dialog().GetButton(30001)->pressed, 1);
    EXPECT_EQ(screen.dialog().GetButton(30003)->pressed, 1);
    EXPECT_EQ(LoginRequestPending.load(), 1);
    EXPECT_FALSE(SystemMessageDialog.visible);
  }
}

// True when any part of the text's storage, its unused capacity included, still holds `secret`
// or its first half: an emptied string keeps its old characters there.
bool StorageHolds(const std::u16string& text, std::u16string_view secret) {
  const std::u16string_view storage(text.data(), text.capacity());
  return storage.find(secret) != std::u16string_view::npos ||
         storage.find(secret.substr(0, secret.size() / 2)) != std::u16string_view::npos;
}

// Once the login request is out, the typed password is gone from every place that held it: the
// state the request was built from and the password box, whether short enough to sit inside the
// string or long enough for a buffer of its own. What is kept is the proof the request carried
// and the digest the login answer's launch line needs.
TEST_F(LoginScreenTest, TheSentLoginLeavesNoCopyOfThePassword) {
  for (std::u16string_view password : {u"pw7", u"moorlight42"}) {
    SCOPED_TRACE(std::string(password.begin(), password.end()));
    ResetLoginState();
    GetChannelServer().Disconnect();
    const size_t before = server_.received().size();
    GuiLoginScreen& screen = Create();
    Type(u"abc\t");
    Type(password);
    CGUIIMEEditBox* box = screen.dialog().GetIMEEditBox(kLoginPasswordBoxId);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->buffer.text, password);
    RouteLoginKey(WM_KEYDOWN, VK_RETURN, 1);
    RouteLoginKey(WM_CHAR, VK_RETURN, 1);
    ASSERT_TRUE(server_.WaitReceived(before + 10));
    EXPECT_FALSE(StorageHolds(LoginPassword, password));
    EXPECT_FALSE(StorageHolds(box->buffer.text, password));
    EXPECT_TRUE(box->buffer.text.empty());
    EXPECT_EQ(KeptPasswordProof.size(), 32u);
    CMD5 md5;
    const std::u16string& digest = Md5HexOfWide(md5, password);
    EXPECT_EQ(PasswordDigestHex(), std::string(digest.begin(), digest.end()));
  }
}

// The login edit boxes and the one-time-code box act only on a submitted text, as Enter.
TEST_F(LoginScreenTest, LoginEditBoxesActOnlyOnASubmittedText) {
  for (uint32_t id : {30004u, 30005u, 30011u, 71686u}) {
    SCOPED_TRACE(id);
    ResetLoginState();
    GetChannelServer().Disconnect();
    GuiLoginScreen& screen = Create();
    Type(u"abc\tpw");
    CGUIControl* box = screen.dialog().GetControlById(kLoginAccountBoxId);
    ASSERT_NE(box, nullptr);
    for (uint32_t code : {kGuiEventClicked, kGuiEventComboSelection, kGuiEventCheckChanged,
                          kGuiEventListActivated}) {
      OnGUIEvent(code, id, box);
      EXPECT_EQ(LoginRequestPending.load(), 0) << code;
    }
    EXPECT_EQ(screen.PasswordText(), u"pw");
    OnGUIEvent(kGuiEventEditSubmitted, id, box);
    EXPECT_EQ(LoginRequestPending.load(), 1);
    EXPECT_EQ(LoginAccountId, u"ABC");
  }
}

// The start button's case in the event table sends the login once, not while one is pending.
TEST_F(LoginScreenTest, TheStartButtonsCaseSendsTheLoginOnce) {
  ResetLoginState();
  GetChannelServer().Disconnect();
  GuiLoginScreen& screen = Create();
  Type(u"abc\tpw");
  CGUIControl* start = screen.dialog().GetButton(30001);
  ASSERT_NE(start, nullptr);
  OnGUIEvent(kGuiEventClicked, 30001, start);
  EXPECT_EQ(LoginRequestPending.load(), 1);
  EXPECT_EQ(LoginAccountId, u"ABC");
  LoginAccountId.clear();
  OnGUIEvent(kGuiEventClicked, 30001, start);
  EXPECT_TRUE(LoginAccountId.empty()) << "a pending login is not sent again";
}

// The login answers release the buttons of a refused login and put the focus on the password.
TEST_F(LoginScreenTest, TheLoginAnswersReleaseTheButtonsAndFocusThePassword) {
  GuiLoginScreen& screen = Create();
  screen.SetButtonsPressed(true);
  GetLoginScreenPort().EnableControls();
  EXPECT_EQ(screen.dialog().GetButton(30001)->pressed, 0);
  EXPECT_EQ(screen.dialog().GetButton(30003)->pressed, 0);
  CGUIControl* password = screen.dialog().GetControlById(kLoginPasswordBoxId);
  ASSERT_NE(password, nullptr);
  EXPECT_NE(GUIFocusControl, password);
  GetLoginScreenPort().FocusPassword();
  EXPECT_EQ(GUIFocusControl, password);
  Type(u"pw");
  EXPECT_EQ(screen.PasswordText(), u"pw");
  // Rebuilt, the screen starts over on the account box.
  GetLoginScreenPort().Create();
  EXPECT_EQ(GUIFocusControl, screen.dialog().GetControlById(kLoginAccountBoxId));
}

TEST_F(LoginScreenTest, EmptyIdShowsTheNoticeInTheMessageDialog) {
  GuiLoginScreen& screen = Create();
  Type(u"\tpw");
  RouteLoginKey(WM_KEYDOWN, VK_RETURN, 1);
  ASSERT_TRUE(SystemMessageDialog.visible);
  CGUIStatic* text = SystemMessageDialog.GetStatic(kSystemMessageText);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::u16string(text->text), u"Enter ID and password");
  EXPECT_EQ(screen.dialog().GetButton(30001)->pressed, 0);
  EXPECT_EQ(LoginRequestPending.load(), 0);
  SleepMs(50);
  EXPECT_EQ(server_.accepted(), 0);
}

// The launcher form never builds the login screen: the launcher answer builds the popup, so a
// notice there has its picture and its OK, and OK closes it (a popup left unbuilt would be
// shown with nothing to click and take every click of the select screens).
TEST_F(LoginScreenTest, TheLauncherAnswerBuildsThePopupWhoseNoticeOkCloses) {
  g_MyLogin.ResetForTests();
  InstallLoginScreenPorts();
  InstallLoginScreen();
  EXPECT_EQ(SystemMessageDialog.GetStatic(kSystemMessageText), nullptr)
      << "nothing built before the answer";
  GetSystemDialogsPort().BuildSystemDialogs();
  EXPECT_EQ(SystemMessageDialog.id, 31000u);
  EXPECT_EQ(SystemMessageDialog.callback, &OnLoginGUIEvent);
  EXPECT_EQ(SystemMessageDialog.width, 200) << "the background's size";
  ASSERT_NE(SystemMessageDialog.GetStatic(kSystemMessageText), nullptr);
  for (int slot : {260, 261, 186}) EXPECT_EQ(GlobalSpriteTable()[slot].frameCount, 1) << slot;

  ChapterIndex = kChapterServerList;
  NetShowMessage(u"Could not connect to the character server.", kPlainNoticeKind);
  ASSERT_TRUE(SystemMessageDialog.visible);
  EXPECT_EQ(std::u16string(SystemMessageDialog.GetStatic(kSystemMessageText)->text),
            u"Could not connect to the character server.");
  // A second answer while the notice shows leaves it as it is.
  GetSystemDialogsPort().BuildSystemDialogs();
  ASSERT_TRUE(SystemMessageDialog.visible);
  CGUIButton* ok = SystemMessageDialog.GetButton(31002);
  ASSERT_NE(ok, nullptr) << "the notice has its OK";
  EXPECT_EQ(ok->sprite, &GlobalSpriteTable()[261]);
  const int32_t x = (ok->rcScreen.left + ok->rcScreen.right) / 2;
  const int32_t y = (ok->rcScreen.top + ok->rcScreen.bottom) / 2;
  ASSERT_TRUE(PtInRect(SystemMessageDialog.rect, x, y));
  const int64_t at = MakeLParam(x, y);
  SystemMessageDialog.MsgProc(nullptr, WM_MOUSEMOVE, 0, at);
  SystemMessageDialog.MsgProc(nullptr, WM_LBUTTONDOWN, 1, at);
  SystemMessageDialog.MsgProc(nullptr, WM_LBUTTONUP, 0, at);
  EXPECT_FALSE(SystemMessageDialog.visible) << "OK closed the notice";
  EXPECT_EQ(CurrentMessageBoxKind, -1);
}

// The intro's thread asks for the popup: the main thread builds it at its next message peek.
TEST_F(LoginScreenTest, AnotherThreadsPopupIsBuiltByTheMainThreadsNextPeek) {
  BindMessageQueueToThisThread();
  std::thread([] { BuildMessagePopupOnMainThread(); }).join();
  EXPECT_EQ(SystemMessageDialog.GetStatic(kSystemMessageText), nullptr)
      << "built off the main thread";
  WindowMessage message;
  while (PeekWindowMessage(message)) {
  }
  EXPECT_EQ(SystemMessageDialog.id, 31000u);
  ASSERT_NE(SystemMessageDialog.GetStatic(kSystemMessageText), nullptr);
  EXPECT_EQ(GlobalSpriteTable()[260].frameCount, 1);
}

using test::DibImage;

// Gives frame 0 of a loaded sprite a device image of its size in one colour.
void Paint(jSprite& sprite, Bgr colour) {
  ASSERT_GE(sprite.frameCount, 1);
  ASSERT_TRUE(sprite.frames[0].image);
  const int w = sprite.frames[0].image->width;
  const int h = sprite.frames[0].image->height;
  test::ByteWriter rec;
  rec.U32(4).U32(0).U32(2).U8(255).U8(0).U8(255).U32(w).U32(h).U32(w * h);
  for (int i = 0; i < w * h; ++i) rec.U8(colour.b).U8(colour.g).U8(colour.r).U8(255);
  rec.Save("img.bin");
  auto image = std::make_unique<DibImage>();
  jFile f;
  ASSERT_EQ(f.Open(u"img.bin", jFile::kBinaryRead), 1);
  ASSERT_TRUE(image->dib.Read(f, true));
  image->width = image->displayWidth = static_cast<uint16_t>(w);
  image->height = image->displayHeight = static_cast<uint16_t>(h);
  sprite.frames[0].image = std::move(image);
}

TEST_F(LoginScreenTest, DrawShowsTheStretchedBackgroundAndTheDialogAtItsPlace) {
  std::unique_ptr<PlatformWindow> window = CreateSdlWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->Create("login", 0, 0, 1024, 768, true));
  CRenderDevice device;
  ASSERT_TRUE(device.Create(window.get(), 1024, 768, true));
  g_pRenderDevice = &device;
  SetRect(DrawClipRect, 0, 0, 1024, 768);
  GuiLoginScreen& screen = Create();
  ASSERT_NE(screen.background(), nullptr);
  Paint(*screen.background(), kBlue);
  Paint(GlobalSpriteTable()[252], kRed);
  Paint(GlobalSpriteTable()[253], kGreen);

  device.Clear(0xFF000000, 1.0f);
  EXPECT_EQ(g_MyLogin.Draw(), 1);
  auto pixel = [&](int x, int y) {
    std::vector<uint32_t> p;
    EXPECT_TRUE(device.ReadBackBuffer(x, y, 1, 1, p));
    return p.empty() ? 0u : p[0] & 0xFFFFFF;
  };
  struct Probe {
    int x, y;
    uint32_t rgb;
  };
  // The 64 x 48 background covers the whole 1024 x 768 screen; the start button sits at
  // (360 + 83, 622 + 98), the end button at (360 + 154, 622 + 98), both 64 x 26.
  for (const Probe& p :
       {Probe{0, 0, 0x0000FF}, Probe{1023, 767, 0x0000FF}, Probe{700, 300, 0x0000FF},
        Probe{442, 720, 0x0000FF}, Probe{443, 720, 0xFF0000}, Probe{506, 745, 0xFF0000},
        Probe{507, 745, 0x0000FF}, Probe{443, 719, 0x0000FF}, Probe{514, 720, 0x00FF00},
        Probe{577, 745, 0x00FF00}, Probe{578, 745, 0x0000FF}, Probe{577, 746, 0x0000FF}}) {
    EXPECT_EQ(pixel(p.x, p.y), p.rgb) << p.x << "," << p.y;
  }
  g_MyLogin.ResetForTests();
  test::ClearGlobalSprites();
  SystemMessageDialog.RemoveAllControls();
  g_pRenderDevice = nullptr;
}

// The popup's callback is the login screen's in every chapter: its OK closes a notice wherever
// it shows, as the stage's Enter clicks it.
TEST_F(LoginScreenTest, TheNoticeOkClosesThePopupInEveryChapter) {
  Create();
  for (int32_t chapter :
       {kChapterLogin, kChapterServerList, kChapterCharacterList, kChapterStage}) {
    ChapterIndex = chapter;
    ShowSystemMessage(u"notice", kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
    ASSERT_TRUE(SystemMessageDialog.visible) << chapter;
    CGUIButton* ok = SystemMessageDialog.GetButton(31002);
    ASSERT_NE(ok, nullptr) << chapter;
    SystemMessageDialog.SendEvent(kGuiEventClicked, 1, ok);
    EXPECT_FALSE(SystemMessageDialog.visible) << chapter;
    EXPECT_EQ(CurrentMessageBoxKind, -1) << chapter;
  }
  ChapterIndex = kChapterLogin;
}

// The login screen as the player meets it: SDL's own mouse and key events, translated into
// window messages and handled by the window procedure, in the chapter's input phase.
class LoginScreenWindowTest : public LoginScreenTest {
 protected:
  void SetUp() override {
    LoginScreenTest::SetUp();
    ResetMessageQueue();
    BindMessageQueueToThisThread();
    QuitFlag = false;
    g_pWinApp = new jWinApp();
    g_pWinApp->AdoptWindow(CreateSdlWindow());
    g_pWinApp->RegisterWindowClass(&MainWndProc, 0, u"Vaelmoor");
    ASSERT_TRUE(g_pWinApp->CreateMainWindow(u"Vaelmoor", kWindowedStyle, 0, 0, 1024, 768, nullptr));
    ChapterTable.fill(nullptr);
    ChapterTable[kChapterLogin] = &g_MyLogin;
    ChapterPhase = 4;
    Create();
    Pump();
  }
  void TearDown() override {
    ChapterTable.fill(nullptr);
    ChapterPhase = 0;
    QuitFlag = false;
    LoginScreenTest::TearDown();
    ResetMainWindowState();
  }

  void Pump() {
    g_pWinApp->window()->PumpEvents();
    WindowMessage m;
    while (PeekWindowMessage(m, true)) DispatchWindowMessage(m);
  }
  void Inject(WindowInputEvent::Kind kind, int32_t x = 0, int32_t y = 0, uint32_t vk = 0) {
    WindowInputEvent e;
    e.kind = kind;
    e.button = kButtonLeft;
    e.x = x;
    e.y = y;
    e.vk = vk;
    // Far apart in time: two clicks never make a double click.
    time_ += 1000;
    e.time_ms = time_;
    g_pWinApp->window()->InjectInput(e);
  }
  void ClickAt(int32_t x, int32_t y) {
    using Kind = WindowInputEvent::Kind;
    Inject(Kind::kMouseMove, x, y);
    Inject(Kind::kButtonDown, x, y);
    Inject(Kind::kButtonUp, x, y);
    Pump();
  }
  void ClickStart() { ClickAt(360 + 83 + 32, 622 + 98 + 13); }
  void ClickOk() {
    CGUIButton* ok = SystemMessageDialog.GetButton(31002);
    ASSERT_NE(ok, nullptr);
    ClickAt((ok->rcScreen.left + ok->rcScreen.right) / 2,
            (ok->rcScreen.top + ok->rcScreen.bottom) / 2);
  }
  void Press(uint32_t vk) {
    Inject(WindowInputEvent::Kind::kKeyDown, 0, 0, vk);
    Inject(WindowInputEvent::Kind::kKeyUp, 0, 0, vk);
    Pump();
  }

  uint32_t time_ = 0;
};

TEST_F(LoginScreenWindowTest, TheExitButtonEndsTheClient) {
  ClickAt(360 + 154 + 32, 622 + 98 + 13);
  EXPECT_TRUE(IsQuitRequested());
  EXPECT_FALSE(SystemMessageDialog.visible);
}

TEST_F(LoginScreenWindowTest, TheEmptyIdNoticeClosesByOkAndByEnterAndEachPressActsOnce) {
  ClickStart();
  ASSERT_TRUE(SystemMessageDialog.visible) << "START with an empty ID";
  EXPECT_EQ(std::u16string(SystemMessageDialog.GetStatic(kSystemMessageText)->text),
            u"Enter ID and password");
  EXPECT_EQ(CurrentMessageBoxKind, kPlainNoticeKind);
  ClickOk();
  EXPECT_FALSE(SystemMessageDialog.visible) << "OK closes the notice";
  EXPECT_EQ(CurrentMessageBoxKind, -1);
  EXPECT_EQ(SystemMessageDialog.GetButton(31002), nullptr) << "its button goes with it";

  ClickStart();
  ASSERT_TRUE(SystemMessageDialog.visible);
  // Enter answers the notice; the same press does not try the login again (which would show
  // the notice once more), but the next press does.
  for (bool shown : {false, true, false, true, false}) {
    Press(VK_RETURN);
    EXPECT_EQ(SystemMessageDialog.visible != 0, shown);
  }
  EXPECT_FALSE(IsQuitRequested());
  EXPECT_EQ(server_.accepted(), 0) << "no request goes out with an empty ID";
}

// Start-up checks that the loading screen's bar images are there; they are read when the
// loading chapter first asks for them, as the file is then, and only once.
TEST_F(LoginScreenTest, TheLoadingBarImagesAreReadWhenFirstAskedFor) {
  std::unique_ptr<PlatformWindow> window = CreateSdlWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->Create("login", 0, 0, 64, 64, true));
  CRenderDevice device;
  ASSERT_TRUE(device.Create(window.get(), 64, 64, true));
  g_pRenderDevice = &device;
  for (const char* name : {"white.spr", "Dialog_Tooltip_Piece.spr", "slider.spr"})
    WriteUiSprite(name, 4, 4, kGrey);
  paths_.reset();
  paths_.emplace(std::vector<std::string>{"white.spr", "Dialog_Tooltip_Piece.spr", "slider.spr",
                                          "OpeningImg.spr"},
                 "Main");
  {
    RecordedMessageBoxes boxes;
    EXPECT_FALSE(LoadBaseSprites());  // no OpeningImg.spr: the step fails as before
    EXPECT_EQ(OpeningSprite(), nullptr);
  }
  WriteUiSprite("OpeningImg.spr", 8, 6, kBlue);
  ASSERT_TRUE(LoadBaseSprites());
  WriteUiSprite("OpeningImg.spr", 10, 7, kRed);
  jSprite* bar = OpeningSprite();
  ASSERT_NE(bar, nullptr);
  ASSERT_GE(bar->frameCount, 1);
  EXPECT_EQ(bar->frames[0].image->width, 10);
  EXPECT_EQ(OpeningSprite(), bar);
  ReleaseProcessObject(ProcessObject::kBaseSprites);
  EXPECT_EQ(OpeningSprite(), nullptr);
  g_pRenderDevice = nullptr;
}

}  // namespace
}  // namespace vaelmoor
