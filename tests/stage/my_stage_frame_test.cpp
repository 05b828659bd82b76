/*
 * Runs the stage's per-frame work over a loaded map and checks when each timed step takes effect
 * and what it leaves behind. Some tests call the stage's whole update, others one group of it,
 * such as the timers before input, the hooks before the world or the transit maps. Messages to the
 * servers are read back from loopback servers, and outside events from a fake port. Much of the
 * state involved is global (chapter, resolution, match timers, held items, server addresses), so
 * the tests and the fixture put it back when they end. The channel-move tests run the reconnect on
 * a thread of its own and then play the main thread, which has to pick up the posted results
 * before the chapter changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <thread>
#include <tuple>
#include <vector>

#include "../field/field_test_support.h"
#include "charselect/channel_table.h"
#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "core/launch_forms.h"
#include "core/screen_size.h"
#include "core/stage_entry_port.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gui/chat_ids.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/hud_bar_ids.h"
#include "gui/item_drag_state.h"
#include "gui/minimap_ids.h"
#include "gui/musa_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/party_window_ids.h"
#include "gui/personal_shop_ids.h"
#include "gui/pet_toy_window_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/channel_server.h"
#include "net/char_sel_server.h"
#include "net/login_state.h"
#include "net/packet.h"
#include "net/wire_bytes.h"
#include "objects/explosion_burst.h"
#include "objects/musa_window.h"
#include "objects/objects_state.h"
#include "objects/player_object.h"
#include "objects/soul_form_layout.h"
#include "platform/clock.h"
#include "platform/message_queue.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "stage/my_stage.h"
#include "stage/my_stage_frame.h"
#include "stage/my_stage_war.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "state/my_info_state.h"
#include "state/own_skills.h"
#include "support/loopback_server.h"
#include "support/monitor_log_recorder.h"
#include "support/particle_emit_port_fake.h"
#include "support/stage_frame_event_port_fake.h"
#include "support/string_table_fixture.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// The stage's frame groups over a loaded map, with a field server on 127.0.0.1 that records
// what the client sends.
class StageFrameTest : public StageTest {
 protected:
  // The stage state must name the same theme and stage as the loaded map, because the update
  // groups read the theme from there.
  void SetUp() override {
    StageTest::SetUp();
    ResetGuiState();
    std::filesystem::create_directories("Data");
    stage_->StageStarted = 1;
    LoadMap(5, 1);
    GetStageState().CurrentTheme = 5;
    GetStageState().CurrentStage = 1;
  }
  // Undoes the globals a leave can change. A quit flag or chapter left over from one test would
  // alter the first update of the next.
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    ResetGuiState();
    SetQuitFlag(false);
    ResolutionIndex = 0;
    ChapterIndex = 0;
    ChapterPhase = 0;
    StageTest::TearDown();
  }
  // Can be called again within a test. The old link is closed before the assignment destroys the
  // server at its other end.
  void ConnectField() {
    GetFieldServer().Disconnect();
    server_ = std::make_unique<LoopbackServer>();
    LinkFieldServer(*server_);
  }
  // What the client sent, wrappers opened (waits for `bytes` first; 0: a short quiet wait).
  std::vector<std::vector<uint8_t>> Sent(size_t bytes) { return ClientMessages(*server_, bytes); }
  // A dialog of the manager's list, visible.
  CGUIDialog& Dialog(uint32_t id) { return dialogs_.Add(id); }
  // Other players of the scene with a pet link: shown ones and one that is not shown.
  std::vector<jObject_Player*> PlayersWithPets() {
    std::vector<jObject_Player*> players;
    for (int i = 0; i < 3; ++i) {
      // Two shown players and one hidden, with links 70, 71 and 72. None is 0, so a cleared link
      // can be told from an untouched one, and the hidden player shows whether visibility matters.
      jObject_Player* p = g_pProject->GetFreePlayer();
      p->inUse = 1;
      p->visible = i < 2 ? 1 : 0;
      p->m_petLink = 70 + i;
      players.push_back(p);
    }
    return players;
  }

  std::unique_ptr<LoopbackServer> server_;
  StageFrameEventPortFake events_;
  TestDialogs dialogs_;
};

// Follows a return to character selection (BusyCounter 1) through its whole count of 400 updates.
// Index 4 is a 1920-wide resolution, so the test also sees the switch back to the base size.
TEST_F(StageFrameTest, AReturnReplyClearsPetLinksAtThreeSixtyAndReachesCharacterSelection) {
  const std::vector<jObject_Player*> players = PlayersWithPets();
  ResolutionIndex = 4;
  ApplyResolution();
  ASSERT_EQ(GetScreenWidth(), 1920);
  ChapterIndex = kChapterStage;
  ChapterPhase = 4;
  stage_->BusyCounter = 1;
  stage_->LeaveCountdown = 400;
  g_MusaWindow.m_aSlot[0].id = 3010001;
  g_MusaWindow.m_nSelectedSlot = 0;
  g_CharSidePanel.open = 1;
  int updates = 0;
  // Each update acts on the count it finds and then lowers it. After 40 updates the count reads
  // 360, but the step that belongs to 360 runs in the 41st.
  while (stage_->LeaveCountdown != 360) {
    stage_->Update();
    ++updates;
  }
  EXPECT_EQ(updates, 40);
  EXPECT_EQ(players[0]->m_petLink, 70) << "not before the update that sees 360";
  stage_->Update();
  ++updates;
  EXPECT_EQ(players[0]->m_petLink, 0);
  EXPECT_EQ(players[1]->m_petLink, 0);
  EXPECT_EQ(players[2]->m_petLink, 72) << "a player not shown keeps its link";
  // Stops one update short of the end, to show that the chapter and the souls are untouched until
  // the 400th.
  while (updates < 399) {
    stage_->Update();
    ++updates;
  }
  EXPECT_EQ(ChapterIndex.load(), kChapterStage);
  EXPECT_EQ(g_MusaWindow.m_aSlot[0].id, 3010001) << "the souls stay until the return";
  stage_->Update();
  EXPECT_EQ(ChapterIndex.load(), kChapterServerList);
  EXPECT_EQ(g_MusaWindow.m_aSlot[0].id, 0) << "the next character starts without these souls";
  EXPECT_EQ(g_MusaWindow.m_nSelectedSlot, -1);
  EXPECT_EQ(g_CharSidePanel.open, 0);
  EXPECT_EQ(g_CharSidePanel.sliding, 1);
  EXPECT_EQ(ChapterPhase.load(), 0);
  EXPECT_EQ(stage_->BusyCounter, 0);
  EXPECT_EQ(stage_->LeaveCountdown, 0);
  // Character selection runs at the base resolution, index 0. The index in use before is kept in
  // SavedResolutionIndex, from which it can be restored later.
  EXPECT_EQ(ResolutionIndex, 0);
  EXPECT_EQ(stage_->Frame().SavedResolutionIndex, 4);
  EXPECT_EQ(GetScreenWidth(), 1024);
  EXPECT_FALSE(QuitFlag.load());
  // The match and the album are reset through the event port exactly once, not on each update of
  // the count.
  EXPECT_EQ(events_.Count("battle match reset"), 1u);
  EXPECT_EQ(events_.Count("album reset"), 1u);
}

// BusyCounter 2 ends the program instead of returning: the 120th update sets the quit flag and the
// chapter stays as it is. The pet links survive because a count that starts at 120 does not pass
// 360.
TEST_F(StageFrameTest, AQuitReplyQuitsAfterOneTwentyUpdatesAndLeavesPetLinks) {
  const std::vector<jObject_Player*> players = PlayersWithPets();
  ChapterIndex = kChapterStage;
  ChapterPhase = 4;
  stage_->BusyCounter = 2;
  stage_->LeaveCountdown = 120;
  for (int i = 0; i < 119; ++i) stage_->Update();
  EXPECT_FALSE(QuitFlag.load());
  stage_->Update();
  EXPECT_TRUE(QuitFlag.load());
  EXPECT_EQ(ChapterIndex.load(), kChapterStage);
  for (jObject_Player* p : players) EXPECT_NE(p->m_petLink, 0);
}

TEST_F(StageFrameTest, ABaseResolutionReturnKeepsTheSavedIndexAndEmptiesTheChat) {
  CGUIDialog& chat = Dialog(kChatWindowDialogId);
  CGUIListBox* lines = nullptr;
  ASSERT_TRUE(chat.AddListBox(kChatList, 0, 0, 300, 100, nullptr, 0, 0, &lines));
  lines->AddItem(u"hello", 0xFFFFFFFFu, 0);
  CGUIDialog& popup = Dialog(kMinimapFriendMenuDialogId);
  GetStageState().CoinEventValue = 9;
  GetStageState().SlotPickMarker = 3;
  // The resolution is already the base one here, so the return has nothing new to save. Writing
  // index 0 over the 3 would lose the player's choice.
  stage_->Frame().SavedResolutionIndex = 3;
  stage_->BusyCounter = 1;
  // A count of 1 makes the very next update the one that returns, which the tests below use as
  // well.
  stage_->LeaveCountdown = 1;
  stage_->Update();
  EXPECT_EQ(ChapterIndex.load(), kChapterServerList);
  EXPECT_EQ(stage_->Frame().SavedResolutionIndex, 3);
  EXPECT_EQ(ResolutionIndex, 0);
  EXPECT_EQ(lines->GetItemCount(), 0);
  EXPECT_EQ(popup.visible, 0);
  // Values of the leaving character go back to their idle state, which for the marker is 255 and
  // not 0.
  EXPECT_EQ(GetStageState().CoinEventValue, 0);
  EXPECT_EQ(GetStageState().SlotPickMarker, 255);
}

// An item or skill picked up before the leave named a cell of the character that left: the next
// character's first click would move whatever lies in that cell of its own bag.
TEST_F(StageFrameTest, TheReturnToSelectionDropsWhatTheMouseHolds) {
  // The three records are separate: the held item, what the held slot contains, and where it came
  // from. Each must be emptied, since any one left over still names a cell.
  HeldItemRef.Set(8000011, 1, 2);
  HeldSlotContent = SlotDragRef{40101, 7, 3};
  HeldSlotPos = SlotDragRef{40101, 0, 4};
  stage_->BusyCounter = 1;
  stage_->LeaveCountdown = 1;
  stage_->Update();
  ASSERT_EQ(ChapterIndex.load(), kChapterServerList);
  // Empty is -1 for the ids and 0xFF for the container.
  EXPECT_EQ(HeldItemRef.itemId, -1);
  EXPECT_EQ(HeldItemRef.container, 0xFF);
  EXPECT_EQ(HeldSlotContent.id, -1);
  EXPECT_EQ(HeldSlotPos.id, -1);
}

// The notice lines age only while a stage runs: the leaving character's would greet the next
// one as fresh.
TEST_F(StageFrameTest, TheReturnToSelectionDropsTheStagesNotices) {
  // A life of 1600 frames is far longer than the single update below, so the lines cannot have run
  // out by age.
  for (CNoticeLines* lines : {&MainNoticeLines, &TopNoticeLines, &BannerNoticeLines})
    lines->AddLine(u"The siege begins in 3 minutes.", 255, 255, 0, 1600);
  stage_->BusyCounter = 1;
  stage_->LeaveCountdown = 1;
  stage_->Update();
  ASSERT_EQ(ChapterIndex.load(), kChapterServerList);
  for (const CNoticeLines* lines : {&MainNoticeLines, &TopNoticeLines, &BannerNoticeLines}) {
    EXPECT_EQ(lines->count, 0);
    // The lives are checked as well as the count: a slot with life left would still hold a notice
    // even at a count of 0.
    for (int32_t slot = 0; slot < CNoticeLines::kSlots; ++slot)
      EXPECT_EQ(lines->GetLineLife(slot), 0) << slot;
  }
}

// The frame before the limit must change nothing. The frame that reaches it adds the hour, raises
// the notice and starts the frame count again from 0. At 40 frames a second, 141600 frames are
// 3540 seconds.
TEST_F(StageFrameTest, PlayTimeMarksAnHourAfter141600Frames) {
  for (int i = 0; i < 141599; ++i) UpdateTimersBeforeInput(*stage_);
  EXPECT_EQ(stage_->Frame().PlayTimeHours, 0);
  EXPECT_EQ(GetStageState().PlayTimeNoticeShown, 0);
  UpdateTimersBeforeInput(*stage_);
  EXPECT_EQ(stage_->Frame().PlayTimeHours, 1);
  EXPECT_EQ(GetStageState().PlayTimeNoticeShown, 1);
  EXPECT_EQ(stage_->Frame().PlayTimeFrames, 0u);
}

TEST_F(StageFrameTest, EveryBalloonStaysFourHundredFrames) {
  StageState& state = GetStageState();
  state.PlayerBalloonShown = 1;
  // 399 updates keep the balloon and the 400th hides it. That same update puts the count back to
  // 400, so whoever shows the next balloon has just the flag to set.
  for (int i = 0; i < 399; ++i) UpdateTimersBeforeInput(*stage_);
  EXPECT_EQ(state.PlayerBalloonShown, 1);
  UpdateTimersBeforeInput(*stage_);
  EXPECT_EQ(state.PlayerBalloonShown, 0);
  EXPECT_EQ(state.PlayerBalloonFrames, 400) << "ready for the next balloon";
}

TEST_F(StageFrameTest, TheThemeNineOverlayFrameFollowsTheMapsValue) {
  // The result depends on all three inputs. Without a sprite the frame is -1. With one, theme 9
  // shows frame 2 for the map value 1, nothing (-1) for 2 and frame 0 for 0, while theme 8 stays
  // at frame 0 even with the value 1.
  struct Case {
    bool sprite;
    uint16_t value;
    int32_t theme;
    int32_t frame;
  };
  for (const Case c : {Case{false, 1, 9, -1}, Case{true, 1, 9, 2}, Case{true, 2, 9, -1},
                       Case{true, 1, 8, 0}, Case{true, 0, 9, 0}}) {
    stage_->Frame().OverlaySprite = c.sprite ? std::make_unique<jSprite>() : nullptr;
    stage_->Frame().MapOverlayValue = c.value;
    GetStageState().CurrentTheme = c.theme;
    UpdateHooksBeforeWorld(*stage_);
    EXPECT_EQ(stage_->Frame().OverlayFrame, c.frame)
        << c.sprite << " " << c.value << " " << c.theme;
  }
  stage_->Frame().OverlaySprite.reset();
}

// A burst started with 40 ticks emits particles and loses a tick on each call: 39 are left after
// the first, and after 39 more it switches itself off.
TEST_F(StageFrameTest, AMonstersExplosionBurstPlaysOutBeforeTheWorldMoves) {
  ParticleEmitPortFake particles;
  ExplosionBurst& burst = MonsterExplosionBurst;
  burst.active = 1;
  burst.ticks = 40;
  burst.x = 500;
  burst.y = 300;
  burst.sprite = std::make_unique<jSprite>();
  burst.motionSet = std::make_unique<jMotionSet>();
  UpdateHooksBeforeWorld(*stage_);
  // The number of extra groups is random, so just the lower bound is checked. The first emission
  // is the centre one, at the burst's own position and at scale 1.
  ASSERT_GE(particles.emissions.size(), 2u) << "the centre group and one to five more";
  EXPECT_EQ(particles.emissions[0].kind, 1046);
  EXPECT_FLOAT_EQ(particles.emissions[0].x, 500.0f);
  EXPECT_FLOAT_EQ(particles.emissions[0].scale, 1.0f);
  EXPECT_EQ(burst.ticks, 39);
  for (int32_t i = 0; i < 39; ++i) UpdateHooksBeforeWorld(*stage_);
  EXPECT_EQ(burst.active, 0) << "the burst ends on its fortieth frame";
  const size_t emitted = particles.emissions.size();
  // A finished burst must emit nothing more, so the total stays as it was.
  UpdateHooksBeforeWorld(*stage_);
  EXPECT_EQ(particles.emissions.size(), emitted);
  // The burst is a global, so its sprite and motion set would otherwise live on into later tests.
  burst.sprite.reset();
  burst.motionSet.reset();
}

TEST_F(StageFrameTest, TheRaidNoticeEndsAfterOneSixtyFramesAndTheRaidValueStopsAtForty) {
  stage_->Frame().RaidNoticeShown = 1;
  // Starts above the limit, to show that a value past 40 is brought back to 40 and not just kept
  // from growing.
  stage_->War().RaidCounter = 42;
  for (int i = 0; i < 159; ++i) UpdateHooksBeforeWorld(*stage_);
  EXPECT_EQ(stage_->Frame().RaidNoticeShown, 1);
  EXPECT_EQ(stage_->War().RaidCounter, 40);
  // The 160th frame takes the notice down and clears its count, so the next notice again gets its
  // full time.
  UpdateHooksBeforeWorld(*stage_);
  EXPECT_EQ(stage_->Frame().RaidNoticeShown, 0);
  EXPECT_EQ(stage_->Frame().RaidNoticeFrames, 0);
}

TEST_F(StageFrameTest, TheToyBarComesBackWithTheSpecialSkillAndLaysOutTheBarsAfterIt) {
  MyInfoState info;
  // The special skill is read from this slot of the own skills. A skill there is what lets the toy
  // bar return.
  info.Skills().skillTab0[4].id = 9;
  g_pMyInfoState = &info;
  CGUIDialog& toy = Dialog(kEnergyBlastDialogId);
  toy.visible = 0;
  toy.width = 120;
  Dialog(kSoulIconDialogId).width = 50;
  CGUIDialog& toyState = Dialog(kToyBarDialogId);
  toyState.width = 70;
  CGUIDialog& petState = Dialog(kPetBarDialogId);
  // A request that the update answers once and then clears.
  GetStageState().HudRestoreMain = 1;
  UpdateTransitMaps(*stage_);
  EXPECT_EQ(toy.visible, 1);
  EXPECT_EQ(GetStageState().SelectedSpecialSkill, 9);
  EXPECT_EQ(GetStageState().ToyBarWidth, 120);
  // The bars are laid out from left to right by width. The soul icon's 50 and the toy bar's 120
  // put the next bar at 170, and that bar's own 70 puts the pet bar at 240.
  EXPECT_EQ(toyState.x, 170);
  EXPECT_EQ(petState.x, 240);
  EXPECT_EQ(GetStageState().HudRestoreMain, 0);
  g_pMyInfoState = nullptr;
}

// The two transit modes differ just in where they lead: mode 1 to theme 27, stage 0, and mode 2 to
// theme 3, stage 1, each with its own arrival point.
TEST_F(StageFrameTest, TransitMapsHideEveryDialogAndMoveOnOnTheTwoHundredFirstUpdate) {
  struct Case {
    uint16_t mode;
    uint16_t theme, stage, x, y;
  };
  for (const Case c : {Case{1, 27, 0, 450, 580}, Case{2, 3, 1, 450, 800}}) {
    SCOPED_TRACE(c.mode);
    ConnectField();
    CGUIDialog& experience = Dialog(kExpBarDialogId);
    CGUIDialog& shop = Dialog(kPersonalShopDialogId);
    CGUIDialog& minimap = Dialog(kMinimapDialogId);
    jObject shopButton;
    shopButton.SetVisible(1);
    g_pProject->ShopButtonObject = &shopButton;
    GetStageState().TransitMode = c.mode;
    // The hiding is repeated on each update, not done once on entry. That is why a shop window
    // made visible again before an update is hidden after it.
    for (int i = 0; i < 200; ++i) {
      shop.visible = 1;  // a window opened meanwhile is hidden again
      stage_->Update();
      EXPECT_EQ(shop.visible, 0);
    }
    EXPECT_EQ(experience.visible, 0);
    EXPECT_EQ(GetStageState().HudHiddenForTransit, 1);
    EXPECT_EQ(shopButton.IsVisible(), 0) << "the menu's soul-shop button goes with the HUD";
    EXPECT_TRUE(Sent(0).empty()) << "nothing within 200 updates";
    stage_->Update();
    // The message has its number at offset 2 and its fields from offset 12: theme, stage, x and y
    // in two bytes each, then two values of four bytes.
    const auto sent = Sent(28);
    ASSERT_EQ(sent.size(), 1u);
    const std::vector<uint8_t>& m = sent[0];
    ASSERT_EQ(m.size(), 28u);
    EXPECT_EQ(GetLe16(m.data() + 2), 133);
    EXPECT_EQ(GetLe16(m.data() + 12), c.theme);
    EXPECT_EQ(GetLe16(m.data() + 14), c.stage);
    EXPECT_EQ(GetLe16(m.data() + 16), c.x);
    EXPECT_EQ(GetLe16(m.data() + 18), c.y);
    EXPECT_EQ(GetLe32(m.data() + 20), 0u);
    EXPECT_EQ(GetLe32(m.data() + 24), 1u);
    // The mode is cleared in the update that sends the move. Left set, it would keep the dialogs
    // hidden and send the move again.
    EXPECT_EQ(GetStageState().TransitMode, 0);
    // The first ordinary update brings back the experience bar and the minimap it hid, but not
    // a window it did not hide for itself.
    stage_->Update();
    EXPECT_EQ(experience.visible, 1);
    EXPECT_EQ(minimap.visible, 1);
    EXPECT_EQ(shop.visible, 0);
    EXPECT_EQ(GetStageState().HudHiddenForTransit, 0);
    // The shop button comes back just on a map with a theme, so the check below means nothing
    // unless the theme is above 0.
    ASSERT_GT(GetStageState().CurrentTheme, 0);
    EXPECT_EQ(shopButton.IsVisible(), 1) << "and comes back on a map";
    // The button is a local of this loop turn, and the project keeps a plain pointer to it.
    g_pProject->ShopButtonObject = nullptr;
    EXPECT_EQ(Sent(0).size(), 1u) << "exactly one move";
    // The next turn adds dialogs with the same ids, so the old ones must leave both the manager's
    // list and the holder first.
    GUIManager.dialogList.RemoveAll();
    dialogs_.Clear();
    GetFieldServer().Disconnect();
  }
}

// The transit map hides the soul-shop button's own face, which the draw and the reminder read;
// an ordinary map with a theme shows it again, theme 0 leaves it hidden.
TEST_F(StageFrameTest, TransitMapsHideTheSoulShopButtonAndAThemedMapShowsIt) {
  jObject button;
  button.inUse = 1;
  button.SetVisible(1);
  g_pProject->ShopButtonObject = &button;
  GetStageState().TransitMode = 1;
  UpdateTransitMaps(*stage_);
  EXPECT_EQ(button.IsVisible(), 0);
  GetStageState().TransitMode = 0;
  GetStageState().CurrentTheme = 0;
  UpdateTransitMaps(*stage_);
  EXPECT_EQ(button.IsVisible(), 0) << "no theme: the button stays hidden";
  GetStageState().CurrentTheme = 4;
  UpdateTransitMaps(*stage_);
  EXPECT_EQ(button.IsVisible(), 1);
  g_pProject->ShopButtonObject = nullptr;
}

TEST_F(StageFrameTest, ADialogHiddenBeforeTheTransitMapStaysHidden) {
  // Two dialogs, both hidden beforehand, that must end differently. What the transit map did not
  // hide itself is not brought back, while the experience bar is shown whatever its state was.
  CGUIDialog& party = Dialog(kPartyMemberDialogId);
  party.visible = 0;
  CGUIDialog& experience = Dialog(kExpBarDialogId);
  experience.visible = 0;
  GetStageState().TransitMode = 1;
  UpdateTransitMaps(*stage_);
  // Ends the transit by hand. The next call is then the first ordinary one, which does the
  // restoring.
  GetStageState().TransitMode = 0;
  UpdateTransitMaps(*stage_);
  EXPECT_EQ(party.visible, 0);
  EXPECT_EQ(experience.visible, 1) << "the experience bar is shown on every ordinary map";
}

// The repair window's spacing runs out: one step per update, down to 0.
TEST_F(StageFrameTest, TheRepairCooldownCountsDownToZero) {
  StageState& state = GetStageState();
  state.RepairCooldown = 40;
  for (int i = 0; i < 39; ++i) UpdateTimersBeforeInput(*stage_);
  EXPECT_EQ(state.RepairCooldown, 1);
  UpdateTimersBeforeInput(*stage_);
  EXPECT_EQ(state.RepairCooldown, 0);
  // One step past the end: the cooldown must rest at 0 and not go on below it.
  UpdateTimersBeforeInput(*stage_);
  EXPECT_EQ(state.RepairCooldown, 0);
}

TEST_F(StageFrameTest, TheRequestCooldownStopsAtTwoHundred) {
  StageState& state = GetStageState();
  // This cooldown counts upwards and 200 means ready. A request puts it back to 0, from where it
  // takes 200 updates, five seconds, to fill again. 250 updates show that it stops at 200.
  for (int i = 0; i < 250; ++i) {
    UpdateTimersBeforeInput(*stage_);
    EXPECT_LE(state.RequestCooldown, 200);
  }
  EXPECT_EQ(state.RequestCooldown, 200);
  state.RequestCooldown = 0;  // a request made at 200
  UpdateTimersBeforeInput(*stage_);
  EXPECT_EQ(state.RequestCooldown, 1);
}

TEST_F(StageFrameTest, TheShortResultTimerResetsTheMatchAndSends677OnlyFromTwo) {
  ConnectField();
  // The reset belongs to the step from 2 to 1, not to the timer running out. A timer that starts
  // at 1 therefore just runs down, without a reset or a message.
  Duel.ShortResultTimer = 1;
  UpdateTimersBeforeWorld(*stage_);
  EXPECT_EQ(Duel.ShortResultTimer, 0);
  EXPECT_EQ(events_.Count("battle match reset"), 0u);
  EXPECT_TRUE(Sent(0).empty());

  Duel.ShortResultTimer = 2;
  UpdateTimersBeforeWorld(*stage_);
  EXPECT_EQ(Duel.ShortResultTimer, 1);
  EXPECT_EQ(events_.Count("battle match reset"), 1u);
  const auto sent = Sent(12);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].size(), 12u);
  EXPECT_EQ(GetLe16(sent[0].data() + 2), 677);
  // The last step, from 1 to 0, must not repeat either: the event count and the number of messages
  // both stay at one.
  UpdateTimersBeforeWorld(*stage_);
  EXPECT_EQ(Duel.ShortResultTimer, 0);
  EXPECT_EQ(events_.Count("battle match reset"), 1u);
  EXPECT_EQ(Sent(0).size(), 1u);
}

// The match's display timers run down with the frames; the result's resets the match without
// the leave message.
TEST_F(StageFrameTest, TheBattleMatchTimersCountDownAndTheResultTimerResetsFromTwo) {
  ConnectField();
  // Four timers at different values, one of them on its last step and the result timer on its
  // acting step. They are compared together, so a timer that lags or steps twice shows up.
  Duel.AnnounceTimer = 360;
  Duel.PassTimer = 1;
  Duel.NoticeTimer = 160;
  Duel.ResultTimer = 2;
  UpdateTimersBeforeWorld(*stage_);
  EXPECT_EQ((std::tuple{Duel.AnnounceTimer, Duel.PassTimer, Duel.NoticeTimer, Duel.ResultTimer}),
            (std::tuple{359, 0, 159, 1}));
  EXPECT_EQ(events_.Count("battle match reset"), 1u);
  // Here lies the difference from the short result timer: the match is reset at 2 as well, but
  // nothing is sent to the server.
  EXPECT_TRUE(Sent(0).empty());
}

// The count still takes its step in the update that sees the leave, so it reads 1, but that update
// also disarms it. Taking the leave back does not arm it again: five more updates leave the count
// at 1.
TEST_F(StageFrameTest, TheResourceResetDisarmsForGoodOnAPendingLeave) {
  StageState& state = GetStageState();
  stage_->BusyCounter = 1;
  UpdateTimersBeforeInput(*stage_);
  EXPECT_EQ(state.ResourceResetArmed, 0);
  EXPECT_EQ(state.ResourceResetFrames, 1);
  stage_->BusyCounter = 0;
  for (int i = 0; i < 5; ++i) UpdateTimersBeforeInput(*stage_);
  EXPECT_EQ(state.ResourceResetFrames, 1) << "never runs again";
}

TEST_F(StageFrameTest, TheAcknowledgementLockEndsAfterFifteenSecondsEvenWithFramesSkipped) {
  // A clock set by the test makes the elapsed time exact.
  SetTestClock(100000, LocalTime{});
  stage_->Frame().AckLockActive = 1;
  stage_->Frame().AckLockStart = TickCount();
  stage_->Frame().AckLockStep = 0;
  UpdateTimersBeforeInput(*stage_);
  EXPECT_EQ(stage_->Frame().AckLockStep, 1);
  // Jumps past the fifteen seconds without any updates in between. The step goes from 1 straight
  // to 60, so it follows the clock and not the number of frames, and a slow machine cannot hold
  // the lock longer.
  AdvanceTestClock(16000);
  UpdateTimersBeforeInput(*stage_);
  EXPECT_EQ(stage_->Frame().AckLockStep, 60);
  EXPECT_EQ(stage_->Frame().AckLockActive, 0);
  EXPECT_EQ(stage_->Frame().AckLockStart, 0u);
  ClearTestClock();
}

// A channel move whose character-select connect fails: the box and the way back to the server
// list reach the main thread, which the connection thread never touches itself.
TEST_F(StageFrameTest, AFailedChannelMoveConnectGoesBackToTheServerList) {
  StringTableFixture strings({1150068});
  ResetMessageQueue();
  // This thread takes the part of the main thread: what the connection thread posts waits here
  // until it is picked up.
  BindMessageQueueToThisThread();
  ClearRecentSystemMessages();
  // A port that nothing listens on.
  uint16_t closed = 0;
  {
    // The probe gets a free port and gives it up at the end of the block, so a connect to that
    // port is refused.
    LoopbackServer probe;
    closed = probe.port();
  }
  CharSelServerAddress = "127.0.0.1";
  CharSelServerPort = std::to_string(closed);
  ServerMoveRequested = 1;
  GetStageState().TargetChannelNumber = 3;
  ChapterIndex = kChapterCharacterList;
  ChapterPhase = 1;
  std::thread connection([this] { ReconnectForChannelMove(*stage_); });
  // Once joined, the connection thread has done all it will do. The checks that follow see just
  // what it posted and nothing of it handled yet.
  connection.join();
  EXPECT_EQ(ChapterIndex.load(), kChapterCharacterList) << "not changed off the main thread";
  EXPECT_EQ(PendingPostedSystemMessages(), 1) << "the box waits for the main thread";
  WindowMessage message;
  // Taking a message from the queue runs the posted chapter change. The system message has its own
  // queue and appears with the call after it.
  PeekWindowMessage(message);
  DeliverPostedSystemMessages();
  EXPECT_EQ(SystemMessageDialog.visible, 1);
  SystemMessageDialog.visible = 0;
  EXPECT_EQ(ChapterIndex.load(), kChapterServerList);
  EXPECT_EQ(ChapterPhase.load(), 0);
  const auto shown = RecentSystemMessages();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().text, u"T1150068");
  EXPECT_EQ(shown.back().kind, kPlainNoticeKind);
  // Channel numbers start at 1 and indexes at 0: target 3 is index 2. The index is set even though
  // the connect failed.
  EXPECT_EQ(GetMyCharSelect().GetChannelIndex(), 2);
  GetCharSelServer().Disconnect();
  ServerMoveRequested = 0;
  CharSelServerAddress.clear();
  CharSelServerPort.clear();
  ResetMessageQueue();
}

// The return to character selection during a channel move logs in again on the login link: the
// kept password proof goes to the server and into no log line.
TEST_F(StageFrameTest, AReturnDuringAChannelMoveLogsInAgainWithoutLoggingTheProof) {
  // Created before anything can log, so that the whole exchange is covered.
  MonitorLogRecorder log;
  LoopbackServer login;
  ASSERT_TRUE(login.ok());
  LoginServerAddress = "127.0.0.1";
  LoginServerPort = std::to_string(login.port());
  const std::string proof = "5f4dcc3b5aa765d61d8327deb882cf99";
  KeptPasswordProof = proof;
  ServerMoveRequested = 1;
  stage_->BusyCounter = 1;
  stage_->LeaveCountdown = 1;
  stage_->Update();
  EXPECT_EQ(ChapterIndex.load(), kChapterServerList);
  // Phase 4 and step 1 are the result of a working login link; without the link the same return
  // ends in phase 2 with step 0.
  EXPECT_EQ(ChapterPhase.load(), 4);
  EXPECT_EQ(ServerMoveStep.load(), 1) << "the move starts its step";
  // This waits for as many bytes as the proof has, which is less than the whole frame. The short
  // sleep lets the rest arrive, since the end marker is checked too.
  ASSERT_TRUE(login.WaitReceived(proof.size()));
  SleepMs(50);
  const std::vector<uint8_t> wire = login.received();
  ASSERT_GE(wire.size(), 6u);
  // A frame on the login link starts with AA 55 and ends with the same two bytes in reverse.
  EXPECT_EQ(wire[0], 0xAA);
  EXPECT_EQ(wire[1], 0x55);
  EXPECT_EQ(wire[wire.size() - 2], 0x55);
  EXPECT_EQ(wire[wire.size() - 1], 0xAA);
  const std::string text(wire.begin(), wire.end());
  EXPECT_NE(text.find(proof), std::string::npos) << "the proof is sent";
  for (const std::string& line : log.Lines())
    EXPECT_EQ(line.find(proof), std::string::npos) << line;
  GetChannelServer().Disconnect();
  ServerMoveRequested = 0;
  ServerMoveStep = 0;
  KeptPasswordProof.clear();
  LoginServerAddress.clear();
  LoginServerPort.clear();
}

TEST_F(StageFrameTest, AReturnDuringAChannelMoveWithoutTheLoginLinkShowsWhyAndWaits) {
  StringTableFixture strings({1150010, 1150066});
  uint16_t closed = 0;
  {
    LoopbackServer probe;
    closed = probe.port();
  }
  LoginServerAddress = "127.0.0.1";
  LoginServerPort = std::to_string(closed);
  ClearRecentSystemMessages();
  ServerMoveRequested = 1;
  stage_->BusyCounter = 1;
  stage_->LeaveCountdown = 1;
  stage_->Update();
  EXPECT_EQ(ChapterIndex.load(), kChapterServerList);
  EXPECT_EQ(ChapterPhase.load(), 2);
  // The move's step is not started, so the player stays at the server list with the message box.
  EXPECT_EQ(ServerMoveStep.load(), 0);
  const auto shown = RecentSystemMessages();
  ASSERT_FALSE(shown.empty());
  // Which text is shown depends on the state the failed attempt left the link in, so the
  // expectation is chosen by that same state.
  const std::u16string expected = GetChannelServer().GetState() == 2 ? u"T1150010" : u"T1150066";
  EXPECT_EQ(shown.back().text, expected);
  EXPECT_EQ(shown.back().kind, 31103);
  GetChannelServer().Disconnect();
  ServerMoveRequested = 0;
  LoginServerAddress.clear();
  LoginServerPort.clear();
}

TEST_F(StageFrameTest, TheChapterMachinesSelectServerRequestGoesOutFramedOnce) {
  LoopbackServer login;
  ASSERT_TRUE(login.ok());
  ASSERT_EQ(GetChannelServer().Connect(0, 100, "127.0.0.1", std::to_string(login.port())), 1);
  ASSERT_TRUE(login.WaitAccepted(1));
  SelectedServerId = 2;
  // -1 is sent as an unsigned 16-bit number and so arrives as 0xFFFF.
  GetStageState().TargetChannelNumber = -1;
  GetStageEntryPort().SendSelectServer();
  EXPECT_EQ(ServerMoveSelectSent.load(), 1);
  CPacketSelectServer expected;
  expected.group_id = 2;
  expected.server_id = 0xFFFF;  // the channel widened with its sign
  const CPacketStream& payload = expected.Write();
  // The frame adds six bytes: four before the payload and the two-byte end marker after it.
  const size_t bytes = static_cast<size_t>(payload.GetLength()) + 6;
  ASSERT_TRUE(login.WaitReceived(bytes));
  SleepMs(50);
  const std::vector<uint8_t> wire = login.received();
  // Compared for an exact size after the pause, so a second copy of the request would fail here.
  ASSERT_EQ(wire.size(), bytes);
  EXPECT_EQ(wire[0], 0xAA);
  EXPECT_EQ(wire[1], 0x55);
  EXPECT_TRUE(std::equal(wire.begin() + 4, wire.end() - 2, payload.GetData()));
  GetChannelServer().Disconnect();
  ServerMoveSelectSent = 0;
}

// The selection answer of a move stores the new channel's field port in the selected channel's
// record; the reconnect that follows must enter that port, not the target's list entry.
TEST_F(StageFrameTest, AChannelMoveEntersTheFieldPortTheSelectionAnswerNamed) {
  ServerGroups groups;
  auto group = std::make_unique<GroupInfo>();
  group->group_id = 2;
  // Channels 1 to 3 are listed with ports 15111 to 15113, so a port tells which record it came
  // from.
  for (uint16_t id = 1; id <= 3; ++id) {
    auto server = std::make_unique<ServerInfo>();
    server->server_id = id;
    server->address = "127.0.0.1";
    server->port = 15110u + id;
    group->servers.emplace(id, std::move(server));
  }
  groups.emplace(2, std::move(group));
  MyCharSelect& select = GetMyCharSelect();
  select.SetChannelIndex(0);
  select.FillChannelTable(groups);
  ASSERT_EQ(select.GetSelectedChannelPort(), 15111);
  LoopbackServer login;
  ASSERT_TRUE(login.ok());
  ASSERT_EQ(GetChannelServer().Connect(0, 100, "127.0.0.1", std::to_string(login.port())), 1);
  SelectedServerId = 2;
  GetStageState().TargetChannelNumber = 2;
  // Sending the request must already turn the selection to the target channel. The answer is
  // stored before the reconnect sets the index; if the old channel were still selected then, 15132
  // would land in its record and the reconnect would read 15112 for channel 2.
  GetStageEntryPort().SendSelectServer();
  // What the selection answer does, then the reconnect's own choice of the channel index.
  select.SetSelectedChannelAddress("127.0.0.1");
  select.SetSelectedChannelPort(15132);
  select.SetChannelIndex(GetStageState().TargetChannelNumber - 1);
  EXPECT_EQ(select.GetChannelIndex(), 1);
  EXPECT_EQ(select.GetSelectedChannelPort(), 15132);
  select.SetChannelIndex(0);
  EXPECT_EQ(select.GetSelectedChannelPort(), 15111) << "the old channel's entry stays as listed";
  GetChannelServer().Disconnect();
  ServerMoveSelectSent = 0;
  GetStageState().TargetChannelNumber = 0;
}

TEST_F(StageFrameTest, AChannelMoveReconnectAsksForTheListAndGoesBackToTheStage) {
  ResetMessageQueue();
  BindMessageQueueToThisThread();
  LoopbackServer charSel;
  ASSERT_TRUE(charSel.ok());
  CharSelServerAddress = "127.0.0.1";
  CharSelServerPort = std::to_string(charSel.port());
  LoginAccountId = u"wren";
  ServerMoveRequested = 1;
  GetStageState().TargetChannelNumber = 1;
  ChapterIndex = kChapterCharacterList;
  ChapterPhase = 1;
  std::thread connection([this] { ReconnectForChannelMove(*stage_); });
  connection.join();
  // The list request is 268 bytes long, and its length field at offset 4 counts the whole message.
  // The account name follows at offset 12 as narrow text, although it is kept as UTF-16.
  ASSERT_TRUE(charSel.WaitReceived(268));
  SleepMs(50);
  const std::vector<uint8_t> wire = charSel.received();
  ASSERT_GE(wire.size(), 268u);
  EXPECT_EQ(GetLe16(wire.data() + 2), 8);
  EXPECT_EQ(GetLe16(wire.data() + 4), 268);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(wire.data() + 12)), "wren");
  // The connection thread has finished, yet the chapter is unchanged: the switch to the stage is
  // posted and takes effect when this thread takes the message.
  EXPECT_EQ(ChapterIndex.load(), kChapterCharacterList);
  WindowMessage message;
  PeekWindowMessage(message);
  EXPECT_EQ(ChapterIndex.load(), kChapterStage);
  EXPECT_EQ(ChapterPhase.load(), 0);
  EXPECT_EQ(GetMyCharSelect().GetChannelIndex(), 0);
  ServerMoveRequested = 0;
  CharSelServerAddress.clear();
  CharSelServerPort.clear();
  LoginAccountId.clear();
  ResetMessageQueue();
}

}  // namespace
}  // namespace vaelmoor::test
