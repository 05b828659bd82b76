// The stage's answers to the game objects' ports: monster contact, the pet rules and the
// summoned spirits, installed by InstallStage over the one stage, scene and own state.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "field/field_own_player_port.h"
#include "field/field_state.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/pet_toy_window_ids.h"
#include "net/wire_bytes.h"
#include "objects/effect_object.h"
#include "objects/effect_steering_port.h"
#include "objects/minimap_scene_port.h"
#include "objects/monster_contact_port.h"
#include "objects/monster_object.h"
#include "objects/monster_touch_port.h"
#include "objects/my_player_object.h"
#include "objects/npc_object.h"
#include "objects/object_fixtures.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/objects_state.h"
#include "objects/particle_emit_port.h"
#include "objects/pet_mode_rules_port.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "objects/seance_object.h"
#include "objects/seance_ports.h"
#include "objects/special_costume_port.h"
#include "resources/sprite.h"
#include "stage/my_stage_characters.h"
#include "stage/my_stage_frame.h"
#include "stage_test_fixture.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_combat.h"
#include "state/own_skills.h"
#include "support/effect_steering_port_fake.h"
#include "support/map_objects_port_fake.h"
#include "support/recording_sound_player.h"
#include "world/map_view.h"
#include "world/world_wiring.h"

namespace vaelmoor::test {
namespace {

// CollisionBox fields are (left, right, top, bottom).
constexpr CollisionBox Box(int32_t x1, int32_t x2, int32_t y1, int32_t y2) {
  return CollisionBox{x1, x2, y1, y2};
}

// One frame of a 40 x 30 image with the given box lists, for any object.
class BoxedLook {
 public:
  // List a becomes the frame's first box list and b its second, which the tests call list A and
  // list B. A test that needs only one of them passes {} for the other and gets a count of 0.
  BoxedLook(const std::vector<CollisionBox>& a, const std::vector<CollisionBox>& b) {
    motions_ = MakeMotionSet({{u"m", {Frame(1, 0)}}});
    sprite_ = MakeSprite({{40, 30}}, &calls_);
    jSpriteFrame& frame = sprite_->frames[0];
    Fill(frame.boxes, frame.boxCount, a);
    Fill(frame.boxes2, frame.box2Count, b);
  }
  // The object gets raw pointers to the sprite and motions, which the look goes on owning, so
  // declare a look before the objects it dresses and it will be destroyed after them. The motion
  // set goes in before SetMotion picks from it.
  void Dress(jObject& object, double x, double y) const {
    object.sprite = sprite_.get();
    object.motionSet = motions_.get();
    object.SetMotion(0);
    object.SetFrame(0);
    object.SetDirection(1);
    object.SetPos(x, y);
  }

 private:
  static void Fill(std::unique_ptr<CollisionBox[]>& list, int32_t& count,
                   const std::vector<CollisionBox>& boxes) {
    count = static_cast<int32_t>(boxes.size());
    // The array has one spare, value-initialised element past the count, so even an empty list has
    // an element behind its pointer. The count stays at the true size.
    list = std::make_unique<CollisionBox[]>(boxes.size() + 1);
    for (size_t i = 0; i < boxes.size(); ++i) list[i] = boxes[i];
  }
  std::vector<DrawCall> calls_;
  std::unique_ptr<jMotionSet> motions_;
  std::unique_ptr<jSprite> sprite_;
};

// Base set-up runs first, then the object globals are reset and the map loaded, and only then is
// the own state published through g_pMyInfoState. TearDown undoes this in reverse: the global is
// cleared while state_ is still alive, so nothing in the later resets can reach a destroyed state.
class StageObjectPortsTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ResetObjectsState();
    LoadMap(1, 1);
    g_pMyInfoState = state_.get();
  }
  void TearDown() override {
    g_pMyInfoState = nullptr;
    ResetObjectsState();
    StageTest::TearDown();
  }

  // gtest builds a new fixture object for each test, so values written here don't carry over into
  // the next one.
  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
};

// The port is fetched before the fields are written, yet its answers follow the writes and the
// later loss of the state. It must therefore look up the own state and the stage on each call and
// keep no values from the time it was fetched.
TEST_F(StageObjectPortsTest, MonsterTouchReadsTheOwnStateAndTheStagesContactSwitches) {
  MonsterTouchPort& touch = GetMonsterTouchPort();
  state_->Combat().evasion = 100;
  state_->Character().level = 57;
  state_->Combat().warSide = 1;
  state_->Combat().ailmentImmunity = 1;
  EXPECT_EQ(touch.EvasionPercent(), 100);
  EXPECT_EQ(touch.OwnLevel(), 57);
  EXPECT_EQ(touch.WarSide(), 1);
  EXPECT_EQ(touch.AilmentImmunity(), 1);
  // Not loaded: the state's own neutral answers (guard 0.5, damage 1.0).
  EXPECT_DOUBLE_EQ(touch.GetActiveSkillRate(0), 0.5);
  EXPECT_DOUBLE_EQ(touch.GetActiveSkillRate(1), 1.0);
  EXPECT_EQ(touch.GetValueForMonsters(), state_->GetValueForMonsters());

  StageState& stage = GetStageState();
  EXPECT_FALSE(touch.StageNoContact());
  // Either switch is enough by itself. A counter of 3 blocks contact with the flag unset, then the
  // flag blocks it with the counter back at 0, so neither result can come from the other field.
  stage.StageNoContactCounter = 3;
  EXPECT_TRUE(touch.StageNoContact());
  stage.StageNoContactCounter = 0;
  stage.StageNoContactFlag = 1;
  EXPECT_TRUE(touch.StageNoContact());
  stage.StageSpecialMode = 2;
  stage.SpecialBonusCode = 92006;
  EXPECT_EQ(touch.StageSpecialMode(), 2);
  EXPECT_EQ(touch.SpecialBonusCode(), 92006);

  // Having no state is different from having one that isn't loaded. Rate 1 was 1.0 with the
  // unloaded state above and falls to 0.0 once the pointer is null.
  g_pMyInfoState = nullptr;
  EXPECT_EQ(touch.EvasionPercent(), 0);
  EXPECT_EQ(touch.OwnLevel(), 0);
  EXPECT_DOUBLE_EQ(touch.GetActiveSkillRate(1), 0.0);
}

TEST_F(StageObjectPortsTest, GuardSkillsBlockTheirAilments) {
  struct Case {
    int32_t skill;
    int32_t ailment;
    bool blocked;
  };
  // A skill guards against certain ailments only: 10205 blocks 2 and 9 but lets 3 through, while
  // 31202 blocks 3. Ailment 0 is a real value that can be blocked, and a slot with skill id 0
  // blocks nothing in the last row.
  const Case cases[] = {
      {10205, 2, true}, {10205, 9, true}, {11207, 9, true}, {10205, 3, false},
      {31202, 3, true}, {31202, 0, true}, {0, 2, false},
  };
  for (const Case& c : cases) {
    // Each case has its own state with a single learned skill in the first slot, so a guard from
    // an earlier row can't answer for a later one.
    MyInfoState state;
    state.loaded = 1;
    state.Skills().skillTab0[0].id = c.skill;
    state.Skills().skillTab0[0].level = 1;
    g_pMyInfoState = &state;
    EXPECT_EQ(GetMonsterTouchPort().HasGuardSkill(c.ailment), c.blocked)
        << c.skill << " against " << c.ailment;
  }
  // The last case's state was destroyed at the end of its loop pass, so the global has to be
  // cleared before the port is asked again. With no state the answer is false.
  g_pMyInfoState = nullptr;
  EXPECT_FALSE(GetMonsterTouchPort().HasGuardSkill(2));
}

// Both looks use images of the same size and direction, so the boxes can be compared by adding the
// positions: the monster's covers 100+10 to 100+20 and the player's 110+0 to 110+10, both
// 110..120. A hit stores the meeting point in contactX and contactY.
TEST_F(StageObjectPortsTest, ATouchMarksWhereTheBoxesMeetOnTheMonsterOnly) {
  // A monster's list A box (x 10..20 of its image) against the player's list A box (0..10).
  const BoxedLook monster_look({Box(10, 20, 0, 30)}, {});
  const BoxedLook player_look({Box(0, 10, 0, 30)}, {});
  jObject_Monster monster;
  jObject_MyPlayer player;
  monster_look.Dress(monster, 100.0, 100.0);
  player_look.Dress(player, 110.0, 100.0);
  // Marker values: if the touch test wrote its meeting point into the hit point fields, 7 and 8
  // would be lost.
  monster.hitPointX = 7;
  monster.hitPointY = 8;
  ASSERT_TRUE(GetMonsterTouchPort().TestTouch(monster, player));
  EXPECT_NE(monster.contactX, 0);
  EXPECT_NE(monster.contactY, 0);
  EXPECT_EQ(monster.hitPointX, 7) << "the monster's own hit point is left alone";
  EXPECT_EQ(monster.hitPointY, 8);

  // The marks are cleared first so that a miss can be seen to write nothing. With the player at
  // 300 its box starts 180 to the right of where the monster's ends.
  monster.contactX = monster.contactY = 0;
  player.SetPos(300.0, 100.0);
  EXPECT_FALSE(GetMonsterTouchPort().TestTouch(monster, player));
  EXPECT_EQ(monster.contactX, 0);

  // The player goes back to the place that touched before, so only the missing scene can explain
  // the false result.
  player.SetPos(110.0, 100.0);
  ReleaseWorldScene();
  EXPECT_FALSE(GetMonsterTouchPort().TestTouch(monster, player)) << "no scene, no touch";
}

TEST_F(StageObjectPortsTest, ContactFindsTheOwnPetAndTestsPetsAndPlayersByTheirLists) {
  MonsterContactPort& contact = GetMonsterContactPort();
  EXPECT_EQ(contact.SummonedPet(), nullptr);
  // Slot 1 is filled while slot 0 is still empty, which rules out a search for the first pet in
  // use.
  g_pProject->pets[1].inUse = 1;
  EXPECT_EQ(contact.SummonedPet(), nullptr) << "only slot 0 is the own pet";
  g_pProject->pets[0].inUse = 1;
  EXPECT_EQ(contact.SummonedPet(), &g_pProject->pets[0]);

  // The monster's list A or B against the pet's list B; against a player's list A.
  const BoxedLook monster_look({Box(0, 10, 0, 30)}, {Box(30, 40, 0, 30)});
  const BoxedLook pet_look({Box(30, 40, 0, 30)}, {Box(0, 5, 0, 30)});
  jObject_Monster monster;
  jObject_PET pet;
  jObject_Player player;
  monster_look.Dress(monster, 100.0, 100.0);
  pet_look.Dress(pet, 100.0, 100.0);
  // The last argument picks the monster's list. List 1 covers 0..10 and meets the pet's list B at
  // 0..5; list 2 covers 30..40 and misses it. The pet's list A also lies at 30..40, so the second
  // result would be true if that list were read.
  EXPECT_TRUE(contact.TouchesPet(monster, pet, 1));
  EXPECT_FALSE(contact.TouchesPet(monster, pet, 2));
  // The player's list A decides: at 30..40 it meets none of the monster's list A, whatever its
  // list B holds; at 0..10 it does.
  pet_look.Dress(player, 100.0, 100.0);
  // The monster's list B lies at 30..40, just where this player's list A is, so the false result
  // also shows that the monster's second list plays no part against players.
  EXPECT_FALSE(contact.TouchesPlayer(monster, player));
  monster_look.Dress(player, 100.0, 100.0);
  EXPECT_TRUE(contact.TouchesPlayer(monster, player));
  player.SetPos(300.0, 100.0);
  EXPECT_FALSE(contact.TouchesPlayer(monster, player));
  // These pets belong to the scene's pool, not to the test, so both slots are handed back empty.
  g_pProject->pets[0].Reset();
  g_pProject->pets[1].Reset();
}

// The hit is delivered as a message record to the same handler that takes monster messages, here
// replaced by the fake, which keeps the id and the bytes.
TEST_F(StageObjectPortsTest, AClientSideMonstersHitReachesTheStagesMonsterHandler) {
  MapObjectsPortFake stage_objects;
  jObject_Monster monster;
  monster.inUse = 1;
  monster.serverId = -5;
  monster.hp = 10;
  monster.hitDamage = 25;
  monster.SetPos(300.0, 200.0);
  monster.RunClientSideContact();
  // Both this check and the size check are fatal on failure, because the lines after them index
  // into handled and read up to offset 67 of the record.
  ASSERT_EQ(stage_objects.HandledIds(), std::vector<uint32_t>({56}));
  const std::vector<uint8_t>& record = stage_objects.handled[0].record;
  ASSERT_EQ(record.size(), 96u);
  EXPECT_EQ(record[12], 9);
  // The damage is written whole as a little-endian 32-bit value, even though 25 is more than the
  // 10 hp the monster has.
  EXPECT_EQ(GetLe32(record.data() + 52), 25u);
  EXPECT_EQ(GetLe32(record.data() + 64), 0u);
}

TEST_F(StageObjectPortsTest, PetRulesReadTheMapTheWarAndThePlayers) {
  PetModeRulesPort& rules = GetPetModeRulesPort();
  GuildWarState = 2;
  EXPECT_EQ(rules.GuildWarState(), 2);
  GuildWarState = 0;

  struct MapCase {
    int32_t theme, stage;
    bool faction, infinity;
  };
  // The rows sit on both sides of each limit. Themes 10 and 15 count as faction maps at stage 21,
  // and theme 10 still does at 28 but not at 29. The infinity answer goes by theme alone: 2001 and
  // 2010 are in, 2000 and 2011 are out.
  const MapCase maps[] = {{10, 21, true, false},  {10, 28, true, false},   {10, 29, false, false},
                          {15, 21, true, false},  {11, 21, false, false},  {2001, 1, false, true},
                          {2010, 5, false, true}, {2011, 1, false, false}, {2000, 1, false, false}};
  for (const MapCase& m : maps) {
    GetStageState().CurrentTheme = m.theme;
    GetStageState().CurrentStage = m.stage;
    EXPECT_EQ(rules.IsFactionZoneEventMap(0), m.faction) << m.theme << "/" << m.stage;
    // Both sides ask the same: is the map the event's?
    EXPECT_EQ(rules.IsFactionZoneEventMap(1), m.faction) << m.theme << "/" << m.stage;
    EXPECT_EQ(rules.IsInfinityDungeonMap(), m.infinity) << m.theme;
    EXPECT_EQ(rules.FieldModeOverride(), 0) << m.theme;
  }
  GetStageState().CurrentTheme = 77;
  EXPECT_EQ(rules.FieldModeOverride(), 1) << "theme 77 lets the pets move in field mode 1";
  // The field mode is the pet-mode byte that message 645 last set.
  for (uint8_t mode : {1, 0}) {
    // PetMode is a global that outlives the test; going through 1 and then 0 leaves it at 0.
    PetMode = mode;
    EXPECT_EQ(rules.FieldMode(), mode);
  }

  // The rules take any player object, from the pool or the own character, and read its fields
  // directly. The lock value is passed on with its sign, so -1 must not be flattened to a yes or
  // no.
  jObject_Player& other = g_pProject->players[4];
  other.m_dead = 1;
  other.m_lockState = -1;
  EXPECT_TRUE(rules.IsDead(other));
  EXPECT_EQ(rules.LockValue(other), -1);
  other.m_dead = 0;
  EXPECT_FALSE(rules.IsDead(other));
  jObject_MyPlayer own;
  own.SetLockState(1);
  EXPECT_EQ(rules.LockValue(own), 1);
  EXPECT_FALSE(rules.IsDead(own));

  rules.SetStagePetMode(2);
  EXPECT_EQ(GetStageState().StagePetMode, 2);
}

// The pet option is check box 18512 of the pet window; without the window or the box it is off.
TEST_F(StageObjectPortsTest, ThePetOptionIsThePetWindowsCheckBox) {
  PetModeRulesPort& rules = GetPetModeRulesPort();
  EXPECT_EQ(rules.PetOptionChecked(), 0);
  TestDialogs dialogs;
  // The window is added hidden, so the option is read from the box's state whether or not the
  // window is on screen.
  CGUIDialog& window = dialogs.Add(kPetDialogId, false);
  EXPECT_EQ(rules.PetOptionChecked(), 0);
  window.AddCheckBox(kPetModeCheckBox, 0, 0, nullptr, 0, 1, 0, nullptr);
  window.GetCheckBox(kPetModeCheckBox)->checked = 1;
  EXPECT_EQ(rules.PetOptionChecked(), 1);
  window.GetCheckBox(kPetModeCheckBox)->checked = 0;
  EXPECT_EQ(rules.PetOptionChecked(), 0);
}

TEST_F(StageObjectPortsTest, AFadedPetIsReleasedFromItsOwnersPool) {
  jObject_Player& owner = g_pProject->players[0];
  owner.inUse = 1;
  owner.serverId = 40;
  jObject_PET& a = g_pProject->pets[3];
  jObject_PET& b = g_pProject->petsB[5];
  // One owner has a pet in each pool, so only the flag passed to ReleasePetOfOwner decides which
  // of them goes: true for petsB, false for pets.
  for (jObject_PET* pet : {&a, &b}) {
    pet->inUse = 1;
    pet->owner = &owner;
  }
  GetPetModeRulesPort().ReleasePetOfOwner(40, true);
  EXPECT_EQ(b.inUse, 0);
  EXPECT_EQ(a.inUse, 1) << "pool A keeps its pet";
  GetPetModeRulesPort().ReleasePetOfOwner(40, false);
  EXPECT_EQ(a.inUse, 0);
  GetPetModeRulesPort().ReleasePetOfOwner(41, false);  // nobody's: nothing
  owner.Reset();
}

TEST_F(StageObjectPortsTest, TheContactReportCooldownRunsDownOncePerUpdate) {
  ContactReportCooldown = 2;
  UpdateTimersBeforeInput(*stage_);
  EXPECT_EQ(ContactReportCooldown, 1);
  UpdateTimersBeforeInput(*stage_);
  UpdateTimersBeforeInput(*stage_);
  EXPECT_EQ(ContactReportCooldown, 0) << "never below 0";
  // Only a value above 0 is counted down. A negative one is neither lowered further nor pulled up
  // to 0.
  ContactReportCooldown = -3;
  UpdateTimersBeforeInput(*stage_);
  EXPECT_EQ(ContactReportCooldown, -3);
}

TEST_F(StageObjectPortsTest, SpinningCostumesAreTheStagesList) {
  EXPECT_TRUE(GetSpecialCostumePort().IsSpecialCostumeItem(8493501));
  EXPECT_TRUE(GetSpecialCostumePort().IsSpecialCostumeItem(8497145));
  // This id differs from the first accepted one only in its last digit, so the list can't be a
  // plain range that takes in the whole neighbourhood.
  EXPECT_FALSE(GetSpecialCostumePort().IsSpecialCostumeItem(8493507));
}

TEST_F(StageObjectPortsTest, NpcLinesLastOnTheStagesThemeOneStageNinety) {
  const BoxedLook look({}, {});
  jObject_NPC npc;
  look.Dress(npc, 100.0, 100.0);
  GetStageState().CurrentTheme = 1;
  GetStageState().CurrentStage = 90;
  npc.SetSpeech(u"hello");
  // The same NPC and the same line go through both loops, and only the stage number changes in
  // between. That the second 400 frames end the line shows that this many are enough, so surviving
  // the first 400 is due to the map.
  for (int frame = 0; frame < 400; ++frame) npc.Process();
  EXPECT_EQ(npc.speechText[0], u'h');
  GetStageState().CurrentStage = 91;
  for (int frame = 0; frame < 400; ++frame) npc.Process();
  EXPECT_EQ(npc.speechText[0], 0) << "elsewhere the line runs out";
}

// The spirit stage calls over a scene with a local player (id 3) and one other player (id 40).
class StageSeanceTest : public StageObjectPortsTest {
 protected:
  void SetUp() override {
    StageObjectPortsTest::SetUp();
    LoadBodyLookPack();
    // The own id must be set before the appearance message is handled: the character whose id
    // matches it becomes the local player. The body look pack is loaded ahead of both.
    MyCharacterId = 3;
    FieldMsg30 own = Appearance(3, 200, 300);
    OnCharacterAppear(*stage_, own);
    ASSERT_NE(stage_->LocalPlayer, nullptr);
  }

  // A spirit of another player's in pool slot 7, bound to its owner.
  jObject_Seance& OthersSpirit(int32_t typeId) {
    jObject_Player& owner = g_pProject->players[2];
    owner.inUse = 1;
    owner.serverId = 40;
    jObject_Seance& spirit = g_pProject->seances[7];
    spirit.inUse = 1;
    spirit.active = 1;
    spirit.typeId = typeId;
    spirit.owner = &owner;
    // The spirit is tied to its owner twice, by pointer and by id, and the id must equal the
    // owner's serverId, since the stage calls are given only that number.
    spirit.ownerId = 40;
    spirit.layer = 2;
    spirit.recordLevel = 33;
    spirit.motionSet = spirit_motions_.get();
    spirit.SetDirection(-1);
    // The extra hundredths make rounding visible: an effect placed from here is expected at 250.0
    // and 300.1, the position to one decimal.
    spirit.SetPos(250.04, 300.06);
    return spirit;
  }

  // Stand, follow, attack and second attack.
  std::unique_ptr<jMotionSet> spirit_motions_ = MakeMotionSet(
      {{u"s", {Frame(2)}}, {u"f", {Frame(2)}}, {u"a", {Frame(2)}}, {u"b", {Frame(2)}}});

  // The spirit effect pack of group 42 with kind 8005.
  static void LoadSeanceEffectPack() {
    const std::string stem = "data/OBJ/effect/Seance_Attack";
    // The sprite and the motion record carry the same kind, 8005, so that an effect of this kind
    // finds both halves of its look. A test using another kind needs a record in each list.
    std::vector<PackRecord> sprites = {{0, 0, {8005}, PlainSpriteRecord("fx", 1)}};
    std::vector<PackRecord> motions = {{0, 0, {8005}, PlainMotionRecord("fx", 1)}};
    WriteFileBytes(stem + ".csp", SpritePackBytes(sprites));
    WriteFileBytes(stem + ".cmo", MotionPackBytes(motions));
    // The files are written under the narrow stem and loaded by the wide one. Copying character by
    // character is enough here because the stem is plain ASCII.
    ASSERT_TRUE(LoadSpriteIntoEx(42, u"./" + std::u16string(stem.begin(), stem.end()) + u".csp",
                                 u"./" + std::u16string(stem.begin(), stem.end()) + u".cmo",
                                 false));
  }
};

TEST_F(StageSeanceTest, ASpiritEffectTakesItsPlaceAndOwnerFromTheSpirit) {
  LoadSeanceEffectPack();
  jObject_Seance& spirit = OthersSpirit(6810002);
  ASSERT_TRUE(spirit.SetMotion(3));
  // The spirit's copy of its owner's guild, and the owner's name, go with its effects.
  spirit.ownerValueA = 900;
  g_pProject->players[2].name.Assign(u"Rin");
  RecordingSoundPlayer sounds({"sound/Sean_Effect/GE_Attack_03.wav"});
  // The spirit stands at about 250, so the listener is 50 away and the sound must start.
  stage_->LocalPlayer->SetPos(300.0, 300.0);

  // The arguments are the owner's id, the effect kind and the attack power. Place, direction,
  // layer and level are not passed; they come from the spirit found for that owner.
  jObject_Effect* effect = GetSeanceStagePort().SpawnSeanceEffect(40, 8005, 77);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->typeId, 8005);
  EXPECT_DOUBLE_EQ(effect->GetX(), 250.0);
  EXPECT_DOUBLE_EQ(effect->GetY(), 300.1);
  EXPECT_EQ(effect->GetDirection(), -1);
  EXPECT_EQ(effect->serverId, 40);
  EXPECT_EQ(effect->layer, 2);
  EXPECT_EQ(effect->attackPower, 77);
  EXPECT_EQ(effect->fromMonster, 5);
  EXPECT_EQ(effect->casterLevel, 33);
  EXPECT_EQ(effect->fxIntB, 900);  // the hit pass's guild id
  EXPECT_EQ(std::u16string(effect->name.c_str()), u"Rin");
  const auto started = sounds.Started();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].id, 2302);
  EXPECT_EQ(started[0].path, "sound/Sean_Effect/GE_Attack_03.wav");

  // Too far from the local player: the effect comes, silently.
  stage_->LocalPlayer->SetPos(250.0 + 500.0, 300.0);
  ASSERT_NE(GetSeanceStagePort().SpawnSeanceEffect(40, 8005, 1), nullptr);
  // The count is still the one from the first effect, so distance silences the sound without
  // holding back the effect.
  EXPECT_EQ(sounds.Started().size(), 1u);

  // Kinds outside 8000..8999, kind 0, an owner without a spirit: nothing.
  EXPECT_EQ(GetSeanceStagePort().SpawnSeanceEffect(40, 7999, 1), nullptr);
  EXPECT_EQ(GetSeanceStagePort().SpawnSeanceEffect(40, 0, 1), nullptr);
  EXPECT_EQ(GetSeanceStagePort().SpawnSeanceEffect(41, 8005, 1), nullptr);
  spirit.Reset();
  g_pProject->players[2].Reset();
}

TEST_F(StageSeanceTest, TheOwnersLingeringEffectsOfTheKindsEnd) {
  jObject_Seance& spirit = OthersSpirit(6810001);
  // Each effect starts with a work value, a running fade and a fade step, so the checks can tell
  // which of these the ending clears.
  auto lingering = [](int32_t slot, int32_t kind, int32_t owner) -> jObject_Effect& {
    jObject_Effect& e = g_pProject->effects[slot];
    e.inUse = 1;
    e.typeId = kind;
    e.serverId = owner;
    e.workA = 9;
    e.fading = 1;
    e.alphaStep = -5.0f;
    return e;
  };
  jObject_Effect& ended = lingering(0, 8009, 40);
  jObject_Effect& other_kind = lingering(1, 8010, 40);
  jObject_Effect& other_owner = lingering(2, 8009, 41);
  const int32_t kinds[] = {8009, 8014, 8024};
  // An effect ends only if its kind is in the list and its owner matches. Slot 0 passes both
  // tests, slot 1 fails on kind 8010 and slot 2 on owner 41. The 3 is the length of the kinds
  // array.
  GetSeanceStagePort().EndSeanceEffects(40, kinds, 3, false);
  EXPECT_EQ(ended.inUse, 0);
  EXPECT_EQ(ended.workA, 0);
  EXPECT_EQ(ended.fading, 1) << "the fade is kept without stopFade";
  EXPECT_EQ(other_kind.inUse, 1);
  EXPECT_EQ(other_owner.inUse, 1);
  const int32_t attack_kinds[] = {8010};
  // With the last argument true, the fade flag and its step are cleared along with the effect.
  GetSeanceStagePort().EndSeanceEffects(40, attack_kinds, 1, true);
  EXPECT_EQ(other_kind.inUse, 0);
  EXPECT_EQ(other_kind.fading, 0);
  EXPECT_EQ(other_kind.alphaStep, 0.0f);

  GetSeanceStagePort().ResetOwnerSeance(40);
  EXPECT_EQ(spirit.inUse, 0);
  g_pProject->players[2].Reset();
}

// A spirit keeps beside an owner whose spirit is out (kept by the character messages on the
// local player and on each other player), and stays where it is beside one without.
TEST_F(StageSeanceTest, ASpiritFollowsOnlyAnOwnerWhoseSpiritIsOut) {
  InstallWorld();  // the scene's pools, as the client runs them
  jObject_Seance& others = OthersSpirit(6810002);
  jObject_Player& owner = g_pProject->players[2];
  owner.SetPos(500.0, 400.0);
  owner.SetDirection(1);
  const double before = others.GetX();
  others.FollowOwner();
  EXPECT_DOUBLE_EQ(others.GetX(), before) << "no spirit out: the spirit does not follow";
  owner.m_stageRecord.hasSeance = 1;
  others.FollowOwner();
  // The spirit's place is 50 behind the owner and 80 above: facing 1 gives 500-50 and 400-80. The
  // own character below faces -1, so the 50 is added instead: 300+50 and 350-80. A single call
  // puts the spirit there.
  EXPECT_DOUBLE_EQ(others.GetX(), 450.0);
  EXPECT_DOUBLE_EQ(others.GetY(), 320.0);

  jObject_MyPlayer& me = *stage_->LocalPlayer;
  jObject_Seance& mine = g_pProject->seances[0];
  mine.inUse = 1;
  mine.active = 1;
  mine.typeId = 6810002;
  mine.owner = &me;
  mine.ownerId = 3;
  mine.motionSet = spirit_motions_.get();
  mine.SetPos(10.0, 10.0);
  me.SetPos(300.0, 350.0);
  me.SetDirection(-1);
  mine.FollowOwner();
  EXPECT_DOUBLE_EQ(mine.GetX(), 10.0);
  // The own character keeps this flag in a field of its own, while other players have it in their
  // stage record, so both paths need a test.
  me.m_hasSeance = 1;
  mine.FollowOwner();
  EXPECT_DOUBLE_EQ(mine.GetX(), 350.0);
  EXPECT_DOUBLE_EQ(mine.GetY(), 270.0);
  // InstallWorld set ports that are global, so they are taken out again here and later tests don't
  // run with the world's versions.
  SetObjectPoolPort(nullptr);
  SetObjectMapPort(nullptr);
  SetParticleEmitPort(nullptr);
  SetEffectSteeringPort(nullptr);
  SetMinimapScenePort(nullptr);
  SetFieldOwnPlayerPort(nullptr);
}

TEST_F(StageSeanceTest, TheChaseAsksTheScenesSteering) {
  EffectSteeringPortFake steering;
  jObject_Effect effect;
  EXPECT_FALSE(GetSeanceStagePort().UpdateEffectChase(1.0, 2.0, effect));
  steering.found = true;
  EXPECT_TRUE(GetSeanceStagePort().UpdateEffectChase(1.0, 2.0, effect));
  // The refused chase was recorded too: the port asks the steering each time and just passes its
  // answer back.
  ASSERT_EQ(steering.chased.size(), 2u);
  EXPECT_EQ(steering.chased[0], &effect);
}

}  // namespace
}  // namespace vaelmoor::test
