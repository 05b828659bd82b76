// The album's windows: the 29124 toggle, closing with a held card, the page arrows in both
// modes, the timers of the stage update and the mix that goes out when the cards have faded.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "../../../gui/gui_test_support.h"
#include "../../../ui/ui_case_fixture.h"
#include "features/feature_windows/relayout_feature_adapter.h"
#include "features/minigame/seance/seance_album_case.h"
#include "features/minigame/seance/seance_card_album.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "resources/sprite.h"
#include "stage/stage_state.h"
#include "support/event_map_port_fake.h"
#include "support/feature_window_port_fake.h"
#include "support/map_location_port_fake.h"
#include "support/ride_map_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

// These carry the values of the Windows messages WM_MOUSEMOVE, WM_LBUTTONDOWN and WM_LBUTTONUP,
// and go to HandleMouse as its second argument.
constexpr uint32_t kMouseMove = 0x200;
constexpr uint32_t kLeftDown = 0x201;
constexpr uint32_t kLeftUp = 0x202;
// Control ids of the album window, passed to HandleMouse as its first argument. In these tests the
// arrows, the close button and the list act on the button's release, the mode tab on its press.
constexpr uint32_t kPrevPage = 70561;
constexpr uint32_t kNextPage = 70562;
constexpr uint32_t kClose = 70532;
constexpr uint32_t kDelete = 70534;

// The album is one shared object, so its state is reset both before and after each test. The tests
// then write its public fields directly and drive it through HandleMouse, Update and Draw.
class SeanceAlbumWindowsTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    // With the clock fixed at 100000, TickCount() moves only through AdvanceTestClock. That lets a
    // test check both sides of a limit, such as 299 and 300 milliseconds.
    SetTestClock(100000, LocalTime{});
    ResetSeanceCardAlbumState();
    album_ = &GetSeanceCardAlbum();
    // The folder does not exist, so Init leaves the trade table empty and no test here depends on
    // a data file.
    album_->Init(u"./no-such-folder");
  }
  void TearDown() override {
    ResetSeanceCardAlbumState();
    // The stage state is global and the countdown test sets theme 64, which would stop the
    // countdown in whatever test ran next.
    GetStageState().CurrentTheme = 0;
    ClearTestClock();
    test::UiCaseTest::TearDown();
  }
  SeanceCardAlbum* album_ = nullptr;
  // Init reads the three catalogue group names from these ids. As a member the fixture is built
  // before SetUp runs, so the texts exist when Init asks for them.
  test::StringTableFixture strings_{{1034043, 1034045, 1034046}};
};

TEST_F(SeanceAlbumWindowsTest, TheInformationButtonTogglesTheAlbum) {
  SeanceAlbumCase toggle;
  GuiEvent click{0, SeanceAlbumCase::kAlbumButton, nullptr};
  // A card id left from an earlier hover. Opening must put it back to -1, or the album would come
  // up with a stale tooltip.
  album_->TooltipCardId = 6800001;
  toggle.OnGuiEvent(click);
  EXPECT_TRUE(album_->IsShown());
  EXPECT_EQ(album_->TooltipCardId, -1);
  toggle.OnGuiEvent(click);
  EXPECT_FALSE(album_->IsShown());
}

// The event maps keep the album shut with their notice: the TraGr map while its flag is set, the
// chaos war's maps while it runs, the cross-server war's lobby and stages.
TEST_F(SeanceAlbumWindowsTest, TheEventMapsKeepTheAlbumShutWithTheirNotice) {
  test::StringTableFixture texts({1065264, 1065197, 1065207});
  test::FeatureWindowPortFake features;
  test::RideMapPortFake ride;
  test::EventMapPortFake events;
  test::MapLocationPortFake map;
  SeanceAlbumCase toggle;
  GuiEvent click{0, SeanceAlbumCase::kAlbumButton, nullptr};
  struct Case {
    bool traGr, flag;
    int32_t chaosWar, theme, stage;
    const char16_t* notice;
  };
  // The rows keep the other conditions off, so each notice has one cause. In the second row, for
  // instance, only the chaos war is on, with its map at theme 10, stage 41. Themes 301 and 302
  // need no flag at all.
  const Case cases[] = {{true, true, 0, 106, 2, u"T1065264"},
                        {false, false, 1, 10, 41, u"T1065197"},
                        {false, false, 0, 301, 0, u"T1065207"},
                        {false, false, 0, 302, 2, u"T1065207"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.theme);
    // The lines are emptied for each row; otherwise the two rows that expect T1065207 could pass
    // on the notice of the row before.
    MainNoticeLines = CNoticeLines{};
    features.traGrMap = c.traGr;
    ride.map_event = c.flag;
    events.chaos_war = c.chaosWar;
    map.theme = c.theme;
    map.stage = c.stage;
    toggle.OnGuiEvent(click);
    EXPECT_FALSE(album_->IsShown());
    EXPECT_EQ(NewestNotice(), std::make_tuple(std::u16string(c.notice), 255, 0, 0, 1600));
  }
  // The TraGr map without its flag, and the chaos war's map while it does not run, let it open.
  features.traGrMap = true;
  // The map flag goes off while traGrMap stays on, and the map is the chaos war's with the war
  // off. Both maps are thus tried in one click, and neither may block it.
  ride.map_event = false;
  events.chaos_war = 0;
  map.theme = 10;
  map.stage = 41;
  toggle.OnGuiEvent(click);
  EXPECT_TRUE(album_->IsShown());
  EXPECT_EQ(album_->albumWindow.focus, 1);
}

// The return to character selection lays the album out again for album mode: tab buttons shown,
// the catalogue's group list and its button and the delete button hidden.
TEST_F(SeanceAlbumWindowsTest, ResetLaysTheAlbumOutForAlbumMode) {
  CGUIDialog& a = album_->albumWindow;
  // The catalogue layout comes first, so that Reset has something to undo. The two ASSERT lines
  // confirm that starting point: list 70525 shown, tab button 70523 hidden.
  album_->SetAlbumLayout(false);
  // The delete button is shown by hand, so finding it hidden later proves that Reset did it.
  a.GetControlById(kDelete)->visible = 1;
  ASSERT_EQ(a.GetControlById(70525)->visible, 1);
  ASSERT_EQ(a.GetControlById(70523)->visible, 0);
  album_->Reset();
  for (uint32_t id : {70523u, 70524u}) EXPECT_EQ(a.GetControlById(id)->visible, 1) << id;
  for (uint32_t id : {70525u, 70551u, kDelete}) EXPECT_EQ(a.GetControlById(id)->visible, 0) << id;
}

// While the message popup shows, the toggle neither opens nor closes the album nor clears its
// tooltip.
TEST_F(SeanceAlbumWindowsTest, TheMessagePopupKeepsTheAlbumAsItIs) {
  SeanceAlbumCase toggle;
  GuiEvent click{0, SeanceAlbumCase::kAlbumButton, nullptr};
  album_->TooltipCardId = 6800001;
  SystemMessageDialog.visible = 1;
  toggle.OnGuiEvent(click);
  EXPECT_FALSE(album_->IsShown());
  EXPECT_EQ(album_->TooltipCardId, 6800001);
  SystemMessageDialog.visible = 0;
  // The same click now opens the album, which shows that only the popup held it back. The open
  // album is then needed to try the closing half.
  toggle.OnGuiEvent(click);
  EXPECT_TRUE(album_->IsShown());
  SystemMessageDialog.visible = 1;
  toggle.OnGuiEvent(click);
  EXPECT_TRUE(album_->IsShown()) << "nor closed under the popup";
  // The dialog is global and the fixture's TearDown does not touch it, so the test hides it again
  // itself.
  SystemMessageDialog.visible = 0;
}

// A resolution change centres the album, mix and exchange windows and puts the help window
// 13 right and 43 below the centre.
TEST_F(SeanceAlbumWindowsTest, TheRelayoutCentresThreeWindowsAndOffsetsTheHelp) {
  for (CGUIDialog* d :
       {&album_->albumWindow, &album_->mixWindow, &album_->exchangeWindow, &album_->helpWindow}) {
    // The start position is off centre, so a window that the relayout forgot would keep x 1 and
    // fail.
    d->x = 1;
    d->y = 2;
    d->width = 200;
    d->height = 101;
  }
  RelayoutFeatureAdapter relayout;
  relayout.RelayoutCardAlbum();
  const auto cx = static_cast<int32_t>(GetScreenWidth() * 0.5 - 100.0);
  for (const CGUIDialog* d : {&album_->albumWindow, &album_->mixWindow, &album_->exchangeWindow})
    EXPECT_EQ(d->x, cx);
  // The offset is added before the cast, so the fraction is cut once, at the end. The height of
  // 101 makes that matter: on a screen 600 high, y is 300 - 50.5 + 43 = 292.5, which becomes 292.
  EXPECT_EQ(album_->helpWindow.x, static_cast<int32_t>(GetScreenWidth() * 0.5 - 100.0 + 13.0));
  EXPECT_EQ(album_->helpWindow.y, static_cast<int32_t>(GetScreenHeight() * 0.5 - 50.5 + 43.0));
}

// Closing takes two steps while a card is held. The first click clears the hold and leaves the
// window and OpenOnArrival as they were; the second hides the window and clears OpenOnArrival.
TEST_F(SeanceAlbumWindowsTest, ClosingWithAHeldCardOnlyDropsItASecondCloseCloses) {
  album_->ShowAlbum(true);
  album_->OpenOnArrival = 1;
  // A card record lists type, card id, time, level and level cap, in that order.
  album_->Held = {1, 6800001, 5, 0, 0};
  album_->HeldControl = kSeanceFirstSlot;
  album_->HandleMouse(kClose, kLeftUp, 0, 0);
  EXPECT_TRUE(album_->IsShown());
  EXPECT_EQ(album_->Held.CardId, 0);
  EXPECT_EQ(album_->OpenOnArrival, 1);
  album_->HandleMouse(kClose, kLeftUp, 0, 0);
  EXPECT_FALSE(album_->IsShown());
  EXPECT_EQ(album_->OpenOnArrival, 0);
}

// Mode 0 moves Page within PageCount: with four pages, next on page 3 gives 0 and previous on page
// 0 gives 3. With a single page both arrows stay on 0. Mode 1 moves CataloguePage instead, between
// 0 and 1.
TEST_F(SeanceAlbumWindowsTest, PageArrowsWrapOverTheOwnedPagesAndSwapTheTwoCataloguePages) {
  struct Case {
    int32_t mode, pageCount, page;
    uint32_t arrow;
    int32_t expect;
  };
  const Case cases[] = {
      {0, 1, 0, kNextPage, 0}, {0, 1, 0, kPrevPage, 0}, {0, 4, 3, kNextPage, 0},
      {0, 4, 0, kPrevPage, 3}, {1, 6, 0, kNextPage, 1}, {1, 6, 1, kPrevPage, 0},
  };
  for (const Case& c : cases) {
    album_->Mode = c.mode;
    album_->PageCount = c.pageCount;
    // Both page fields start from the same value, so a row needs only one start page whichever
    // mode it tries.
    album_->Page = album_->CataloguePage = c.page;
    album_->HandleMouse(c.arrow, kLeftUp, 0, 0);
    EXPECT_EQ(c.mode == 0 ? album_->Page : album_->CataloguePage, c.expect)
        << c.mode << " " << c.pageCount << " " << c.page;
  }
}

// CountdownStep counts tenths of a second, so 3 means that slot 1 loses one unit of Time after 300
// ms. Nothing may change at 299.
TEST_F(SeanceAlbumWindowsTest, TheCountdownSkipsThemeSixtyFourAndQuickUseComesBackAfterASecond) {
  album_->Equipped[1] = {1, 6800001, 10, 0, 0};
  album_->CountdownStep = 3;
  album_->CountdownTimer = TickCount();
  AdvanceTestClock(299);
  album_->Update();
  EXPECT_EQ(album_->Equipped[1].Time, 10) << "not yet 3 tenths";
  AdvanceTestClock(1);
  album_->Update();
  EXPECT_EQ(album_->Equipped[1].Time, 9);
  // In theme 64 the Time stays at 9, yet the timer is set to the current tick. Time spent there is
  // therefore not taken off in one go after leaving.
  GetStageState().CurrentTheme = 64;
  AdvanceTestClock(300);
  album_->Update();
  EXPECT_EQ(album_->Equipped[1].Time, 9);
  EXPECT_EQ(album_->CountdownTimer, TickCount()) << "the timer still restarts";

  // QuickReady returns to 1 after 1000 ms, not at 999, and its timer goes back to 0.
  album_->QuickReady = 0;
  album_->QuickReadyTimer = TickCount();
  AdvanceTestClock(999);
  album_->Update();
  EXPECT_EQ(album_->QuickReady, 0);
  AdvanceTestClock(1);
  album_->Update();
  EXPECT_EQ(album_->QuickReady, 1);
  EXPECT_EQ(album_->QuickReadyTimer, 0u);
}

TEST_F(SeanceAlbumWindowsTest, TheDeleteButtonShowsAtTheHoveredSlotAfterThreeTenths) {
  album_->Tab = 1;
  // The indexes are tab, page and slot. Slot 2 belongs to control kSeanceFirstSlot + 2, which the
  // mouse moves over next.
  album_->Slots[1][0][2] = {1, 6800001, 5, 0, 0};
  album_->HandleMouse(kSeanceFirstSlot + 2, 0x200, 0, 0);
  EXPECT_EQ(album_->TooltipKind, 2);
  EXPECT_EQ(album_->TooltipCardId, 6800001);
  CGUIControl* button = album_->albumWindow.GetControlById(kDelete);
  ASSERT_NE(button, nullptr);
  // The hover sets the tooltip at once, but the button waits for an Update at least 300 ms later.
  AdvanceTestClock(299);
  album_->Update();
  EXPECT_EQ(button->visible, 0);
  AdvanceTestClock(1);
  album_->Update();
  EXPECT_EQ(button->visible, 1);
  const CGUIControl* slot = album_->albumWindow.GetControlById(kSeanceFirstSlot + 2);
  // The button sits at the slot's top right corner, 2 in from the right edge and 2 above the top.
  // With a slot at x 100, 40 wide, and a button 10 wide, x is 100 - 2 + 40 - 10 = 128.
  EXPECT_EQ(button->x, slot->x - 2 + slot->width - button->width);
  EXPECT_EQ(button->y, slot->y - 2);
  album_->HandleMouse(kSeanceFirstSlot + 3, 0x200, 0, 0);
  EXPECT_EQ(album_->TooltipKind, -1) << "an empty slot has no tooltip";
  EXPECT_EQ(button->visible, 0);
}

// The mix runs in stages: the click on 70554 starts it, Update fills the gauge and then fades the
// cards, Draw sends the request, and OnMixResult closes the window and clears the state.
TEST_F(SeanceAlbumWindowsTest, TheMixGoesOutOnceWhenTheCardsHaveFaded) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  album_->Page = 1;
  album_->MixControlA = kSeanceFirstSlot + 2;
  album_->MixControlB = kSeanceFirstSlot + 5;
  album_->OpenMixWindow({1, 6800001, 5, 1, 3}, {1, 6800001, 5, 1, 3});
  album_->HandleMouse(70554, kLeftUp, 0, 0);
  EXPECT_EQ(album_->MixStarted, 1);
  // The gauge takes 1700 ms to fill, so 850 ms gives about 50 and another 850 ms gives 100.
  AdvanceTestClock(850);
  album_->Update();
  EXPECT_NEAR(album_->MixGauge, 50.0f, 0.1f);
  AdvanceTestClock(850);
  album_->Update();
  EXPECT_EQ(album_->MixGauge, 100.0f);
  EXPECT_TRUE(Sent().empty()) << "the cards fade first";
  // The fade needs further updates after the gauge is full. Eight steps of 100 ms bring the alpha
  // below 11, and still nothing has been sent.
  for (int i = 0; i < 8; ++i) {
    AdvanceTestClock(100);
    album_->Update();
  }
  EXPECT_LT(album_->MixFadeAlpha, 11);
  EXPECT_TRUE(Sent().empty()) << "the draw sends it";
  album_->ShowAlbum(true);
  album_->Draw();
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 576);
  // After the 12 header bytes come the page counted from one, so Page 1 goes out as 2, and then
  // the two slot indexes. Controls first + 2 and first + 5 become 2 and 5.
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 2u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 2u);
  EXPECT_EQ(GetLe32(sent[0].data() + 20), 5u);

  // The server's answer is built by hand: 12 header bytes left at zero and a result word of 1.
  const std::vector<uint8_t> result = [] {
    std::vector<uint8_t> m(16, 0);
    PutLe32(m.data() + 12, 1);
    return m;
  }();
  album_->OnMixResult(result.data(), result.size());
  EXPECT_EQ(album_->mixWindow.visible, 0);
  EXPECT_EQ(album_->MixStarted, 0);
  EXPECT_EQ(album_->MixControlA, 0);
}

TEST_F(SeanceAlbumWindowsTest, TheModeTabOpensTheCatalogueWhoseGroupListPicksAGroup) {
  std::vector<test::ImageDrawCall> calls;
  int releases = 0;
  jSprite& tabs = GlobalSpriteTable()[458];
  jSprite& sort = GlobalSpriteTable()[477];
  test::MakeSprite(tabs, {{100, 30}, {100, 30}}, &calls, &releases);
  // Clicks on the tab are tested against the frame's box, not the whole 100 by 30 picture. The box
  // starts at 10, so a press 5 from the left misses and one at 20 hits.
  for (int32_t f = 0; f < 2; ++f) {
    tabs.frames[f].boxCount = 1;
    tabs.frames[f].boxes = std::make_unique<CollisionBox[]>(1);
    tabs.frames[f].boxes[0] = {10, 50, 0, 20};
  }
  // The list takes its size from this sprite: closed it is 18 high like frame 0, open it is four
  // rows of frame 1, 4 * 21 = 84, and still 120 wide.
  test::MakeSprite(sort, {{120, 18}, {110, 21}}, &calls, &releases);
  album_->ShowAlbum(true);
  album_->albumWindow.Refresh();
  // These are references to the live controls, so the later checks of list see each change without
  // fetching it again.
  const CGUIControl& tab = *album_->albumWindow.GetControlById(70522);
  const CGUIControl& list = *album_->albumWindow.GetControlById(70525);
  const int32_t tx = tab.rcScreen.left;
  const int32_t ty = tab.rcScreen.top;
  album_->HandleMouse(70522, kLeftDown, tx + 5, ty + 5);
  EXPECT_EQ(album_->Mode, 0) << "outside the tab's box";
  album_->HandleMouse(70522, kLeftDown, tx + 20, ty + 5);
  EXPECT_EQ(album_->Mode, 1);
  EXPECT_EQ(list.visible, 1);

  // Open, the list is four rows high; the row under the mouse picks the group (row 0 keeps it).
  album_->HandleMouse(70551, kLeftUp, 0, 0);
  EXPECT_EQ(album_->DropdownOpen, 1);
  EXPECT_EQ((std::tuple{list.width, list.height}), (std::tuple{120, 84}));
  struct Case {
    int32_t row;
    int32_t hover;
  };
  // The hovered group is the row less one: row 2 is tried at y 2 * 21 + 3 = 45, and 45 / 21 gives
  // row 2, so group 1. Row 0 gives -1, which means no new group.
  for (const Case& c : {Case{2, 1}, Case{0, -1}, Case{3, 2}, Case{1, 0}}) {
    album_->HandleMouse(70525, kMouseMove, list.rcScreen.left + 5,
                        list.rcScreen.top + 21 * c.row + 3);
    EXPECT_EQ(album_->DropdownHover, c.hover) << c.row;
  }
  // An x of 130 lies beyond the list's width of 120. The hover reads 0 afterwards, and the release
  // that follows leaves group 0 chosen.
  album_->HandleMouse(70525, kMouseMove, list.rcScreen.left + 130, list.rcScreen.top + 3);
  EXPECT_EQ(album_->DropdownHover, 0) << "right of the rows";
  album_->HandleMouse(70525, kLeftUp, 0, 0);
  EXPECT_EQ(album_->CatalogueGroup, 0);
  EXPECT_EQ(album_->DropdownOpen, 0);
  EXPECT_EQ(list.height, 18);
  album_->HandleMouse(70525, kLeftUp, 0, 0);
  EXPECT_EQ(album_->DropdownOpen, 0) << "a closed list does not open from its own click";

  // Back to the album: an open list closes and hides with its button.
  album_->HandleMouse(70551, kLeftUp, 0, 0);
  // The button has just opened the list again, so the tab is pressed with an open list, which must
  // close to height 18 as well as hide.
  album_->HandleMouse(70522, kLeftDown, tx + 20, ty + 5);
  EXPECT_EQ(album_->Mode, 0);
  EXPECT_EQ(album_->DropdownOpen, 0);
  EXPECT_EQ(album_->DropdownHover, 0);
  EXPECT_EQ((std::tuple{list.visible, list.height}), (std::tuple{uint8_t{0}, 18}));
  // The sprite table is global, while MakeSprite was given the addresses of the locals calls and
  // releases. Both sprites are emptied before those locals go away.
  tabs.Clear();
  sort.Clear();
}

}  // namespace
}  // namespace vaelmoor
