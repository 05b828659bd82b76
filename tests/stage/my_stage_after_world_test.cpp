/*
 * Runs the late steps of a game frame over a loaded map and checks what one or more frames change.
 * UpdateAfterWorldScene counts timers down and steps animated objects, UpdateAfterWorldDialogs
 * acts on windows and on the message box timer once it has run out, and UpdateEndOfFrame handles
 * the seance loading, the server list request and the channel list ticks. The box timer is counted
 * by the first and acted on by the second, so they are called in that order. Results are read from
 * stage state, windows, port fakes or the messages a loopback server received.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../field/field_test_support.h"
#include "charselect/my_char_select.h"
#include "core/launch_forms.h"
#include "field/event_messages.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/notice_chat_port.h"
#include "gui/auction_ids.h"
#include "gui/beauty_shop_ids.h"
#include "gui/chat_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/inventory_window_ids.h"
#include "gui/minimap_ids.h"
#include "gui/personal_shop_ids.h"
#include "net/channel_server.h"
#include "net/messenger_stage_port.h"
#include "net/wire_bytes.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "platform/clock.h"
#include "platform/wide_text.h"
#include "resources/sprite.h"
#include "stage/inventory_preview_port.h"
#include "stage/letter_bell.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_frame.h"
#include "stage/my_stage_inven_panel_data.h"
#include "stage/my_stage_notices.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/my_stage_war.h"
#include "stage/my_stage_windows_data.h"
#include "stage/my_stage_world_map.h"
#include "stage/preview_players.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "support/event_map_port_fake.h"
#include "support/inventory_preview_port_fake.h"
#include "support/loopback_server.h"
#include "support/scene_event_state_port_fake.h"
#include "support/stage_frame_dialog_port_fake.h"
#include "support/stage_frame_event_port_fake.h"
#include "support/stage_frame_feature_port_fake.h"
#include "support/string_table_fixture.h"
#include "support/tutorial_guide_port_fake.h"
#include "tables/record_file_writer.h"
#include "tables/table_catalogue.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// The dialogs take a plain function as callback, which cannot reach the fixture, so the clicks are
// kept in a global. SetUp empties it because it outlives a test.
std::vector<uint32_t> g_clicked;

uint32_t RecordClick(uint32_t eventCode, uint32_t controlId, CGUIControl*) {
  if (eventCode == 0x0101) g_clicked.push_back(controlId);
  return 0;
}

// The frame work after the world and the end of the frame over a loaded map.
class AfterWorldTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ResetGuiState();
    g_clicked.clear();
    stage_->StageStarted = 1;
    LoadMap(5, 1);
    // Theme 5, stage 20 is an ordinary map here: the personal shop closes on it and the level-up
    // guide opens on it. Tests that need a special map set these two again.
    GetStageState().CurrentTheme = 5;
    GetStageState().CurrentStage = 20;
  }
  void TearDown() override {
    // The dialogs and player_ are members of the fixture, so the global list and the stage let go
    // of them before they are destroyed. The test clock is cleared so that a fixed time does not
    // carry over to the next test.
    GUIManager.dialogList.RemoveAll();
    stage_->LocalPlayer = nullptr;
    ResetGuiState();
    ClearTestClock();
    StageTest::TearDown();
  }
  // Messages read once stay in later results: after one withdrawal has been read, Sent(0) still
  // returns that one. An unchanged count therefore shows that nothing new was sent.
  std::vector<std::vector<uint8_t>> Sent(size_t bytes) { return ClientMessages(server_, bytes); }
  CGUIDialog& Dialog(uint32_t id) {
    CGUIDialog& dialog = dialogs_.Add(id);
    dialog.callback = &RecordClick;
    return dialog;
  }

  LoopbackServer server_;
  StageFrameEventPortFake events_;
  StageFrameFeaturePortFake features_;
  StageFrameDialogPortFake dialog_steps_;
  TestDialogs dialogs_;
  jObject_MyPlayer player_;
};

TEST_F(AfterWorldTest, TheMessageBoxClicksItsFirstAutomaticButtonOnceWhenItsTimerEnds) {
  CGUIDialog& box = Dialog(kSystemMessageDialogId);
  CGUIButton* button = nullptr;
  // 37003 is added first, so the expected 37009 shows that the choice follows an order of ids and
  // not the order of adding.
  ASSERT_TRUE(box.AddButton(37003, 0, 0, nullptr, 0, 0, &button));
  ASSERT_TRUE(box.AddButton(37009, 0, 0, nullptr, 0, 0, &button));
  StageState& state = GetStageState();
  // The scene step takes the timer from 2 to 0 over two frames. At 0 the dialog step presses the
  // button and writes -1, the off value, so the third frame presses nothing.
  state.MessageBoxTimer = 2;
  UpdateAfterWorldScene(*stage_);  // counts the timer down
  UpdateAfterWorldDialogs(*stage_);
  EXPECT_TRUE(g_clicked.empty()) << "not before the timer is 0";
  UpdateAfterWorldScene(*stage_);
  UpdateAfterWorldDialogs(*stage_);
  EXPECT_EQ(g_clicked, (std::vector<uint32_t>{37009})) << "37009 comes before 37003";
  EXPECT_EQ(state.MessageBoxTimer, -1);
  UpdateAfterWorldScene(*stage_);
  UpdateAfterWorldDialogs(*stage_);
  EXPECT_EQ(g_clicked.size(), 1u);
}

// The field's popup countdown and the messenger's answer countdown are both the box timer:
// set through the installed stage, it presses the box's automatic button when it runs out.
TEST_F(AfterWorldTest, ThePopupAndAnswerCountdownsSetTheBoxTimer) {
  CGUIDialog& box = Dialog(kSystemMessageDialogId);
  CGUIButton* button = nullptr;
  ASSERT_TRUE(box.AddButton(37005, 0, 0, nullptr, 0, 0, &button));
  StageState& state = GetStageState();
  // A countdown of 1 ends within one scene step, so a single pair of updates presses 37005. The
  // second pass starts from the -1 the first one left, which shows that a box timer that is off
  // can be started again.
  for (int32_t from : {0, 1}) {
    SCOPED_TRACE(from == 0 ? "popup" : "answer");
    g_clicked.clear();
    if (from == 0)
      GetNoticeChatPort().SetPopupAutoCloseTicks(1);
    else
      GetMessengerStagePort().SetMessageBoxAutoAnswer(1);
    EXPECT_EQ(state.MessageBoxTimer, 1);
    UpdateAfterWorldScene(*stage_);
    UpdateAfterWorldDialogs(*stage_);
    EXPECT_EQ(g_clicked, (std::vector<uint32_t>{37005}));
    EXPECT_EQ(state.MessageBoxTimer, -1);
  }
}

// Behind a web window or the cash shop the box closes when its timer ends, unless it holds
// control 37858; without either it stays.
TEST_F(AfterWorldTest, BehindAWebWindowOrTheCashShopTheBoxClosesAtTheEndOfItsTimer) {
  CGUIDialog& box = Dialog(kSystemMessageDialogId);
  StageState& state = GetStageState();
  // The columns are the web window, the cash shop, the keeping control 37858 and the expected
  // close. The keeper outweighs an open web window.
  const struct {
    uint32_t web;
    uint8_t shop;
    bool keeper;
    bool closes;
  } cases[] = {{0, 0, false, false}, {5, 0, false, true}, {0, 1, false, true}, {5, 0, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.web << " " << int{c.shop} << " " << c.keeper);
    // The cases share one box, so the controls and the visibility that an earlier case changed are
    // put back first.
    box.RemoveAllControls();
    box.SetVisible(1);
    if (c.keeper) {
      ASSERT_TRUE(box.AddButton(37858, 0, 0, nullptr, 0, 0, nullptr));
    }
    stage_->WindowsData().WebWindow = c.web;
    stage_->WindowsData().CashShopOpen = c.shop;
    state.MessageBoxTimer = 0;
    UpdateAfterWorldDialogs(*stage_);
    EXPECT_EQ(box.visible, c.closes ? 0 : 1);
    // A box that stays leaves the timer at 0; only the close turns it off with -1.
    EXPECT_EQ(state.MessageBoxTimer, c.closes ? -1 : 0);
  }
  stage_->WindowsData().WebWindow = 0;
  stage_->WindowsData().CashShopOpen = 0;
}

TEST_F(AfterWorldTest, AnUnansweredOmokInvitationIsWithdrawnOnce) {
  LinkFieldServer(server_);
  // The message names the sender by this global id, 31 at offset 12. It is set back to 0 at the
  // end because it outlives the fixture.
  MyCharacterId = 31;
  CGUIDialog& box = Dialog(kSystemMessageDialogId);
  CGUIButton* button = nullptr;
  ASSERT_TRUE(box.AddButton(29222, 0, 0, nullptr, 0, 0, &button));
  StageState& state = GetStageState();
  state.OmokPartnerId = 58;
  stage_->LocalPlayer = &player_;
  // With these seats, the flag set and a partner known, the end of the timer presses 29222 and
  // also sends the withdrawal that names partner 58.
  player_.m_omokSeatA = 0;
  player_.m_omokSeatB = 1;
  player_.m_omokFlag = 1;
  state.MessageBoxTimer = 0;
  UpdateAfterWorldDialogs(*stage_);
  EXPECT_EQ(g_clicked, (std::vector<uint32_t>{29222}));
  EXPECT_EQ(state.MessageBoxTimer, -1);
  const auto sent = Sent(20);  // the wire carries it packed
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 256u);
  EXPECT_EQ(GetLe16(sent[0].data() + 2), 396);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 31u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 58u);
  EXPECT_EQ(GetLe32(sent[0].data() + 20), 3u);
  // The three arguments keep the layout's -1, as in every board-game message.
  for (size_t at : {24u, 28u, 32u}) EXPECT_EQ(GetLe32(sent[0].data() + at), 0xFFFFFFFFu) << at;
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u) << "serial 0";
  UpdateAfterWorldDialogs(*stage_);
  EXPECT_EQ(Sent(0).size(), 1u) << "the timer is off now";
  MyCharacterId = 0;
}

TEST_F(AfterWorldTest, MovingMoreThanTenAwayClosesThePersonalShop) {
  LinkFieldServer(server_);
  CGUIDialog& shop = Dialog(kPersonalShopDialogId);
  StageState& state = GetStageState();
  state.PersonalShopMode = 2;
  state.PersonalShopX = 300.0;
  state.PersonalShopY = 200.0;
  stage_->LocalPlayer = &player_;
  // Both axes are 10 off, about 14.1 in a straight line, and the shop stays, so each axis is
  // measured on its own. The later 310.1 is 10.1 off on x alone and is enough to close it.
  player_.SetPos(310.0, 190.0);
  UpdateAfterWorldDialogs(*stage_);
  EXPECT_TRUE(Sent(0).empty()) << "exactly 10 away keeps the shop open";
  EXPECT_EQ(shop.visible, 1);
  player_.SetPos(310.1, 200.0);
  UpdateAfterWorldDialogs(*stage_);
  const auto sent = Sent(16);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe16(sent[0].data() + 2), 209);
  // The close is sent with -1 as its only word, and the window is hidden in the same update
  // without waiting for an answer.
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 0xFFFFFFFFu);
  EXPECT_EQ(shop.visible, 0);
}

TEST_F(AfterWorldTest, ADealUnderWayOrTheExemptMapsKeepTheShop) {
  LinkFieldServer(server_);
  StageState& state = GetStageState();
  state.PersonalShopMode = 2;
  stage_->LocalPlayer = &player_;
  player_.SetPos(500.0, 500.0);
  // The deal and the map are tried one after the other, each as the only reason to keep the shop:
  // the deal flag is back at 0 before the stage becomes 1.
  state.PersonalShopDeal = 1;
  UpdateAfterWorldDialogs(*stage_);
  state.PersonalShopDeal = 0;
  state.CurrentStage = 1;
  UpdateAfterWorldDialogs(*stage_);
  EXPECT_TRUE(Sent(0).empty());
}

TEST_F(AfterWorldTest, TheFollowerTakesTheLeadersPlaceRoundedToATenth) {
  jObject_Monster& leader = g_pProject->monsters[3];
  leader.typeId = 1013003;
  // 120.96 rounds up to 121.0, where cutting off after the tenth would give 120.9; 340.04 rounds
  // down to 340.0.
  leader.SetPos(120.96, 340.04);
  jObject_Monster& follower = g_pProject->monsters[7];
  follower.typeId = 1013004;
  UpdateAfterWorldDialogs(*stage_);
  EXPECT_EQ(GetStageState().FollowAnchorX, 121);
  EXPECT_EQ(GetStageState().FollowAnchorY, 340);
  EXPECT_DOUBLE_EQ(follower.x, 121.0);
  EXPECT_DOUBLE_EQ(follower.y, 340.0);
}

TEST_F(AfterWorldTest, TheSlotPulseClimbsByThreeAndFallsByTwo) {
  std::vector<uint16_t> seen;
  // seen[i] is the value after i + 1 updates. 33 steps of 3 give 99, the next would give 102 and
  // is cut to 100, and from there the pulse turns and falls by 2.
  for (int i = 0; i < 36; ++i) {
    UpdateAfterWorldDialogs(*stage_);
    seen.push_back(stage_->Notices().SlotPulse);
  }
  EXPECT_EQ(seen[0], 3);
  EXPECT_EQ(seen[32], 99);
  EXPECT_EQ(seen[33], 100) << "capped at 100";
  EXPECT_EQ(seen[34], 98);
  EXPECT_EQ(seen[35], 96);
}

TEST_F(AfterWorldTest, TheChatRestrictionNoticeIsAddedOnceInRed) {
  StringTableFixture strings({1043006, 1043036, 1043007});
  CGUIDialog& chat = Dialog(kChatWindowDialogId);
  CGUIListBox* list = nullptr;
  ASSERT_TRUE(chat.AddListBox(kChatList, 0, 0, 300, 100, nullptr, 0, 0, &list));
  // This flag works as a pending mark: at 1 the next dialog step adds the notice and sets it to 0,
  // so the second update adds nothing.
  stage_->Chat().ChatBanNotified = 1;
  stage_->Chat().ChatBanState = 2;
  stage_->Chat().ChatBanUntil = 0xFFFFFFFFu;
  UpdateAfterWorldDialogs(*stage_);
  ASSERT_EQ(list->GetItemCount(), 2);
  EXPECT_EQ(std::u16string(list->GetItem(0)->text), u"T1043006");
  EXPECT_EQ(std::u16string(list->GetItem(1)->text), u"T1043036");
  EXPECT_EQ(list->GetItem(0)->colour, 0xFFFF0000u);
  EXPECT_EQ(stage_->Chat().ChatBanNotified, 0);
  UpdateAfterWorldDialogs(*stage_);
  EXPECT_EQ(list->GetItemCount(), 2);
}

TEST_F(AfterWorldTest, TheDeathBalloonPicksAgainEveryOneTwentyFramesOnlyWhileDead) {
  stage_->LocalPlayer = &player_;
  stage_->Notices().DeathBalloonTimer = 5;
  UpdateAfterWorldScene(*stage_);
  EXPECT_EQ(stage_->Notices().DeathBalloonTimer, 5) << "alive: no change";
  player_.m_dead = 1;
  // The fifth update takes the timer from 1 to 0 and starts it again at 120 in the same step, so 0
  // is not seen from outside. From then on it comes round every 120 updates.
  for (int i = 0; i < 5; ++i) UpdateAfterWorldScene(*stage_);
  EXPECT_EQ(stage_->Notices().DeathBalloonTimer, 120);
  UpdateAfterWorldScene(*stage_);
  EXPECT_EQ(stage_->Notices().DeathBalloonTimer, 119);
}

TEST_F(AfterWorldTest, TheCurrentPositionMarkerAnimatesOnlyWhileTheWholeWorldMapIsOpen) {
  stage_->WorldMap().WorldMapPosMarker = std::make_unique<jObject>();
  jObject& marker = *stage_->WorldMap().WorldMapPosMarker;
  for (const auto& [mapState, steps] :
       {std::pair{2, true}, std::pair{1, false}, std::pair{0, false}}) {
    stage_->WorldMap().WorldMapStateB = mapState;
    // A step moves tickTime into prevTickTime before taking the new time. A value planted in
    // tickTime and found in prevTickTime afterwards proves the step; later tests use the same
    // trick.
    marker.tickTime = 321;
    marker.prevTickTime = 0;
    UpdateAfterWorldDialogs(*stage_);
    EXPECT_EQ(marker.prevTickTime == 321u, steps) << mapState;
  }
  stage_->WorldMap().WorldMapStateB = 0;
  stage_->WorldMap().WorldMapPosMarker.reset();
}

// The own figure steps only while a window shows it; the board game's work mark every frame.
TEST_F(AfterWorldTest, TheOwnFigureStepsWhileAWindowShowsItAndTheWorkMarkAlways) {
  InventoryPreviewPortFake previews;
  jObject_Player figure;
  previews.window = &figure;
  jObject work;
  g_pProject->workAnimation = &work;
  player_.inUse = 1;
  stage_->LocalPlayer = &player_;
  CGUIDialog& bag = Dialog(kInventoryDialogId);
  struct Case {
    uint8_t bagShown;
    int32_t seanceLoading;
    bool steps;
  };
  // The bag hidden, shown, and shown during a seance loading: only the second steps the figure.
  // The work mark is expected to step in all three.
  for (const Case c : {Case{0, 0, false}, Case{1, 0, true}, Case{1, 1, false}}) {
    bag.visible = c.bagShown;
    GetStageState().SeanceLoading = c.seanceLoading;
    GetStageState().SeanceLoadingFrames = -1;
    figure.tickTime = 777;
    figure.prevTickTime = 0;
    work.tickTime = 555;
    work.prevTickTime = 0;
    UpdateAfterWorldScene(*stage_);
    EXPECT_EQ(figure.prevTickTime == 777u, c.steps) << int(c.bagShown) << " " << c.seanceLoading;
    EXPECT_EQ(work.prevTickTime, 555u);
  }
  GetStageState().SeanceLoading = 0;
  g_pProject->workAnimation = nullptr;
}

// The figure's extra layer animates with it when it shows more than one frame; the soul-form
// second look steps while the figure is in soul form, with or without the local player.
TEST_F(AfterWorldTest, TheFiguresExtraLayerAndSoulLookStepWithIt) {
  InventoryPreviewPortFake previews;
  std::unique_ptr<jMotionSet> motions = MakeUniformMotionSet(1);
  jSprite two_frames;
  two_frames.frameCount = 2;
  jSprite one_frame;
  one_frame.frameCount = 1;
  Dialog(kInventoryDialogId).visible = 1;
  struct Case {
    const char* name;
    bool local_player;
    uint8_t extra_on;
    jSprite* extra_sprite;
    uint8_t soul_form;
    int32_t extra_frame;  // after two frames
    bool soul_steps;
  };
  // The layer moves only when it is switched on and its sprite has more than one frame. In the
  // last case both hold, yet it stays at 0, while the soul figure steps without a local player.
  const Case cases[] = {
      {"extra layer on", true, 1, &two_frames, 0, 1, false},
      {"extra layer off", true, 0, &two_frames, 0, 0, false},
      {"one frame only", true, 1, &one_frame, 0, 0, false},
      {"soul form", true, 0, &two_frames, 1, 0, true},
      {"soul form, no local player", false, 1, &two_frames, 1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    jObject_Player figure;
    jObject_Player soul;
    previews.window = &figure;
    previews.soul = &soul;
    player_.inUse = 1;
    stage_->LocalPlayer = c.local_player ? &player_ : nullptr;
    CSpriteInstance& extra = figure.Layer(jObject_Player::kExtraLayer);
    extra.sprite = c.extra_sprite;
    extra.motionSet = motions.get();
    extra.SetMotion(0);
    extra.b0 = c.extra_on;
    figure.m_soulForm = c.soul_form;
    // Two updates run below, so a stepping figure has passed 888 on and then replaced it with a
    // real time. That is why the check asks only for a value other than 0.
    soul.tickTime = 888;
    UpdateAfterWorldScene(*stage_);
    UpdateAfterWorldScene(*stage_);
    EXPECT_EQ(extra.frame(), c.extra_frame);
    // A step takes the time stamps: the earlier one leaves 0.
    EXPECT_EQ(soul.prevTickTime != 0, c.soul_steps);
  }
  // The figures died with the last case, so the port must not keep pointing at them.
  previews.window = previews.soul = nullptr;
  stage_->LocalPlayer = nullptr;
}

// The beauty shop's figure steps while the shop shows, with the local player only.
TEST_F(AfterWorldTest, TheBeautyShopsFigureStepsWhileTheShopShows) {
  CreatePreviewPlayers();
  jObject_Player* figure = BeautyPreviewCharacter();
  ASSERT_NE(figure, nullptr);
  CGUIDialog& shop = Dialog(kBeautyShopDialogId);
  player_.inUse = 1;
  struct Case {
    uint8_t shown;
    bool local_player;
    bool steps;
  };
  // The first case meets both conditions; each of the other two takes one away, the shop window or
  // the local player.
  for (const Case& c : {Case{1, true, true}, Case{0, true, false}, Case{1, false, false}}) {
    SCOPED_TRACE(int(c.shown) * 10 + int(c.local_player));
    shop.visible = c.shown;
    stage_->LocalPlayer = c.local_player ? &player_ : nullptr;
    figure->tickTime = 333;
    figure->prevTickTime = 0;
    UpdateAfterWorldScene(*stage_);
    EXPECT_EQ(figure->prevTickTime == 333u, c.steps);
  }
  stage_->LocalPlayer = nullptr;
  ResetPreviewPlayers();
}

// Outside the tutorial the mouse-click marker shows on its maps at twice its size and animates
// with the view; elsewhere, or while the tutorial guide runs, it stays as it is or goes.
TEST_F(AfterWorldTest, TheClickMarkerShowsOnItsMapsOutsideTheTutorial) {
  TutorialGuidePortFake guide;
  jObject hint;
  g_pProject->clickHint = &hint;
  struct Case {
    int32_t theme, stage;
    bool tutorial;
    uint8_t shown;
  };
  // Stage 58 of theme 102 still shows the marker and 59 does not. The pairs 1/2 and 5/1 each match
  // a listed map in one number only, so both theme and stage count.
  for (const Case& c : {Case{1, 1, false, 1}, Case{1, 97, false, 1}, Case{42, 2, false, 1},
                        Case{64, 91, false, 1}, Case{102, 55, false, 1}, Case{102, 58, false, 1},
                        Case{102, 59, false, 0}, Case{1, 2, false, 0}, Case{5, 1, false, 0}}) {
    SCOPED_TRACE(c.theme * 100 + c.stage);
    guide.runs = c.tutorial;
    GetStageState().CurrentTheme = c.theme;
    GetStageState().CurrentStage = c.stage;
    // The marker starts in the opposite state, so both showing and hiding have to be done by the
    // update.
    hint.active = 1 - c.shown;
    hint.scale = 1.0f;
    hint.tickTime = 444;
    hint.prevTickTime = 0;
    UpdateAfterWorldDialogs(*stage_);
    EXPECT_EQ(hint.active, c.shown);
    EXPECT_EQ(hint.scale, c.shown != 0 ? 2.0f : 1.0f);
    EXPECT_EQ(hint.prevTickTime == 444u, c.shown != 0);
  }
  // The tutorial's guide keeps the marker to itself.
  guide.runs = true;
  // Theme 1, stage 1 shows the marker in the first case above, so here the running guide alone
  // keeps it at 0.
  GetStageState().CurrentTheme = 1;
  GetStageState().CurrentStage = 1;
  hint.active = 0;
  UpdateAfterWorldDialogs(*stage_);
  EXPECT_EQ(hint.active, 0);
  g_pProject->clickHint = nullptr;
}

// The mouse on the shown minimap's area tab opens the area's name list in place of the friend
// and guild lists, closes the name menus and starts the picture's pause; not on the
// whisper-of-monster battle maps. On tab 28099 it closes every popup unless an auction window
// shows.
TEST_F(AfterWorldTest, TheMinimapsTabsUnderTheMouseOpenTheAreaListOrCloseThePopups) {
  EventMapPortFake events;
  CGUIDialog& minimap = Dialog(kMinimapDialogId);
  CGUIButton* area = nullptr;
  CGUIButton* close = nullptr;
  ASSERT_TRUE(minimap.AddButton(kMinimapAreaTab, 0, 0, nullptr, 0, 0, &area));
  ASSERT_TRUE(minimap.AddButton(kMinimapNpcSearchTab, 0, 0, nullptr, 0, 0, &close));
  // The tabs lie apart at the same height: with MouseY at 110, x 110 is on the area tab, 210 on
  // the closing tab and 400 on neither.
  SetRect(area->rcScreen, 100, 100, 120, 120);
  SetRect(close->rcScreen, 200, 100, 220, 120);
  const uint32_t popups[] = {kMinimapFriendListDialogId, kMinimapGuildListDialogId,
                             kMinimapAreaListDialogId, kMinimapFriendMenuDialogId,
                             kMinimapAreaMenuDialogId};
  // The popups lie under the mouse, so that leaving them closes none.
  for (uint32_t id : popups) {
    CGUIDialog& popup = Dialog(id);
    popup.width = 1000;
    popup.height = 1000;
  }
  CGUIDialog& auction = Dialog(kAuctionSellDialogId);
  struct Case {
    const char* name;
    int32_t mouseX;
    uint8_t minimapShown;
    bool battleMap;
    uint8_t auctionShown;
    uint8_t areaList;     // 28017 afterwards
    uint8_t othersShown;  // the other popups afterwards
    int32_t cooldown;
    uint8_t panelsHidden;
  };
  // After the name come the mouse, the minimap, the battle map and the auction window, then the
  // results. The cooldown starts at -1 in each case, so 120 means that the pause began.
  const Case cases[] = {
      {"on the area tab", 110, 1, false, 0, 1, 0, 120, 0},
      {"minimap hidden", 110, 0, false, 0, 1, 1, -1, 0},
      {"on the battle map", 110, 1, true, 0, 1, 1, -1, 0},
      {"on the closing tab", 210, 1, false, 0, 0, 0, -1, 1},
      {"an auction shows", 210, 1, false, 1, 1, 1, -1, 0},
      {"elsewhere", 400, 1, false, 0, 1, 1, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    minimap.visible = c.minimapShown;
    events.whisper_battle = c.battleMap;
    auction.visible = c.auctionShown;
    // All five popups start shown, so a 0 afterwards means that this update closed the window.
    for (uint32_t id : popups) FindDialog(id)->visible = 1;
    stage_->Notices().MinimapRefreshCooldown = -1;
    MouseX = c.mouseX;
    MouseY = 110;
    UpdateAfterWorldDialogs(*stage_);
    EXPECT_EQ(FindDialog(kMinimapAreaListDialogId)->visible, c.areaList);
    for (uint32_t id : {kMinimapFriendListDialogId, kMinimapGuildListDialogId,
                        kMinimapFriendMenuDialogId, kMinimapAreaMenuDialogId})
      EXPECT_EQ(FindDialog(id)->visible, c.othersShown) << id;
    EXPECT_EQ(stage_->Notices().MinimapRefreshCooldown, c.cooldown);
    // The loop never resets this flag. It falls back to 0 in the case after the closing tab, so
    // the dialog step itself must clear it again.
    EXPECT_EQ(stage_->Notices().MinimapPanelsHidden, c.panelsHidden);
  }
  MouseX = 0;
  MouseY = 0;
}

// The area list shows the map's other players while it shows: the level, the name and the job,
// leaving out a player whose level is not known, a name holding "GM" and a free slot; a refill
// keeps the row in view, and a hidden list is left as it is.
TEST_F(AfterWorldTest, TheAreaListShowsThePlayersOnTheMapWhileItShows) {
  // This one row gives the job text for the players below, who all carry job class 3. The list
  // shows the text written at cell 4, "Lancer", not the one at cell 8.
  test::RecordFileWriter<TB_JOBGROWTH> writer(JobGrowthTbl::TextCells::kPositions);
  TB_JOBGROWTH lancer{};
  lancer.nID = 1;
  lancer.c = 1;  // a class without a growth step
  lancer.f = 0;
  lancer.j = 3;
  writer.Add(lancer, {{4, "Lancer"}, {8, "Lancer line"}});
  // probe serves only to name the file. The file has to exist before the table that the list uses
  // is loaded from it.
  JobGrowthTbl probe;
  writer.Write(Utf16ToUtf8(probe.FileName()));
  g_pJobGrowthTbl = std::make_unique<JobGrowthTbl>();
  ASSERT_TRUE(g_pJobGrowthTbl->Load());

  CGUIDialog& dialog = Dialog(kMinimapAreaListDialogId);
  CGUIListControl* list = nullptr;
  ASSERT_TRUE(dialog.AddListControl(kMinimapAreaList, 11, 10, 262, 196, 3, nullptr, 0, 0, &list));
  ASSERT_NE(list, nullptr);
  list->rowHeight = 20;
  struct Player {
    const char16_t* name;
    uint8_t level;
    uint8_t inUse;
  };
  const Player players[] = {
      {u"Rowan", 9, 1}, {u"Newcomer", 0, 1}, {u"xGMx", 40, 1}, {u"Gone", 12, 0}, {u"Ash", 31, 1}};
  for (const Player& p : players) {
    jObject_Player* player = g_pProject->GetFreePlayer();
    ASSERT_NE(player, nullptr);
    player->inUse = p.inUse;
    player->name.Assign(p.name);
    player->m_marks.level = p.level;
    player->m_jobClass = 3;
  }
  const auto rows = [&] {
    std::vector<std::u16string> out;
    for (int32_t r = 0; r < list->GetRowCount(); ++r)
      out.push_back(list->GetRow(r)->GetColumn(0) + u"|" + list->GetRow(r)->GetColumn(1) + u"|" +
                    list->GetRow(r)->GetColumn(2));
    return out;
  };

  dialog.visible = 0;
  UpdateAfterWorldDialogs(*stage_);
  EXPECT_TRUE(rows().empty()) << "a hidden list is not filled";

  dialog.visible = 1;
  UpdateAfterWorldDialogs(*stage_);
  EXPECT_EQ(rows(), (std::vector<std::u16string>{u"9|Rowan|Lancer", u"31|Ash|Lancer"}));

  // More players than a page: the row in view stays over the next refills.
  for (int i = 0; i < 20; ++i) {
    jObject_Player* player = g_pProject->GetFreePlayer();
    ASSERT_NE(player, nullptr);
    player->inUse = 1;
    player->name.Assign(u"Walker" + Utf8ToUtf16(std::to_string(i)));
    player->m_marks.level = 5;
  }
  UpdateAfterWorldDialogs(*stage_);
  // Rowan and Ash plus the 20 walkers.
  ASSERT_EQ(list->GetRowCount(), 22);
  // At most nine rows of 20 fit in the height of 196, so with 22 rows position 6 is a valid scroll
  // position. The next update refills the rows and must leave it there.
  list->scrollBar.SetPosition(6);
  UpdateAfterWorldDialogs(*stage_);
  EXPECT_EQ(list->scrollBar.position, 6);
  EXPECT_EQ(list->GetRowCount(), 22);

  // A player who leaves is gone from the list at the next update.
  g_pProject->GetPlayer(0)->inUse = 0;
  // Slot 0 held Rowan, so Ash moves up to the first row.
  UpdateAfterWorldDialogs(*stage_);
  EXPECT_EQ(list->GetRowCount(), 21);
  EXPECT_EQ(list->GetRow(0)->GetColumn(1), u"Ash");

  dialog.visible = 0;
  // A player leaves while the list is hidden; 21 rows, not 20, show that no refill ran.
  g_pProject->GetPlayer(4)->inUse = 0;
  UpdateAfterWorldDialogs(*stage_);
  EXPECT_EQ(list->GetRowCount(), 21) << "a hidden list keeps its rows";
  g_pJobGrowthTbl.reset();
}

// The HUD shop button plays the reminder of its kind when the countdown ends, then rests again
// for the area's wait.
TEST_F(AfterWorldTest, TheShopButtonPlaysItsReminderAndWaitsAgain) {
  const int saved_area = ServiceArea;
  std::unique_ptr<jMotionSet> motions = MakeUniformMotionSet(5);
  jObject button;
  button.motionSet = motions.get();
  button.inUse = 1;
  button.SetVisible(1);
  button.SetMotion(0);
  g_pProject->ShopButtonObject = &button;
  struct Case {
    int area, kind, motion, wait;
  };
  // Kind 1 plays motion 3 and kind 2 motion 4; the wait that follows is 2400 in area 1 and 7200 in
  // area 0.
  for (const Case c : {Case{1, 1, 3, 2400}, Case{0, 2, 4, 7200}}) {
    SCOPED_TRACE(c.kind);
    ServiceArea = c.area;
    button.SetAction(0);
    GetStageState().ShopButtonReminder = 2;
    GetStageState().ShopButtonReminderKind = c.kind;
    // These two updates take the countdown from 2 to 0, and the button still rests. The third
    // finds it at 0 and starts the motion.
    UpdateAfterWorldScene(*stage_);
    UpdateAfterWorldScene(*stage_);
    EXPECT_EQ(GetStageState().ShopButtonReminder, 0);
    EXPECT_EQ(button.GetMotion(), 0) << "plays only once the countdown stood at 0";
    UpdateAfterWorldScene(*stage_);
    EXPECT_EQ(button.GetMotion(), c.motion);
    int updates = 0;
    // The new wait is set when the motion has ended, so the loop runs until the button rests
    // again, for at most 50 updates.
    while (button.GetMotion() == c.motion && updates < 50) {
      UpdateAfterWorldScene(*stage_);
      ++updates;
    }
    EXPECT_EQ(button.GetMotion(), 0);
    EXPECT_EQ(GetStageState().ShopButtonReminder, c.wait);
  }
  // Off (-1) or hidden: nothing plays and nothing counts.
  GetStageState().ShopButtonReminder = -1;
  UpdateAfterWorldScene(*stage_);
  EXPECT_EQ(GetStageState().ShopButtonReminder, -1);
  EXPECT_EQ(button.GetMotion(), 0);
  // A due countdown of 0 on a hidden button must not start the motion.
  GetStageState().ShopButtonReminder = 0;
  button.SetVisible(0);
  UpdateAfterWorldScene(*stage_);
  EXPECT_EQ(button.GetMotion(), 0);
  g_pProject->ShopButtonObject = nullptr;
  ServiceArea = saved_area;
}

// The frame moves a started letter bell one step and leaves a stopped one alone.
TEST_F(AfterWorldTest, TheFrameFliesTheScenesLetterBellWhileItRuns) {
  std::unique_ptr<jMotionSet> motions = MakeUniformMotionSet(3);
  jObject bell;
  bell.motionSet = motions.get();
  g_pProject->BellLetter = &bell;
  StartLetterBell(&bell);
  const double start_x = bell.x;
  UpdateAfterWorldScene(*stage_);
  EXPECT_GT(bell.x, start_x);
  EXPECT_GT(bell.y, 0.0);
  bell.active = 0;
  const double stopped_x = bell.x;
  UpdateAfterWorldScene(*stage_);
  EXPECT_DOUBLE_EQ(bell.x, stopped_x);
  g_pProject->BellLetter = nullptr;
}

TEST_F(AfterWorldTest, TheBattleMatchClockMakesPlayersHittableAfterSixSeconds) {
  // Forty updates make a second. 4000 is 100 seconds in all; the update takes 3721 to 3720, which
  // is 93 left and 7 gone, more than 6. With 3761 it is 94 left and 6 gone, so the flag stays 0.
  Duel.countdownB = 4000;
  Duel.countdownA = 3721;  // after the decrease 100 - 93 = 7 whole seconds in
  UpdateAfterWorldScene(*stage_);
  EXPECT_EQ(stage_->War().PlayersHittable, 1);
  EXPECT_EQ(events_.Count("battle countdown 3720/4000"), 1u);
  stage_->War().PlayersHittable = 0;
  Duel.countdownA = 3761;  // 100 - 94 = 6 seconds: not yet
  UpdateAfterWorldScene(*stage_);
  EXPECT_EQ(stage_->War().PlayersHittable, 0);
}

// The request cooldowns the windows set (chat-room list, sort, free warp) run down one a
// frame and stop at 0, so the window may ask again.
TEST_F(AfterWorldTest, TheWindowRequestCooldownsRunOutInTheStage) {
  StageState& state = GetStageState();
  state.ChatRoomListCooldown = 120;
  stage_->InvenPanelData().InventoryButtonCooldown = 120;
  state.WarpCooldown = 200;
  // 119 updates leave 120 - 119 = 1 and 200 - 119 = 81. The next 90 are more than any of the three
  // still needs, so the counters must stop at 0 and not go below.
  for (int32_t frame = 0; frame < 119; ++frame) UpdateAfterWorldScene(*stage_);
  EXPECT_EQ(state.ChatRoomListCooldown, 1);
  EXPECT_EQ(stage_->InvenPanelData().InventoryButtonCooldown, 1);
  EXPECT_EQ(state.WarpCooldown, 81);
  for (int32_t frame = 0; frame < 90; ++frame) UpdateAfterWorldScene(*stage_);
  EXPECT_EQ(state.ChatRoomListCooldown, 0);
  EXPECT_EQ(stage_->InvenPanelData().InventoryButtonCooldown, 0);
  EXPECT_EQ(state.WarpCooldown, 0);
}

TEST_F(AfterWorldTest, TheCountdownThatTheDuelStartBeginsRunsDownInTheStage) {
  // Sixty seconds at 40 updates each give 2400, so the first update reports 2399. The 28 bytes are
  // the 12-byte header and four words.
  const std::vector<uint8_t> start = WordMessage(669, 28, {1, 60, 11, 12});  // kind 1, 60 s
  OnDuelStart(start.data(), start.size());
  UpdateAfterWorldScene(*stage_);
  EXPECT_EQ(events_.Count("battle countdown 2399/2400"), 1u);
  UpdateAfterWorldScene(*stage_);
  EXPECT_EQ(events_.Count("battle countdown 2398/2400"), 1u);
}

TEST_F(AfterWorldTest, TheWeddingTargetsGoWhenTheirTimerRunsOut) {
  stage_->Notices().WeddingTargetsShown = 1;
  // The first update leaves 1 with the targets still shown; the second reaches 0, hides them and
  // raises the event, all in one step.
  stage_->Notices().WeddingTargetsTimer = 2;
  UpdateAfterWorldScene(*stage_);
  EXPECT_EQ(stage_->Notices().WeddingTargetsShown, 1);
  EXPECT_EQ(events_.Count("wedding-targets"), 0u);
  UpdateAfterWorldScene(*stage_);
  EXPECT_EQ(stage_->Notices().WeddingTargetsShown, 0);
  EXPECT_EQ(events_.Count("wedding-targets"), 1u);
  UpdateAfterWorldScene(*stage_);
  EXPECT_EQ(events_.Count("wedding-targets"), 1u) << "once";
}

TEST_F(AfterWorldTest, ASeanceLoadingShowsItsPictureFromTheFirstFrameAndEnds) {
  StageState& state = GetStageState();
  state.SeanceLoading = 1;
  // The loading takes 401 updates: 400 bring the counter to 0 with the loading still on, and the
  // next one finds 0 and ends it.
  state.SeanceLoadingFrames = 400;
  state.SeanceLookPending = 1;
  stage_->LocalPlayer = &player_;
  UpdateEndOfFrame(*stage_);
  // While the loading runs the picture number is expected below 10; the end sets it to 255,
  // outside that range.
  EXPECT_LT(stage_->Frame().SeanceLoadingFrame, 10);
  EXPECT_EQ(player_.GetTimer(), 120);
  EXPECT_EQ(state.SeanceLoadingFrames, 399);
  for (int i = 0; i < 399; ++i) UpdateEndOfFrame(*stage_);
  EXPECT_EQ(state.SeanceLoading, 1);
  UpdateEndOfFrame(*stage_);
  EXPECT_EQ(state.SeanceLoading, 0);
  EXPECT_EQ(stage_->Frame().SeanceLoadingFrame, 255);
  EXPECT_EQ(state.SeanceLookPending, 0);
}

// The end of a loading dresses the inventory's figure in the kept look, only when one is kept.
TEST_F(AfterWorldTest, TheEndOfASeanceLoadingRedressesTheInventoryFigureInTheKeptLook) {
  // The fake installs itself in its constructor and removes itself in its destructor, so the port
  // does not outlive the figure it hands out.
  struct Figure final : InventoryPreviewPort {
    Figure() { SetInventoryPreviewPort(this); }
    ~Figure() override { SetInventoryPreviewPort(nullptr); }
    jObject_Player* CharacterWindowAvatar() override { return &player; }
    jObject_Player* CharacterWindowSoulAvatar() override { return nullptr; }
    jObject_Player player;
  } figure;
  jSprite dress;
  StageState& state = GetStageState();
  for (uint8_t pending : {0, 1}) {
    SCOPED_TRACE(int{pending});
    figure.player.Layer(jObject_Player::kDressLayer).sprite = &dress;
    state.SeanceLoading = 1;
    state.SeanceLoadingFrames = 0;
    state.SeanceLookPending = pending;
    // With every part at -1 the kept look has no dress, so the layer's sprite becomes null when
    // the look is applied. Without a pending look the planted dress stays.
    state.SeanceLookParts.fill(-1);  // a look without a dress
    UpdateEndOfFrame(*stage_);
    EXPECT_EQ(state.SeanceLoading, 0);
    EXPECT_EQ(figure.player.Layer(jObject_Player::kDressLayer).sprite,
              pending != 0 ? nullptr : &dress);
    EXPECT_EQ(state.SeanceLookPending, 0);
  }
}

TEST_F(AfterWorldTest, TheServerListIsAskedForEveryTwentySecondsWhileTheLoginLinkIsOpen) {
  // All times come from a fixed clock, so the 20 seconds can be met to the millisecond: 19999
  // sends nothing and one more sends the request.
  SetTestClock(100000, LocalTime{});
  GetMyCharSelect().SetRequestTime(TickCount());
  UpdateEndOfFrame(*stage_);  // the link is closed: nothing
  LoopbackServer login;
  ASSERT_TRUE(login.ok());
  CChannelServer& channel = GetChannelServer();
  ASSERT_EQ(channel.Connect(0, 100, "127.0.0.1", std::to_string(login.port())), 1);
  ASSERT_TRUE(login.WaitAccepted(1));
  AdvanceTestClock(19999);
  UpdateEndOfFrame(*stage_);
  // Gives a message sent by mistake the time to arrive; without the wait the check could pass too
  // early.
  SleepMs(50);
  EXPECT_TRUE(login.received().empty());
  AdvanceTestClock(1);
  UpdateEndOfFrame(*stage_);
  ASSERT_TRUE(login.WaitReceived(1));
  const size_t first = login.received().size();
  EXPECT_EQ(GetMyCharSelect().GetRequestTime(), TickCount());
  UpdateEndOfFrame(*stage_);
  SleepMs(50);
  EXPECT_EQ(login.received().size(), first) << "at most once per 20 seconds";
  channel.Disconnect();
}

TEST_F(AfterWorldTest, TheLevelUpGuideOpensAfterItsDelayExceptOnTheTutorialMaps) {
  for (const bool tutorial : {false, true}) {
    dialog_steps_.calls.clear();
    // Theme 99, stage 2 is a tutorial map. There the pending mark is cleared on the same frame as
    // elsewhere, but no guide is opened.
    GetStageState().CurrentTheme = tutorial ? 99 : 5;
    GetStageState().CurrentStage = tutorial ? 2 : 20;
    stage_->Notices().LevelUpGuidePending = 1;
    stage_->Notices().LevelUpGuideFrames = 2;
    UpdateAfterWorldScene(*stage_);
    EXPECT_EQ(stage_->Notices().LevelUpGuidePending, 1);
    UpdateAfterWorldScene(*stage_);
    EXPECT_EQ(stage_->Notices().LevelUpGuidePending, 0);
    size_t shown = 0;
    for (const std::string& c : dialog_steps_.calls) shown += c == "level-up guide" ? 1 : 0;
    EXPECT_EQ(shown, tutorial ? 0u : 1u);
  }
}

TEST_F(AfterWorldTest, TheChannelListTicksAfterMoreThanAMinute) {
  SetTestClock(100000, LocalTime{});
  StageState& state = GetStageState();
  state.ChannelListOpenTime = 100000;
  state.ChannelListTimeA = 100000;
  // The clock now stands at 160000, exactly 60000 after both start times; one millisecond more
  // sets both ticks.
  AdvanceTestClock(60000);
  UpdateEndOfFrame(*stage_);
  EXPECT_EQ(state.ChannelListTickA, 0) << "a minute exactly is not more than a minute";
  EXPECT_EQ(state.ChannelListTickB, 0);
  AdvanceTestClock(1);
  UpdateEndOfFrame(*stage_);
  EXPECT_EQ(state.ChannelListTickA, 1);
  EXPECT_EQ(state.ChannelListTickB, 1);
  // With the list open the tick is taken and its time noted.
  state.ChannelListState = 1;
  // Moving the clock by 5 makes the current time differ from every earlier one, so the check on
  // ChannelListTimeA proves that it was written by this update.
  AdvanceTestClock(5);
  UpdateEndOfFrame(*stage_);
  EXPECT_EQ(state.ChannelListTickA, 0);
  EXPECT_EQ(state.ChannelListTimeA, TickCount());
}

// The four shared mark animations the characters' auras show step once a frame, except while
// the own character is in soul form.
TEST_F(AfterWorldTest, TheSharedMarkAnimationsStepUnlessTheOwnCharacterIsInSoulForm) {
  // Three frames of one update each, so a step is visible as the next frame number: 0 to 1, held
  // at 1 in soul form, then 2.
  const auto motions = MakeMotionSet({MotionSpec{u"m", {Frame(1), Frame(1), Frame(1)}}});
  for (auto* slot :
       {&GroundMarkObjectA, &GroundMarkObjectB, &GroundMarkObjectC, &GroundMarkObjectD}) {
    *slot = std::make_unique<jObject>();
    (*slot)->motionSet = motions.get();
    (*slot)->SetAction(0);
    (*slot)->SetLoop(1);
  }
  UpdateAfterWorldScene(*stage_);
  for (auto* slot :
       {&GroundMarkObjectA, &GroundMarkObjectB, &GroundMarkObjectC, &GroundMarkObjectD})
    EXPECT_EQ((*slot)->GetFrame(), 1);
  stage_->BuffBarsData().OwnSoulFormActive = 1;
  UpdateAfterWorldScene(*stage_);
  EXPECT_EQ(GroundMarkObjectA->GetFrame(), 1);
  EXPECT_EQ(GroundMarkObjectD->GetFrame(), 1);
  stage_->BuffBarsData().OwnSoulFormActive = 0;
  UpdateAfterWorldScene(*stage_);
  EXPECT_EQ(GroundMarkObjectB->GetFrame(), 2);
  // The four objects are global while motions is local, so they are released before the motion set
  // they point to.
  for (auto* slot :
       {&GroundMarkObjectA, &GroundMarkObjectB, &GroundMarkObjectC, &GroundMarkObjectD})
    slot->reset();
}

TEST_F(AfterWorldTest, TheBossGaugeStepsOnlyWhileShownAndItsFramesLast) {
  const auto steps = [&] {
    int32_t n = 0;
    for (const std::string& call : features_.calls) n += call == "boss gauge" ? 1 : 0;
    features_.calls.clear();
    return n;
  };
  const struct {
    uint8_t shown;
    int32_t timer;
    // Hidden with time left, shown with no time left, and shown with time left: both conditions
    // are needed.
    int32_t steps;
  } cases[] = {{0, 5, 0}, {1, 0, 0}, {1, 5, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.shown} << " " << c.timer);
    stage_->OverlaysData().MiniGameGaugeOn = c.shown;
    features_.boss_gauge_timer = c.timer;
    features_.calls.clear();
    UpdateAfterWorldScene(*stage_);
    EXPECT_EQ(steps(), c.steps);
  }
}

// One 40 x 60 frame whose box lists hold one box each, laid on an object at (x, y).
class BoxedLook {
 public:
  // The object receives bare pointers to the motion set and sprite owned here, so a BoxedLook must
  // stay alive as long as the object is updated. Both box lists get the same 40 by 60 box, which
  // makes a touch depend on the positions alone.
  BoxedLook(jObject& object, double x, double y) {
    set_ = MakeMotionSet({{u"m", {Frame(1, 0)}}});
    sprite_ = MakeSprite({{40, 60}}, &calls_);
    jSpriteFrame& frame = sprite_->frames[0];
    for (auto* list : {&frame.boxes, &frame.boxes2}) {
      *list = std::make_unique<CollisionBox[]>(1);
      (*list)[0] = CollisionBox{0, 40, 0, 60};
    }
    frame.boxCount = frame.box2Count = 1;
    object.motionSet = set_.get();
    object.sprite = sprite_.get();
    object.SetDirection(1);
    object.SetPos(x, y);
  }

 private:
  std::vector<DrawCall> calls_;
  std::unique_ptr<jMotionSet> set_;
  std::unique_ptr<jSprite> sprite_;
};

TEST_F(AfterWorldTest, DuringThePetGameTheOwnCharacterTakesThePetItTouchesOnce) {
  LinkFieldServer(server_);
  SceneEventStatePortFake minigame;
  MyCharacterId = 31;
  player_.inUse = player_.active = 1;
  player_.SetServerId(31);
  stage_->LocalPlayer = &player_;
  BoxedLook own_look(player_, 300, 300);
  jObject_Player* keeper = g_pProject->GetFreePlayer();
  ASSERT_NE(keeper, nullptr);
  keeper->inUse = keeper->active = 1;
  keeper->SetServerId(99999999);
  BoxedLook keeper_look(*keeper, 900, 300);
  jObject_PET* pet = g_pProject->GetFreePet();
  ASSERT_NE(pet, nullptr);
  pet->inUse = 1;
  pet->owner = keeper;
  // The pet starts 600 away from the own character, far beyond the 40-wide boxes.
  BoxedLook pet_look(*pet, 900, 300);
  UpdateAfterWorldScene(*stage_);
  EXPECT_EQ(pet->owner, keeper) << "no game runs";
  minigame.mode = 1;
  minigame.side = 2;
  UpdateAfterWorldScene(*stage_);
  EXPECT_EQ(pet->owner, keeper) << "the pet is out of reach";
  // 10 apart is less than the box width of 40, so the boxes overlap. From here only the own timer
  // stands in the way, and with it at 0 the next update takes the pet.
  pet->SetPos(310, 300);
  player_.SetTimer(5);
  UpdateAfterWorldScene(*stage_);
  EXPECT_EQ(pet->owner, keeper) << "not while the own timer runs";

  player_.SetTimer(0);
  UpdateAfterWorldScene(*stage_);
  EXPECT_EQ(pet->owner, &player_);
  EXPECT_EQ(pet->inUse, 1);
  UpdateAfterWorldScene(*stage_);  // carrying it now: sent once, by the frame that took it
  const auto sent = Sent(16);
  std::vector<uint32_t> carriers;
  for (const auto& m : sent) {
    // Only message 321 names the carrier, so anything else the client sent is passed over.
    if (m.size() < 12 || GetLe16(m.data() + 2) != 321) continue;
    ASSERT_EQ(m.size(), 16u);
    EXPECT_EQ(GetLe32(m.data() + 8), 0u) << "serial 0";
    carriers.push_back(GetLe32(m.data() + 12));
  }
  EXPECT_EQ(carriers, (std::vector<uint32_t>{31}));
  // The pet belongs to the scene while player_ is the fixture's, so the pointer is cleared before
  // player_ is destroyed.
  pet->owner = nullptr;
  MyCharacterId = 0;
}

}  // namespace
}  // namespace vaelmoor::test
