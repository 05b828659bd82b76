// The guild messenger window's opening: the refusal without a guild, the toggle, and the two
// pages with their requests and controls.
#include "features/messenger/guild_messenger_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_state.h"
#include "gui/gui_static.h"
#include "gui/guild_messenger_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/messenger_server.h"
#include "net/my_guild_info.h"
#include "net/net_ciphers.h"
#include "net/net_state.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "support/loopback_server.h"
#include "support/messenger_frames.h"
#include "support/poll_until.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui/static/static_content_state.h"
#include "ui/ui_wiring.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Each test gets a reset GUI and a window whose radios and lists are added by hand, plus a live
// link to a loopback server that records what the window sends. The window and the link are global
// objects that outlive the fixture, so TearDown has to undo what a test did to them.
class GuildMessengerWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGuiState();
    ResetUiState();
    ClearRecentSystemMessages();
    CGUIDialog& w = Window();
    w.id = kGuildMessengerDialogId;
    w.AddRadioButton(kGuildMessengerGuildRadio, 1, 10, 28, nullptr, 0, 1, 0, nullptr);
    w.AddRadioButton(kGuildMessengerAllianceRadio, 1, 71, 28, nullptr, 0, 1, 0, nullptr);
    // The five lists start out visible, so a page that hides the member list can be told from one
    // that leaves it alone.
    for (uint32_t id :
         {kGuildMessengerMemberList, kGuildMessengerRelationList, kGuildMessengerRequestList,
          kGuildMessengerSecondRelationList, kGuildMessengerAllianceList}) {
      CGUIListControl* list = nullptr;
      w.AddListControl(id, 0, 0, 100, 100, 4, nullptr, 0, 0, &list);
      list->visible = 1;
    }
    SetUpLinkCiphers();
    // A failed connection here is fatal, so the test body is skipped, while TearDown still runs
    // and finds the window and link to put back.
    ASSERT_EQ(GetMessengerServer().Connect(0, 100, "127.0.0.1", server_.port_text()), 1);
    ASSERT_TRUE(server_.WaitAccepted(1));
    GetMessengerServer().SetSendAllowed(true);
  }
  void TearDown() override {
    // The global is only a borrowed pointer to the project that project_ owns, so it is cleared
    // before the fixture's members are destroyed.
    g_pProject = nullptr;
    Window().RemoveAllControls();
    Window().visible = 0;
    // The link object lives for the run: its kept guild record goes back too.
    DefaultGuildInfoRecord(GetMessengerServer().guildInfo);
    GetMessengerServer().Disconnect();
    ResetNetState();
    ClearRecentSystemMessages();
    ResetUiState();
    ResetGuiState();
  }
  static CGUIDialog& Window() { return GetGuildDialogs().GuildMessengerDialog; }
  void WithPlayer() {
    // The fixture keeps ownership and g_pProject only points at it. The player is built from the
    // addresses of body_ and motions_, which are declared before project_ and are therefore
    // destroyed after it.
    project_ = std::make_unique<jProject>();
    project_->CreateMyPlayer(&body_, &motions_, 1, 0, 0.0, 0.0, 1, 1, 1.0f);
    g_pProject = project_.get();
  }
  // The request ids sent since the last call, a marker (3600) closing them.
  std::vector<uint16_t> Requests() {
    uint8_t marker[2] = {};
    PutLe16(marker, 3600);
    // The marker travels on the same link behind any request already sent, so once it arrives
    // nothing earlier is still on its way. An empty result therefore proves that nothing was sent,
    // without waiting a fixed time.
    GetMessengerServer().SendMsg<3600>(marker);
    ++markers_;
    // Every pass reads the received frames again from the start and counts markers. On the second
    // call markers_ is 2: ids before the first marker are skipped, those after it are collected,
    // and the second marker returns them.
    for (const test::Deadline deadline; !deadline.Passed();) {
      std::vector<uint16_t> ids;
      size_t markers = 0;
      for (const auto& m : test::OpenMessengerFrames(server_.received())) {
        const uint16_t id = GetLe16(m.data());
        if (id == 3600) {
          if (++markers == markers_) return ids;
          continue;
        }
        if (markers + 1 == markers_) ids.push_back(id);
      }
      SleepMs(5);
    }
    // The timeout records a failure itself, because the empty list returned next would satisfy a
    // test that expects no requests.
    ADD_FAILURE() << "the marker never arrived";
    return {};
  }
  // A button that does not exist reads as unchecked, so a true result also proves that the page
  // has made the control.
  static bool Checked(uint32_t id) {
    const CGUIRadioButton* r = Window().GetRadioButton(id);
    return r != nullptr && r->checked != 0;
  }

  test::LoopbackServer server_;
  size_t markers_ = 0;
  jSprite body_;
  jMotionSet motions_;
  std::unique_ptr<jProject> project_;
};

TEST_F(GuildMessengerWindowTest, WithoutAGuildOnlyTheRefusalShows) {
  // A guild id of -1 means no guild: the call leaves the window hidden, gives one notice and sends
  // nothing.
  MyGuildInfo.guildId = -1;
  ToggleMessengerWindow(Window(), 0, 1);
  EXPECT_EQ(Window().visible, 0);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].kind, kPlainNoticeKind);
  EXPECT_TRUE(Requests().empty());
}

TEST_F(GuildMessengerWindowTest, TheGuildPageAsksWhileTheGuildNameIsMissingAndTogglingClosesIt) {
  MyGuildInfo.guildId = 4;
  WithPlayer();
  // The second argument picks the page. With 1 as the third, a call on an open window closes it;
  // with 0 the call opens the page, even when repeated as in the notice test below.
  ToggleMessengerWindow(Window(), 0, 1);
  EXPECT_EQ(Window().visible, 1);
  EXPECT_EQ(Requests(), (std::vector<uint16_t>{3112, 3102}));
  EXPECT_EQ(GetStaticContentState().GuildMessengerPageNumber, 0);
  EXPECT_TRUE(Checked(kGuildMessengerGuildRadio));
  EXPECT_TRUE(Checked(kGuildMessengerDataTab));
  EXPECT_FALSE(Checked(kGuildMessengerNoticeTab));
  EXPECT_EQ(Window().GetListControl(kGuildMessengerMemberList)->visible, 0);
  EXPECT_NE(Window().GetButton(kGuildMessengerLeaveButton), nullptr);
  // Closing by the toggle sends nothing; with the name known the page asks nothing.
  ToggleMessengerWindow(Window(), 0, 1);
  EXPECT_EQ(Window().visible, 0);
  EXPECT_TRUE(Requests().empty());
  // Filling the name at offset 28 of the link's kept record is enough to stop both requests. The
  // record outlives the test, which is why TearDown sets it back to its defaults.
  std::memcpy(GetMessengerServer().guildInfo.data() + 28, "Ravens", 6);
  ToggleMessengerWindow(Window(), 0, 0);
  EXPECT_EQ(Window().visible, 1);
  EXPECT_TRUE(Requests().empty());
}

TEST_F(GuildMessengerWindowTest, TheNoticePageAlwaysClearsTheNoticesAndAsksOnlyInAnAlliance) {
  MyGuildInfo.guildId = 4;
  MyGuildInfo.allianceCode = -1;
  auto& board = GetMessengerServer().Records().board2;
  // A non-zero byte is planted so that the clearing shows. It must happen even without an
  // alliance, when no request follows to refill the notices.
  board[2] = 'X';
  ToggleMessengerWindow(Window(), 1, 0);
  EXPECT_EQ(board[2], 0);
  EXPECT_TRUE(Requests().empty());
  // The argument is not the stored page number: argument 1 opens page 5, while argument 0 opens
  // page 0.
  EXPECT_EQ(GetStaticContentState().GuildMessengerPageNumber, 5);
  EXPECT_TRUE(Checked(kGuildMessengerAllianceRadio));
  EXPECT_TRUE(Checked(kGuildMessengerAllianceNoticeTab));
  EXPECT_TRUE(Checked(kGuildMessengerAllianceNoticeRadioFirst));
  ASSERT_NE(Window().GetStatic(kGuildMessengerAllianceNoticeText), nullptr);
  EXPECT_EQ(Window().GetStatic(kGuildMessengerAllianceNoticeText)->width, 210);

  WithPlayer();
  // With a player present and an alliance code other than -1, the same call now sends its single
  // request.
  MyGuildInfo.allianceCode = 2;
  ToggleMessengerWindow(Window(), 1, 0);
  EXPECT_EQ(Requests(), (std::vector<uint16_t>{3310}));
  // The page's controls are made once, whatever the number of openings.
  int32_t tabs = 0;
  // Two openings have run by now, so a page that added its controls each time would leave two with
  // this id.
  for (int32_t i = 0; i < Window().controls.GetSize(); ++i)
    if (const CGUIControl* c = Window().controls.GetAt(i);
        c != nullptr && c->id == kGuildMessengerAllianceNoticeTab)
      ++tabs;
  EXPECT_EQ(tabs, 1);
}

TEST_F(GuildMessengerWindowTest, AnotherPageOnlyShowsTheWindow) {
  MyGuildInfo.guildId = 4;
  WithPlayer();
  ToggleMessengerWindow(Window(), 3, 0);
  EXPECT_EQ(Window().visible, 1);
  EXPECT_TRUE(Requests().empty());
  // Page 3 leaves the lists as SetUp made them, unlike page 0, which hides this one.
  EXPECT_EQ(Window().GetListControl(kGuildMessengerMemberList)->visible, 1);
}

// The files the pages' controls name are the shared sprite slots the game dialogs' build
// loads, so the page tabs, the number tabs and the buttons have their pictures.
TEST_F(GuildMessengerWindowTest, ThePagesSpriteFilesHaveTheirSharedSlots) {
  struct File {
    const char16_t* name;
    int32_t slot;
  };
  for (const File& f :
       {File{u"radio_2a.spr", 114}, File{u"radio_2b.spr", 115}, File{u"radio_2c.spr", 116},
        File{u"radio_2d.spr", 117}, File{u"radio_2e.spr", 118}, File{u"btn_NoticeAdd.spr", 119},
        File{u"btn_NoticeDel.spr", 120}, File{u"btn_msg_guild_out.spr", 123},
        File{u"radio_mes_4a.spr", 137}, File{u"radio_mes_4b.spr", 138},
        File{u"radio_mes_4c.spr", 139}, File{u"btn_Guild_Number_1.spr", 155},
        File{u"btn_Guild_Number_5.spr", 159}}) {
    SCOPED_TRACE(f.slot);
    EXPECT_EQ(GuiSpriteSlot(f.name), f.slot);
    // Comparing addresses shows that the lookup by name hands out the shared table's own entry and
    // not a copy.
    EXPECT_EQ(GuiSprite(f.name), &GlobalSpriteTable()[f.slot]);
  }
}

}  // namespace
}  // namespace vaelmoor
