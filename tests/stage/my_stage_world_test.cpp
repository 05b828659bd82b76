/*
 * Runs the stage's per-frame world step on hand-placed objects and checks what it leaves in the
 * stage's data and in the objects themselves. The fixture loads a map and lets the own character
 * appear; a test then fills slots of the global project's pools, calls UpdateWorld and reads the
 * result. The pools, the dialog list, the mouse position, the cursor and the NPC index are global
 * and outlive a test, so tests that put pointers to their own locals there take them out again.
 * The last two tests leave the world step aside: one sends mouse presses under a test clock, the
 * other turns stage settings into an address.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../objects/object_fixtures.h"
#include "core/app_globals.h"
#include "field/stage_messages_port.h"
#include "gui/captions_window_ids.h"
#include "gui/chat_ids.h"
#include "gui/edit_text_buffer.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/ime_input_state.h"
#include "gui/item_processing_ids.h"
#include "gui/look_change_ids.h"
#include "gui/npc_dialog_ids.h"
#include "gui/quest_call_ids.h"
#include "gui/shop_window_ids.h"
#include "net/wire_bytes.h"
#include "objects/effect_object.h"
#include "objects/item_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/npc_object.h"
#include "objects/objects_state.h"
#include "objects/pet_object.h"
#include "objects/seance_object.h"
#include "platform/clock.h"
#include "platform/system_info.h"
#include "platform/window_messages.h"
#include "resources/effect_resources.h"
#include "resources/sprite.h"
#include "stage/my_stage_characters.h"
#include "stage/my_stage_hud_data.h"
#include "stage/my_stage_spawning.h"
#include "stage/my_stage_war.h"
#include "stage/my_stage_world_data.h"
#include "stage/stage_settings.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "support/object_pool_port_fake.h"
#include "support/pack_file_builder.h"
#include "support/recording_sound_player.h"
#include "support/scene_event_state_port_fake.h"
#include "support/skill_effect_spawn_port_fake.h"
#include "support/stage_click_port_fake.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// Provides a started stage on map 1-1 with the own character, id 3, at (200, 300). The clock, the
// recorded web pages and the stage settings are global, so TearDown puts them back for the next
// test.
class StageWorldTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    LoadBodyLookPack();
    LoadMap(1, 1);
    // Set before the appearance message, because the stage takes the character with this id as its
    // LocalPlayer. The message below carries the same id, 3.
    MyCharacterId = 3;
    FieldMsg30 own = Appearance(3, 200, 300);
    OnCharacterAppear(*stage_, own);
    ASSERT_NE(stage_->LocalPlayer, nullptr);
    stage_->StageStarted = 1;
  }
  void TearDown() override {
    ClearRecordedWebPages();
    ClearTestClock();
    SetStageSettings(StageSettings{});
    StageTest::TearDown();
  }

  // A one-frame sprite and motion set for the objects a test places; they outlive the stage's
  // teardown.
  StageWorldTest() {
    sprite_.frameCount = 1;
    sprite_.frames = std::make_unique<jSpriteFrame[]>(1);
    motions_.motionCount = 1;
    // One motion with one frame is the least that makes motion 0, frame 0 a valid index.
    motions_.motions = std::make_unique<jMotion[]>(1);
    motions_.motions[0].frameCount = 1;
    motions_.motions[0].frames = std::make_unique<MotionFrame[]>(1);
  }
  jSprite sprite_;
  jMotionSet motions_;
};

TEST_F(StageWorldTest, AnEndingAttackSoundEffectPlaysItsSoundOnce) {
  RecordingSoundPlayer sounds({"sound/Mob_Effect/70_Attack2.wav"});
  jObject_Effect* effect =
      CreateEffectObject(*stage_, &sprite_, &motions_, 3970, 0, 210, 300, 0, 1);
  ASSERT_NE(effect, nullptr);
  stage_->UpdateWorld();
  // Both flags are written by hand before each step, so what the step sees does not depend on how
  // the previous one left the effect.
  effect->inUse = 1;
  effect->active = 1;
  stage_->UpdateWorld();
  EXPECT_TRUE(sounds.Started().empty()) << "nothing while it runs";
  effect->inUse = 1;
  effect->active = 0;
  // The first step sees the effect ended and plays the sound; the second must not play it again,
  // so the count below stays 1.
  stage_->UpdateWorld();
  stage_->UpdateWorld();
  const auto started = sounds.Started();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].id, 243);
  EXPECT_EQ(started[0].path, "sound/Mob_Effect/70_Attack2.wav");
}

// The distance limit is inclusive. With the NPC at x 200 the player is near at 240 and still at
// 250, and 251 is the first position that ends the talk. Leaving clears the whole group of fields
// together: the id goes to -1, the position and the open talk to 0, and the no-NPC byte to 1.
TEST_F(StageWorldTest, WalkingMoreThanFiftyPixelsFromTheNearNpcEndsTheTalk) {
  jObject_NPC& npc = g_pProject->npcs[0];
  npc.inUse = 1;
  npc.active = 1;
  npc.sprite = &sprite_;
  npc.motionSet = &motions_;
  npc.typeId = 4300001;  // the NPC id the NPC index keys
  npc.SetPos(200.0, 300.0);
  stage_->LocalPlayer->SetPos(240.0, 300.0);
  stage_->UpdateWorld();
  EXPECT_EQ(stage_->WorldData().NearNpcId, 4300001);
  EXPECT_EQ(stage_->WorldData().NearNpcX, 200);
  stage_->WorldData().NpcTalkOpen = 1;
  stage_->LocalPlayer->SetPos(250.0, 300.0);
  stage_->UpdateWorld();
  EXPECT_EQ(stage_->WorldData().NpcTalkOpen, 1) << "50 px is still near";
  stage_->LocalPlayer->SetPos(251.0, 300.0);
  stage_->UpdateWorld();
  EXPECT_EQ(stage_->WorldData().NearNpcId, -1);
  EXPECT_EQ(stage_->WorldData().NpcTalkOpen, 0);
  EXPECT_EQ(stage_->WorldData().NoNpcNearby, 1);
  EXPECT_EQ(stage_->WorldData().NearNpcX, 0);
  // The slot points to the fixture's sprite and motions, so it is cleared before they are
  // destroyed.
  npc.Reset();
}

// The NPC within reach is looked for only while none of the conversation, shop and service
// windows shows and the chat line is not typed in; an NPC the NPC map lacks does not clear the
// no-NPC byte.
TEST_F(StageWorldTest, TheNearNpcIsLookedForOnlyWithTheServiceWindowsClosed) {
  jObject_NPC& npc = g_pProject->npcs[0];
  npc.inUse = 1;
  npc.active = 1;
  npc.sprite = &sprite_;
  npc.motionSet = &motions_;
  npc.typeId = 4300001;
  npc.SetPos(200.0, 300.0);
  // 30 pixels away and so within reach: if the id stays at -1, the window or the chat line is the
  // cause and not the distance.
  stage_->LocalPlayer->SetPos(230.0, 300.0);
  for (uint32_t id : std::initializer_list<uint32_t>{
           kNpcDialogId, kNpcShopDialogId, kSystemMessageDialogId, kCaptionsDialogId,
           kTorvaMixtureDialogId, kSexChangeDialogId, kHairChangeDialogId, kEyeChangeDialogId}) {
    // The dialog list stores the address of this local, so it must be emptied before the loop body
    // ends.
    CGUIDialog shown;
    shown.id = id;
    shown.visible = 1;
    GUIManager.dialogList.Add(&shown);
    stage_->UpdateWorld();
    GUIManager.dialogList.RemoveAll();
    EXPECT_EQ(stage_->WorldData().NearNpcId, -1) << id;
  }
  CEditTextBuffer chat_line;
  chat_line.ownerId = kChatInputLine;
  // Typing is recognised by the owner id of the active buffer. The pointer refers to a local and
  // is cleared right after the step.
  ActiveEditBuffer = &chat_line;
  stage_->UpdateWorld();
  ActiveEditBuffer = nullptr;
  EXPECT_EQ(stage_->WorldData().NearNpcId, -1) << "typing in the chat line";

  // The near id and the no-NPC byte are settled separately. The NPC is found from its pool slot
  // and its id is set, but the byte falls to 0 only after NpcIndex holds the NPC too.
  stage_->WorldData().NoNpcNearby = 1;
  stage_->UpdateWorld();
  EXPECT_EQ(stage_->WorldData().NearNpcId, 4300001);
  EXPECT_EQ(stage_->WorldData().NoNpcNearby, 1) << "the NPC map does not hold it";
  NpcIndex[4300001] = &npc;
  stage_->UpdateWorld();
  EXPECT_EQ(stage_->WorldData().NoNpcNearby, 0);
  NpcIndex.clear();
  npc.Reset();
}

// Of the two area-event NPCs one stands while an area event is in its third state, the other
// otherwise; a skipped NPC is neither hovered nor near.
TEST_F(StageWorldTest, TheAreaEventNpcsStandInForEachOther) {
  jObject_NPC& npc = g_pProject->npcs[0];
  npc.inUse = 1;
  npc.active = 1;
  npc.sprite = &sprite_;
  npc.motionSet = &motions_;
  npc.SetPos(200.0, 300.0);
  stage_->LocalPlayer->SetPos(230.0, 300.0);
  struct Case {
    // `near` is the expected NearNpcId, -1 when the NPC is skipped. For 4318001 a 3 in either
    // state is enough to remove it, while 4318026 needs a 3 to stand; the ordinary NPC 4300001 is
    // not affected by the states.
    int32_t kind, state_a, state_b, near;
  } cases[] = {{4318001, 0, 0, 4318001}, {4318001, 3, 0, -1},      {4318001, 0, 3, -1},
               {4318026, 0, 0, -1},      {4318026, 0, 3, 4318026}, {4300001, 3, 3, 4300001}};
  for (const Case& c : cases) {
    npc.typeId = c.kind;
    // The message carries its id, 687, as a little-endian 16-bit value at offset 2 and the two
    // event states at offsets 12 and 14. Both states are sent in each case, so nothing is left
    // over from the one before.
    std::array<uint8_t, 16> m{};
    PutLe16(m.data() + 2, 687);
    m[12] = static_cast<uint8_t>(c.state_a);
    m[14] = static_cast<uint8_t>(c.state_b);
    GetStageMessagesPort().OnStageMessage(687, m.data(), m.size());
    stage_->UpdateWorld();
    EXPECT_EQ(stage_->WorldData().NearNpcId, c.near) << c.kind << " " << c.state_a << c.state_b;
  }
  npc.Reset();
}

// The own spirit of slot 0 runs its update beside its owner each frame; a spirit without an owner,
// in any slot, is put back and not counted.
TEST_F(StageWorldTest, TheOwnSpiritFollowsItsOwnerAndOwnerlessSpiritsArePutBack) {
  jSprite sprite;
  sprite.frameCount = 1;
  sprite.frames = std::make_unique<jSpriteFrame[]>(1);
  jMotionSet motions;
  motions.motionCount = 4;
  motions.motions = std::make_unique<jMotion[]>(4);
  for (int32_t m = 0; m < 4; ++m) {
    motions.motions[m].frameCount = 1;
    motions.motions[m].frames = std::make_unique<MotionFrame[]>(1);
  }
  ObjectPoolPortFake pools;  // the spirit finds its owner through the scene's pools
  pools.has_my_player = true;
  pools.my_player.layer = 5;
  jObject_Seance* made_own = g_pProject->CreateSeance(&sprite, &motions, 6820001, 0, 1, 1, 1.0f, 1);
  jObject_Seance* made_stray =
      g_pProject->CreateSeance(&sprite, &motions, 6820001, 0, 1, 1, 1.0f, 0);
  // The test depends on the own spirit being in slot 0, since that slot has its own rule in the
  // world step.
  ASSERT_EQ(made_own, g_pProject->seances.At(0));
  ASSERT_NE(made_stray, nullptr);
  jObject_Seance& own = *made_own;
  own.SetOwner(&pools.my_player);
  own.ownerId = 3;
  // Differs from the owner's layer, 5, so that the change shows the spirit's update has run.
  own.layer = 0;
  jObject_Seance& stray = *made_stray;
  stage_->UpdateWorld();
  EXPECT_EQ(own.inUse, 1);
  EXPECT_EQ(own.layer, 5) << "it ran its update: it takes its owner's draw layer";
  EXPECT_EQ(stray.inUse, 0);
  // The own spirit in slot 0 is still in use here, yet it is not counted either.
  EXPECT_EQ(stage_->WorldData().SeanceCount, 0u);

  // The id alone does not keep the spirit: ownerId is still 3 when the owner pointer is taken
  // away. Putting it back also resets the id to -1.
  own.SetOwner(nullptr);
  stage_->UpdateWorld();
  EXPECT_EQ(own.inUse, 0) << "an own spirit without its owner goes";
  EXPECT_EQ(own.ownerId, -1);
}

// The own pets of slot 0 of both pools run each update while their owner is on the map; one
// whose owner has left is put back.
TEST_F(StageWorldTest, TheOwnPetsOfSlotZeroRunWhileTheirOwnerIsThere) {
  jSprite sprite;
  jMotionSet motions;
  jObject_PET* a = g_pProject->CreatePet(&sprite, &motions, 9210011, 0, 1, 1, 1.0f, 1);
  jObject_PET* b = g_pProject->CreatePetB(&sprite, &motions, 9231011, 0, 1, 1, 1.0f, 1);
  ASSERT_EQ(a, g_pProject->pets.At(0));
  ASSERT_EQ(b, g_pProject->petsB.At(0));
  for (jObject_PET* pet : {a, b}) {
    pet->owner = stage_->LocalPlayer;
    // The expected 12.75 is 5 percent of 255, the gain of a single update, so the checks also show
    // that each pet ran once and not twice in the step.
    pet->fadeState = 1;  // fading in: each update of the pet adds to its alpha
  }
  stage_->UpdateWorld();
  EXPECT_FLOAT_EQ(a->alpha, 12.75f) << "pool A's own pet did not run";
  EXPECT_FLOAT_EQ(b->alpha, 12.75f) << "pool B's own pet did not run";

  jObject_MyPlayer gone;
  // The owner object still exists; a server id of -1 is what marks it as gone. The pet in pool B
  // keeps the real owner and has to survive the same step.
  gone.serverId = -1;
  a->owner = &gone;
  stage_->UpdateWorld();
  EXPECT_EQ(a->inUse, 0) << "the pet of an owner that left stays";
  EXPECT_EQ(b->inUse, 1);
}

// The source of a record is the own character, raised by 30: (200, 300) becomes (200, 270). The
// target is the base monster, also raised by 30, unless TargetId names a character, as in record
// 1. The gate gauges are the same in both records, because they come from the monsters on the map.
TEST_F(StageWorldTest, TheWorldStepPlacesTheActiveCastleWarRecordsAndFillsTheirGauges) {
  auto monster = [&](size_t slot, int32_t kind, double x, double y, int32_t max_hp, int32_t hp) {
    jObject_Monster& m = g_pProject->monsters[slot];
    m.inUse = 1;
    m.active = 1;
    m.visible = 1;
    m.sprite = &sprite_;
    m.motionSet = &motions_;
    m.typeId = kind;
    m.maxHp = max_hp;
    m.hp = hp;
    m.SetPos(x, y);
    return &m;
  };
  GetStageState().CurrentStage = 33;
  // The fraction is there on purpose: the record is expected to hold exactly 600.0, not 600.04.
  jObject_Monster* base = monster(0, 1000037, 600.04, 330.0, 10, 10);
  jObject_Monster* gate = monster(1, 1000031, 700.0, 330.0, 200, 50);  // stage 33: index 0
  jObject_Monster* last = monster(2, 1000034, 800.0, 330.0, 90, 30);   // index 4 -> gauge 3
  std::array<CastleWarStatus, 2>& castle = stage_->War().CastleWarRecords;
  stage_->LocalPlayer->SetPos(200.0, 300.0);
  stage_->UpdateWorld();
  EXPECT_EQ(castle[0].SourceX, -1.0) << "an inactive record keeps its empty places";
  // Until now the records were inactive and the step left their places at -1.
  for (CastleWarStatus& record : castle) record.Active = 1;
  castle[1].TargetId = 3;  // record 1 follows the own character
  stage_->UpdateWorld();
  EXPECT_EQ(castle[0].SourceX, 200.0);
  EXPECT_EQ(castle[0].SourceY, 270.0);
  EXPECT_EQ(castle[0].TargetX, 600.0);
  EXPECT_EQ(castle[0].TargetY, 300.0);
  EXPECT_EQ(castle[1].TargetX, 200.0);
  EXPECT_EQ(castle[1].TargetY, 270.0);
  for (const CastleWarStatus& record : castle) {
    EXPECT_EQ(record.Gauge[0].maximum, 200);
    EXPECT_EQ(record.Gauge[0].value, 50);
    EXPECT_EQ(record.Gauge[3].value, 30);
    EXPECT_EQ(record.Gauge[4].value, 0);
  }
  // A gate with no health left clears its gauge at the next step.
  gate->hp = 0;
  stage_->UpdateWorld();
  EXPECT_EQ(castle[0].Gauge[0].maximum, 0);
  // Clears the slots that point to the fixture's sprite and at the same time sets up the last
  // check: without a base monster the target of an active record goes back to -1.
  for (jObject_Monster* m : {base, gate, last}) m->Reset();
  stage_->UpdateWorld();
  EXPECT_EQ(castle[0].TargetX, -1.0) << "no base monster: no target";
}

// While the castle war runs (stage value above 1) a guardian on the map makes the first gate of
// the last kind glow: the glow fades in from nothing, and fades out once no guardian is left.
TEST_F(StageWorldTest, ACastleGuardianMakesTheLastGateGlowWhileTheWarRuns) {
  // The glow is an effect of type 3001, so a sprite pack and a motion pack holding just that id
  // are written and loaded first. The paths are relative to the working directory, and both loads
  // below must find the files written here.
  const std::string stem = "data/obj/effect/mattack";
  std::filesystem::create_directories("data/obj/effect");
  WriteFileBytes(stem + ".csp", SpritePackBytes({{0, 0, {3001}, PlainSpriteRecord("fx", 1)}}));
  WriteFileBytes(stem + ".cmo", MotionPackBytes({{0, 0, {3001}, PlainMotionRecord("fx", 1)}}));
  ASSERT_TRUE(LoadSpriteIntoEx(43, u"./data/obj/effect/mattack.csp",
                               u"./data/obj/effect/mattack.cmo", false));
  auto monster = [&](size_t slot, int32_t kind, double x) -> jObject_Monster& {
    jObject_Monster& m = g_pProject->monsters[slot];
    m.inUse = 1;
    m.active = 1;
    m.visible = 1;
    m.sprite = &sprite_;
    m.motionSet = &motions_;
    m.typeId = kind;
    m.maxHp = m.hp = 10;
    m.SetPos(x, 330.0);
    return m;
  };
  jObject_Monster& guardian = monster(0, 1000036, 500.0);
  jObject_Monster& gate = monster(1, 1000034, 800.0);
  jObject_Monster& second = monster(2, 1000034, 900.0);
  // The guardian is noted whether or not the war runs; the glow also needs a war stage value above
  // 1, which the next block sets to 2.
  stage_->UpdateWorld();
  EXPECT_EQ(stage_->WorldData().GuardianPresent, 1);
  EXPECT_EQ(gate.effectA, nullptr) << "no glow before the war runs";

  stage_->War().CastleWarStageValue = 2;
  stage_->UpdateWorld();
  ASSERT_NE(gate.effectA, nullptr);
  EXPECT_EQ(gate.effectA->typeId, 3001);
  EXPECT_EQ(gate.effectA->fading, 1);
  // A positive step fades the glow in, and the same amount with a minus sign fades it out later.
  EXPECT_EQ(gate.effectA->alphaStep, 10.0f);
  EXPECT_EQ(second.effectA, nullptr) << "only the first gate of the kind";
  // Kept to compare addresses: a later step must not replace the glow with a new one, which would
  // start its fade again.
  const jObject_Effect* glow = gate.effectA.get();
  stage_->UpdateWorld();
  EXPECT_EQ(gate.effectA.get(), glow) << "a glowing gate keeps its glow";

  // The glow is not removed at once. The gate keeps the effect, and just its step changes sign.
  guardian.Reset();
  stage_->UpdateWorld();
  EXPECT_EQ(stage_->WorldData().GuardianPresent, 0);
  ASSERT_NE(gate.effectA, nullptr);
  EXPECT_EQ(gate.effectA->alphaStep, -10.0f) << "the glow fades out";
  for (jObject_Monster* m : {&gate, &second}) m->Reset();
}

// With nothing under the mouse the world update puts the sprite cursor back to its normal look
// from the first frame, shown; its idle animation and the held button's look are left alone.
TEST_F(StageWorldTest, TheCursorLeavesItsHoverLookWhenNothingIsUnderTheMouse) {
  jMotionSet motions;
  motions.motionCount = 4;
  motions.motions = std::make_unique<jMotion[]>(4);
  for (int32_t i = 0; i < 4; ++i) {
    // Two frames, so that frame 1 set below is valid and a return to frame 0 can be seen.
    motions.motions[i].frameCount = 2;
    motions.motions[i].frames = std::make_unique<MotionFrame[]>(2);
  }
  CursorObject = std::make_unique<jObject>();
  jObject& cursor = *CursorObject;
  cursor.motionSet = &motions;
  MouseX.store(5);
  MouseY.store(5);
  // Pairs of the motion before and after the step. Motion 2 is the hover look and goes to 0; 1 and
  // 3 are kept.
  const std::pair<int32_t, int32_t> cases[] = {{2, 0}, {0, 0}, {1, 1}, {3, 3}};
  for (const auto& [before, after] : cases) {
    cursor.SetMotion(before);
    cursor.SetFrame(1);
    // The cursor starts hidden and on frame 1, the opposite of what a reset gives, so a reset and
    // an untouched cursor can be told apart.
    cursor.SetVisible(0);
    stage_->UpdateWorld();
    EXPECT_EQ(cursor.GetMotion(), after) << before;
    // A cursor already in motion 0 is reset too, although its motion number does not change.
    if (after != before || before == 0) {
      EXPECT_EQ(cursor.GetFrame(), 0) << before;
      EXPECT_EQ(cursor.IsVisible(), 1) << before;
    } else {
      EXPECT_EQ(cursor.GetFrame(), 1) << "kept: " << before;
      EXPECT_EQ(cursor.IsVisible(), 0) << "kept: " << before;
    }
  }
  // The cursor is global but its motion set is a local, so the cursor goes first.
  CursorObject.reset();
  MouseX.store(0);
  MouseY.store(0);
}

// On the first tutorial map an item on the ground within 300 pixels of the player in x and in y
// puts the item hint over the player, a shown monster within 200 the monster hint; a hint
// already held is kept, and other maps show none.
TEST_F(StageWorldTest, TheFirstTutorialMapPointsThePlayerAtNearItemsAndMonsters) {
  SkillEffectSpawnPortFake spawns;
  jObject_MyPlayer& own = *stage_->LocalPlayer;
  own.SetPos(1000.0, 500.0);
  jObject_Item& item = g_pProject->items[0];
  jObject_Monster& monster = g_pProject->monsters[0];
  for (jObject* o : {static_cast<jObject*>(&item), static_cast<jObject*>(&monster)}) {
    o->sprite = &sprite_;
    o->motionSet = &motions_;
  }
  struct Case {
    int32_t theme, stage;
    double item_dx, monster_dx;  // <0: absent
    bool held;
    int32_t hint, motion;  // 0: none
  };
  const Case cases[] = {{0, 0, 300.0, -1.0, false, 3009994, 30}, {0, 0, 301.0, -1.0, false, 0, 0},
                        {0, 0, -1.0, 200.0, false, 3009995, 29}, {0, 0, -1.0, 201.0, false, 0, 0},
                        {0, 0, 10.0, 10.0, true, 0, 0},          {0, 1, 10.0, 10.0, false, 0, 0},
                        {1, 0, 10.0, 10.0, false, 0, 0}};
  for (const Case& c : cases) {
    spawns.requests.clear();
    // A hint attached in an earlier case would count as held and keep the next one from showing.
    own.m_attachedEffectA.reset();
    if (c.held) {
      own.m_attachedEffectA = std::make_unique<jObject_Effect>();
      own.m_attachedEffectA->inUse = 1;
      own.m_attachedEffectA->active = 1;
    }
    GetStageState().CurrentTheme = c.theme;
    GetStageState().CurrentStage = c.stage;
    item.inUse = item.active = c.item_dx >= 0.0 ? 1 : 0;
    // Moves the item by the same distance on both axes, to the upper right, and the monster below
    // goes to the lower left. At 300 on each axis the straight distance is about 424, and the hint
    // still shows, so the limit applies to each axis and not to the distance.
    item.SetPos(1000.0 + c.item_dx, 500.0 - c.item_dx);
    monster.inUse = monster.active = monster.visible = c.monster_dx >= 0.0 ? 1 : 0;
    monster.SetPos(1000.0 - c.monster_dx, 500.0 + c.monster_dx);
    stage_->UpdateWorld();
    std::vector<std::pair<int32_t, int32_t>> hints;
    // The fake records every spawn request; the hints are the ones made through this call.
    for (const auto& r : spawns.requests)
      if (r.call == SkillEffectSpawnPortFake::Call::kMineMapObject)
        hints.emplace_back(r.kind, r.motion);
    if (c.hint == 0)
      EXPECT_TRUE(hints.empty()) << c.theme << "/" << c.stage << " " << c.item_dx;
    else
      EXPECT_EQ(hints, (std::vector<std::pair<int32_t, int32_t>>{{c.hint, c.motion}}));
  }
  item.Reset();
  monster.Reset();
  own.m_attachedEffectA.reset();
}

// An NPC under the mouse is picked only while nothing holds the world's mouse: no divination,
// gamble or busy step, not on the monster-whisper event's maps and under no dialog, except where
// the quest call window lies over it.
TEST_F(StageWorldTest, AnNpcUnderTheMouseIsPickedOnlyWhileNothingHoldsTheMouse) {
  auto motions = MakeMotionSet({{u"m", {Frame(1)}}});
  std::vector<DrawCall> calls;
  // The NPC needs a sprite of known size here, 40 by 30, because picking works on the drawn
  // figure.
  auto face = MakeSprite({{40, 30}}, &calls);
  face->frames[0].boxCount = 1;
  face->frames[0].boxes = std::make_unique<CollisionBox[]>(2);
  face->frames[0].boxes[0] = CollisionBox{0, 40, 0, 30};  // the whole figure
  jObject_NPC& npc = g_pProject->npcs[0];
  npc.inUse = 1;
  npc.active = 1;
  npc.sprite = face.get();
  npc.motionSet = motions.get();
  npc.typeId = 4300001;
  npc.SetPos(200.0, 300.0);
  Rect box;
  ASSERT_TRUE(npc.GetDrawBox(*g_pProject->GetMapView()->GetViewRect(), &box));
  // The middle of the figure in view coordinates: half of 40 and half of 30 from its top left
  // corner.
  const int32_t mx = box.left + 20, my = box.top + 15;
  MouseX.store(mx);
  MouseY.store(my);
  StageClickPortFake features;
  SceneEventStatePortFake events;
  CGUIDialog cover, call;
  cover.id = 33100;
  call.id = kQuestCallDialogId;
  // Both dialogs are 20 by 20 and centred on the mouse. They stay in the list for the whole test,
  // and each case just switches their visibility.
  for (CGUIDialog* d : {&cover, &call}) {
    d->x = mx - 10;
    d->y = my - 10;
    d->width = d->height = 20;
    GUIManager.dialogList.Add(d);
  }
  struct Case {
    const char* what;
    bool gamble, divination, whisperMap, covered, callShown;
    int32_t busy;
    bool picked;
  } cases[] = {
      {"nothing", false, false, false, false, false, 0, true},
      {"the gamble", true, false, false, false, false, 0, false},
      {"the divination", false, true, false, false, false, 0, false},
      {"a busy step", false, false, false, false, false, 1, false},
      {"the event's map", false, false, true, false, false, 0, false},
      {"a dialog", false, false, false, true, false, 0, false},
      {"a dialog under the quest call", false, false, false, true, true, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    features.gamble_open = c.gamble;
    features.divination = c.divination;
    stage_->BusyCounter = c.busy;
    events.whisperMap = c.whisperMap;
    cover.visible = c.covered ? 1 : 0;
    call.visible = c.callShown ? 1 : 0;
    stage_->UpdateWorld();
    EXPECT_EQ(stage_->WorldData().HoverNpcId, c.picked ? 4300001 : -1);
  }
  stage_->BusyCounter = 0;
  // The list holds pointers to dialogs on this stack frame, and the NPC below to a local sprite
  // and motion set, so both are cleared before the test returns.
  GUIManager.dialogList.RemoveAll();
  MouseX.store(0);
  MouseY.store(0);
  npc.Reset();
}

// The starting values are ids that no object carries. With nothing under the mouse the step has to
// replace them with -1, or a result from an earlier frame would still look current.
TEST_F(StageWorldTest, HoverResultsAreResetEveryUpdate) {
  stage_->WorldData().HoverPlayerId = 5;
  stage_->WorldData().HoverNpcId = 6;
  stage_->WorldData().ClickedShopNpcId = 7;
  stage_->UpdateWorld();
  EXPECT_EQ(stage_->WorldData().HoverPlayerId, -1);
  EXPECT_EQ(stage_->WorldData().HoverNpcId, -1);
  EXPECT_EQ(stage_->WorldData().ClickedShopNpcId, -1);
}

TEST_F(StageWorldTest, TheEventCentreOpensAtOnceThenAtMostEveryThreeSeconds) {
  SetTestClock(100000, LocalTime{});
  stage_->HudData().HudIconSprites[0] = std::make_unique<jSprite>();
  // The last four numbers are the edges of the icon, 100 to 140 on both axes, and the press at
  // (120, 120) hits its middle.
  stage_->HudData().HudIcons[1].rect = {120, 120, 100, 100, 140, 140};
  const auto at = static_cast<uint32_t>(MakeLParam(120, 120));
  auto press = [&] { stage_->OnLButtonDown(nullptr, WM_LBUTTONDOWN, 1, at, 120, 120); };
  press();
  ASSERT_EQ(RecordedWebPages().size(), 1u);
  EXPECT_EQ(RecordedWebPages()[0], "https://events.vaelmoor.net/EventCenter.html");
  // One millisecond short of the wait. The refused press does not start the wait again, because
  // the press one millisecond later, 3000 after the first page, opens the second.
  AdvanceTestClock(2999);
  press();
  EXPECT_EQ(RecordedWebPages().size(), 1u);
  AdvanceTestClock(1);
  press();
  EXPECT_EQ(RecordedWebPages().size(), 2u);
  stage_->OnLButtonDown(nullptr, WM_LBUTTONDOWN, 1, static_cast<uint32_t>(MakeLParam(140, 140)),
                        140, 140);
  // After 5000 milliseconds the wait is over, so this time the position alone can keep the page
  // from opening.
  AdvanceTestClock(5000);
  stage_->OnLButtonDown(nullptr, WM_LBUTTONDOWN, 1, static_cast<uint32_t>(MakeLParam(140, 140)),
                        140, 140);
  EXPECT_EQ(RecordedWebPages().size(), 2u) << "the right and bottom edges are outside";
}

// An accepted host is http or https, a host name or number, and an optional port, and the page
// name is appended to it. Anything else gives an empty address: a path or query, another scheme, a
// leading dash, a space, a port that is not all digits, or no host at all.
TEST_F(StageWorldTest, OnlyAPlainEventHostBecomesAnAddress) {
  struct Case {
    const char* host;
    const char* address;
  };
  for (const Case& c :
       {Case{"https://events.example.net", "https://events.example.net/EventCenter.html"},
        Case{"http://127.0.0.1:8088", "http://127.0.0.1:8088/EventCenter.html"},
        Case{"https://evil.example/x?y=", ""}, Case{"javascript:alert(1)", ""},
        Case{"file:///etc/passwd", ""}, Case{"https://-rf", ""}, Case{"https://a b", ""},
        Case{"https://host:99999x", ""}, Case{"https://", ""}}) {
    StageSettings settings;
    settings.event_centre_host = c.host;
    // EventCentreAddress takes no argument and reads the global settings, so each host is
    // installed before the call; TearDown restores the defaults.
    SetStageSettings(settings);
    EXPECT_EQ(EventCentreAddress(), c.address) << c.host;
  }
}

}  // namespace
}  // namespace vaelmoor::test
