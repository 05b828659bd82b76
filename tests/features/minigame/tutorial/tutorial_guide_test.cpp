/*
 * Drives the tutorial guide through map entries and player positions, then checks what it leaves
 * in the marker, the player pool and its own fields. The fixture ends its setup on theme 1 stage
 * 96, so a guide already exists when a test body starts. Tests then place the own player and call
 * Update or UpdateDemo by hand, one call standing for one frame. The guide sits behind a global
 * accessor and is deleted by an ordinary map, so a pointer to it must be fetched again after such
 * an entry. Demonstration characters live in the shared pool g_pProject->players and are told
 * apart by kTutorialDemoServerId.
 */
#include "features/minigame/tutorial/tutorial_guide.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "../../../objects/object_fixtures.h"
#include "../../features_test_fixture.h"
#include "features/minigame/event_features_adapter.h"
#include "features/minigame/frame_event_draw_adapter.h"
#include "features/minigame/stage_frame_event_adapter.h"
#include "features/minigame/tutorial/tutorial_guide_adapter.h"
#include "gamedata/startup_data.h"
#include "objects/my_player_object.h"
#include "objects/object_finder_port.h"
#include "objects/player_object.h"
#include "skills/combat/object_finders.h"
#include "stage/my_stage_map.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "ui/static/event_window_figures.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor {
namespace {

using test::MakeUniformMotionSet;

// The guide on theme 1 stage 96 with the own player, the boy and girl bodies and a head marker
// that has all nine motions (the marker's files are the shared resources', absent here).
class TutorialGuideTest : public test::FeaturesTest {
 protected:
  // The map entry comes last, because it creates and starts the guide: the own info, the finder
  // port, both bodies and the local player are in place by then.
  void SetUp() override {
    FeaturesTest::SetUp();
    // Gender 1 gives the demonstration character type 1001 and the boy's costume; tests that need
    // another gender change it before the player enters a region.
    info_->Character().sex = 1;
    g_pMyInfoState = info_.get();
    SetObjectFinderPort(&finders_);
    BoySprite = std::make_unique<jSprite>();
    BoyMotionSet = MakeUniformMotionSet(16);
    GirlSprite = std::make_unique<jSprite>();
    GirlMotionSet = MakeUniformMotionSet(16);
    own_.inUse = 1;
    own_.SetPos(100.0, 100.0);
    stage_->LocalPlayer = &own_;
    EnterMap(1, 96);
  }
  // The guide goes first, while the bodies and the marker motions it may point to still exist. The
  // global pointers are cleared next, since they refer to members of this fixture.
  void TearDown() override {
    DestroyTutorialGuide();
    stage_->LocalPlayer = nullptr;
    BoySprite.reset();
    BoyMotionSet.reset();
    GirlSprite.reset();
    GirlMotionSet.reset();
    SetObjectFinderPort(nullptr);
    g_pMyInfoState = nullptr;
    FeaturesTest::TearDown();
  }
  // The own map entry; a guide that exists gets the test's marker.
  void EnterMap(int32_t theme, int32_t stage) {
    GetStageState().CurrentTheme = theme;
    GetStageState().CurrentStage = stage;
    OnTutorialMapEntry(theme, stage);
    // An ordinary map leaves no guide, hence the check. The marker is owned by the guide but
    // borrows its motion set from the fixture, which outlives it. Every entry made through here
    // installs a new marker, so it starts unshown.
    if (TutorialGuide* guide = GetTutorialGuide()) {
      guide->markerObject = std::make_unique<jObject>();
      guide->markerObject->motionSet = marker_motions_.get();
    }
  }
  // Dereferences without a check, so it may be used only while a map with a guide is entered.
  static TutorialGuide& G() { return *GetTutorialGuide(); }
  static jObject& Marker() { return *G().markerObject; }
  // Puts the own player there and runs one guide frame.
  void StandAt(double x, double y) {
    own_.SetPos(x, y);
    G().Update();
  }
  static jObject_Player* Demo() { return G().FindPlayer(kTutorialDemoServerId, 15); }
  // Counts in the pool itself instead of trusting demoCharacter, so a second character, or one
  // left behind after a release, shows up too.
  static int32_t DemosOut() {
    int32_t n = 0;
    for (jObject_Player& p : g_pProject->players)
      if (p.inUse != 0 && p.serverId == kTutorialDemoServerId) ++n;
    return n;
  }

  std::unique_ptr<MyInfoState> info_ = std::make_unique<MyInfoState>();
  std::unique_ptr<jMotionSet> marker_motions_ = MakeUniformMotionSet(9);
  ObjectFinders finders_;
  jObject_MyPlayer own_;
};

// Gender 0 is in the table to show that the girl's set is the fallback and not tied to the value
// 2. The face 8792001 is the same in both sets. The initialisers are positional and depend on the
// member order of PlayerEquipIds.
TEST(TutorialCostumeTest, GenderOneWearsTheBoysSetAndEveryOtherTheGirls) {
  struct Case {
    int32_t gender;
    PlayerEquipIds want;
  };
  const Case cases[] = {
      {1, {8092001, 8192001, 0, 8492001, 9092001, 0, 9192001, 8792001, 0, 0, -1}},
      {2, {8092002, 8192002, 0, 8492002, 9092002, 0, 9192002, 8792001, 0, 0, -1}},
      {0, {8092002, 8192002, 0, 8492002, 9092002, 0, 9192002, 8792001, 0, 0, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gender);
    const PlayerEquipIds got = TutorialCostume(c.gender);
    EXPECT_EQ(got.weapon, c.want.weapon);
    EXPECT_EQ(got.dress, c.want.dress);
    EXPECT_EQ(got.dress2, c.want.dress2);
    EXPECT_EQ(got.mantle, c.want.mantle);
    EXPECT_EQ(got.hair, c.want.hair);
    EXPECT_EQ(got.hat, c.want.hat);
    EXPECT_EQ(got.eye, c.want.eye);
    EXPECT_EQ(got.face, c.want.face);
    EXPECT_EQ(got.face2, c.want.face2);
    EXPECT_EQ(got.hairAccessory, c.want.hairAccessory);
    EXPECT_EQ(got.weaponAccessory, c.want.weaponAccessory);
  }
}

TEST_F(TutorialGuideTest, ConstructionGivesTheEmptyPracticeStateAndStartFillsTheRegions) {
  // A guide built directly, without a map entry, shows the bare constructor state; G() below is
  // the one the entry has started.
  TutorialGuide fresh;
  EXPECT_EQ(fresh.cellMark, -1);
  EXPECT_EQ(fresh.markedPocket, 255);
  EXPECT_EQ(fresh.markedCell, -1);
  EXPECT_EQ(fresh.demoRegion, -1);
  EXPECT_EQ(fresh.regions[0].right, 0);
  for (const TutorialQuickSlot& slot : fresh.practiceQuickSlots) {
    EXPECT_EQ(slot.contentId, -1);
    EXPECT_EQ(slot.valueA, 65535);
    EXPECT_EQ(slot.valueB, 65535);
  }
  EXPECT_EQ(fresh.previewCharacter, nullptr);

  // The map entry's guide has the table's 14 regions and a zero 15th.
  EXPECT_EQ(G().regions[0].kind, 2);
  EXPECT_EQ(G().regions[0].left, 575);
  EXPECT_EQ(G().regions[0].bottom, 1410);
  EXPECT_EQ(G().regions[13].kind, 6);
  EXPECT_EQ(G().regions[13].right, 3682);
  EXPECT_EQ(G().regions[14].right, 0);
  EXPECT_NE(G().previewCharacter, nullptr);
}

// An entry from one special map to another keeps the object and the practice items but resets the
// rest, while an ordinary map in between loses the items as well.
TEST_F(TutorialGuideTest, ASecondSpecialEntryRestartsTheSameGuideAndAnOrdinaryMapDeletesIt) {
  TutorialGuide* first = GetTutorialGuide();
  ASSERT_NE(first, nullptr);
  // One value is spoiled in several parts of the state, so that the next entry shows which parts
  // are reset and which are kept.
  first->practicePockets[1][3].itemId = 7777;
  first->practiceQuickSlots[4].contentId = 123;
  first->playerLock = 1;
  first->previewRunning = 1;
  first->regions[0].left = 1;
  // Kept purely as an address to compare; the restart replaces the preview, so it must not be
  // dereferenced afterwards.
  const jObject_Player* preview = first->previewCharacter.get();

  EnterMap(1, 95);
  ASSERT_EQ(GetTutorialGuide(), first);
  EXPECT_EQ(int32_t{G().practicePockets[1][3].itemId}, 7777);  // the practice items stay
  EXPECT_EQ(G().practiceQuickSlots[4].contentId, -1);
  EXPECT_EQ(G().playerLock, 0);
  EXPECT_EQ(G().previewRunning, 0);
  EXPECT_EQ(G().regions[0].left, 575);
  EXPECT_NE(G().previewCharacter.get(), preview);

  EnterMap(1, 1);
  EXPECT_EQ(GetTutorialGuide(), nullptr);
  EnterMap(64, 91);
  ASSERT_NE(GetTutorialGuide(), nullptr);
  EXPECT_EQ(int32_t{G().practicePockets[1][3].itemId}, 0);  // a new guide
}

TEST_F(TutorialGuideTest, TheSpecialStageInventoryShowsThePracticeEquipmentAndThePreview) {
  const EventWindowFigures& figures = GetStaticContentState().events;
  ASSERT_NE(figures.SpecialStageCharacter, nullptr) << "the entry hands the character over";
  EXPECT_EQ(figures.SpecialStageCharacter->avatar, G().previewCharacter.get());
  // Practice equipment reaches the window's copy through the guide's frame, so Update has to run
  // between the change and the check.
  G().practiceEquipment[11].itemId = 8192001;
  G().Update();
  EXPECT_EQ(figures.SpecialStageCharacter->equipment[11].itemId, 8192001);
  EnterMap(1, 1);
  EXPECT_EQ(figures.SpecialStageCharacter, nullptr) << "an ordinary map has none";
}

// Follows one demonstration from entry to removal. Region 0 spans x 575 to 975, and the character
// comes out at x 675 on the region's bottom bound, 1410.
TEST_F(TutorialGuideTest, RegionZeroRunsItsDemonstrationUntilTheRoundedXReachesTheRightBound) {
  StandAt(600.0, 1400.0);
  EXPECT_EQ(Marker().active, 1);
  EXPECT_EQ(Marker().GetMotion(), 2);
  EXPECT_DOUBLE_EQ(Marker().GetX(), 600.0);
  EXPECT_DOUBLE_EQ(Marker().GetY(), 1280.0);

  jObject_Player* demo = Demo();
  ASSERT_NE(demo, nullptr);
  EXPECT_EQ(demo, G().demoCharacter);
  EXPECT_EQ(demo->serverId, 9898);
  EXPECT_DOUBLE_EQ(demo->GetX(), 675.0);
  EXPECT_DOUBLE_EQ(demo->GetY(), 1410.0);
  EXPECT_FLOAT_EQ(demo->moveSpeed, 7.0f);
  EXPECT_EQ(demo->GetMotion(), 2);
  EXPECT_EQ(demo->GetDirection(), 1);
  EXPECT_EQ(demo->typeId, 1001);
  EXPECT_EQ(demo->color, 0x64646464);
  EXPECT_EQ(demo->layer, 1);
  EXPECT_EQ(demo->active, 1);
  EXPECT_EQ(demo->m_jumpHandling, 2);
  EXPECT_EQ(demo->m_floatSettings, (std::array<float, 2>{3.0f, 20.0f}));
  EXPECT_TRUE(demo->name.view().empty());
  EXPECT_EQ(demo->Layer(jObject_Player::kWeaponLayer).value, 8092001u);
  EXPECT_EQ(G().demoRunning, 1);
  EXPECT_EQ(G().demoRegion, 0);

  // The marker follows the player within the region.
  StandAt(700.0, 1400.0);
  EXPECT_DOUBLE_EQ(Marker().GetX(), 700.0);
  EXPECT_EQ(DemosOut(), 1);

  // Rounding is to a tenth: 974.9 stays below the bound of 975, while 974.96 becomes 975.0 and
  // ends the run.
  demo->SetPos(974.9, 1410.0);
  G().Update();
  EXPECT_EQ(G().demoRunning, 1);
  demo->SetPos(974.96, 1410.0);  // rounds to 975.0
  G().Update();
  EXPECT_EQ(demo->inUse, 0);
  EXPECT_EQ(G().demoRunning, 0);
  EXPECT_EQ(G().demoRegion, -1);
  // The pointer outlives the run by one frame: the ending frame frees the pool slot and clears
  // demoRunning, and the following Update drops demoCharacter. Code that reads it in between must
  // look at demoRunning or inUse.
  EXPECT_EQ(G().demoCharacter, demo);
  G().Update();
  EXPECT_EQ(G().demoCharacter, nullptr);
}

TEST_F(TutorialGuideTest, OnlyAnEntryFromOutsideEveryRegionStartsADemonstration) {
  StandAt(600.0, 1400.0);
  jObject_Player* demo = Demo();
  ASSERT_NE(demo, nullptr);
  // Past the right bound of 975, so the next frame ends the run and the checks below start with no
  // demonstration out.
  demo->SetPos(980.0, 1410.0);
  G().Update();
  ASSERT_EQ(G().demoRunning, 0);

  // Staying, or walking into the next region while the marker shows, starts nothing.
  StandAt(650.0, 1400.0);
  StandAt(1200.0, 1400.0);
  EXPECT_EQ(DemosOut(), 0);
  EXPECT_EQ(Marker().GetMotion(), 2);

  // A frame outside the regions hides the marker, and that is what lets the next entry count as
  // new. Without this step region 1 would show neither its own motion 0 nor its character.
  StandAt(1000.0, 1400.0);  // between regions 0 and 1
  EXPECT_EQ(Marker().active, 0);
  StandAt(1200.0, 1400.0);
  EXPECT_EQ(Marker().active, 1);
  EXPECT_EQ(Marker().GetMotion(), 0);
  EXPECT_EQ(G().demoRegion, 1);
  EXPECT_EQ(DemosOut(), 1);
}

TEST_F(TutorialGuideTest, RegionBoundsAreInclusiveAndTheLastTwoRegionsShowOnlyTheMarker) {
  struct Case {
    double x, y;
    bool inside;
    int32_t motion;
  };
  // Region 0 covers x 575 to 975 and y 1292 to 1410 with the bounds included. So 574.96 becomes
  // 575.0 and is inside, while 574.0 is out. The motion column is not read for the cases outside.
  const Case cases[] = {
      {575.0, 1410.0, true, 2},   // on the left and bottom bounds
      {975.0, 1292.0, true, 2},   // on the right and top bounds
      {574.0, 1400.0, false, 0},  // one left of region 0
      {600.0, 1411.0, false, 0},  // one below it
      {574.96, 1400.0, true, 2},  // the position is rounded before it is tested
      {200.0, 1300.0, true, 2},   // region 12
      {3300.0, 1300.0, true, 6},  // region 13
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    // Each case first steps outside, since a marker still showing from the case before would keep
    // its old motion.
    StandAt(-100.0, -100.0);
    StandAt(c.x, c.y);
    EXPECT_EQ(Marker().active, c.inside ? 1 : 0);
    if (c.inside) {
      EXPECT_EQ(Marker().GetMotion(), c.motion);
    }
    // No demonstration is run to its end here, so the pool and the guide's record of it are
    // cleared by hand; one still running would block the start in the next case.
    for (jObject_Player& p : g_pProject->players) p.inUse = 0;
    G().demoRunning = 0;
    G().demoRegion = -1;
  }
  StandAt(-100.0, -100.0);
  StandAt(3300.0, 1300.0);
  EXPECT_EQ(DemosOut(), 0);
  EXPECT_EQ(G().demoRegion, -1);
}

// Calls UpdateDemo directly and sets frame, delay, air state and speed by hand, so that one
// condition changes at a time. In the test's motion sets frame 1 is the last.
TEST_F(TutorialGuideTest, AJumpDemonstrationDriftsOnItsLastFrameAndEndsWhenItHasLanded) {
  StandAt(1850.0, 1200.0);  // region 3
  jObject_Player* demo = Demo();
  ASSERT_NE(demo, nullptr);
  EXPECT_DOUBLE_EQ(demo->GetX(), 1920.0);
  EXPECT_DOUBLE_EQ(demo->GetY(), 1250.0);
  EXPECT_EQ(demo->m_airState, 2);
  EXPECT_FLOAT_EQ(demo->speed, -27.0f);
  EXPECT_EQ(demo->GetMotion(), 6);

  // First frame of the motion: no drift.
  demo->SetFrame(0);
  G().UpdateDemo();
  EXPECT_DOUBLE_EQ(demo->GetX(), 1920.0);
  // Last frame: the drift of 2, but still in the air.
  demo->SetFrame(1);
  demo->delay = 1;
  G().UpdateDemo();
  EXPECT_DOUBLE_EQ(demo->GetX(), 1922.0);
  EXPECT_EQ(G().demoRunning, 1);
  // Landed: on the ground, no gravity, last frame, delay at most 1.
  demo->m_airState = 0;
  demo->speed = 0.0f;
  // On the ground, without speed and on the last frame, a delay of 2 still keeps the run going;
  // lowering it to 1 ends it.
  demo->delay = 2;
  G().UpdateDemo();
  EXPECT_EQ(G().demoRunning, 1);
  demo->delay = 1;
  G().UpdateDemo();
  EXPECT_EQ(G().demoRunning, 0);
  EXPECT_EQ(demo->inUse, 0);
}

TEST_F(TutorialGuideTest, RegionElevenWaitsForThePlayerAndBlocksOtherDemonstrations) {
  // Entering within 50 of where it comes out would end it at once.
  StandAt(4230.0, 1400.0);
  jObject_Player* demo = Demo();
  ASSERT_NE(demo, nullptr);
  EXPECT_DOUBLE_EQ(demo->GetX(), 4326.0);
  EXPECT_EQ(demo->GetMotion(), 14);

  // Leaving and entering region 12 while it is out starts no other character.
  StandAt(3000.0, 0.0);
  StandAt(4250.0, 1400.0);
  StandAt(3000.0, 0.0);
  // Region 0 would send out its own character here if the one of region 11 were not still running.
  StandAt(600.0, 1400.0);
  EXPECT_EQ(DemosOut(), 1);
  EXPECT_EQ(G().demoRegion, 11);

  // The character stands at x 4326, so 4376.5 is 50.5 away and keeps it waiting, while 4376.0 is
  // exactly 50 away and ends it.
  own_.SetPos(4376.5, 1400.0);  // 50.5 away
  G().UpdateDemo();
  EXPECT_EQ(G().demoRunning, 1);
  own_.SetPos(4376.0, 1420.0);
  G().UpdateDemo();
  EXPECT_EQ(G().demoRunning, 0);
  EXPECT_EQ(demo->inUse, 0);
}

// With gender 3 the region is recorded in demoRegion although demoRunning stays 0. A later change
// of gender takes effect on a new entry, which is why the player steps out to x 1000 first.
TEST_F(TutorialGuideTest, NoCharacterComesOutForAnotherGenderButTheRegionIsTaken) {
  info_->Character().sex = 3;
  StandAt(600.0, 1400.0);
  EXPECT_EQ(DemosOut(), 0);
  EXPECT_EQ(G().demoRunning, 0);
  EXPECT_EQ(G().demoRegion, 0);

  info_->Character().sex = 2;
  StandAt(1000.0, 1400.0);
  StandAt(600.0, 1400.0);
  ASSERT_NE(Demo(), nullptr);
  EXPECT_EQ(Demo()->typeId, 1002);
  EXPECT_EQ(Demo()->Layer(jObject_Player::kWeaponLayer).value, 8092002u);
}

// The skipped frame also leaves the marker hidden, so standing at the same place afterwards still
// counts as entering the region.
TEST_F(TutorialGuideTest, NothingAdvancesOrDrawsDuringACutScene) {
  stage_->Map().FlashPlaying = 1;
  StandAt(600.0, 1400.0);
  EXPECT_EQ(Marker().active, 0);
  EXPECT_EQ(DemosOut(), 0);
  stage_->Map().FlashPlaying = 0;
  StandAt(600.0, 1400.0);
  EXPECT_EQ(Marker().active, 1);
}

TEST_F(TutorialGuideTest, OtherCharactersAreDressedOnlyOnTheLastTutorialMaps) {
  jObject_Player& other = g_pProject->players[7];
  other.inUse = 1;
  other.serverId = 321;
  // The costume follows the other character's own body kind, here 2 for the girl's set, and not
  // the gender 1 of the local player.
  other.m_stageRecord.bodyKind = 2;

  // A guide exists on this map too, yet the call leaves the weapon layer at 0.
  EnterMap(1, 95);
  G().DressPlayer(321);
  EXPECT_EQ(other.Layer(jObject_Player::kWeaponLayer).value, 0u);

  EnterMap(64, 91);
  StageFrameEventAdapter steps;
  steps.DressTutorialPlayer(321);
  EXPECT_EQ(other.Layer(jObject_Player::kWeaponLayer).value, 8092002u);
  EXPECT_EQ(other.Layer(jObject_Player::kDressLayer).value, 8192002u);
}

TEST_F(TutorialGuideTest, ThePortsSeeTheGuideAndItsReset) {
  TutorialGuideAdapter leave;
  EXPECT_TRUE(leave.TutorialGuideExists());
  G().playerLock = 1;
  G().practiceQuickSlots[0].contentId = 5;
  // The reset through the port keeps the guide alive and clears the lock and the quick slots, as a
  // second special entry does.
  leave.ResetTutorialGuide();
  EXPECT_EQ(G().playerLock, 0);
  EXPECT_EQ(G().practiceQuickSlots[0].contentId, -1);

  // The arrival of message 30 on an ordinary map takes the guide away.
  EventFeaturesAdapter features;
  features.OnOwnMapArrival(1, 5);
  EXPECT_FALSE(leave.TutorialGuideExists());
  leave.ResetTutorialGuide();  // nothing to reset, no fault
}

// Release forgets the character without freeing its slot: demoCharacter becomes null while the
// pool entry keeps inUse 1. The later Update does not collect it either, so the count stays 1.
TEST_F(TutorialGuideTest, ReleaseClearsTheRegionsAndTheDemonstrationButLeavesThePoolSlot) {
  StandAt(600.0, 1400.0);
  jObject_Player* demo = Demo();
  ASSERT_NE(demo, nullptr);
  G().ReleaseSprites();
  EXPECT_EQ(G().markerObject, nullptr);
  EXPECT_EQ(G().previewCharacter, nullptr);
  EXPECT_EQ(G().regions[0].right, 0);
  EXPECT_EQ(G().demoCharacter, nullptr);
  EXPECT_EQ(G().demoRunning, 0);
  EXPECT_EQ(G().demoRegion, -1);
  EXPECT_EQ(demo->inUse, 1);
  G().Update();  // no marker, no regions: nothing happens
  EXPECT_EQ(DemosOut(), 1);
}

}  // namespace
}  // namespace vaelmoor
