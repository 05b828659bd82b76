#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/app_globals.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/notice_lines.h"
#include "gui/pet_toy_window_ids.h"
#include "net/wire_bytes.h"
#include "objects/character_appearance_values.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "stage/my_stage_characters.h"
#include "stage/my_stage_map.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "support/aura_state_port_fake.h"
#include "support/auto_hunt_port_fake.h"
#include "support/character_form_port_fake.h"
#include "support/event_map_port_fake.h"
#include "support/field_entry_port_fake.h"
#include "support/player_own_state_port_fake.h"
#include "support/realm_war_port_fake.h"
#include "support/skill_effect_spawn_port_fake.h"
#include "world/map_view.h"

namespace vaelmoor::test {
namespace {

class AppearanceTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    LoadBodyLookPack();
    LoadMap(1, 1);
    // The map change keeps the map it goes to as the warp target (the start town's gate before).
    GetStageState().WarpTheme = 1;
    GetStageState().WarpStage = 1;
    MyCharacterId = 5;
  }
  jObject_Player* FindPlayer(int32_t id) {
    for (jObject_Player& p : g_pProject->players)
      if (p.inUse != 0 && p.serverId == id) return &p;
    return nullptr;
  }
  AuraStatePortFake auras_;
};

TEST_F(AppearanceTest, TheFacingTurnsAtX300) {
  FieldMsg30 left = Appearance(40, 299, 400);
  OnCharacterAppear(*stage_, left);
  FieldMsg30 right = Appearance(41, 300, 400);
  OnCharacterAppear(*stage_, right);
  ASSERT_NE(FindPlayer(40), nullptr);
  ASSERT_NE(FindPlayer(41), nullptr);
  EXPECT_EQ(FindPlayer(40)->direction, 1);
  EXPECT_EQ(FindPlayer(41)->direction, -1);
  EXPECT_EQ(FindPlayer(40)->active, 1) << "created live";
  EXPECT_EQ(std::u16string(FindPlayer(40)->name.c_str()), u"Wren");
}

TEST_F(AppearanceTest, ARepeatForAShownCharacterOnlyDropsItsPendingAction) {
  FieldMsg30 first = Appearance(40, 100, 400);
  OnCharacterAppear(*stage_, first);
  jObject_Player* player = FindPlayer(40);
  ASSERT_NE(player, nullptr);
  player->visible = 1;
  player->m_actionStep = 9;
  player->m_lockState = 3;
  auras_.calls.clear();
  FieldMsg30 again = Appearance(40, 900, 100);
  std::memcpy(again.data() + 16, "Other", 5);
  again.SetU8(75, 100);
  OnCharacterAppear(*stage_, again);
  EXPECT_EQ(player->m_actionStep, 0);
  EXPECT_EQ(player->m_lockState, 0);
  EXPECT_EQ(std::u16string(player->name.c_str()), u"Wren");
  EXPECT_EQ(player->direction, 1);
  EXPECT_TRUE(auras_.calls.empty()) << "no status messages for a repeat";
  int32_t count = 0;
  for (jObject_Player& p : g_pProject->players) count += p.inUse != 0 ? 1 : 0;
  EXPECT_EQ(count, 1);
}

TEST_F(AppearanceTest, TheOwnCharacterBecomesTheLocalPlayerAndTheCameraFollows) {
  FieldMsg30 own = Appearance(5, 600, 500);
  OnCharacterAppear(*stage_, own);
  ASSERT_NE(stage_->LocalPlayer, nullptr);
  EXPECT_EQ(stage_->LocalPlayer, g_pProject->GetMyPlayer());
  EXPECT_EQ(stage_->LocalPlayer->serverId, 5);
  EXPECT_EQ(stage_->LocalPlayer->active, 1);
}

// The own record's pet A sets the pet window's option box from its flag; without a pet the box
// keeps its state.
TEST_F(AppearanceTest, TheOwnRecordsPetSetsThePetOptionBox) {
  CGUIDialog window;
  window.id = kPetDialogId;
  CGUICheckBox* option = nullptr;
  ASSERT_TRUE(window.AddCheckBox(kPetModeCheckBox, 0, 0, nullptr, 0, 1, 0, &option));
  GUIManager.dialogList.Add(&window);
  struct Case {
    uint32_t pet;
    uint8_t flag, before, after;
  };
  for (const Case& c : {Case{9210101, 1, 0, 1}, Case{9210101, 0, 1, 0}, Case{0, 1, 0, 0}}) {
    SCOPED_TRACE(c.pet);
    option->SetCheck(c.before);
    FieldMsg30 own = Appearance(5, 600, 500);
    own.SetPetId(c.pet);
    own.SetU8(216, c.flag);  // the pet flag
    OnCharacterAppear(*stage_, own);
    EXPECT_EQ(option->checked, c.after);
  }
  GUIManager.dialogList.RemoveAll();
}

// The own character is dressed from its equipment ids: the weapon it wears fills the weapon
// layer (its strike frames spawn the basic attack's effects).
TEST_F(AppearanceTest, TheOwnCharacterWearsItsEquipment) {
  LoadPartPack(48, "data/Avatar/Avatar_weapon", {8010001});
  FieldMsg30 own = Appearance(5, 600, 500);
  own.SetU32(108, 8010001);  // E0
  OnCharacterAppear(*stage_, own);
  ASSERT_NE(stage_->LocalPlayer, nullptr);
  const CSpriteInstance& weapon = stage_->LocalPlayer->Layer(kLayerWeapon);
  EXPECT_NE(weapon.sprite, nullptr);
  EXPECT_EQ(weapon.value, 8010001u);
  EXPECT_EQ(stage_->LocalPlayer->Layer(kLayerDress2).sprite, nullptr) << "nothing worn there";
}

TEST_F(AppearanceTest, NothingIsMadeWithoutAMapOrABodyLook) {
  FieldMsg30 bare = Appearance(40, 100, 100);
  bare.SetU32(132, 0);
  OnCharacterAppear(*stage_, bare);
  EXPECT_EQ(FindPlayer(40), nullptr);
  EXPECT_TRUE(auras_.calls.empty()) << "a failed creation builds no status messages";
}

TEST_F(AppearanceTest, StatusFieldsBuildTheirMessagesInTableOrder) {
  struct Case {
    size_t at;
    uint8_t value;
    std::vector<std::pair<uint16_t, int32_t>> expected;  // (type, variant)
  };
  const std::vector<Case> cases = {
      {75, 100, {{702, 0}, {367, 0}}},
      {75, 50, {{367, 0}}},
      {75, 200, {}},  // negative as i8
      {356, 25, {{702, 0}}},
      {356, 41, {}},
      {348, 11, {{400, 2}}},
      {348, 13, {{400, 1}}},
      {348, 15, {{400, 0}}},
      {348, 5, {}},
      {254, 0, {{402, 0}}},
      {254, 13, {{402, 1}}},
      {254, 250, {}},
      {254, 17, {}},
      {349, 2, {{701, 0}}},
  };
  for (const Case& c : cases) {
    auras_.calls.clear();
    FieldMsg30 m = Appearance(60 + static_cast<uint32_t>(&c - cases.data()), 100, 100);
    m.SetU8(c.at, c.value);
    OnCharacterAppear(*stage_, m);
    std::vector<std::pair<uint16_t, int32_t>> got;
    for (const auto& call : auras_.calls) got.emplace_back(call.type, call.variant);
    EXPECT_EQ(got, c.expected) << "offset " << c.at << " value " << int(c.value);
  }
}

TEST_F(AppearanceTest, StatusMessagesCarryTheirBodies) {
  FieldMsg30 m = Appearance(77, 100, 100);
  m.SetU8(75, 100);
  m.SetU8(356, 25);
  m.SetU8(349, 3);
  m.SetU32(352, 4242);
  OnCharacterAppear(*stage_, m);
  ASSERT_EQ(auras_.calls.size(), 4u);
  const auto& skill = auras_.calls[0].bytes;
  EXPECT_EQ(skill.size(), 24u);
  EXPECT_EQ(GetLe16(skill.data()), 0x0105);
  EXPECT_EQ(GetLe16(skill.data() + 6), 0x0105 + 702 + 24);
  EXPECT_EQ(GetLe32(skill.data() + 8), 0u) << "local messages carry serial 0";
  EXPECT_EQ(GetLe32(skill.data() + 12), 77u);
  EXPECT_EQ(GetLe32(skill.data() + 16), 33203u);
  EXPECT_EQ(skill[20], 100);
  const auto& state = auras_.calls[1].bytes;
  EXPECT_EQ(state.size(), 20u);
  EXPECT_EQ(GetLe16(state.data() + 12), 77u);
  EXPECT_EQ(state[14], 100);
  const auto& aura = auras_.calls[2].bytes;
  EXPECT_EQ(GetLe16(aura.data() + 2), 701u);
  EXPECT_EQ(aura[16], 103);
  EXPECT_EQ(GetLe32(aura.data() + 20), 4242u);
  const auto& level = auras_.calls[3].bytes;
  EXPECT_EQ(GetLe32(level.data() + 16), 14310u);
  EXPECT_EQ(level[20], 5);
}

TEST_F(AppearanceTest, HiddenEquipmentIsClearedBeforeTheRidingCostume) {
  FieldMsg30 m = Appearance(50, 100, 100);
  m.SetU32(92, 8600001);   // E5
  m.SetU32(104, 8300001);  // E2
  m.SetU8(219, 0);         // E5 hidden
  m.SetU8(218, 0);         // E2 hidden
  m.SetU8(338, 1);         // riding pet A
  m.SetU32(116, 9210042);
  OnCharacterAppear(*stage_, m);
  jObject_Player* player = FindPlayer(50);
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->m_equipIds[5], 8610684) << "the costume replaces the hidden E5";
  EXPECT_EQ(player->m_equipIds[2], 0);
  EXPECT_EQ(player->m_equipIds[11], static_cast<int32_t>(kTestBodyLook));
}

TEST_F(AppearanceTest, ANameFillingItsFieldIsReadOnlyToItsWidth) {
  FieldMsg30 m = Appearance(51, 100, 100);
  std::memset(m.data() + 16, 'a', 40);  // the name and the second name, no terminator
  OnCharacterAppear(*stage_, m);
  jObject_Player* player = FindPlayer(51);
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(std::u16string(player->name.c_str()), std::u16string(20, u'a'));
}

// Every character's record updates the wars' member lists with its side bytes; another player
// also shows the auto-hunt icon its record gives.
TEST_F(AppearanceTest, TheRecordsSideByteGoesToTheWarsPunishListAndTheIconToThePlayer) {
  RealmWarPortFake war;
  FieldMsg30 other = Appearance(40, 100, 400);
  other.SetU8(376, 1);
  other.SetU8(412, 1);
  OnCharacterAppear(*stage_, other);
  FieldMsg30 own = Appearance(5, 600, 500);
  own.SetU8(377, 2);
  OnCharacterAppear(*stage_, own);
  // FateWar (2) from byte 376; the Chaos War (0) and the cross-server war (1) from byte 377.
  EXPECT_EQ(war.calls,
            (std::vector<std::string>{"UpdateWarMember(2,1,40)", "UpdateWarMember(0,0,40)",
                                      "UpdateWarMember(1,0,40)", "UpdateWarMember(2,0,5)",
                                      "UpdateWarMember(0,2,5)", "UpdateWarMember(1,2,5)"}));
  ASSERT_NE(FindPlayer(40), nullptr);
  EXPECT_EQ(FindPlayer(40)->IsAutoHuntIconOn(), 1);
}

// While the bot runs, the own record's auto-hunt byte is the server's word on it.
TEST_F(AppearanceTest, TheOwnRecordsAutoHuntByteReachesTheRunningBot) {
  AutoHuntPortFake hunt;
  FieldMsg30 own = Appearance(5, 600, 500);
  OnCharacterAppear(*stage_, own);
  EXPECT_FALSE(hunt.running) << "a bot not running is not started";
  hunt.running = true;
  own = Appearance(5, 600, 500);
  own.SetU8(412, 1);
  OnCharacterAppear(*stage_, own);
  EXPECT_TRUE(hunt.running);
  own = Appearance(5, 600, 500);
  OnCharacterAppear(*stage_, own);
  EXPECT_FALSE(hunt.running) << "the byte 0 left the bot running";
}

// Another character arriving through the field link keeps its pets' records for the spawns
// later, its look byte and its wedding role; without a pet id no record is kept.
TEST_F(AppearanceTest, ANewCharacterKeepsItsPetsRecordsLookAndWeddingRole) {
  GetStageState().CurrentTheme = 1;
  GetStageState().CurrentStage = 1;
  FieldMsg30 m = Appearance(40, 100, 400);
  m.SetTheme(1);
  m.SetStage(1);
  m.SetU8(65 + 5, 7);  // look byte 5
  m.SetPetId(9210101);
  std::memcpy(m.data() + 136, "Pup", 3);
  m.SetPetLevel(3);
  m.SetPetValue1(10);
  m.SetPetValue2(20);
  m.SetPetDecoId(9220011);
  m.SetPetBId(9232001);
  std::memcpy(m.data() + 180, "Doll", 4);
  m.SetPetBLevel(4);
  m.SetPetBValue2(30);
  m.SetWeddingRole(2);
  GetFieldServer().SetActive(1);  // as a linked field server hands messages on
  GetFieldServer().OnPacket(30, m.data(), FieldMsg30::kBytes);
  jObject_Player* player = FindPlayer(40);
  ASSERT_NE(player, nullptr);
  const PlayerStageRecord& r = player->m_stageRecord;
  EXPECT_EQ(r.petA.id, 9210101);
  EXPECT_EQ(r.petA.name, u"Pup");
  EXPECT_EQ(r.petA.level, 3);
  EXPECT_EQ(r.petA.value1, 10);
  EXPECT_EQ(r.petA.value2, 20);
  EXPECT_EQ(r.petA.decorationId, 9220011u);
  EXPECT_EQ(r.petB.id, 9232001);
  EXPECT_EQ(r.petB.name, u"Doll");
  EXPECT_EQ(r.petB.level, 4);
  EXPECT_EQ(r.petB.value2, 30);
  EXPECT_EQ(r.weddingRole, 2);
  EXPECT_EQ(r.hasSeance, 0) << "no spirit named";
  EXPECT_EQ(player->m_look5, 7);

  FieldMsg30 plain = Appearance(41, 200, 400);
  plain.SetTheme(1);
  plain.SetStage(1);
  GetFieldServer().OnPacket(30, plain.data(), FieldMsg30::kBytes);
  ASSERT_NE(FindPlayer(41), nullptr);
  EXPECT_EQ(FindPlayer(41)->m_stageRecord.petA.id, 0);
  EXPECT_EQ(FindPlayer(41)->m_stageRecord.petB.id, 0);
  GetFieldServer().SetActive(0);
}

// Another character keeps who it is from its record: kind, second name, looks, ride mode
// (through its setter), form, internet-cafe grade and soul fields; on the event maps of
// themes 10 and 110 it carries the event-map flag.
TEST_F(AppearanceTest, ANewCharacterTakesItsIdentityAndTheEventMapFlag) {
  struct Map {
    int16_t theme;
    int16_t stage;
    uint8_t flag;
  };
  const Map maps[] = {{110, 65, 1}, {10, 63, 1}, {10, 68, 1}, {10, 69, 0}, {1, 1, 0}};
  uint32_t id = 60;
  GetFieldServer().SetActive(1);
  for (const Map& map : maps) {
    SCOPED_TRACE(map.theme * 100 + map.stage);
    GetStageState().CurrentTheme = map.theme;
    GetStageState().CurrentStage = map.stage;
    FieldMsg30 m = Appearance(++id, 100, 400);
    m.SetTheme(map.theme);
    m.SetStage(map.stage);
    m.SetU8(64, 2);                             // body kind
    std::memcpy(m.data() + 36, "Moorling", 8);  // second name
    m.SetU8(65, 3);
    m.SetU8(66, 4);
    m.SetU8(67, 1);  // look byte 2, the class
    m.SetU8(76, 3);  // the monster form's ride mode
    m.SetU8(77, 9);
    m.SetU8(223, 2);
    m.SetU8(320, 1);  // soul form
    m.SetU32(328, 8699002);
    GetFieldServer().OnPacket(30, m.data(), FieldMsg30::kBytes);
    jObject_Player* player = FindPlayer(static_cast<int32_t>(id));
    ASSERT_NE(player, nullptr);
    const PlayerStageRecord& r = player->m_stageRecord;
    EXPECT_EQ(r.bodyKind, 2);
    EXPECT_EQ(r.secondName, u"Moorling");
    EXPECT_EQ(player->m_look0, 3);
    EXPECT_EQ(player->m_look1, 4);
    EXPECT_EQ(player->m_lookClass, 1);
    EXPECT_EQ(player->m_rideMode, 3);
    EXPECT_EQ(player->m_transformKind, 9);
    EXPECT_EQ(r.pcBangGrade, 2);
    EXPECT_EQ(player->m_soulForm, 1);
    EXPECT_EQ(player->m_soulDressIndex, 8699002);
    EXPECT_EQ(r.eventMapFlag, map.flag);
  }
  GetFieldServer().SetActive(0);
}

// The riding costume stays off on the special map (the theme-77 flag of the stage).
TEST_F(AppearanceTest, NoRidingCostumeOnTheSpecialMap) {
  for (const uint8_t special : {uint8_t{0}, uint8_t{1}}) {
    SCOPED_TRACE(special);
    stage_->Map().SpecialMapFlag = special;
    const uint32_t id = 70u + special;
    FieldMsg30 m = Appearance(id, 100, 100);
    m.SetU32(92, 8600001);  // E5
    m.SetU8(219, 1);        // E5 shown
    m.SetU8(338, 1);        // riding pet A
    m.SetU32(116, 9210042);
    OnCharacterAppear(*stage_, m);
    jObject_Player* player = FindPlayer(static_cast<int32_t>(id));
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->m_equipIds[5], special == 0 ? 8610684 : 8600001);
  }
  stage_->Map().SpecialMapFlag = 0;
}

// The own character takes its record's ride mode (the mode code the keys read) and soul fields.
TEST_F(AppearanceTest, TheOwnCharacterTakesItsRideModeAndSoulForm) {
  FieldMsg30 own = Appearance(5, 600, 500);
  own.SetU8(76, 3);
  own.SetU8(320, 1);
  own.SetU32(328, 8699002);
  OnCharacterAppear(*stage_, own);
  ASSERT_NE(stage_->LocalPlayer, nullptr);
  EXPECT_EQ(stage_->LocalPlayer->GetModeCode(), 3);
  EXPECT_EQ(stage_->LocalPlayer->m_soulForm, 1);
  EXPECT_EQ(stage_->LocalPlayer->m_soulDressIndex, 8699002);
}

// Every appearing character holds up its profile's notice board (its text and board item, the
// record of message 544); a text filling its 31 bytes stays ended.
TEST_F(AppearanceTest, TheProfileHoldsUpTheNoticeBoardOfOthersAndOfTheOwnCharacter) {
  FieldMsg30 other = Appearance(40, 100, 400);
  std::memcpy(other.data() + 269, "Fresh bread", 11);
  other.SetU32(300, 8996100);
  OnCharacterAppear(*stage_, other);
  FieldMsg30 plain = Appearance(41, 200, 400);
  OnCharacterAppear(*stage_, plain);
  FieldMsg30 own = Appearance(5, 600, 500);
  std::memset(own.data() + 269, 'z', 31);
  own.SetU32(300, 8996101);
  OnCharacterAppear(*stage_, own);
  ASSERT_NE(FindPlayer(40), nullptr);
  const CharacterMarks& a = FindPlayer(40)->m_marks;
  EXPECT_EQ(a.textBoardShown, 1);
  EXPECT_EQ(a.boardItemId, 8996100);
  EXPECT_EQ(std::u16string(a.caption.data()), u"Fresh bread");
  ASSERT_NE(FindPlayer(41), nullptr);
  EXPECT_EQ(FindPlayer(41)->m_marks.textBoardShown, 0) << "no text, no board";
  ASSERT_NE(stage_->LocalPlayer, nullptr);
  const CharacterMarks& b = stage_->LocalPlayer->m_marks;
  EXPECT_EQ(b.textBoardShown, 1);
  EXPECT_EQ(b.boardItemId, 8996101);
  EXPECT_EQ(std::u16string(b.caption.data()), std::u16string(31, u'z'));
}

// On the gt battle map another character gets its countdown while the league or the gt event
// runs, and the gt event's fight (state 4) marks it for the event map.
TEST_F(AppearanceTest, OnTheGtBattleMapTheRunningEventsMarkAndTimeACharacter) {
  struct Case {
    int16_t stage;
    bool league;
    bool gt;
    int32_t gtState;
    int32_t timer;
    uint8_t flag;
  };
  const Case cases[] = {{12, true, false, 4, 200, 0},
                        {12, false, true, 4, 200, 1},
                        {12, false, true, 3, 200, 0},
                        {12, false, false, 4, 0, 0},
                        {21, true, true, 4, 0, 0}};
  uint32_t id = 80;
  for (const Case& c : cases) {
    SCOPED_TRACE(id);
    EventMapPortFake events;
    events.pvp_league = c.league;
    events.gt_enabled = c.gt;
    events.gt_state = c.gtState;
    GetStageState().CurrentTheme = 105;
    GetStageState().CurrentStage = c.stage;
    FieldMsg30 m = Appearance(++id, 100, 400);
    OnCharacterAppear(*stage_, m);
    jObject_Player* player = FindPlayer(static_cast<int32_t>(id));
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetTimer(), c.timer);
    EXPECT_EQ(player->m_stageRecord.eventMapFlag, c.flag);
  }
}

// The own character's countdown by the map and the running event or war, the first rule that
// applies; a running league off its battle map gives none at all.
TEST_F(AppearanceTest, TheOwnCharacterTakesTheCountdownOfItsEventOrWarMap) {
  struct Case {
    const char* name;
    int16_t theme;
    int16_t stage;
    int32_t fateWar;
    bool league;
    bool gt;
    int32_t chaosWar;
    int32_t serverWar;
    int32_t timer;
  };
  const Case cases[] = {
      {"event map", 110, 64, 1, true, true, 1, 1, 80},
      {"fate war map", 15, 22, 1, true, true, 0, 0, 120},
      {"fate war not running", 15, 22, 0, false, false, 0, 0, 0},
      {"league on its battle map", 105, 12, 0, true, true, 0, 0, 200},
      {"league elsewhere", 1, 1, 0, true, true, 1, 0, 0},
      {"gt event on its battle map", 105, 12, 0, false, true, 0, 0, 200},
      {"chaos war map", 10, 42, 0, false, false, 1, 0, 120},
      {"cross-server war stage", 301, 2, 0, false, false, 0, 1, 120},
      {"plain map", 1, 1, 1, false, true, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventMapPortFake events;
    events.fate_war = c.fateWar;
    events.pvp_league = c.league;
    events.gt_enabled = c.gt;
    events.chaos_war = c.chaosWar;
    events.chaos_server_war = c.serverWar;
    GetStageState().CurrentTheme = c.theme;
    GetStageState().CurrentStage = c.stage;
    FieldMsg30 own = Appearance(5, 600, 500);
    OnCharacterAppear(*stage_, own);
    ASSERT_NE(stage_->LocalPlayer, nullptr);
    EXPECT_EQ(stage_->LocalPlayer->GetTimer(), c.timer);
  }
}

// Another character's record, byte by byte: its record code, float settings, the look bytes
// past the class's, visibility, internet-cafe type and value, values K to U, the four flags of
// N, the soul growth level and owner, the aura item, the profile value, the property bytes, the
// name colour, the series step and preview kind, and the part values of its three layers.
TEST_F(AppearanceTest, AnotherCharacterKeepsEveryValueOfItsRecord) {
  FieldMsg30 m = Appearance(70, 100, 400);
  m.SetU32(408, 4401);  // record code
  m.SetU8(68, 6);       // look byte 3
  m.SetU8(69, 7);
  m.SetU8(70, 1);  // look byte 5: the red name
  m.SetU8(71, 8);
  m.SetU8(72, 9);
  m.SetU8(73, 10);  // look extra
  m.SetU8(74, 2);   // visibility
  m.SetU8(240, 1);  // internet-cafe type
  m.SetU8(223, 3);  // its grade
  m.SetU32(244, 77);
  m.SetU16(260, 0xFFFE);  // value K: -2
  m.SetU8(262, 12);
  m.SetU8(263, 2);  // flag M, any non-zero
  m.SetU8(305, 5);  // flag N
  m.SetU32(384, 31);
  m.SetU32(388, 32);
  m.SetU32(392, 33);  // value S, the own character's only
  m.SetU32(396, 34);
  m.SetU8(404, 35);
  m.SetU32(324, 150);      // the soul growth level
  m.SetU32(332, 9999999);  // an aura item the table does not list
  m.SetU32(300, 4242);     // profile value
  for (uint8_t i = 0; i < 5; ++i) m.SetU8(264 + i, static_cast<uint8_t>(40 + i));
  m.SetU32(340, 8950512);  // series step 12
  m.SetU32(344, 8950107);  // preview kind 7
  m.SetU8(221, 1);         // part value A applies
  m.SetU16(226, 13);
  m.SetU8(222, 1);
  m.SetU16(228, 14);
  m.SetU8(304, 15);  // part byte
  GetFieldServer().SetActive(1);
  GetFieldServer().OnPacket(30, m.data(), FieldMsg30::kBytes);
  GetFieldServer().SetActive(0);
  jObject_Player* p = FindPlayer(70);
  ASSERT_NE(p, nullptr);
  const CharacterAppearanceValues& v = p->m_appearance;
  EXPECT_EQ(v.recordCode, 4401u);
  EXPECT_EQ(p->m_floatSettings[0], 3.0f);
  EXPECT_EQ(p->m_floatSettings[1], 20.0f);
  EXPECT_EQ(p->m_look3, 6);
  EXPECT_EQ(p->m_look4, 7);
  EXPECT_EQ(v.lookValue, 1);
  EXPECT_EQ(v.look6, 8);
  EXPECT_EQ(v.look7, 9);
  EXPECT_EQ(v.lookExtra, 10);
  EXPECT_EQ(v.visibilityMode, 2);
  EXPECT_EQ(v.pcBangType, 1);
  EXPECT_EQ(v.pcBangValue, 77u);
  EXPECT_EQ(v.valueK, -2);
  EXPECT_EQ(v.valueL, 12);
  EXPECT_EQ(v.flagM, 1);
  EXPECT_EQ(v.flagN, (std::array<uint8_t, 4>{1, 1, 1, 1}));
  EXPECT_EQ(v.valueQ, 31u);
  EXPECT_EQ(v.valueR, 32u);
  EXPECT_EQ(v.valueS, 0u) << "value S is the own character's";
  EXPECT_EQ(v.valueT, 34u);
  EXPECT_EQ(v.valueU, 35);
  EXPECT_EQ(p->m_soulLevel, 150);
  EXPECT_EQ(v.soulOwnerId, 70);
  EXPECT_EQ(p->m_effectItemId, 9999999);
  EXPECT_EQ(v.profileValue, 4242u);
  EXPECT_EQ(v.propertyBytes, (std::array<uint8_t, 5>{40, 41, 42, 43, 44}));
  EXPECT_EQ(static_cast<uint32_t>(p->m_marks.nameRoll.color), 0xFFFA9696u);
  EXPECT_EQ(p->m_combat.seriesStep, 12);
  EXPECT_EQ(p->m_combat.previewKind, 7);
  for (auto layer : {jObject_Player::kWeaponLayer, jObject_Player::kWeapon2Layer}) {
    SCOPED_TRACE(layer);
    EXPECT_EQ(p->Layer(layer).enchantLevel(), 13);
    EXPECT_EQ(p->Layer(layer).enchant(0), 15);
  }
  EXPECT_EQ(p->Layer(jObject_Player::kDressLayer).enchantLevel(), 14);
  for (auto layer :
       {jObject_Player::kWeaponLayer, jObject_Player::kWeapon2Layer, jObject_Player::kDressLayer}) {
    SCOPED_TRACE(layer);
    EXPECT_EQ(p->Layer(layer).enchant(1), 1) << "the internet-cafe type";
    EXPECT_EQ(p->Layer(layer).enchant(2), 3) << "and grade";
  }
}

// A part value flag of 2 applies to the own character (any non-zero flag) but not to another
// (only 1): there value A falls to 0 and value B is left.
TEST_F(AppearanceTest, PartValueFlagsOfTwoApplyOnlyToTheOwnCharacter) {
  for (bool own : {false, true}) {
    SCOPED_TRACE(own ? "own" : "other");
    FieldMsg30 m = Appearance(own ? 5 : 71, 100, 400);
    m.SetU8(221, 2);
    m.SetU16(226, 13);
    m.SetU8(222, 2);
    m.SetU16(228, 14);
    OnCharacterAppear(*stage_, m);
    if (own) {
      ASSERT_NE(stage_->LocalPlayer, nullptr);
      EXPECT_EQ(stage_->LocalPlayer->Layer(kLayerWeapon).enchantLevel(), 13);
      EXPECT_EQ(stage_->LocalPlayer->Layer(kLayerWeapon2).enchantLevel(), 13);
      EXPECT_EQ(stage_->LocalPlayer->Layer(kLayerDress).enchantLevel(), 14);
    } else {
      jObject_Player* p = FindPlayer(71);
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->Layer(jObject_Player::kWeaponLayer).enchantLevel(), 0);
      EXPECT_EQ(p->Layer(jObject_Player::kWeapon2Layer).enchantLevel(), 0);
      EXPECT_EQ(p->Layer(jObject_Player::kDressLayer).enchantLevel(), 0);
    }
  }
}

// The own record: the account's internet-cafe type over the record's, value S, the
// visibility forced to 1 in stealth mode, and a game master of an internet-cafe account is
// told when the record's type differs.
TEST_F(AppearanceTest, TheOwnCharacterTakesTheAccountsCafeTypeAndStealth) {
  PlayerOwnStatePortFake own_state;
  own_state.pc_bang_type = 2;
  FieldEntryPortFake entry;
  SetFieldEntryPort(&entry);
  struct Case {
    bool stealth;
    int32_t level;
    uint8_t record_type;
    uint8_t visibility;
    bool notice;
  };
  const Case cases[] = {{false, 1, 1, 4, true},
                        {true, 0, 1, 1, false},
                        {false, 3, 2, 4, false},
                        {false, 4, 0, 4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level * 10 + c.record_type);
    entry.stealth = c.stealth;
    AccountLevel.store(c.level);
    MainNoticeLines = CNoticeLines{};
    FieldMsg30 own = Appearance(5, 600, 500);
    own.SetU8(240, c.record_type);
    own.SetU8(74, 4);
    own.SetU32(392, 33);
    own.SetU32(396, 34);
    own.SetU8(339, 1);  // wedding role
    OnCharacterAppear(*stage_, own);
    jObject_MyPlayer* me = stage_->LocalPlayer;
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->m_appearance.pcBangType, 2);
    EXPECT_EQ(me->Layer(kLayerWeapon).enchant(1), 2);
    EXPECT_EQ(me->m_appearance.visibilityMode, c.visibility);
    EXPECT_EQ(me->m_appearance.valueS, 33u);
    EXPECT_EQ(me->m_appearance.valueT, 0u) << "value T is another character's";
    EXPECT_EQ(me->m_weddingRole, 1);
    EXPECT_EQ(me->m_floatSettings[1], 20.0f);
    const bool shown = MainNoticeLines.count > 0 &&
                       std::u16string(MainNoticeLines.GetLine(0)) == u"pcBangType Value Error.";
    EXPECT_EQ(shown, c.notice);
  }
  AccountLevel.store(0);
  SetFieldEntryPort(nullptr);
}

// The aura item, the mount and the vehicle attach their effects: the aura table's kind (0 for
// an id it does not list), the mount's effect (kind 12 scaled, 35 with a hit effect), and a
// vehicle's held effect with its mount byte or its attachment.
TEST_F(AppearanceTest, AuraMountAndVehicleAttachTheirEffects) {
  using Call = SkillEffectSpawnPortFake::Call;
  struct Case {
    const char* name;
    uint32_t aura;
    int16_t mount;
    uint32_t vehicle;
    std::vector<std::pair<Call, int32_t>> calls;
    uint8_t mountByte;
    uint16_t mountValue;
  };
  const Case cases[] = {
      {"listed aura", 8843912, 0, 0, {{Call::kHeldB, 144}}, 0, 0},
      {"unlisted aura", 8843999, 0, 0, {{Call::kHeldB, 0}}, 0, 0},
      {"mount", 0, 4, 0, {{Call::kHeldB, 2110}}, 4, 9},
      {"mount with a hit", 0, 35, 0, {{Call::kHeldB, 2915}, {Call::kHit, 2106}}, 35, 9},
      {"unlisted mount", 0, 6, 0, {{Call::kHeldB, 0}}, 6, 9},
      {"single vehicle", 0, 0, 8899509, {{Call::kHeldB, 2106}}, 3, 200},
      {"vehicle band", 0, 0, 8899112, {{Call::kHeldC, 168}}, 0, 0},
      {"unlisted vehicle", 0, 0, 8899501, {}, 0, 0},
  };
  uint32_t id = 80;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool own : {false, true}) {
      SCOPED_TRACE(own ? "own" : "other");
      SkillEffectSpawnPortFake spawner;
      FieldMsg30 m = Appearance(own ? 5 : ++id, 100, 400);
      m.SetU32(332, c.aura);
      m.SetU16(368, static_cast<uint16_t>(c.mount));
      m.SetU16(372, 9);
      m.SetU32(364, c.vehicle);
      OnCharacterAppear(*stage_, m);
      std::vector<std::pair<Call, int32_t>> calls;
      for (const auto& r : spawner.requests) {
        Call call = r.call;
        if (call == Call::kMineHeldB) call = Call::kHeldB;
        if (call == Call::kMineHeldC) call = Call::kHeldC;
        if (call == Call::kHit || call == Call::kHeldB || call == Call::kHeldC)
          calls.emplace_back(call, r.kind);
      }
      EXPECT_EQ(calls, c.calls);
      const CharacterAppearanceValues& v = own ? stage_->LocalPlayer->m_appearance
                                               : FindPlayer(static_cast<int32_t>(id))->m_appearance;
      EXPECT_EQ(v.mountByte, c.mountByte);
      EXPECT_EQ(v.mountValue, c.mountValue);
      EXPECT_EQ(v.vehicleItemId, c.vehicle);
    }
  }
}

// A character in ride mode 3 takes the monster form of its form kind from the form slot's two
// files (a pair that does not load leaves its body; kind 6 only hides it); ride mode 6 kinds 1
// and 2 give the soul body at growth level 200 or 65; a record in soul form wears the soul body.
TEST_F(AppearanceTest, FormsGiveTheCharacterItsMonsterOrSoulBody) {
  struct Case {
    const char* name;
    uint8_t ride_mode, form_kind, soul_form;
    bool refuse;
    const char16_t* sprite_file;  // null: nothing loaded
    enum Body { kOwnBody, kFormBody, kSoulBody } body;
    uint8_t visibility;
    int32_t soul_level;
  };
  const Case cases[] = {
      {"monster form 2", 3, 2, 0, false, u"./Data/OBJ/Monster/M000201", Case::kFormBody, 0, 0},
      {"pet form 5", 3, 5, 0, false, u"./Data/OBJ/PET/pet_204_1", Case::kFormBody, 0, 0},
      {"form files missing", 3, 13, 0, true, u"./Data/OBJ/Monster/M010501", Case::kOwnBody, 0, 0},
      {"hiding form 6", 3, 6, 0, false, nullptr, Case::kOwnBody, 2, 0},
      {"form kind unlisted", 3, 7, 0, false, nullptr, Case::kOwnBody, 0, 0},
      {"no monster form out of ride mode 3", 1, 2, 0, false, nullptr, Case::kOwnBody, 0, 0},
      {"body form 1", 6, 1, 0, false, nullptr, Case::kSoulBody, 0, 200},
      {"body form 2", 6, 2, 0, false, nullptr, Case::kSoulBody, 0, 65},
      {"soul form", 3, 2, 1, false, nullptr, Case::kSoulBody, 0, 150},
  };
  uint32_t id = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool own : {false, true}) {
      SCOPED_TRACE(own ? "own" : "other");
      CharacterFormPortFake forms;
      forms.refuse = c.refuse;
      FieldMsg30 m = Appearance(own ? 5 : ++id, 100, 400);
      m.SetU8(76, c.ride_mode);
      m.SetU8(77, c.form_kind);
      m.SetU8(320, c.soul_form);
      m.SetU32(324, 150);
      GetFieldServer().SetActive(1);
      GetFieldServer().OnPacket(30, m.data(), FieldMsg30::kBytes);
      GetFieldServer().SetActive(0);
      jObject* body = nullptr;
      const CharacterAppearanceValues* v = nullptr;
      int32_t soul_level = 0;
      jSprite* form_layer = nullptr;
      if (own) {
        ASSERT_NE(stage_->LocalPlayer, nullptr);
        body = stage_->LocalPlayer;
        v = &stage_->LocalPlayer->m_appearance;
        soul_level = stage_->LocalPlayer->m_soulLevel;
        form_layer = stage_->LocalPlayer->m_combat.formSprite;
      } else {
        jObject_Player* p = FindPlayer(static_cast<int32_t>(id));
        ASSERT_NE(p, nullptr);
        body = p;
        v = &p->m_appearance;
        soul_level = p->m_soulLevel;
        form_layer = p->m_combat.formSprite;
      }
      if (c.sprite_file == nullptr) {
        EXPECT_TRUE(forms.loads.empty());
      } else {
        // The dispatcher hands the own record over twice; each time loads the same pair.
        ASSERT_EQ(forms.loads.size(), own ? 2u : 1u);
        EXPECT_EQ(forms.loads.back().sprite, c.sprite_file);
        EXPECT_EQ(forms.loads.back().form, c.form_kind);
      }
      jSprite* expected = c.body == Case::kFormBody   ? &forms.form_sprite
                          : c.body == Case::kSoulBody ? &forms.soul_sprite
                                                      : nullptr;
      if (expected != nullptr) {
        EXPECT_EQ(body->sprite, expected);
      } else {
        EXPECT_NE(body->sprite, &forms.form_sprite);
        EXPECT_NE(body->sprite, &forms.soul_sprite);
        EXPECT_NE(body->sprite, nullptr) << "the body look stays";
      }
      EXPECT_EQ(form_layer, c.body == Case::kFormBody ? &forms.form_sprite : nullptr);
      EXPECT_EQ(v->visibilityMode, c.visibility);
      if (c.soul_level != 0) {
        EXPECT_EQ(soul_level, c.soul_level);
      }
    }
  }
}

}  // namespace
}  // namespace vaelmoor::test
