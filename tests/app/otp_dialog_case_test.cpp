// The login chapter's one-time-password dialog: the confirm sends the six-character code in a
// login frame, the cancel empties the login screen for a new try.
#include "app/otp_dialog_case.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/login_chapter.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/system_message.h"
#include "net/channel_server.h"
#include "net/login_state.h"
#include "support/loopback_server.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"
#include "ui/events/gui_event_callback.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {
namespace {

class OtpDialogCaseTest : public test::ScratchDirTest {
 protected:
  // The login state and the event table are shared by the whole process, so both are emptied
  // before this test's screen and case go in.
  void SetUp() override {
    ResetLoginState();
    g_MyLogin.ResetForTests();
    // The view set on the next line owns the screen. screen_ is a plain pointer kept so that tests
    // can look inside, and it must not be deleted here.
    screen_ = new PlainLoginScreen();
    g_MyLogin.SetView(std::unique_ptr<LoginScreenView>(screen_));
    GetGuiEventTable().Clear();
    // One case object answers both buttons and tells them apart by the event's id. It is a member
    // of the fixture, so TearDown clears the table before the object goes.
    GetGuiEventTable().cases.Register(OtpDialogCase::kConfirmId, case_);
    GetGuiEventTable().cases.Register(OtpDialogCase::kCancelId, case_);
    otp_.visible = 1;
    otp_.AddIMEEditBox(OtpDialogCase::kCodeBoxId, u"", 16, 0, 0, 0, 80, 16, 1, nullptr);
    otp_.AddButton(OtpDialogCase::kConfirmId, 0, 0, nullptr, 0, 1, nullptr);
    otp_.AddButton(OtpDialogCase::kCancelId, 0, 0, nullptr, 0, 1, nullptr);
    ClearRecentSystemMessages();
    ASSERT_TRUE(server_.ok());
    ASSERT_EQ(GetChannelServer().Connect(0, 100, "127.0.0.1", server_.port_text()), 1);
    // Waiting for the accept ensures the server side of the connection exists before a test
    // presses a button.
    ASSERT_TRUE(server_.WaitAccepted(1));
  }
  void TearDown() override {
    GetChannelServer().Disconnect();
    GetGuiEventTable().Clear();
    // The refusals' notice stays shown otherwise, and a shown popup is never rebuilt.
    CloseSystemMessage();
    ResetSystemMessageState();
  }
  void Enter(const std::u16string& code) {
    otp_.GetIMEEditBox(OtpDialogCase::kCodeBoxId)
        ->buffer.SetText(code.c_str(), static_cast<int32_t>(code.size()));
  }
  std::u16string Code() { return otp_.GetIMEEditBox(OtpDialogCase::kCodeBoxId)->buffer.text; }
  // The press takes the general GUI event entry, so the table's registration is tested along with
  // the case.
  void Press(uint32_t id) { OnGUIEvent(kGuiEventClicked, id, otp_.GetButton(id)); }

  OtpDialogCase case_;
  CGUIDialog otp_;
  PlainLoginScreen* screen_ = nullptr;
  test::LoopbackServer server_;
  test::StringTableFixture strings_{{100301}};
};

TEST_F(OtpDialogCaseTest, ASixCharacterCodeGoesInOneFifteenByteFrame) {
  Enter(u"123456");
  Press(OtpDialogCase::kConfirmId);
  ASSERT_TRUE(server_.WaitReceived(15));
  // The bytes 09 00 are a little-endian length of 9: 3D, 06 00 and the six digits. With two marker
  // bytes and two length bytes in front and two markers behind, that makes 15.
  const std::vector<uint8_t> expected = {0xAA, 0x55, 0x09, 0x00, 0x3D, 0x06, 0x00, '1',
                                         '2',  '3',  '4',  '5',  '6',  0x55, 0xAA};
  EXPECT_EQ(server_.received(), expected);
  EXPECT_EQ(Code(), u"");
  EXPECT_FALSE(otp_.visible);
  EXPECT_EQ(g_MyLogin.GetLoginState(), 1);
}

TEST_F(OtpDialogCaseTest, OtherLengthsAreRefusedAndKeepTheTypedCode) {
  for (const std::u16string code : {u"12345", u"1234567", u"12345678901"}) {
    // Without this the refusals would add up and the size check below would fail on the second
    // code.
    ClearRecentSystemMessages();
    Enter(code);
    Press(OtpDialogCase::kConfirmId);
    // The codes are plain digits, so narrowing them for the failure message loses nothing.
    ASSERT_EQ(RecentSystemMessages().size(), 1u) << std::string(code.begin(), code.end());
    EXPECT_EQ(RecentSystemMessages()[0].text, u"T100301");
    EXPECT_EQ(Code(), code);
    EXPECT_TRUE(otp_.visible);
  }
  // Absence of a frame cannot be waited for, so a wrongly sent one gets 30 ms to arrive.
  SleepMs(30);
  EXPECT_TRUE(server_.received().empty());
  EXPECT_EQ(g_MyLogin.GetLoginState(), 0);
}

TEST_F(OtpDialogCaseTest, TheCancelEmptiesTheLoginScreenAndFreesItsButtons) {
  // Each value starts away from its cleared state, so the checks below show that the cancel reset
  // it.
  screen_->account = u"abc";
  screen_->password = u"secret";
  screen_->buttons_pressed = true;
  LoginRequestPending = 1;
  g_MyLogin.SetLoginState(3);
  Enter(u"12");
  Press(OtpDialogCase::kCancelId);
  EXPECT_EQ(Code(), u"");
  EXPECT_FALSE(otp_.visible);
  EXPECT_TRUE(screen_->account.empty());
  EXPECT_TRUE(screen_->password.empty());
  EXPECT_FALSE(screen_->buttons_pressed);
  EXPECT_EQ(LoginRequestPending.load(), 0);
  EXPECT_EQ(g_MyLogin.GetLoginState(), 0);
}

}  // namespace
}  // namespace vaelmoor
