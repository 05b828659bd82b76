/*
 * Drives the war's entry dialog, entry icon, delayed entry and result dialog against the real
 * status object, with the dialogs' controls built by hand. Input arrives as field messages laid
 * out byte by byte, as port calls of the kind the stage makes, or as direct writes to status
 * fields; the outcome is read from the controls or the status. Status, dialogs, channel, map and
 * player are shared globals, so the fixtures put the dialogs, channel and ports back afterwards.
 * Within a test the order of steps matters, because several checks rely on what an earlier step
 * left behind.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "../../features_test_fixture.h"
#include "charselect/my_char_select.h"
#include "features/features_wiring.h"
#include "features/minigame/fatewar/fate_war_status.h"
#include "field/realm_war_port.h"
#include "field/war_messages.h"
#include "gui/gui_dialog.h"
#include "gui/gui_static.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "stage/stage_click_port.h"
#include "stage/stage_frame_event_port.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "support/sized_sprite.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/war_result_panic_dialogs.h"
#include "ui/static/static_content_state.h"
#include "world/scene_event_state_port.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Provides an entry dialog of known size with the six controls the checks look up, and an own
// state for the player. Channel 5 is the one on which the join button shows; on channel 3 the
// channel button takes its place.
class FateWarEntryTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    InstallFeatures();
    GetMyCharSelect().SetChannelIndex(5);
    CGUIDialog& d = Dialog();
    d.width = 300;
    d.height = 200;
    // The controls get no sprite, so tests look at frame numbers, texts and visibility. A test
    // that needs a picture's width hangs a sprite on the control itself.
    for (const uint32_t id :
         {kFactionWarJoinMessage, kFactionWarJoinTimePicture, kFactionWarJoinTime})
      ASSERT_TRUE(d.AddStatic(id, 0, 0, nullptr, 0, 1, nullptr));
    for (const uint32_t id :
         {kFactionWarJoinChannelButton, kFactionWarJoinButton, kFactionWarJoinCancelButton})
      ASSERT_TRUE(d.AddButton(id, 0, 0, nullptr, 0, 1, nullptr));
    ASSERT_NE(g_pProject->GetMyPlayer(), nullptr);
    // The global is a plain pointer and info_ keeps the ownership. TearDown clears the pointer
    // before info_ is destroyed, so nothing follows it afterwards.
    g_pMyInfoState = info_.get();
  }
  // The dialog outlives the test, so its controls are removed here; otherwise the next SetUp would
  // add the same ids to a dialog that still has them. The base fixture goes last, once the state
  // built on top of it is undone.
  void TearDown() override {
    g_pMyInfoState = nullptr;
    Dialog().RemoveAllControls();
    Dialog().visible = 0;
    GetMyCharSelect().SetChannelIndex(-1);
    SetRealmWarPort(nullptr);
    SetStageFrameEventPort(nullptr);
    FeaturesTest::TearDown();
  }
  std::unique_ptr<MyInfoState> info_ = std::make_unique<MyInfoState>();

  static CGUIDialog& Dialog() { return GetWarResultPanicDialogs().FactionWarJoinDialog; }
  static uint32_t PictureOf(uint32_t id) { return Dialog().GetStatic(id)->frameIndex; }
  static bool ShownOf(uint32_t id) { return Dialog().GetControlById(id)->visible != 0; }
  static FateWarStatus& War() { return GetFateWarStatus(); }
  // The faction byte of the player object and of the own state alike.
  static void Player(uint8_t faction, int8_t side) {
    // The side goes to the player object alone. A test that needs the two factions to differ
    // writes one of them directly after calling this.
    g_pProject->GetMyPlayer()->m_nFaction = faction;
    g_pProject->GetMyPlayer()->m_sideByte = side;
    if (g_pMyInfoState != nullptr) g_pMyInfoState->Character().faction = faction;
  }
};

// Factions 0 and 1 show pictures 0 and 2, while faction 2 needs the side as well: 4 for side 0 and
// 5 for side 1. The third row runs on channel 3, where the buttons swap but the picture still
// follows faction and side.
TEST_F(FateWarEntryTest, TheFactionAndSidePickThePictureAndTheChannelTheButton) {
  struct Case {
    uint8_t faction;
    int8_t side;
    int32_t channel;
    uint32_t picture;
  };
  const Case cases[] = {{0, 1, 5, 0}, {1, 0, 5, 2}, {2, 0, 3, 4}, {2, 1, 5, 5}};
  War().SetState(3);
  for (const Case& c : cases) {
    Player(c.faction, c.side);
    GetMyCharSelect().SetChannelIndex(c.channel);
    War().OpenEntryDialog();
    EXPECT_EQ(PictureOf(kFactionWarJoinMessage), c.picture) << int{c.faction};
    EXPECT_EQ(PictureOf(kFactionWarJoinTimePicture), 0u);
    EXPECT_EQ(ShownOf(kFactionWarJoinButton), c.channel == 5);
    EXPECT_EQ(ShownOf(kFactionWarJoinChannelButton), c.channel != 5);
    EXPECT_TRUE(ShownOf(kFactionWarJoinTime));
    EXPECT_EQ(Dialog().visible, 1);
  }
  // Faction 2 with another side byte keeps the picture it had.
  Player(2, -1);
  // The last row left picture 5 up. Side -1 matches neither side, so opening must leave that
  // number alone; reordering the rows would change the value expected here.
  War().OpenEntryDialog();
  EXPECT_EQ(PictureOf(kFactionWarJoinMessage), 5u);
}

// A full band wins over the open state: faction 1 in state 3 would get picture 2 but gets 3. The
// flag is set by hand because no frame is drawn here; DrawOverlay is what works it out from the
// entrant counts.
TEST_F(FateWarEntryTest, ABandFullOfEntrantsShowsTheClosedPicturesAndOnlyTheCloseButton) {
  Player(1, 0);
  War().SetState(3);
  War().bandFull = true;
  War().OpenEntryDialog();
  EXPECT_EQ(PictureOf(kFactionWarJoinMessage), 3u);
  EXPECT_EQ(PictureOf(kFactionWarJoinTimePicture), 1u);
  EXPECT_FALSE(ShownOf(kFactionWarJoinTime));
  EXPECT_FALSE(ShownOf(kFactionWarJoinChannelButton));
  EXPECT_FALSE(ShownOf(kFactionWarJoinButton));
  EXPECT_TRUE(ShownOf(kFactionWarJoinCancelButton));
  EXPECT_EQ(Dialog().GetControlById(kFactionWarJoinCancelButton)->y, 200 - 35);

  // The running war on the war channel closes it too, keeping the buttons.
  War().bandFull = false;
  // With the flag cleared first, the closed time picture can come only from state 1. The join
  // button that stays visible tells this form from the full band's.
  War().SetState(1);
  War().OpenEntryDialog();
  EXPECT_EQ(PictureOf(kFactionWarJoinTimePicture), 1u);
  EXPECT_FALSE(ShownOf(kFactionWarJoinTime));
  EXPECT_TRUE(ShownOf(kFactionWarJoinButton));
}

// The announcement number is the state less 10, so 13 gives 3 and 14 gives 4. It is stored even
// while the dialog is hidden and picked up on opening; once the dialog is up, the next message
// rewrites its text.
TEST_F(FateWarEntryTest, AnnouncementsRefreshOnlyAShownDialog) {
  Player(0, 0);
  War().SetState(12);
  std::array<uint8_t, 20> m{};
  WriteFieldMsgHeader(m.data(), 1005, 20, 0);
  PutLe32(m.data() + 12, 13);
  OnFateWarState(m.data(), m.size());
  EXPECT_EQ(War().GetAnnouncementNumber(), 3);
  EXPECT_EQ(Dialog().visible, 0);  // a hidden dialog stays hidden

  War().OpenEntryDialog();
  EXPECT_EQ(std::u16string(Dialog().GetStatic(kFactionWarJoinTime)->text), u"3");
  PutLe32(m.data() + 12, 14);
  OnFateWarState(m.data(), m.size());
  EXPECT_EQ(std::u16string(Dialog().GetStatic(kFactionWarJoinTime)->text), u"4");
  EXPECT_EQ(Dialog().visible, 1);
}

// The same call is made three times. First channel 15 holds the dialog back, then on channel 5 the
// active direction does, and at last nothing is left in the way.
TEST_F(FateWarEntryTest, TheNoticesEndOpensTheDialogOnlyOnTheWarChannelInTheRunningWar) {
  Player(0, 0);
  GetStageState().CurrentTheme = 1;
  GetStageState().CurrentStage = 5;
  War().SetState(1);
  // Phase 3 is where the notice stands once it has faded out. Mode 1 then leads on to the dialog.
  War().noticePhase = 3;
  GetMyCharSelect().SetChannelIndex(15);
  War().SetNoticeMode(1);
  EXPECT_EQ(Dialog().visible, 0);
  GetMyCharSelect().SetChannelIndex(5);
  War().directionActive = true;
  War().SetNoticeMode(1);
  EXPECT_EQ(Dialog().visible, 0);
  War().directionActive = false;
  War().SetNoticeMode(1);
  EXPECT_EQ(Dialog().visible, 1);
}

// The state message arms a countdown of 120 updates. Its end clears the pending flag in both
// cases, but the dialog opens only with room in the own side's band: 24 entrants let it open, 25
// do not.
TEST_F(FateWarEntryTest, TheWarsStartOpensTheDialogAfterTheDelayUnlessTheBandIsFull) {
  ASSERT_NE(g_pMyInfoState, nullptr);
  g_pMyInfoState->Character().level = 105;  // band 2
  Player(2, 0);
  GetStageState().CurrentTheme = 1;
  GetStageState().CurrentStage = 5;
  std::array<uint8_t, 20> m{};
  WriteFieldMsgHeader(m.data(), 1005, 20, 0);
  PutLe32(m.data() + 12, 1);
  // The player's side byte was set to 0 above. Picture 5 further down belongs to faction 2 on side
  // 1, which shows that this byte decides.
  m[16] = 1;  // faction 2 fights for side 1
  struct Case {
    int32_t sideOneEntrants;
    bool opens;
  };
  for (const Case& c : {Case{24, true}, Case{25, false}}) {
    // The first case leaves the dialog open, so it has to be hidden again before the second
    // countdown is checked.
    Dialog().visible = 0;
    // The first index is the side and the second the level band, so this is side 1 in band 2.
    War().bandCounts[1][2] = c.sideOneEntrants;
    OnFateWarState(m.data(), m.size());
    ASSERT_EQ(War().delayedEntryPending, 1);
    EXPECT_EQ(War().delayedEntryTimer, 120);
    // After 119 of the 120 updates nothing may have opened yet. The single call after the check is
    // the one that runs the timer out.
    for (int32_t i = 0; i < 119; ++i) GetStageFrameEventPort().UpdateFateWarStatus();
    EXPECT_EQ(Dialog().visible, 0);
    GetStageFrameEventPort().UpdateFateWarStatus();
    EXPECT_EQ(War().delayedEntryPending, 0);
    EXPECT_EQ(Dialog().visible, c.opens ? 1 : 0) << c.sideOneEntrants;
    if (c.opens) {
      EXPECT_EQ(PictureOf(kFactionWarJoinMessage), 5u);
      EXPECT_EQ(PictureOf(kFactionWarJoinTimePicture), 1u);  // the running war's closed form
    }
  }
  g_pMyInfoState->Character().level = 0;
}

// Drawing the overlay picks the icon's frame and sets bandFull in the same pass, so both are read
// after each draw. At 24 entrants the icon still shows the open frame, at 25 the full one.
TEST_F(FateWarEntryTest, TheEntryIconShowsTheFactionsOpenOrFullPictureOffTheWarMaps) {
  ASSERT_NE(g_pMyInfoState, nullptr);
  g_pMyInfoState->Character().level = 80;  // band 1
  GetStageState().CurrentTheme = 1;
  GetStageState().CurrentStage = 5;
  War().SetState(3);
  struct Case {
    uint8_t faction;
    int8_t side;
    int32_t sideZero, sideOne;
    int8_t frame;
    bool full;
  };
  // Factions 0 and 1 are counted on sides 0 and 1 whatever their side byte says: {1, 0, 30, 24}
  // reads 24 and stays open with frame 1. Faction 2 goes by its side byte, and with -1 it gets
  // neither an icon nor the full flag, even with 25 on both sides.
  const Case cases[] = {{0, 1, 24, 30, 0, false},  {0, 1, 25, 0, 2, true}, {1, 0, 30, 24, 1, false},
                        {1, 0, 0, 25, 3, true},    {2, 0, 25, 0, 5, true}, {2, 1, 25, 0, 4, false},
                        {2, -1, 25, 25, -1, false}};
  for (const Case& c : cases) {
    Player(c.faction, c.side);
    War().bandCounts[0][1] = c.sideZero;
    War().bandCounts[1][1] = c.sideOne;
    War().DrawOverlay();
    EXPECT_EQ(War().entryIconFrame, c.frame) << int{c.faction} << " " << int{c.side};
    EXPECT_EQ(War().bandFull, c.full) << int{c.faction} << " " << int{c.side};
  }
  g_pMyInfoState->Character().level = 30;  // no band
  Player(0, 0);
  War().DrawOverlay();
  EXPECT_EQ(War().entryIconFrame, -1);
  g_pMyInfoState->Character().level = 0;
}

TEST_F(FateWarEntryTest, TheEntryIconOpensTheDialogWithTheCloseButtonBesideTheEntryButton) {
  auto buttons = test::FramesOfSize({{40, 20}, {60, 20}});
  // The control only borrows the sprite, which belongs to the local above. It is taken off again
  // at the end of the test, since the dialog lives longer than that local.
  Dialog().GetControlById(kFactionWarJoinCancelButton)->sprite = buttons.get();
  Player(1, 0);
  struct Quiet {
    const char* name;
    int32_t theme, stage, state;
    uint8_t faction;
  };
  // Each row spoils one condition of the click that works further down (map 1/5, state 3, faction
  // 1), so a failing row names the condition that was not respected.
  const Quiet quiet[] = {{"theme 64", 64, 1, 3, 1},  {"theme 1 stage 96", 1, 96, 3, 1},
                         {"war map", 10, 21, 3, 1},  {"state 0", 1, 5, 0, 1},
                         {"state 2", 1, 5, 2, 1},    {"state 9", 1, 5, 9, 1},
                         {"cash shop", 77, 1, 3, 1}, {"no faction", 1, 5, 3, 255}};
  for (const Quiet& q : quiet) {
    GetStageState().CurrentTheme = q.theme;
    GetStageState().CurrentStage = q.stage;
    War().state = q.state;
    // The own state keeps faction 1 here, so the last row shows that the click goes by the player
    // object's faction.
    g_pProject->GetMyPlayer()->m_nFaction = q.faction;
    War().OnEntryIconClick();
    EXPECT_EQ(Dialog().visible, 0) << q.name;
  }
  GetStageState().CurrentTheme = 1;
  GetStageState().CurrentStage = 5;
  War().SetState(3);
  Player(1, 0);
  War().announcementNumber = 4;
  War().OnEntryIconClick();
  ASSERT_EQ(Dialog().visible, 1);
  EXPECT_EQ(PictureOf(kFactionWarJoinMessage), 2u);
  EXPECT_EQ(std::u16string(Dialog().GetStatic(kFactionWarJoinTime)->text), u"4");
  // Picture 0's width places it, whatever picture the button shows.
  Dialog().GetControlById(kFactionWarJoinCancelButton)->frameIndex = 1;
  // A click on the open dialog lays it out again. With picture 0 at 40 wide, x is 150 - 20 + 35 =
  // 165; the 60 wide picture 1 now showing would give 155.
  War().OnEntryIconClick();
  EXPECT_EQ(Dialog().GetControlById(kFactionWarJoinCancelButton)->x, 300 / 2 - 40 / 2 + 35);
  EXPECT_EQ(Dialog().GetControlById(kFactionWarJoinCancelButton)->y, 200 - 35);
  // A full band centres it by its current picture instead.
  War().bandFull = true;
  // The join button is hidden in this form, so the close button needs no shift: 150 - 30 = 120,
  // using the 60 wide picture set above.
  War().OnEntryIconClick();
  EXPECT_EQ(Dialog().GetControlById(kFactionWarJoinCancelButton)->x, 300 / 2 - 60 / 2);
  EXPECT_FALSE(ShownOf(kFactionWarJoinButton));
  Dialog().GetControlById(kFactionWarJoinCancelButton)->sprite = nullptr;
}

// The press goes by the flag that the last mouse move left, not by its own coordinates. The first
// press lands on the icon and still opens nothing, because no move came before it.
TEST_F(FateWarEntryTest, TheStagesPressOpensTheDialogOnlyWhileThePointerIsOverTheIcon) {
  War().entryIcon = test::FramesOfSize({{50, 40}});
  Player(0, 0);
  War().SetState(3);
  const int32_t s = GetScreenWidth();
  GetStageClickPort().EventBoardsLButtonDown(s - 10, 260);
  EXPECT_EQ(Dialog().visible, 0);
  GetStageClickPort().EventBoardsMouseMove(s - 10, 260);
  ASSERT_TRUE(War().pointerOverEntryIcon);
  // The flag is still set at this point, so it is the map that holds the press back.
  GetStageState().CurrentTheme = 100;
  GetStageState().CurrentStage = 41;
  GetStageClickPort().EventBoardsLButtonDown(s - 10, 260);
  EXPECT_EQ(Dialog().visible, 0);
  GetStageState().CurrentTheme = 1;
  GetStageState().CurrentStage = 5;
  GetStageClickPort().EventBoardsLButtonDown(s - 10, 260);
  EXPECT_EQ(Dialog().visible, 1);
}

TEST_F(FateWarEntryTest, ThePointerIsOverTheIconInsideItsFirstPictureBelowY256) {
  War().entryIcon = test::FramesOfSize({{50, 40}, {90, 90}});
  Player(2, 1);
  War().SetState(1);
  const int32_t s = GetScreenWidth();
  struct Case {
    int32_t x, y;
    bool over;
  };
  // The icon touches the right screen edge and covers x from s - 50 to s - 1 and y from 256 to
  // 295. The second picture, 90 by 90, would take in s - 51 and y 296, so those rows prove that
  // the first one is measured.
  const Case cases[] = {{s - 50, 256, true}, {s - 51, 256, false}, {s - 1, 295, true},
                        {s - 1, 296, false}, {s - 10, 255, false}, {s, 260, false}};
  for (const Case& c : cases) {
    War().OnMouseMove(c.x, c.y);
    EXPECT_EQ(War().pointerOverEntryIcon, c.over) << c.x - s << " " << c.y;
  }
  // Where the icon sleeps the flag keeps its value.
  War().OnMouseMove(s - 10, 260);
  // The flag must be true before the loop. The point (0, 0) lies off the icon and would clear it
  // if the icon were awake, so a flag that is still set shows that the move was ignored.
  ASSERT_TRUE(War().pointerOverEntryIcon);
  struct Asleep {
    const char* name;
    int32_t state, theme, stage;
    uint8_t faction;
  };
  // State 1 on map 1/5 with faction 2 is the waking setting, and each row departs from it in one
  // point. Faction 3 counts as no faction.
  const Asleep asleep[] = {{"state 2", 2, 1, 5, 2},
                           {"state 9", 9, 1, 5, 2},
                           {"cash shop", 1, 77, 1, 2},
                           {"no faction", 1, 1, 5, 3},
                           {"whisper battle", 1, 103, 11, 2}};
  for (const Asleep& a : asleep) {
    War().state = a.state;
    GetStageState().CurrentTheme = a.theme;
    GetStageState().CurrentStage = a.stage;
    g_pProject->GetMyPlayer()->m_nFaction = a.faction;
    War().OnMouseMove(0, 0);
    EXPECT_TRUE(War().pointerOverEntryIcon) << a.name;
  }
}

// Adds the result dialog to the entry fixture and reuses its player and own state. The result
// dialog's controls go first in TearDown, then the base undoes the rest.
class FateWarResultTest : public FateWarEntryTest {
 protected:
  void SetUp() override {
    FateWarEntryTest::SetUp();
    CGUIDialog& d = Result();
    d.width = 320;
    d.height = 400;
    // The ids are taken as one unbroken run. The OK button's id is passed over, so the dialog has
    // no such control in these tests.
    for (uint32_t id = kFactionWarResultPicture; id <= kFactionWarResultNote; ++id) {
      if (id != kFactionWarResultOkButton) {
        ASSERT_TRUE(d.AddStatic(id, 0, 0, nullptr, 0, 1, nullptr));
      }
    }
  }
  void TearDown() override {
    Result().RemoveAllControls();
    Result().visible = 0;
    FateWarEntryTest::TearDown();
  }
  static CGUIDialog& Result() { return GetWarResultPanicDialogs().FactionWarResultDialog; }
  static std::u16string TextOf(uint32_t id) { return Result().GetStatic(id)->text; }
  // Builds message 1007 with the winner at offset 16 and the result values 12 and 34 at offsets 28
  // and 32. A vector lets a test cut the message short.
  static std::vector<uint8_t> Message(int32_t winner) {
    std::vector<uint8_t> m(36);
    WriteFieldMsgHeader(m.data(), 1007, 36, 0);
    PutLe32(m.data() + 16, static_cast<uint32_t>(winner));
    PutLe32(m.data() + 28, 12);
    PutLe32(m.data() + 32, 34);
    return m;
  }
  // Each of these ids reads as T followed by its number, so a shown text tells which id was looked
  // up.
  test::StringTableFixture texts_{{1063079, 1063080}};
};

// The picture is twice the side plus one for a loss: side 0 gives 0 or 1, side 1 gives 2 or 3. A
// win brings +3 and both bonus lines, a loss +1 and neither.
TEST_F(FateWarResultTest, ThePlayersSideAndTheWinnerPickThePictureAndTheReward) {
  struct Case {
    uint8_t faction;
    int8_t side;
    int32_t winner;
    uint32_t picture;
    bool won;
  };
  // Faction 1 fighting on side 0 counts as side 0; the winner is the field's low byte.
  const Case cases[] = {{0, -1, 0, 0, true}, {1, 0, 0x100, 0, true}, {0, 1, 1, 1, false},
                        {1, 1, 1, 2, true},  {2, 1, 0, 3, false},    {1, -1, 0, 3, false}};
  // Faction 0 stays on side 0 even with side byte 1. Faction 1 is on side 1 unless its byte is 0,
  // which is why {1, -1, 0} loses with picture 3.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.faction} << " " << int{c.side} << " " << c.winner);
    Player(c.faction, c.side);
    Result().visible = 0;
    const auto m = Message(c.winner);
    War().ShowResult(m.data(), m.size());
    EXPECT_EQ(Result().visible, 1);
    EXPECT_EQ(Result().GetStatic(kFactionWarResultPicture)->frameIndex, c.picture);
    EXPECT_EQ(TextOf(kFactionWarResultPoints), c.won ? u"+3" : u"+1");
    EXPECT_EQ(TextOf(kFactionWarResultOutcome), c.won ? u"T1063079" : u"T1063080");
    EXPECT_EQ(Result().GetControlById(kFactionWarResultBonus1)->visible != 0, c.won);
    EXPECT_EQ(Result().GetControlById(kFactionWarResultBonus2)->visible != 0, c.won);
    if (c.won) {
      EXPECT_EQ(TextOf(kFactionWarResultBonus2), u"20%");
    }
    EXPECT_NE(Result().GetControlById(kFactionWarResultNote)->visible, 0);
  }
  // Neither side: the picture and the reward texts stay as they were.
  Player(2, -1);
  // No result picks picture 9, so finding it afterwards proves that the picture was not written.
  // The +1 checked below comes from the last row, a loss.
  Result().GetStatic(kFactionWarResultPicture)->frameIndex = 9;
  const auto m = Message(0);
  War().ShowResult(m.data(), m.size());
  EXPECT_EQ(Result().GetStatic(kFactionWarResultPicture)->frameIndex, 9u);
  EXPECT_EQ(TextOf(kFactionWarResultPoints), u"+1");
  EXPECT_EQ(Result().visible, 1);
}

TEST_F(FateWarResultTest, ScoresSumByThemeAndTheMarksAreClearedAfterTheDialogOpens) {
  Player(0, 0);
  // The first index is the side, the second the zone. Zones 0 and 1 go into the first line and
  // zones 2 and 3 into the second: side 0 gives 1 + 2 = 3 and 3 + 4 = 7, in total 10. Side 1 has
  // ten times as much, so swapped sides would show.
  War().zoneScores = {{{1, 2, 3, 4}, {10, 20, 30, 40}}};
  War().markedIds[3] = 77;
  ASSERT_TRUE(War().IsMarked(77));
  auto m = Message(1);
  m.resize(32);  // the second result value is cut off and reads 0
  War().ShowResult(m.data(), m.size());
  const std::pair<uint32_t, const char16_t*> expected[] = {
      {kFactionWarResultFirstScores, u"3"},  {kFactionWarResultFirstScores + 1, u"30"},
      {kFactionWarResultSecondScores, u"7"}, {kFactionWarResultSecondScores + 1, u"70"},
      {kFactionWarResultTotals, u"10"},      {kFactionWarResultTotals + 1, u"100"}};
  for (const auto& [id, text] : expected) {
    EXPECT_EQ(TextOf(id), text) << id;
  }
  EXPECT_EQ(War().resultValues, (std::array<int32_t, 2>{12, 0}));
  // The values are kept in two places, the war status and the static content state, and both must
  // hold the same pair.
  EXPECT_EQ(GetStaticContentState().events.FbResultNumbers, (std::array<int32_t, 2>{12, 0}));
  EXPECT_FALSE(War().IsMarked(77));
  EXPECT_EQ(Result().x, GetScreenWidth() / 2 - 160);
}

TEST_F(FateWarEntryTest, OnTheCashShopMapTheNoticeNeitherDrawsNorOpensTheDialog) {
  Player(0, 0);
  War().SetState(1);
  War().entryNoticeArmed = 1;
  GetStageState().CurrentTheme = 77;
  GetStageState().CurrentStage = 1;
  // Phase 0 with alpha 0 is the start of the fade-in. One draw would raise the alpha to 4, as the
  // last check shows on another map.
  War().noticePhase = 0;
  War().noticeAlpha = 0;
  War().DrawEntryNotice();
  EXPECT_EQ(War().noticeAlpha, 0);
  War().noticePhase = 3;
  // State 1 and channel 5 would let this call open the dialog on map 1/5; here it rewinds the
  // notice instead.
  War().SetNoticeMode(1);
  EXPECT_EQ(War().noticePhase, 0);  // plays again on leaving the map
  EXPECT_EQ(Dialog().visible, 0);
  GetStageState().CurrentTheme = 1;
  GetStageState().CurrentStage = 5;
  War().DrawEntryNotice();
  EXPECT_EQ(War().noticeAlpha, 4);
}

TEST_F(FateWarEntryTest, TheEntryAnswerSetsTheSideThatTheResultAndTheSceneRead) {
  Player(2, -1);
  std::array<uint8_t, 24> answer{};
  WriteFieldMsgHeader(answer.data(), 1009, 24, 0);
  PutLe32(answer.data() + 12, 8);  // an unknown kind shows nothing but still sets the side
  // The low byte, 1, is the side. The player begins with -1, so the 1 read afterwards must come
  // from this answer.
  PutLe32(answer.data() + 16, 0x101);
  OnFateWarEntryResult(answer.data(), answer.size());
  EXPECT_EQ(g_pProject->GetMyPlayer()->m_sideByte, 1);
  int8_t side = 0;
  ASSERT_TRUE(GetRealmWarPort().OwnSideByte(side));
  EXPECT_EQ(side, 1);
  War().SetState(1);
  EXPECT_EQ(GetSceneEventStatePort().FateWarState(), 1);
}

TEST_F(FateWarEntryTest, ThePlayerWithoutAFactionGetsNoDelayedEntry) {
  Player(0, 0);
  GetStageState().CurrentTheme = 1;
  GetStageState().CurrentStage = 5;
  std::array<uint8_t, 20> m{};
  WriteFieldMsgHeader(m.data(), 1005, 20, 0);
  PutLe32(m.data() + 12, 1);
  // The player object still has faction 0; only the own state loses it. The message goes by the
  // own state, so no entry becomes pending.
  g_pMyInfoState->Character().faction = 255;
  OnFateWarState(m.data(), m.size());
  EXPECT_EQ(War().delayedEntryPending, 0);
  g_pMyInfoState->Character().faction = 1;
  OnFateWarState(m.data(), m.size());
  EXPECT_EQ(War().delayedEntryPending, 1);
  // Before the own state exists nobody counts as having a faction.
  War().delayedEntryPending = 0;
  // The pending flag was cleared just before, because the accepted message had left it at 1 and
  // the check below would otherwise read that old value.
  g_pMyInfoState = nullptr;
  OnFateWarState(m.data(), m.size());
  EXPECT_EQ(War().delayedEntryPending, 0);
  g_pMyInfoState = info_.get();
  g_pMyInfoState->Character().faction = 0;
}

}  // namespace
}  // namespace vaelmoor
