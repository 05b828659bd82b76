/*
 * Tests what the select screen does to its scene on each update: drifting background objects,
 * button hover, ambient volume and the previews' particles and stop times. It also covers the slot
 * geometry, the handling of files that fail to load and the helpers that look up scene objects.
 * Most tests build a chapter, place objects in the fixture's scene, set the mouse, camera or
 * chapter globals, call Update and read the objects back. Movers need several updates, as taking a
 * target, drifting and being put back happen in separate ones.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "device/sound_front_ends.h"
#include "device/sound_player.h"
#include "device/sprite_instance.h"
#include "objects/player_object.h"
#include "platform/message_box.h"
#include "resources/resource_services.h"
#include "resources/sprite.h"
#include "select_test_fixture.h"
#include "support/scoped_resource_path_table.h"

namespace vaelmoor::test {
namespace {

using SceneStepTest = CharSelectTest;

// A player's own particle list that counts how often it is emptied.
class CountingParticles : public SpriteParticles {
 public:
  explicit CountingParticles(int32_t* clears) : clears_(clears) {}
  void Clear() override { ++*clears_; }

 private:
  // Not owned: the counter belongs to the test and must still exist whenever Clear is called.
  int32_t* clears_;
};

TEST(SelectSlotsTest, HitRectanglesAndStandingPoints) {
  const struct {
    int32_t slot;
    Rect rect;
    Point stand;
  } cases[] = {
      {0, {280, 449, 380, 534}, {330, 529}},  {1, {480, 449, 580, 534}, {530, 529}},
      {2, {680, 449, 780, 534}, {730, 529}},  {3, {280, 449, 380, 534}, {330, 529}},
      {10, {480, 449, 580, 534}, {530, 529}}, {11, {680, 449, 780, 534}, {730, 529}},
  };
  // Slots repeat in threes: the left edge is 280 + 200 * (slot % 3). Slot 10 has remainder 1 and
  // so starts at 480. The standing point is 50 right of that edge and 5 above the bottom, at 530,
  // 529.
  for (const auto& c : cases) {
    const Rect r = CharacterSlotHitRect(c.slot);
    EXPECT_EQ(r.left, c.rect.left) << c.slot;
    EXPECT_EQ(r.top, c.rect.top) << c.slot;
    EXPECT_EQ(r.right, c.rect.right) << c.slot;
    EXPECT_EQ(r.bottom, c.rect.bottom) << c.slot;
    EXPECT_EQ(CharacterSlotStandPoint(c.slot).x, c.stand.x);
    EXPECT_EQ(CharacterSlotStandPoint(c.slot).y, c.stand.y);
  }
}

TEST_F(SceneStepTest, TintStartsWhiteAndStaysWhite) {
  auto chapter = CreatedChapter();
  EXPECT_EQ(chapter->tint(), (std::array<int32_t, 3>{255, 255, 255}));
  chapter->Update();
  chapter->UpdateAmbience(1);
  EXPECT_EQ(chapter->tint(), (std::array<int32_t, 3>{255, 255, 255}));
}

TEST_F(SceneStepTest, AmbientVolumeFollowsTheCameraHeight) {
  auto chapter = CreatedChapter();
  // A playing bank-A effect takes the ambient volume (the effect option, 80, at the level).
  const int32_t channel = PlaySound2D(546, "sound/Ui_Effect/clear_gong.wav", 0, 0);
  ASSERT_GE(channel, 0);
  const AudioSample sample = g_pMSound->BankA(channel);
  const struct {
    double camera_y;
    float level;
    int32_t volume;
  } cases[] = {{0.0, 75.0f, 60}, {150.0, 100.0f, 80}, {400.0, 100.0f, 80}, {-450.0, 0.0f, 0}};
  // The levels fit 75 + camera_y / 6, capped at 100: 150 gives exactly 100, 400 would give about
  // 141.7, and -450 gives 0. The volume is that percentage of the option, so 75 % of 80 is 60.
  for (const auto& c : cases) {
    scene.camera_y = c.camera_y;
    // The gain is overwritten before each row. Two rows in succession expect volume 80, and the
    // second could otherwise pass on the value left by the first.
    sound_player_.output()->SetVolumePan(sample, -1.0f, 0.5f);
    chapter->UpdateAmbientVolume();
    EXPECT_FLOAT_EQ(chapter->ambient_level(), c.level) << c.camera_y;
    ASSERT_NE(sound_player_.output()->Channel(sample), nullptr);
    EXPECT_FLOAT_EQ(sound_player_.output()->Channel(sample)->gain, SoundVolumeToGain(c.volume))
        << c.camera_y;
  }
}

TEST_F(SceneStepTest, GroupAMoverHeadsRightAndIsPutBackOnArrival) {
  auto chapter = CreatedChapter();
  scene.extents[2] = Rect{0, 0, 1000, 600};
  jObject* cloud = scene.Add(3311045, {}, 2);
  cloud->SetPos(100.0, 300.0);
  chapter->Update();
  EXPECT_FLOAT_EQ(cloud->moveSpeed, 0.75f);
  EXPECT_DOUBLE_EQ(cloud->spawnY, 300.0);
  EXPECT_EQ(cloud->targetActive, 1);
  // The target is 150 past the right edge of the kind's extent (1000) and 30 above the starting
  // height. The old height is kept in spawnY, since arrival puts the object back at 300 and not at
  // 270.
  EXPECT_FLOAT_EQ(cloud->targetX, 1150.0f);
  EXPECT_FLOAT_EQ(cloud->targetY, 270.0f);
  // It drifts by its step each update, still heading for the target.
  chapter->Update();
  // The step of 0.75 points slightly upwards, so its x part is a little under 0.75, which the
  // tolerance allows for.
  EXPECT_NEAR(cloud->GetX(), 100.7, 0.05);
  EXPECT_EQ(cloud->targetActive, 1);
  // Standing on its target it arrives at the next step and starts over from x -50.
  cloud->SetPos(1150.0, 270.0);
  chapter->Update();
  EXPECT_DOUBLE_EQ(cloud->GetX(), -50.0);
  EXPECT_DOUBLE_EQ(cloud->GetY(), 300.0);
  // Arrival only resets the object. The next update gives it a new target.
  EXPECT_EQ(cloud->targetActive, 0);
  chapter->Update();
  EXPECT_EQ(cloud->targetActive, 1);
}

TEST_F(SceneStepTest, GroupBMoverArrivesAtWorldLeftPlus700AndReturnsTo1600) {
  auto chapter = CreatedChapter();
  scene.world = Rect{40, 0, 3000, 900};
  jObject* bird = scene.Add(3311047, {}, 4);
  bird->SetPos(900.0, 120.0);
  chapter->Update();
  EXPECT_FLOAT_EQ(bird->moveSpeed, 0.25f);
  // World left 40 plus 700. This group keeps its height, so the target y equals the starting y.
  EXPECT_FLOAT_EQ(bird->targetX, 740.0f);
  EXPECT_FLOAT_EQ(bird->targetY, 120.0f);
  bird->SetPos(740.0, 120.0);
  chapter->Update();
  EXPECT_DOUBLE_EQ(bird->GetX(), 1600.0);
  EXPECT_DOUBLE_EQ(bird->GetY(), 120.0);
}

TEST_F(SceneStepTest, OtherMoverGroupsTakeTheirTargets) {
  auto chapter = CreatedChapter();
  scene.extents[3] = Rect{0, 0, 700, 600};
  scene.world = Rect{10, 0, 3000, 900};
  jObject* c = scene.Add(3311057, {}, 3);
  c->SetPos(10.0, 200.0);
  jObject* d = scene.Add(3311046, {}, 8);
  d->SetPos(500.0, 50.0);
  chapter->Update();
  EXPECT_FLOAT_EQ(c->moveSpeed, 2.0f);
  // Here the margin past the extent is 50 (700 + 50), with the same lift of 30. The other object
  // heads left, to world left 10 + 400 = 410, at its own height.
  EXPECT_FLOAT_EQ(c->targetX, 750.0f);
  EXPECT_FLOAT_EQ(c->targetY, 170.0f);
  EXPECT_FLOAT_EQ(d->moveSpeed, 2.0f);
  EXPECT_FLOAT_EQ(d->targetX, 410.0f);
  EXPECT_FLOAT_EQ(d->targetY, 50.0f);
  // Objects outside the groups do not move.
  jObject* still = scene.Add(1, {}, 3);
  still->SetPos(10.0, 10.0);
  chapter->Update();
  EXPECT_EQ(still->targetActive, 0);
}

TEST_F(SceneStepTest, FreeSlotsOfTheSteppedKindsAreResetEachUpdate) {
  auto chapter = CreatedChapter();
  chapter->Update();
  EXPECT_EQ(scene.free_resets[1], 1);
  EXPECT_EQ(scene.free_resets[2], 1);
  // Kind 4 is reset twice within the single update, while kinds 3 and 5 are left out altogether.
  EXPECT_EQ(scene.free_resets[4], 2);
  EXPECT_EQ(scene.free_resets[7], 1);
  EXPECT_EQ(scene.free_resets[8], 1);
  EXPECT_EQ(scene.free_resets.count(3), 0u);
  EXPECT_EQ(scene.free_resets.count(5), 0u);
}

TEST_F(SceneStepTest, ButtonHoverRules) {
  auto chapter = CreatedChapter();
  jObject* finish = scene.Add(select_ids::kFinish, {0, 0, 100, 100});
  jObject* back = scene.Add(select_ids::kGoBack, {200, 0, 300, 100});
  jObject* other = scene.Add(20047, {400, 0, 500, 100});
  MouseX = 50;
  MouseY = 50;
  chapter->Update();
  EXPECT_EQ(finish->GetMotion(), 1);
  MouseX = 450;
  chapter->Update();
  EXPECT_EQ(finish->GetMotion(), 0);
  EXPECT_EQ(other->GetMotion(), 1);
  // The go-back button hovers only while the selected server is the remembered one.
  chapter->SetServerIndex(1);
  MouseX = 250;
  chapter->Update();
  EXPECT_EQ(back->GetMotion(), 0);
  chapter->SetServerIndex(0);
  chapter->Update();
  EXPECT_EQ(back->GetMotion(), 1);
}

// CONNECT takes the scene's hover rule on every panel (the channel panel's own hover pass covers
// only its rows), and a button down never presses it.
TEST_F(SceneStepTest, ConnectHoversOnEveryPanelButIsNeverPressed) {
  auto chapter = CreatedChapter();
  jObject* connect = scene.Add(select_ids::kConnect, {440, 720, 480, 745});
  for (const int32_t panel : {kPanelServer, kPanelChannel}) {
    SCOPED_TRACE(panel);
    if (panel == kPanelChannel) {
      chapter->ClosePanel(kPanelServer);
      chapter->OpenPanel(kPanelChannel);
      chapter->set_panel_alpha(255.0f);
      connect->inUse = 1;
    }
    MouseX = 454;
    MouseY = 731;
    chapter->Update();
    EXPECT_EQ(connect->GetMotion(), 1);
    chapter->OnLButtonDown(nullptr, 0x0201, 0, 0, 454, 731);
    // Still the hover motion: the button down has not moved it to another one.
    EXPECT_EQ(connect->GetMotion(), 1);
    MouseX = 10;
    chapter->Update();
    EXPECT_EQ(connect->GetMotion(), 0);
  }
  EXPECT_EQ(chapter->current_panel(), kPanelChannel);
}

// A missing file is reported once to a game master of level 1 (level 2 also sees the reader's
// own box), and its slot is left empty.
TEST_F(SceneStepTest, MissingScreenFileIsReportedOnceAndLeavesItsSlotEmpty) {
  const int32_t saved = AccountLevel;
  AccountLevel = 1;
  GetResourcesState().load_fail_shown.clear();  // a run that has told of neither file yet
  // The table names the file's folder; the file itself is not there.
  test::ScopedResourcePathTable paths({"missing_button.spr"}, "Main");
  MyCharSelect chapter;
  RecordedMessageBoxes shown;
  // Starts with a real object, so the null check shows that a failed load drops the old contents
  // instead of keeping them.
  auto sprite = std::make_unique<jSprite>();
  EXPECT_FALSE(chapter.ReloadSprite(sprite, u"missing_button.spr"));
  EXPECT_EQ(sprite, nullptr);
  auto motions = std::make_unique<jMotionSet>();
  EXPECT_FALSE(chapter.ReloadMotionSet(motions, u"./Image/Ui/Motion/missing.mot"));
  EXPECT_EQ(motions, nullptr);
  const auto boxes = shown.boxes();
  ASSERT_EQ(boxes.size(), 2u);
  // rfind with position 0 can match only at the start, which makes this a test for the prefix.
  EXPECT_EQ(boxes[0].text.rfind(u"FileLoadFail [", 0), 0u);
  EXPECT_NE(boxes[0].text.find(u"missing_button.spr]"), std::u16string::npos);
  EXPECT_NE(boxes[0].text.find(u"/Ui/Main/missing_button.spr]"), std::u16string::npos);
  // The sprite came as a bare name and was reported with its folder from the table; this path
  // already has folders and is reported as passed.
  EXPECT_EQ(boxes[1].text, u"FileLoadFail [./Image/Ui/Motion/missing.mot]");
  AccountLevel = saved;
}

TEST_F(SceneStepTest, CreatedPanelObjectsAreShownWithTheirMotion) {
  auto chapter = CreatedChapter();
  jObject* o = chapter->CreatePanelObject(nullptr, nullptr, 777, 2, 40, 50, 5, 0);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->inUse, 1);
  EXPECT_EQ(o->GetMotion(), 2);
  EXPECT_DOUBLE_EQ(o->GetX(), 40.0);
  // With no scene set there is nowhere to place an object, and the call must return null.
  SetSelectScene(nullptr);
  EXPECT_EQ(chapter->CreatePanelObject(nullptr, nullptr, 778, 0, 0, 0, 5, 0), nullptr);
}

TEST_F(SceneStepTest, SceneObjectHelpersIgnoreMissingObjects) {
  scene.Add(select_ids::kConnect)->inUse = 0;
  EXPECT_NE(FindSceneObject(&scene, select_ids::kConnect), nullptr);
  // The plain lookup also returns objects out of use, while the live one skips them. Making an
  // object visible therefore has to go through the plain lookup.
  EXPECT_EQ(FindLiveSceneObject(&scene, select_ids::kConnect), nullptr);
  SetSceneObjectVisible(&scene, select_ids::kConnect, true);
  EXPECT_NE(FindLiveSceneObject(&scene, select_ids::kConnect), nullptr);
  SetSceneObjectColour(&scene, select_ids::kConnect, 0x80FFFFFFu);
  EXPECT_EQ(static_cast<uint32_t>(FindSceneObject(&scene, select_ids::kConnect)->color),
            0x80FFFFFFu);
  // An unknown id and, below, a null scene must pass without effect, as callers do not check
  // first.
  SetSceneObjectMotion(&scene, 424242, 1);
  SetSceneObjectVisible(nullptr, select_ids::kConnect, false);
  EXPECT_EQ(FindSceneObject(nullptr, select_ids::kConnect), nullptr);
}

// On the character list only the selected figure keeps its sparkle; every other preview drops
// its particles each update. Outside the list's running phase nothing is emptied.
TEST_F(SceneStepTest, OnlyTheSelectedPreviewKeepsItsParticles) {
  const struct {
    int32_t chapter;
    int32_t phase;
    bool empties;
  } cases[] = {{kChapterCharacterList, 4, true},
               {kChapterCharacterList, 3, false},
               {kChapterServerList, 4, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chapter * 10 + c.phase);
    auto chapter = CreatedChapter();
    chapter->set_selected_slot(1);
    std::array<int32_t, 3> clears{};
    // The ids are shifted against the player indices on purpose: player 0 carries slot 1, the
    // selected one. The match is on the server id, and a preview with id -1 is emptied too.
    const int32_t slots[3] = {1, 2, -1};
    for (int32_t i = 0; i < 3; ++i) {
      jObject_Player* p = scene.Player(i);
      p->inUse = p->visible = 1;
      p->SetServerId(slots[i]);
      p->m_particles = std::make_unique<CountingParticles>(&clears[static_cast<size_t>(i)]);
    }
    ChapterIndex = c.chapter;
    ChapterPhase = c.phase;
    chapter->Update();
    EXPECT_EQ(clears[0], 0) << "the selected figure keeps its sparkle";
    EXPECT_EQ(clears[1], c.empties ? 1 : 0);
    EXPECT_EQ(clears[2], c.empties ? 1 : 0);
    for (int32_t i = 0; i < 3; ++i) scene.Player(i)->inUse = 0;
  }
}

TEST_F(SceneStepTest, APreviewInTheStopStanceIsStampedEveryUpdate) {
  auto chapter = CreatedChapter();
  jObject_Player* stance = scene.Player(0);
  jObject_Player* standing = scene.Player(1);
  for (jObject_Player* p : {stance, standing}) {
    p->inUse = p->visible = 1;
    // An old stamp that differs from the clock, so the checks can tell a renewed time from an
    // untouched one.
    p->m_stopTime = 7;
  }
  // Motion 9 is the stop stance and the only difference between the two previews.
  stance->motion = 9;
  standing->motion = 0;
  AdvanceTestClock(25000);
  chapter->Update();
  EXPECT_EQ(stance->m_stopTime, TickCount()) << "the stance never times out on the screen";
  EXPECT_EQ(standing->m_stopTime, 7u);
  for (jObject_Player* p : {stance, standing}) p->inUse = 0;
}

}  // namespace
}  // namespace vaelmoor::test
