// The event integration window's tabs, level-up rewards, attendance question, tag replies and
// the stone donation button.
#include "ui/events/event_integration_case.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/screen_size.h"
#include "gui/event_integration_ids.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_static.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "stage/event_marker_port.h"
#include "stage/gui_dispatch_port.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/event_integration_dialog.h"
#include "ui/dialogs/number_entry_request.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/event_marker_requests.h"
#include "ui/events/event_panel_buttons.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Clicks the controls of the built event integration window and checks three results together: the
// message that goes out, the controls left shown or lit, and the flags in the panel and stage
// state. A tab click clears the open page, shows its own and sets its entry in EventPageRequested,
// so the order of clicks within a case matters. The window, the count box and the state records
// are reached through global accessors and outlive a fixture, which is why TearDown empties the
// dialogs by hand.
class EventIntegrationCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    BuildEventIntegrationDialog();
    stage_ = std::make_unique<MyStage>();
    player_ = std::make_unique<jObject_MyPlayer>();
    // The stage keeps a plain pointer to the player, so player_ has to live at least as long as
    // stage_.
    stage_->LocalPlayer = player_.get();
    g_pMyStage = stage_.get();
  }
  void TearDown() override {
    // The global goes first so that nothing reaches a dead stage, then the stage, then the player
    // it points to.
    g_pMyStage = nullptr;
    stage_.reset();
    player_.reset();
    // These two dialogs are shared objects; controls or a visible flag left here would carry over
    // into the next case.
    D().RemoveAllControls();
    D().visible = 0;
    GetSystemDialogs().SecondSmallInputDialog.RemoveAllControls();
    GetSystemDialogs().SecondSmallInputDialog.visible = 0;
    GUIManager.dialogList.RemoveAll();
    test::UiCaseTest::TearDown();
  }
  static CGUIDialog& D() { return EventIntegrationDialog(); }
  // A control that was not built counts as hidden, so a false result alone does not prove that the
  // id exists.
  static bool Shown(uint32_t id) {
    const CGUIControl* c = D().GetControlById(id);
    return c != nullptr && c->visible != 0;
  }
  // The tab highlight is the control's mouseOver field. There is no null check, so the id must
  // belong to the built window.
  static bool Lit(uint32_t id) { return D().GetControlById(id)->mouseOver != 0; }
  void ClickId(uint32_t id) { Click(D().GetControlById(id)); }
  // Uses up the sent messages like Sent() does. Comparing the whole vector checks the count and
  // the order along with the types.
  std::vector<uint16_t> SentTypes() {
    std::vector<uint16_t> types;
    for (const auto& m : Sent()) types.push_back(Type(m));
    return types;
  }

  std::unique_ptr<MyStage> stage_;
  std::unique_ptr<jObject_MyPlayer> player_;
  // Each listed id gets the text T plus its number, so 1146307 reads T1146307 in the expectations.
  test::StringTableFixture strings_{{1146307, 1140506, 1140503}};
};

TEST_F(EventIntegrationCaseTest, EachTabOpensItsPageOnceWithItsRequestAndHighlight) {
  // The request is the message type, numbered tells whether the serial at offset 8 is nonzero, and
  // requested is the tab's index in EventPageRequested. shownAlso is a second control the page
  // must show; a row may repeat its title there.
  struct Tab {
    uint32_t tab;
    uint32_t title;
    uint16_t request;
    bool numbered;
    size_t requested;
    uint32_t shownAlso;
    uint32_t lit;  // 0: no tab lit
  };
  const Tab tabs[] = {
      {kEventComebackTab, kEventComebackPicture, 969, false, 1, kEventClaimButton, 0},
      {kEventSpecialAttendanceTab, kEventSpecialAttendancePicture, 851, false, 2,
       kEventSpecialAttendancePicture, kEventSpecialAttendanceTab},
      {kEventDonationTab, kEventDonationPicture, 970, false, 3, kEventDonateButton,
       kEventDonationTab},
      {kEventBingoTab, kEventBingoPicture, 847, true, 4, kEventBingoSideButton3, kEventBingoTab},
      {kEventLevelUpTab, kEventLevelUpPicture, 977, true, 5, kEventLevel, kEventLevelUpTab},
      {kEventTagTab, kEventTagPicture, 866, false, 6, kEventTagCell2, kEventTagTab}};
  // State carries over from row to row: the page opened by one tab is still there when the next is
  // clicked. The attendance tab is left to its own case.
  for (const Tab& t : tabs) {
    SCOPED_TRACE(t.tab);
    // another page stands open with a control of its own
    D().GetControlById(kEventAttendancePicture)->visible = 1;
    // The stamp has to go even in the last row, where the tag page itself opens, so a fresh tag
    // page starts without it.
    D().GetControlById(kEventTagStamp)->visible = 1;
    ClickId(t.tab);
    EXPECT_TRUE(D().visible);
    EXPECT_TRUE(Shown(t.title));
    EXPECT_TRUE(Shown(t.shownAlso));
    EXPECT_FALSE(Shown(kEventAttendancePicture));
    EXPECT_FALSE(Shown(kEventTagStamp));
    EXPECT_TRUE(Shown(kEventIntegrationCloseButton));
    // Going through all seven tabs proves that no second one is lit. A lit value of 0 matches no
    // id and so demands that all are dark.
    for (uint32_t tab : {kEventAttendanceTab, kEventComebackTab, kEventSpecialAttendanceTab,
                         kEventBingoTab, kEventDonationTab, kEventLevelUpTab, kEventTagTab})
      EXPECT_EQ(Lit(tab), tab == t.lit) << tab;
    if (t.tab != kEventTagTab) {
      EXPECT_EQ(D().GetControlById(t.title)->y, 47);
    }
    EXPECT_EQ(GetEventPanelState().EventPageRequested[t.requested], 1);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Type(sent[0]), t.request);
    EXPECT_EQ(sent[0].size(), 12u);
    EXPECT_EQ(GetLe32(sent[0].data() + 8) != 0, t.numbered);
    // the open tab again: nothing, but the donation tab opens again until its page is answered
    ClickId(t.tab);
    // Sent() was emptied above, so this counts the second click alone. The donation page still has
    // no answer at this point, so it opens and asks once more.
    EXPECT_EQ(Sent().size(), t.tab == kEventDonationTab ? 1u : 0u);
  }
}

// The helper marker's requests go through the installed port: each tab's own request and sent
// flag, the page itself left as it is; an id that is no tab asks nothing.
TEST_F(EventIntegrationCaseTest, TheMarkersRequestsAskEachTabsPageAndMarkItSent) {
  EventMarkerRequests requests;
  // The port is given a pointer to a local object, so it must be set back to null before the case
  // returns.
  SetEventMarkerPort(&requests);
  const struct {
    uint32_t tab;
    uint16_t request;
    bool numbered;
    size_t requested;
  } cases[] = {{kEventAttendanceTab, 956, false, 0},
               {kEventDonationTab, 970, false, 3},
               {kEventLevelUpTab, 977, true, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tab);
    GetEventMarkerPort().RequestEventPage(c.tab);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Type(sent[0]), c.request);
    EXPECT_EQ(sent[0].size(), 12u);
    EXPECT_EQ(GetLe32(sent[0].data() + 8) != 0, c.numbered);
    EXPECT_EQ(GetEventPanelState().EventPageRequested[c.requested], 1);
  }
  EXPECT_FALSE(D().visible) << "the marker opens the window itself";
  // The id is no tab, so the port must pass over it without sending.
  GetEventMarkerPort().RequestEventPage(73999);
  EXPECT_TRUE(Sent().empty());
  SetEventMarkerPort(nullptr);
}

TEST_F(EventIntegrationCaseTest, TheWindowOpensFiftyPixelsAboveTheCentre) {
  D().x = 0;
  D().y = 0;
  ClickId(kEventSpecialAttendanceTab);
  // Each half is rounded down by itself: a 1024 wide screen and a 501 wide window give 512 - 250 =
  // 262, while halving the difference would give 261.
  EXPECT_EQ(D().x, GetScreenWidth() / 2 - D().width / 2);
  EXPECT_EQ(D().y, GetScreenHeight() / 2 - D().height / 2 - 50);
}

TEST_F(EventIntegrationCaseTest, TheFirstTabAsksBeforeTheWindowIsRebuiltAndMovesItsTitle) {
  D().GetControlById(kEventAttendancePicture)->visible = 0;
  // A highlight on another tab is planted so that the clearing has something to put out.
  D().GetControlById(kEventSpecialAttendanceTab)->mouseOver = 1;
  ClickId(kEventAttendanceTab);
  EXPECT_EQ(SentTypes(), std::vector<uint16_t>{956});
  EXPECT_TRUE(Shown(kEventAttendancePicture));
  EXPECT_EQ(D().GetControlById(kEventAttendancePicture)->x, 161);
  EXPECT_EQ(D().GetControlById(kEventAttendancePicture)->y, 47);
  // the clearing put every highlight out and the first tab lights none
  EXPECT_FALSE(Lit(kEventSpecialAttendanceTab));
  EXPECT_EQ(GetEventPanelState().EventPageRequested[0], 1);
  // The title is visible now, which marks the page as open, so the second click sends nothing.
  ClickId(kEventAttendanceTab);
  EXPECT_TRUE(Sent().empty());
}

// The ranking, attendance and point tabs let their answers refill the open page; the event
// window's reset takes that back.
TEST_F(EventIntegrationCaseTest, ThreeTabsSwitchOnTheirRefreshUntilTheWindowIsReset) {
  StageState& s = GetStageState();
  struct Case {
    uint32_t tab;
    // A pointer to member lets one loop read the flag that belongs to each tab.
    uint8_t StageState::*flag;
  } cases[] = {{kEventAttendanceTab, &StageState::EventRankingTabOpen},
               {kEventComebackTab, &StageState::AttendanceTabOpen},
               {kEventSpecialAttendanceTab, &StageState::EventPointTabOpen}};
  for (const Case& c : cases) {
    // Flags and titles are put back before each click. A title still visible would make its tab
    // count as open, and the click would do nothing.
    s.EventRankingTabOpen = s.AttendanceTabOpen = s.EventPointTabOpen = 0;
    for (uint32_t title :
         {kEventAttendancePicture, kEventComebackPicture, kEventSpecialAttendancePicture})
      D().GetControlById(title)->visible = 0;
    ClickId(c.tab);
    // The sum shows that just one flag is on, and the next check that it is the right one.
    EXPECT_EQ(s.EventRankingTabOpen + s.AttendanceTabOpen + s.EventPointTabOpen, 1) << c.tab;
    EXPECT_EQ(s.*c.flag, 1) << c.tab;
    // Despite its name, this port call is the window's reset as far as these cases go: it switches
    // the refresh flag off again.
    GetGuiDispatchPort().FillItemListControls();
    EXPECT_EQ(s.*c.flag, 0) << c.tab;
  }
  s.EventPointTabOpen = 0;
  // The donation tab stands for the tabs without such a flag: after its click all three are still
  // 0.
  ClickId(kEventDonationTab);
  EXPECT_EQ(s.EventRankingTabOpen + s.AttendanceTabOpen + s.EventPointTabOpen, 0);
}

// The stage resets the window before a message fills a page: pages and tabs go (the opening
// shows the active events' tabs again), the close button stays and nothing is lit.
TEST_F(EventIntegrationCaseTest, TheResetHidesEveryPageAndTabButTheCloseButton) {
  const uint32_t tabs[] = {kEventAttendanceTab, kEventComebackTab, kEventSpecialAttendanceTab,
                           kEventBingoTab,      kEventDonationTab, kEventLevelUpTab,
                           kEventTagTab};
  // Tabs, pages and one highlight are switched on by hand, so each later false comes from the
  // reset and not from the way the window was built.
  for (uint32_t tab : tabs) D().GetControlById(tab)->visible = 1;
  for (uint32_t page : {kEventAttendancePicture, kEventSpecialAttendancePicture, kEventAttendButton,
                        kEventDonateButton})
    D().GetControlById(page)->visible = 1;
  D().GetControlById(kEventSpecialAttendanceTab)->mouseOver = 1;
  GetGuiDispatchPort().FillItemListControls();
  for (uint32_t tab : tabs) {
    EXPECT_FALSE(Shown(tab)) << tab;
    EXPECT_FALSE(Lit(tab)) << tab;
  }
  for (uint32_t page : {kEventAttendancePicture, kEventSpecialAttendancePicture, kEventAttendButton,
                        kEventDonateButton})
    EXPECT_FALSE(Shown(page)) << page;
  EXPECT_TRUE(Shown(kEventIntegrationCloseButton));
}

TEST_F(EventIntegrationCaseTest, TheSeventhTabLeavesItsTitleWhereItIs) {
  // 80 differs from the 47 that the other tabs move their titles to, so a move would show.
  D().GetControlById(kEventTagPicture)->SetY(80);
  ClickId(kEventTagTab);
  EXPECT_EQ(D().GetControlById(kEventTagPicture)->y, 80);
}

TEST_F(EventIntegrationCaseTest, TheAnsweredDonationTabOnlyAsksAgainWhileNothingIsAsked) {
  ClickId(kEventDonationTab);
  ASSERT_EQ(SentTypes(), std::vector<uint16_t>{970});
  EventPanelState& s = GetEventPanelState();
  // Refreshed marks the page as answered. Together with the request flag still set from the first
  // click it stops the click, where an unanswered page would have opened again.
  s.EventPageRefreshed = 1;
  // requested still set: nothing at all
  ClickId(kEventDonationTab);
  EXPECT_TRUE(Sent().empty());
  s.EventPageRequested[3] = 0;
  // The hidden button is a probe: building the page again would show it. The click below sends 970
  // but leaves the button hidden and the request flag at 0.
  D().GetControlById(kEventDonateButton)->visible = 0;
  ClickId(kEventDonationTab);
  EXPECT_EQ(SentTypes(), std::vector<uint16_t>{970});
  EXPECT_FALSE(Shown(kEventDonateButton));  // the page was not rebuilt
  EXPECT_EQ(s.EventPageRequested[3], 0);
  // without its answered count shown the page opens again
  D().GetControlById(kEventDonationCount)->visible = 0;
  // With the count hidden the page no longer passes for an answered one, so the click takes the
  // full path: it rebuilds, asks and sets the request flag.
  ClickId(kEventDonationTab);
  EXPECT_EQ(SentTypes(), std::vector<uint16_t>{970});
  EXPECT_TRUE(Shown(kEventDonateButton));
  EXPECT_EQ(s.EventPageRequested[3], 1);
}

TEST_F(EventIntegrationCaseTest, ARewardGradeNeedsItsSoulLevel) {
  struct Case {
    uint32_t button;
    int32_t soul;
    bool sends;
  };
  // The rows sit on both sides of the limits: the first grade opens at 19, the fifth at 99 and the
  // last at 159. One level less sends nothing.
  const Case cases[] = {
      {kEventFirstGradeButton, 18, false},          {kEventFirstGradeButton, 19, true},
      {kEventFirstGradeButton + 4, 98, false},      {kEventFirstGradeButton + 4, 99, true},
      {kEventSecondRowGradeButton + 1, 128, false}, {kEventLastGradeButton, 159, true},
      {kEventLastGradeButton, 158, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.button << " " << c.soul);
    player_->m_soulLevel = c.soul;
    ClickId(c.button);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), c.sends ? 1u : 0u);
    // A refusal is silent as well: too low a level brings up no message box.
    EXPECT_TRUE(RecentSystemMessages().empty());
    if (!c.sends) continue;
    EXPECT_EQ(Type(sent[0]), 978);
    ASSERT_EQ(sent[0].size(), 16u);
    EXPECT_NE(GetLe32(sent[0].data() + 8), 0u);
    // The grade is sent counted from 1, so kEventFirstGradeButton + 4 goes out as 5.
    EXPECT_EQ(sent[0][12], c.button - kEventFirstGradeButton + 1);
  }
  // Without a local player there is no level to compare, and the click must end without sending.
  g_pMyStage->LocalPlayer = nullptr;
  ClickId(kEventLastGradeButton);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(EventIntegrationCaseTest, TheAttendanceQuestionsYesClaimsHidesTheButtonAndClosesTheBox) {
  ClickId(kEventAttendButton);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, u"T1146307");
  EXPECT_EQ(RecentSystemMessages()[0].kind, kEventAttendQuestion);
  // The question above is only read back as a record, so the case builds the box itself, with the
  // system message dialog's id and the yes button in it.
  CGUIDialog box;
  box.id = kSystemMessageDialogId;
  CGUIButton* yes = nullptr;
  box.AddButton(kEventAttendYesButton, 0, 0, nullptr, 0, 0, &yes);
  box.visible = 1;
  // Shown by hand so that the claim has something to hide.
  D().GetControlById(kEventAttendButton)->visible = 1;
  Click(yes);
  EXPECT_EQ(SentTypes(), std::vector<uint16_t>{853});
  EXPECT_FALSE(Shown(kEventAttendButton));
  EXPECT_EQ(box.visible, 0);
}

TEST_F(EventIntegrationCaseTest, TheTagRepliesSendAndDismissTheirBox) {
  for (const auto& [reply, type] :
       {std::pair{kEventTagUpYesButton, 868}, std::pair{kEventTagOpenYesButton, 869}}) {
    SCOPED_TRACE(reply);
    CGUIDialog box;
    box.id = kSystemMessageDialogId;
    // A leftover value is planted, since dismissing the box has to clear it as well as hide it.
    box.gameValues[0] = 7;
    CGUIButton* yes = nullptr;
    box.AddButton(reply, 0, 0, nullptr, 0, 0, &yes);
    box.visible = 1;
    Click(yes);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Type(sent[0]), type);
    EXPECT_EQ(sent[0].size(), 12u);
    EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u);
    EXPECT_EQ(box.visible, 0);
    EXPECT_EQ(box.gameValues[0], 0);
  }
}

TEST_F(EventIntegrationCaseTest, TheDonationAsksForACountUnlessTheGaugeIsFull) {
  BuildSecondSmallInputDialog();
  CGUIDialog& entry = GetSystemDialogs().SecondSmallInputDialog;
  // 300 is full and is refused with a text; 299.9 just below still opens the count box.
  GetStageState().DonateStoneProgress = 300.0f;
  ClickId(kEventDonateButton);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1140506"});
  EXPECT_FALSE(entry.visible);
  ClearRecentSystemMessages();
  GetStageState().DonateStoneProgress = 299.9f;
  ClickId(kEventDonateButton);
  EXPECT_TRUE(RecentSystemMessages().empty());
  EXPECT_TRUE(entry.visible);
  EXPECT_EQ(entry.focus, 1);
  // The place is worked out from the window's size, not from where it stands: a width of 600 would
  // give 300 + 170 = 470.
  EXPECT_EQ(entry.x, D().width / 2 + 170);
  EXPECT_EQ(entry.y, D().height / 2);
  EXPECT_EQ(NumberEntryPurpose(), 16);
  EXPECT_EQ(std::u16string(entry.GetStatic(kCountBoxPrompt)->text), u"T1140503");
  const CGUIIMEEditBox* edit = entry.GetIMEEditBox(kCountBoxEntry);
  ASSERT_NE(edit, nullptr);
  // Four bytes hold four digits, so 9999 is the largest count that can be typed; the entry starts
  // at 1.
  EXPECT_EQ(edit->maxBytes, 4);
  EXPECT_EQ(edit->maxWidth, 32);
  EXPECT_EQ(edit->buffer.text, u"1");
}

}  // namespace
}  // namespace vaelmoor
