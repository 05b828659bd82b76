/*
 * Checks the ports through which other modules read the own player state: the local player, scene
 * drawing, toolkit, shop, messenger, skill use and ride check. InstallState registers the
 * implementations, and each test writes into MyInfoState and reads the value back through the
 * getter its caller uses. The implementations look up g_pMyInfoState at each call, so clearing
 * that pointer in mid-test shows the answers given without a state. Tests that need a scene
 * publish it through g_pProject in the same way.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "field/field_own_state_port.h"
#include "field/field_state.h"
#include "gui/gui_services.h"
#include "gui/own_state_port.h"
#include "gui/shop_state_port.h"
#include "net/character_names_port.h"
#include "net/messenger_own_state_port.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "objects/own_pocket_port.h"
#include "objects/pet_object.h"
#include "objects/player_own_state_port.h"
#include "platform/clock.h"
#include "resources/sprite.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_combat.h"
#include "state/own_messenger.h"
#include "state/own_pockets.h"
#include "state/own_stats.h"
#include "state/own_war.h"
#include "state/player_form_port.h"
#include "state/ride_player_port.h"
#include "state/state_message_builder.h"
#include "state/state_wiring.h"
#include "support/object_pool_port_fake.h"
#include "support/object_stage_port_fake.h"
#include "support/player_report_sink_fake.h"
#include "world/own_state_draw_port.h"
#include "world/scene_project.h"
#include "world/world_state.h"

namespace vaelmoor {
namespace {

// The ports the own state answers, read by their callers after InstallState.
class StateOwnPortsTest : public ::testing::Test {
 protected:
  // The GUI state is reset first, so that the reset cannot undo what InstallState sets up.
  void SetUp() override {
    ResetGuiState();
    InstallState();
    state_->loaded = 1;
    g_pMyInfoState = state_.get();
  }
  // The ports are global, so each one is withdrawn, and the state pointer goes first. The resets
  // clear the objects, field and GUI used in between.
  void TearDown() override {
    g_pMyInfoState = nullptr;
    SetPlayerOwnStatePort(nullptr);
    SetOwnStateDrawPort(nullptr);
    SetOwnStatePort(nullptr);
    SetShopStatePort(nullptr);
    SetOwnPocketPort(nullptr);
    SetCharacterNamesPort(nullptr);
    SetMessengerOwnStatePort(nullptr);
    SetPlayerFormPort(nullptr);
    SetRidePlayerPort(nullptr);
    SetFieldOwnStatePort(nullptr);
    ResetObjectsState();
    ResetFieldState();
    ResetGuiState();
  }
  // Pocket 0 is the equipment here and the pockets count from 1. The result is dereferenced
  // unchecked, so the slot must exist.
  ItemData& Slot(int32_t pocket, int32_t index) { return *state_->ItemAt(pocket, index); }

  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
};

// Message 90 sets the first two attack values; the local player's attack report carries them
// (slots in the order 2, 1, 4, 3) as the own state holds them.
TEST_F(StateOwnPortsTest, TheAttackValuesOfMessage90ReachTheLocalPlayersAttackReport) {
  // These two are set by hand because the message carries only the first pair, at bytes 16 and 20.
  // Four different numbers make a swapped order visible.
  state_->Combat().attack[2] = 30;
  state_->Combat().attack[3] = 40;
  test::StateMessage m90(90, 32);
  m90.U32(16, 120).U32(20, 250);
  state_->OnAttackUpdate(m90.data(), m90.size());

  SetTestClock(50000, LocalTime{});
  test::ObjectPoolPortFake pools;
  test::ObjectStagePortFake stage;
  auto motions = test::MakeUniformMotionSet(32);
  jObject_MyPlayer player;
  player.motionSet = motions.get();
  player.inUse = 1;
  player.SetLoop(1);
  player.SetServerId(42);
  player.SetAction(0);
  test::PlayerReportSinkFake sent{player};
  // The first update settles the player in its idle action. What it reports is thrown away, so the
  // attack report becomes the first entry.
  player.UpdateAction();
  sent.sent.clear();
  player.SetAction(13);
  player.m_actionStep = 3;
  player.UpdateAction();
  ClearTestClock();

  ASSERT_FALSE(sent.sent.empty());
  const std::vector<uint8_t>& report = sent.sent[0].bytes;
  // The type is asserted first, because the offsets below mean something only in message 43.
  ASSERT_EQ(GetLe16(report.data() + 2), 43u);
  // The report swaps each pair: 250 and 120 are the second and first values, 40 and 30 the fourth
  // and third.
  EXPECT_EQ(GetLe32(report.data() + 36), 250u);
  EXPECT_EQ(GetLe32(report.data() + 40), 120u);
  EXPECT_EQ(GetLe32(report.data() + 44), 40u);
  EXPECT_EQ(GetLe32(report.data() + 48), 30u);
}

TEST_F(StateOwnPortsTest, TheLocalPlayersEquipmentAndItemKindsComeFromTheState) {
  Slot(0, 0).itemId = 8010001;
  Slot(0, 17).itemId = 8020002;
  PlayerOwnStatePort& own = GetPlayerOwnStatePort();
  EXPECT_EQ(own.EquippedItemId(0), 8010001);
  EXPECT_EQ(own.EquippedItemId(17), 8020002);
  EXPECT_EQ(own.EquippedItemId(99), 0);
  // The four attack values have indices 0 to 3, so 4 and -1 lie just outside and give 0 instead of
  // a stray read.
  EXPECT_EQ(own.GetAttackValue(4), 0);
  EXPECT_EQ(own.GetAttackValue(-1), 0);
  g_pMyInfoState = nullptr;
  EXPECT_EQ(own.EquippedItemId(0), 0);
}

// The gauges of the scene draw pass read the own life, mana and level.
TEST_F(StateOwnPortsTest, TheOwnGaugesReadLifeManaLevelAndFaction) {
  state_->Stats().hp = 70;
  state_->Stats().maxHp = 100;
  state_->Stats().mp = 15;
  state_->Stats().maxMp = 40;
  state_->Character().level = 33;
  state_->Character().faction = 255;
  OwnStateDrawPort& draw = GetOwnStateDrawPort();
  // The -1 start values show that both outputs are really written.
  int32_t current = -1, maximum = -1;
  draw.OwnLife(&current, &maximum);
  EXPECT_EQ(current, 70);
  // The gauge uses the shown maximum, which may exceed the stored 100 but never falls below it in
  // this test.
  EXPECT_EQ(maximum, state_->GetShownMaxHp());
  EXPECT_GE(maximum, 100);
  draw.OwnMana(&current, &maximum);
  EXPECT_EQ(current, 15);
  EXPECT_EQ(maximum, state_->GetShownMaxMp());
  EXPECT_EQ(draw.OwnLevel(), 33);
  // 255 is the byte for no faction and is passed on as -1; other values such as 2 go through
  // unchanged.
  EXPECT_EQ(draw.OwnFactionState(), -1);
  state_->Character().faction = 2;
  EXPECT_EQ(draw.OwnFactionState(), 2);
  g_pMyInfoState = nullptr;
  // The outputs still hold the mana values, so a port that merely returned without a state would
  // fail here.
  draw.OwnLife(&current, &maximum);
  EXPECT_EQ(current, 0);
  EXPECT_EQ(maximum, 0);
}

// The toolkit's rules see the job, level, points, pockets and name of the own state.
TEST_F(StateOwnPortsTest, TheToolkitSeesJobLevelPocketsAndName) {
  state_->Character().job1 = 7;
  state_->Character().level = 120;
  state_->Stats().statPoints = 5;
  state_->Stats().skillPoints = 9;
  const std::u16string name = u"Aria";
  // The copy leaves out the terminator, so the name ends at the zero already in the field.
  std::copy(name.begin(), name.end(), state_->Character().characterName);
  // The same item lies in two pockets, with 12 and 3 pieces in HeadValues[0], so the held count
  // must add up to 15 over the pockets.
  Slot(2, 3).itemId = 1100001;
  Slot(2, 3).HeadValues[0] = 12;
  Slot(3, 0).itemId = 1100001;
  Slot(3, 0).HeadValues[0] = 3;
  OwnStatePort& own = GetOwnStatePort();
  EXPECT_EQ(own.GetJobCode(), 7);
  EXPECT_EQ(own.PlayerLevel(), 120);
  EXPECT_EQ(own.StatPoints(), 5);
  EXPECT_EQ(own.SkillPoints(), 9);
  EXPECT_EQ(own.OwnCharacterName(), name);
  const OwnItemRecord record = own.GetItemRecord(2, 3);
  // The unary plus hands the check a copy of the field and not a reference to it.
  EXPECT_EQ(+record.itemId, 1100001);
  EXPECT_EQ(record.count, 12);
  // One slot past the end and a pocket that does not exist both give an empty record with id 0.
  EXPECT_EQ(+own.GetItemRecord(2, kOwnPocketSlots).itemId, 0);
  EXPECT_EQ(+own.GetItemRecord(9, 0).itemId, 0);
  EXPECT_EQ(own.CountHeldItems(1100001), 15);
  // This overload copies the record as raw bytes with the id in front, and answers false for the
  // empty slot 4.
  std::array<uint8_t, 184> bytes{};
  ASSERT_TRUE(own.GetItemRecord(2, 3, bytes.data()));
  EXPECT_EQ(GetLe32(bytes.data()), 1100001u);
  EXPECT_FALSE(own.GetItemRecord(2, 4, bytes.data()));
}

TEST_F(StateOwnPortsTest, TheShopListsSeeMoneyAndRoom) {
  state_->Pockets().money = 123456789012;
  ShopStatePort& shop = GetShopStatePort();
  EXPECT_EQ(shop.Money(), 123456789012);
  EXPECT_TRUE(shop.PocketHasRoom(1));
  // The usable count is capped at the size of the array, so that the loop fills all usable slots
  // without leaving it.
  const int32_t slots = std::min(GetPocketSlotCount(1), kPocketSlots);
  for (int32_t i = 0; i < slots; ++i) Slot(1, i).itemId = 1000 + i;
  EXPECT_FALSE(shop.PocketHasRoom(1));
  // Only the pockets 1 to 5 can offer room; the equipment and a number past the last pocket answer
  // no.
  EXPECT_FALSE(shop.PocketHasRoom(0));
  EXPECT_FALSE(shop.PocketHasRoom(6));
}

TEST_F(StateOwnPortsTest, TheItemsFindOnlyReadyRecordsOfThePocket) {
  Slot(4, 5).itemId = 8950201;
  OwnPocketPort& pocket = GetOwnPocketPort();
  EXPECT_TRUE(pocket.HoldsReadyItem(4, 8950201));
  EXPECT_FALSE(pocket.HoldsReadyItem(3, 8950201));
  // A locked record does not count as ready, though the item is still in its slot.
  Slot(4, 5).Locked = 1;
  EXPECT_FALSE(pocket.HoldsReadyItem(4, 8950201));
}

TEST_F(StateOwnPortsTest, TheCharacterListsNamesAreKeptCutToTheirSlots) {
  std::array<std::u16string, 12> names;
  names[0] = u"First";
  // A name slot keeps 19 characters and its terminator, so 40 are cut to 19. The last of the
  // twelve slots is used so that an overrun would leave the table.
  names[11] = std::u16string(40, u'x');
  GetCharacterNamesPort().StoreCharacterNames(names);
  EXPECT_EQ(std::u16string(state_->Character().accountNames[0]), u"First");
  EXPECT_EQ(std::u16string(state_->Character().accountNames[1]), u"");
  EXPECT_EQ(std::u16string(state_->Character().accountNames[11]), std::u16string(19, u'x'));
}

// The messenger's log-in and notices read the own index, name and war state.
TEST_F(StateOwnPortsTest, TheMessengerReadsTheOwnIndexNameAndWarState) {
  // The character index is a global of its own and not part of the state, unlike the name and war
  // state read below.
  MyCharacterId = 4321;
  const std::u16string name = u"Brin";
  std::copy(name.begin(), name.end(), state_->Character().characterName);
  state_->War().warState = 2;
  MessengerOwnStatePort& own = GetMessengerOwnStatePort();
  EXPECT_EQ(own.OwnCharacterId(), 4321u);
  EXPECT_EQ(own.OwnCharacterName(), name);
  EXPECT_EQ(own.WarState(), 2);
  g_pMyInfoState = nullptr;
  EXPECT_EQ(own.OwnCharacterName(), u"");
  EXPECT_EQ(own.WarState(), 0);
}

// The skill use reads the scene's local player and its soul form.
TEST_F(StateOwnPortsTest, TheSkillUseSeesTheScenesPlayerAndItsSoulForm) {
  PlayerFormPort& form = GetPlayerFormPort();
  // There is no scene yet, and after the next step a scene without a player; both must answer
  // false without touching a player.
  EXPECT_FALSE(form.PlayerExists());
  auto scene = std::make_unique<jProject>();
  g_pProject = scene.get();
  EXPECT_FALSE(form.PlayerExists());
  auto motions = test::MakeUniformMotionSet(32);
  jSprite sprite;
  jObject_MyPlayer* player =
      scene->CreateMyPlayer(&sprite, motions.get(), 1, 0, 40.0, 70.0, 1, 1, 1.0f);
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(form.PlayerExists());
  EXPECT_FALSE(form.AlternateForm());
  player->m_soulForm = 1;
  EXPECT_TRUE(form.AlternateForm());
  // The global pointer is cleared before the scene is freed, so that nothing can reach the scene
  // while it is being destroyed.
  g_pProject = nullptr;
  scene.reset();
  ResetWorldState();
}

// The ride check reads the scene's local player and its own pet: the pet's carry state, level,
// mode and riding flag, and the player's motion.
TEST_F(StateOwnPortsTest, TheRideCheckReadsTheScenesPlayerAndOwnPet) {
  // The conditions are checked one at a time: each step breaks a single one and restores it before
  // the next, so a refusal has just one cause.
  EXPECT_FALSE(state_->CanRidePet()) << "no scene";
  auto scene = std::make_unique<jProject>();
  g_pProject = scene.get();
  EXPECT_FALSE(state_->CanRidePet()) << "no local player";
  auto motions = test::MakeUniformMotionSet(32);
  jSprite sprite;
  jObject_MyPlayer* player =
      scene->CreateMyPlayer(&sprite, motions.get(), 1, 0, 40.0, 70.0, 1, 1, 1.0f);
  ASSERT_NE(player, nullptr);
  // The player's guild byte is not kept yet: a stored record below the guild rule's word.
  PutLe16(state_->Messenger().msg3502.data() + 2, 0);
  jObject_PET& pet = scene->pets[0];
  // Level 6 is the lowest that can be ridden, so 5 is refused and 6 accepted with all else equal.
  pet.level = 5;
  EXPECT_FALSE(state_->CanRidePet()) << "a pet not grown yet";
  pet.level = 6;
  EXPECT_TRUE(state_->CanRidePet());
  pet.fadeState = 2;
  EXPECT_FALSE(state_->CanRidePet()) << "a pet that cannot carry";
  pet.fadeState = 0;
  pet.mode = 2;
  EXPECT_FALSE(state_->CanRidePet()) << "a guarding pet";
  // The mode goes back to an accepted value, which leaves the motion as the only reason for the
  // next refusal.
  pet.mode = 1;
  ASSERT_TRUE(player->SetMotion(5));
  EXPECT_FALSE(state_->CanRidePet()) << "a motion that cannot mount";
  // The motion is still the refused one; the riding flag alone turns the answer round.
  pet.ridden = 1;
  EXPECT_TRUE(state_->CanRidePet()) << "getting off is allowed in any motion";
  g_pProject = nullptr;
  scene.reset();
  ResetWorldState();
}

// The local player asks the own state for its hit points and keeps its special stance there;
// without a state it has no hit points and the stance goes nowhere.
TEST_F(StateOwnPortsTest, HitPointsAndTheSpecialStance) {
  state_->Stats().hp = 37;
  PlayerOwnStatePort& own = GetPlayerOwnStatePort();
  EXPECT_EQ(own.HitPoints(), 37);
  EXPECT_EQ(own.SkillLock(), 0);
  // The player passes kind and time together, and the state keeps them in two fields.
  own.StoreStance(72, 800);
  EXPECT_EQ(state_->Combat().stanceKind, 72);
  EXPECT_EQ(state_->Combat().stanceTime, 800);
  g_pMyInfoState = nullptr;
  EXPECT_EQ(own.HitPoints(), 0);
  // The object outlives the cleared pointer, so it can still be read to show that this second
  // stance was dropped and 72 kept.
  own.StoreStance(3, 200);
  EXPECT_EQ(state_->Combat().stanceKind, 72);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The skill window's seven tabs read the lists 0, 1, 2, 3, 4, 11 and 12: the current level,
// the learned level and, on the toggle tab, its gauge value.
TEST_F(StateOwnPortsTest, TheSkillWindowsTabsReadTheirListsRecords) {
  // Tabs count from 1 and are mapped to lists: 1, 2 and 4 read lists 0, 1 and 3, while 6 and 7
  // jump to 11 and 12. Each record has its own id, so a wrong mapping shows at once.
  state_->Skills().skillTab0[2] = SkillData{.id = 11, .level = 4, .level2 = 3};
  // Row 19 exists on this tab, while tab 1 ends before row 10, so the row limit depends on the
  // tab.
  state_->Skills().skillTab1[19] = SkillData{.id = 12, .level = 7, .level2 = 7, .tabOneValue = 55};
  state_->Skills().skillTab3[0] = SkillData{.id = 13, .level = 2, .level2 = 2};
  state_->Skills().skillTab11[9] = SkillData{.id = 14, .level = 9, .level2 = 5};
  state_->Skills().skillTab12[1] = SkillData{.id = 15, .level = 1, .level2 = 1};
  OwnStatePort& own = GetOwnStatePort();
  struct Case {
    int32_t tab, row, id;
    uint8_t level, base;
    int32_t gauge;
  };
  // The gauge is 55 on tab 2 and 0 elsewhere. Levels 4 and 3, or 9 and 5, differ so that the
  // current and the learned level cannot be mixed up.
  for (const Case& c : {Case{1, 2, 11, 4, 3, 0}, Case{2, 19, 12, 7, 7, 55}, Case{4, 0, 13, 2, 2, 0},
                        Case{6, 9, 14, 9, 5, 0}, Case{7, 1, 15, 1, 1, 0}}) {
    SCOPED_TRACE(c.tab);
    const OwnSkillRow row = own.SkillRow(c.tab, c.row);
    EXPECT_EQ(row.skillId, c.id);
    EXPECT_EQ(row.level, c.level);
    EXPECT_EQ(row.baseLevel, c.base);
    EXPECT_EQ(row.gauge, c.gauge);
  }
  // Rows and tabs outside the window are empty.
  for (auto [tab, row] : {std::pair{0, 0}, std::pair{8, 0}, std::pair{1, 10}, std::pair{2, -1}})
    EXPECT_EQ(own.SkillRow(tab, row).skillId, -1) << tab << " " << row;
  // The second layout serves only its own lists.
  state_->Skills().altSkillLayout = 1;
  // The record is still in list 1, but the second layout no longer serves that list through tab 2.
  // Tab 1 keeps answering from list 0.
  EXPECT_EQ(own.SkillRow(2, 19).skillId, -1);
  EXPECT_EQ(own.SkillRow(1, 2).skillId, 11);
}

}  // namespace
}  // namespace vaelmoor
