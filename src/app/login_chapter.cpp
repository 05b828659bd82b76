#include "app/login_chapter.h"

#include "app/crash_handler.h"
#include "app/login_frame_pacing.h"
#include "core/app_globals.h"
#include "core/client_log.h"
#include "core/command_line.h"
#include "core/hashes.h"
#include "core/launch_forms.h"
#include "core/startup_timeline.h"
#include "device/sound_player.h"
#include "gamedata/item_gates.h"
#include "net/channel_server.h"
#include "net/login_state.h"
#include "net/login_texts.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/crt_random.h"
#include "platform/secret_wipe.h"

namespace vaelmoor {

std::string& SavedLoginDigest = KeptPasswordProof;
std::atomic<uint32_t>& SavedLoginMask = KeptProofMask;
std::atomic<uint8_t>& LoginRequestPending = LoginRequestSent;

MyLogin g_MyLogin;

namespace {

constexpr int32_t kEmptyCredentialsText = 1150045;
constexpr uint32_t kEnterKey = 13;
constexpr char kLoginMusic[] = "sound/bgm/BGM_login_2.mp3";
constexpr uint32_t kConnectWaitMs = 500;

std::string ToLoginField(std::u16string_view text) {
  const uint32_t code_page = ServiceCodePage();
  std::string narrow = WideToMultiByte(code_page, text);
  std::string field(CutToByteLimit(code_page, narrow, kLoginFieldBytes));
  // The same conversion carries the password.
  WipeSecret(narrow);
  return field;
}

}  // namespace

MyLogin::MyLogin() : view_(std::make_unique<PlainLoginScreen>()) {}

void MyLogin::SetView(std::unique_ptr<LoginScreenView> view) {
  view_ = view ? std::move(view) : std::make_unique<PlainLoginScreen>();
}

void MyLogin::ResetForTests() {
  view_ = std::make_unique<PlainLoginScreen>();
  login_state_ = 0;
  created_ = 0;
}

void MyLogin::Create() {
  if (created_ != 0) return;
  view_->Build();
  MarkStartupStep("login screen built");
  // No options dialog sets music or sound yet: both play, the music at full volume.
  if (g_pMSound != nullptr) g_pMSound->ChangeMusic(0, kLoginMusic, 100, 1);
  MarkStartupStep("login music");
  created_ = 1;
}

void MyLogin::FadeIn() {
  if (ScreenFadeAlpha.load() > 0) {
    ScreenFadeAlpha -= 20;
    return;
  }
  ScreenFadeAlpha = 0;
  ChapterPhase = 4;
}

int MyLogin::Draw() {
  if (created_ == 0 || ScreenFadeAlpha.load() >= 255) return 0;
  view_->Draw();
  return 1;
}

void MyLogin::Update() {
  if (created_ == 0) Create();
}

void MyLogin::FadeOut() {
  if (ScreenFadeAlpha.load() < 255) {
    ScreenFadeAlpha += 20;
    return;
  }
  ScreenFadeAlpha = 255;
  if (LoginScreenFirst != 1) {
    ChapterIndex = kChapterServerList;
    ChapterPhase = 0;
  } else {
    ChapterIndex = kChapterIntro;
    ChapterPhase = 0;
    GetChannelServer().SendServerListReq(0);
  }
}

void MyLogin::Quit() {
  SetQuitFlag(true);
}

void MyLogin::OnKey(ChapterWindow, uint32_t, uint32_t wparam, uint32_t) {
  if (created_ != 0 && wparam == kEnterKey && LoginRequestPending.load() == 0) SendLoginRequest();
}

void MyLogin::OnLButtonDown(ChapterWindow window, uint32_t message, uint32_t wparam,
                            uint32_t lparam, int32_t x, int32_t y) {
  if (created_ != 0)
    view_->RouteMouse(LoginScreenView::MouseSlot::kLButtonDown, window, message, wparam, lparam, x,
                      y);
}

void MyLogin::OnLButtonUp(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam,
                          int32_t x, int32_t y) {
  if (created_ != 0)
    view_->RouteMouse(LoginScreenView::MouseSlot::kLButtonUp, window, message, wparam, lparam, x,
                      y);
}

void MyLogin::OnMouseMove(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam,
                          int32_t x, int32_t y) {
  if (created_ != 0)
    view_->RouteMouse(LoginScreenView::MouseSlot::kMouseMove, window, message, wparam, lparam, x,
                      y);
}

void MyLogin::SendLoginRequest() {
  if (LoginRequestPending.load() != 0) return;
  LoginAccountId = view_->AccountText().substr(0, kLoginIdChars);
  std::u16string typed = view_->PasswordText();
  if (typed.size() > kLoginPasswordChars) typed.resize(kLoginPasswordChars);
  WipeSecret(LoginPassword);
  LoginPassword.assign(typed);
  WipeSecret(typed);
  if (LoginAccountId.empty() || LoginPassword.empty()) {
    WipeSecret(LoginPassword);
    ShowTextBox(kEmptyCredentialsText, kPlainNoticeKind);
    view_->SetButtonsPressed(false);
    return;
  }
  CChannelServer& link = GetChannelServer();
  if (!link.IsActive()) {
    // The link shows its own message when the server can't be reached.
    if (link.Connect(0, 100, LoginServerAddress, LoginServerPort) == 0) {
      WipeSecret(LoginPassword);  // the box keeps it for the next try
      ChapterPhase = 7;
      LoginRequestPending = 0;
      view_->SetButtonsPressed(false);
      return;
    }
    SleepMs(kConnectWaitMs);
  }

  CPacketLogin packet;
  for (char16_t& c : LoginAccountId)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
  MiniDumper::Refresh();  // a crash from here on names its dump after this account
  LoginKey = static_cast<int16_t>(CrtRand() % 9000 + 1000);
  packet.login_number = static_cast<uint16_t>(LoginKey);
  packet.account_id = ToLoginField(LoginAccountId);
  packet.client_version = static_cast<uint32_t>(ClientVersionNumber);
  std::string password = ToLoginField(LoginPassword);
  std::string scrambled =
      EncodeLaunchText(password.c_str(), static_cast<uint32_t>(static_cast<int32_t>(LoginKey)));
  EncodeLaunchText(nullptr, 0);  // clears the encoder's own buffer of the scrambled password
  WipeSecret(password);
  CMD5 md5;
  uint32_t mask = 0;
  BuildLoginCheckDigest(md5, LoginKey, scrambled, packet.password_proof, mask);
  WipeSecret(scrambled);
  packet.proof_mask = mask;
  SavedLoginKey = static_cast<uint16_t>(LoginKey);
  SavedLoginDigest = packet.password_proof;
  SavedLoginMask = packet.proof_mask;
  packet.login_kind = 0;  // the partner-code field: always 0 from this sender
  link.SendPacket(packet);
  // From here only the proof and the digest of the login answer's launch line are kept; the
  // password itself is wiped from the state and from the box.
  PasswordDigestHex();

  // Update pacer to 0 with period 1 / (40 + FRAME), second pacer to 0.025 s.
  ResetLoginFramePacing();
  view_->ClearPassword();
  LoginRequestPending = 1;
  view_->SetButtonsPressed(true);
  // A dump left by a crash of the previous run gets its question now, in a safe place.
  if (HasCrashEvidence()) AskAboutPreviousCrash();
  g_ClientLog.Reset();
}

}  // namespace vaelmoor
