// The letter window's pages: the toggle, the friends page's request, the writing page's
// addressee, the followers page's buttons by role and the recruitment tabs' kept page.
#include "features/messenger/letter_window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/messenger_window_ids.h"
#include "net/messenger_own_state_port.h"
#include "net/messenger_records.h"
#include "net/messenger_server.h"
#include "net/net_ciphers.h"
#include "net/net_state.h"
#include "net/stage_port.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "support/loopback_server.h"
#include "support/messenger_frames.h"
#include "support/messenger_own_state_port_fake.h"
#include "support/poll_until.h"
#include "support/stage_port_fake.h"
#include "ui/dialogs/messenger_dialogs.h"
#include "ui/dialogs/messenger_window_state.h"
#include "ui/events/messenger_window_controls.h"
#include "ui/ui_wiring.h"

namespace vaelmoor {
namespace {

// The fixture drives the real messenger dialog through ToggleLetterWindow and reads the outcome
// from two sides: the controls' visibility in the dialog, and the request ids that reach a
// loopback server over a real connection. SetUp therefore needs the dialog built, the stage
// reported as loaded, the ciphers set and the connection accepted before a test opens its first
// page. Requests() consumes what was sent since its last call, so the places where a test calls it
// matter.
class LetterWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGuiState();
    ResetUiState();
    BuildMessengerDialog();
    stage_port_.stage_loaded = true;
    SetStagePort(&stage_port_);
    SetUpLinkCiphers();
    ASSERT_EQ(GetMessengerServer().Connect(0, 100, "127.0.0.1", server_.port_text()), 1);
    ASSERT_TRUE(server_.WaitAccepted(1));
    GetMessengerServer().SetSendAllowed(true);
  }
  void TearDown() override {
    // followerRole lives on the shared server object, so it is put back here and does not reach
    // the next test. The stage port is set to null below because it points at a member that dies
    // with the fixture.
    GetMessengerServer().followerRole = 0;
    GetMessengerServer().Disconnect();
    SetStagePort(nullptr);
    ResetNetState();
    ResetUiState();
    ResetGuiState();
  }
  // The request ids sent so far, after a marker request (3102) shows that all have arrived.
  std::vector<uint16_t> Requests() {
    uint8_t marker[2] = {};
    PutLe16(marker, 3102);
    GetMessengerServer().SendMsg<3102>(marker);
    // Counts the calls of this fixture, and so says which stretch of the traffic belongs to this
    // one. On the second call it is 2: ids before the first marker are skipped (0 + 1 is not 2),
    // ids after it are taken (1 + 1 is 2), and the second marker ends the scan.
    ++markers_;
    for (const test::Deadline deadline; !deadline.Passed();) {
      // The ids and the marker count start afresh on each poll because the received frames are
      // walked from the beginning again. Kept across polls, the same ids would be listed twice.
      std::vector<uint16_t> ids;
      size_t markers = 0;
      for (const auto& m : test::OpenMessengerFrames(server_.received())) {
        const uint16_t id = GetLe16(m.data());
        if (id == 3102) {
          if (++markers == markers_) return ids;
          continue;
        }
        if (markers + 1 == markers_) ids.push_back(id);
      }
      SleepMs(5);
    }
    // The empty list returned after a timeout could pass for "nothing was sent", so the failure is
    // recorded first.
    ADD_FAILURE() << "the marker never arrived";
    return {};
  }
  static CGUIDialog& Window() { return GetMessengerDialogs().MessengerDialog; }
  // Tells a hidden control (0) from one that is not in the dialog at all (255). The page tests
  // rely on this, since some controls are hidden and others are removed on a page change.
  static uint8_t Shown(uint32_t id) {
    const CGUIControl* c = Window().GetControlById(id);
    return c != nullptr ? c->visible : 255;
  }
  static void Page(int32_t page, uint8_t toggle = 0, const char16_t* name = nullptr) {
    ToggleLetterWindow(nullptr, Window(), page, toggle, name);
  }

  test::StagePortFake stage_port_;
  test::LoopbackServer server_;
  size_t markers_ = 0;
};

TEST_F(LetterWindowTest, AToggleOnTheOpenWindowOnlyClosesIt) {
  Page(15);
  EXPECT_EQ(Window().visible, 1);
  EXPECT_EQ(MessengerPage(Window()), 15);
  EXPECT_EQ(Requests(), (std::vector<uint16_t>{3050}));
  // With the toggle set and the window open, the page argument 0 has no effect: the window closes,
  // page 15 stays recorded and no request goes out.
  Page(0, 1);
  EXPECT_EQ(Window().visible, 0);
  EXPECT_EQ(MessengerPage(Window()), 15);
  EXPECT_TRUE(Requests().empty());
  // Closed, the toggle opens it on the page.
  Page(1, 1);
  EXPECT_EQ(Window().visible, 1);
  EXPECT_EQ(MessengerPage(Window()), 1);
  EXPECT_EQ(Shown(kMessengerPartyList), 1);
  EXPECT_EQ(Shown(kMessengerPartyLeaveButton), 1);
  EXPECT_EQ(GetMessengerWindowState().LetterWindowStep, 1);
}

TEST_F(LetterWindowTest, TheFriendsPageAsksForTheListOnlyWhenItWasNotShown) {
  Page(0);
  // The second call finds the friends page already shown, so the two calls together send one 3600.
  Page(0);
  EXPECT_EQ(Requests(), (std::vector<uint16_t>{3600}));
  EXPECT_EQ(Shown(kMessengerFriendList), 1);
  EXPECT_EQ(Shown(kMessengerBlockFriendButton), 1);
  EXPECT_EQ(Window().GetControlById(kMessengerBlockFriendButton)->x, 310);
  // Another page hides the friends' list and its buttons go with the non-fixed controls.
  Page(15);
  // The list is still in the dialog but hidden (0), while the block button below is gone from it
  // (255).
  EXPECT_EQ(Shown(kMessengerFriendList), 0);
  EXPECT_EQ(Shown(kMessengerBlockFriendButton), 255);
  EXPECT_EQ(Shown(kMessengerBlockAddButton), 1);
}

TEST_F(LetterWindowTest, TheWritingPageTakesTheAddresseeAndPutsTheCaretInTheBody) {
  Page(2);
  CGUIIMEEditBox* to = Window().GetIMEEditBox(kMessengerLetterToEdit);
  ASSERT_NE(to, nullptr);
  // Without a name the addressee still has to be typed, so its box gets the focus. With a name
  // given, the focus goes to the body instead.
  EXPECT_EQ(GUIFocusControl, to);
  EXPECT_EQ(GetMessengerWindowState().LetterTextColour, 0xFF32FF32u);

  Page(2, 0, u"Ada");
  // Both boxes are looked up after the second call, so the checks do not rest on a pointer taken
  // before the page was set up again.
  to = Window().GetIMEEditBox(kMessengerLetterToEdit);
  CGUIIMEEditBox* body = Window().GetIMEEditBox(kMessengerLetterTextEdit);
  ASSERT_NE(to, nullptr);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(to->buffer.text, u"Ada");
  EXPECT_EQ(GUIFocusControl, body);
  EXPECT_EQ(body->multiLine, 1);
  // The tabs of the page are kept, not made twice.
  int tabs = 0;
  // Walks the whole control list, as a lookup by id yields one control and would not reveal a
  // second tab with the same id.
  for (int32_t i = 0; i < Window().controls.GetSize(); ++i)
    if (CGUIControl* c = Window().controls.GetAt(i);
        c != nullptr && c->id == kMessengerLetterWriteTab)
      ++tabs;
  EXPECT_EQ(tabs, 1);
}

TEST_F(LetterWindowTest, TheFollowersPageShowsTheButtonsOfTheRole) {
  struct Case {
    int32_t role;
    uint8_t invite, kick, leave;
    bool fee;
  };
  // The role is the one the kept follower information gives: the own name as its master (1),
  // among its followers (2) or nowhere (0).
  test::MessengerOwnStatePortFake own;
  own.name = u"Walker";
  SetMessengerOwnStatePort(&own);
  auto& info = GetMessengerServer().Records().masterInfo;
  const Case cases[] = {{0, 1, 0, 0, false}, {1, 1, 1, 0, true}, {2, 0, 0, 1, false}};
  for (const Case& c : cases) {
    info.fill(0);
    // The master's name starts at byte 2 of the record and the first follower's at byte 35. The
    // copies carry no terminator; the zeros from fill() end them and also wipe the names of the
    // case before.
    std::memcpy(info.data() + 2, c.role == 1 ? "Walker" : "Boss", c.role == 1 ? 6 : 4);
    if (c.role == 2) std::memcpy(info.data() + 35, "Walker", 6);
    // No case expects -1, so the check after Page(19) passes only if opening the page worked out
    // the role anew.
    GetMessengerServer().followerRole = -1;
    Page(19);
    EXPECT_EQ(GetMessengerServer().followerRole, c.role);
    EXPECT_EQ(MessengerPage(Window()), 19);
    EXPECT_EQ(Shown(kMessengerFollowerInviteButton), c.invite) << c.role;
    EXPECT_EQ(Shown(kMessengerFollowerConfirmButton), c.kick) << c.role;
    EXPECT_EQ(Shown(kMessengerFollowerLeaveButton), c.leave) << c.role;
    // The fee button is checked by its presence rather than its visibility: it is in the dialog
    // for the master alone.
    EXPECT_EQ(Window().GetControlById(kMessengerChangeFeeButton) != nullptr, c.fee) << c.role;
    EXPECT_EQ(Shown(kMessengerFollowerList), 1);
    EXPECT_EQ(Shown(kMessengerFeeReceiveFirst), 0);
  }
  // Without a chosen follower the page asks for both lists, every time.
  EXPECT_EQ(Requests(), (std::vector<uint16_t>{3923, 3923, 3923, 3923, 3923, 3923}));
  GetMessengerWindowState().FollowerSelectionName = "Bo";
  Page(19);
  EXPECT_TRUE(Requests().empty());
  // The port points at the local fake, so it is cleared before that object goes out of scope.
  SetMessengerOwnStatePort(nullptr);
  info.fill(0);
  GetMessengerServer().followerRole = -1;
}

TEST_F(LetterWindowTest, TheRecruitmentTabsKeepThePageOfBefore) {
  Page(15);
  Page(16);
  // Page 16 shows its own tab but leaves 15 as the recorded page.
  EXPECT_EQ(MessengerPage(Window()), 15);
  EXPECT_EQ(Shown(kMessengerRecruitRegisterTab), 1);
  EXPECT_EQ(Shown(kMessengerBlockAddButton), 255);  // the block page's buttons are gone
  EXPECT_EQ(Shown(kMessengerBlockList), 1);         // its lists are not this page's to hide
}

}  // namespace
}  // namespace vaelmoor
