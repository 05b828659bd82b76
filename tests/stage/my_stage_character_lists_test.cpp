#include <gtest/gtest.h>

#include "stage/stage_state.h"

#include <array>
#include <cstring>
#include <utility>
#include <vector>

#include "field/event_messages.h"
#include "field/field_msg_layouts.h"
#include "field/field_state.h"
#include "net/wire_bytes.h"
#include "objects/character_appearance_values.h"
#include "objects/my_player_object.h"
#include "objects/player_effect_record.h"
#include "objects/player_object.h"
#include "objects/stage_pet_record.h"
#include "resources/resource_id_maps.h"
#include "stage/my_stage_characters.h"
#include "stage_test_fixture.h"
#include "support/aura_state_port_fake.h"
#include "support/character_form_port_fake.h"
#include "support/skill_effect_spawn_port_fake.h"
#include "world/avatar_layers_shown.h"

namespace vaelmoor {
// The field dispatcher's handler of message 68.
void OnPlayerList(const uint8_t* message, size_t available);
}  // namespace vaelmoor

namespace vaelmoor::test {
namespace {

using ListEntry = std::array<uint8_t, 268>;
using InfoEntry = std::array<uint8_t, 160>;

ListEntry ListEntryOf(uint32_t id, uint8_t activity) {
  ListEntry e{};
  PutLe32(e.data(), id);
  std::memcpy(e.data() + 4, "Moss", 4);
  PutLe16(e.data() + 32, 300);
  PutLe16(e.data() + 34, 200);
  e[36] = 1;
  e[44] = activity;
  std::memcpy(e.data() + 178, "Fine wares", 10);
  PutLe32(e.data() + 260, kTestBodyLook);
  return e;
}

InfoEntry InfoEntryOf(uint32_t id) {
  InfoEntry e{};
  PutLe32(e.data(), id);
  return e;
}

class CharacterListTest : public StageTest {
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
  jObject_Player* Find(int32_t id) {
    for (jObject_Player& p : g_pProject->players)
      if (p.inUse != 0 && p.serverId == id) return &p;
    return nullptr;
  }
  jObject_Player* Listed(uint32_t id, uint8_t activity) {
    const ListEntry e = ListEntryOf(id, activity);
    OnCharacterListEntry(*stage_, e.data());
    jObject_Player* p = Find(static_cast<int32_t>(id));
    if (p != nullptr) p->visible = 1;
    return p;
  }
  AuraStatePortFake auras_;
};

// The two named dolls whose name reads as the number 1015322 take that table text; any other
// pet or name keeps its own.
TEST(PetBNameTest, OnlyTheNamedDollsNamedByTheirNumberTakeTheTableText) {
  StringTableFixture texts{{1015322}};
  struct Case {
    uint32_t pet;
    std::u16string name, shown;
  };
  for (const Case& c :
       {Case{9232111, u"1015322", u"T1015322"}, Case{9232112, u"1015322", u"T1015322"},
        Case{9232112, u" 1015322", u"T1015322"}, Case{9232001, u"1015322", u"1015322"},
        Case{9232111, u"Doll", u"Doll"}, Case{9232111, u"1015323", u"1015323"}}) {
    SCOPED_TRACE(c.pet);
    EXPECT_EQ(PetBName(c.pet, c.name), c.shown);
  }
}

// The shop kind is the stall sign the scene draws and a click visits: code 0 gives 254, which
// the signed sign reads as no shop. Codes 200..203 are the board-game room sign with its text.
TEST_F(CharacterListTest, TheActivityCodeSetsTheStallSignEightBitsWideOrTheRoomSign) {
  struct Case {
    uint8_t activity;
    int8_t sign;
    int32_t room;
  };
  const Case cases[] = {{0, -2, 0},    {4, 2, 0},     {1, 1, 0},     {50, 48, 0},
                        {200, 0, 200}, {201, 0, 201}, {203, 0, 203}, {204, -54, 0}};
  uint32_t id = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.activity});
    ListEntry e = ListEntryOf(id, c.activity);
    std::memcpy(e.data() + 228, "Room nine", 9);
    OnCharacterListEntry(*stage_, e.data());
    jObject_Player* p = Find(static_cast<int32_t>(id++));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_marks.shopSignKind, c.sign);
    EXPECT_EQ(std::u16string(p->m_marks.shopTitle.view()), c.room == 0 ? u"Fine wares" : u"");
    EXPECT_EQ(p->m_titleValue, c.room);
    EXPECT_EQ(std::u16string(p->m_titleText.data()), c.room == 0 ? u"" : u"Room nine");
  }
}

// The list's fishing, gathering and omok codes land in the fields the character's motions and
// the scene's signs read: the fishing state with a catch kind 1..3, the gathering state, the
// omok seats with the host's sign and its title.
TEST_F(CharacterListTest, TheActivityCodesFishGatherAndSeatAtTheOmokBoard) {
  struct Case {
    uint8_t activity;
    int8_t fishing;
    uint8_t gather;
    int8_t seatA, seatB;
    uint8_t host;
    const char16_t* title;
  };
  const Case cases[] = {
      {2, 1, 0, -1, -1, 0, u""},          {3, 2, 0, -1, -1, 0, u""},
      {99, 0, 1, -1, -1, 0, u""},         {110, 0, 0, 1, 1, 1, u"Room nine"},
      {111, 0, 0, 1, 2, 1, u"Room nine"}, {112, 0, 0, 1, 2, 0, u""},
  };
  std::vector<uint8_t> list(16 + std::size(cases) * 268, 0);
  PutLe16(list.data() + 2, 68);
  PutLe16(list.data() + 4, static_cast<uint16_t>(list.size()));
  PutLe32(list.data() + 12, static_cast<uint32_t>(std::size(cases)));
  for (size_t i = 0; i < std::size(cases); ++i) {
    ListEntry e = ListEntryOf(static_cast<uint32_t>(40 + i), cases[i].activity);
    std::memcpy(e.data() + 228, "Room nine", 9);
    std::memcpy(list.data() + 16 + i * 268, e.data(), e.size());
  }
  OnPlayerList(list.data(), list.size());
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(int{c.activity});
    const jObject_Player* p = Find(static_cast<int32_t>(40 + i));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_fishingState, c.fishing);
    if (c.fishing != 0) {
      EXPECT_GE(p->m_marks.fishingKind, 1);
      EXPECT_LE(p->m_marks.fishingKind, 3);
    } else {
      EXPECT_EQ(p->m_marks.fishingKind, 0);
    }
    EXPECT_EQ(p->m_gatherState, c.gather);
    EXPECT_EQ(p->m_gatherStarted, c.gather);
    EXPECT_EQ(p->m_omokSeatA, c.seatA);
    EXPECT_EQ(p->m_omokSeatB, c.seatB);
    EXPECT_EQ(p->m_omokFlag, c.host);
    EXPECT_EQ(std::u16string(p->m_omokName.view()), c.title);
    EXPECT_EQ(p->m_marks.shopSignKind, 0) << "no stall sign";
    EXPECT_EQ(p->m_titleValue, 0) << "no board-game sign";
  }
}

// Codes 101..103 fly the kite of kind code % 100: shown, the character turned to the side it
// hangs on, in the kite pose.
TEST_F(CharacterListTest, TheKiteCodesFlyTheKiteOfTheirKind) {
  std::vector<uint8_t> list(16 + 268, 0);
  PutLe16(list.data() + 2, 68);
  PutLe16(list.data() + 4, static_cast<uint16_t>(list.size()));
  PutLe32(list.data() + 12, 1);
  const ListEntry e = ListEntryOf(40, 102);
  std::memcpy(list.data() + 16, e.data(), e.size());
  OnPlayerList(list.data(), list.size());
  jObject_Player* p = Find(40);
  ASSERT_NE(p, nullptr);
  const PlayerEffectRecord& kite = p->m_effectRecord;
  EXPECT_EQ(kite.shown, 1);
  EXPECT_EQ(p->GetDirection(), kite.mirrored != 0 ? -1 : 1);
  EXPECT_NE(kite.pointBY, 0) << "placed above the character";
}

TEST_F(CharacterListTest, AListedCharacterKeepsItsIdsWithoutWearingThem) {
  ListEntry e = ListEntryOf(40, 5);
  PutLe32(e.data() + 84, 8010001);  // E0
  PutLe32(e.data() + 68, 9010001);  // E5, hidden by its show flag 0
  e[49] = 0;
  PutLe32(e.data() + 80, 9510001);  // E2, shown
  e[48] = 1;
  OnCharacterListEntry(*stage_, e.data());
  jObject_Player* p = Find(40);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->m_equipIds[0], 8010001);
  EXPECT_EQ(p->m_equipIds[5], 0);
  EXPECT_EQ(p->m_equipIds[2], 9510001);
  EXPECT_EQ(p->m_equipIds[11], static_cast<int32_t>(kTestBodyLook));
  EXPECT_EQ(p->Layer(jObject_Player::kWeaponLayer).value, 0u) << "the look waits for 545 or 30";
  EXPECT_EQ(std::u16string(p->name.c_str()), u"Moss");
  EXPECT_EQ(p->direction, 1);
  // An entry for a character already shown changes nothing.
  p->visible = 1;
  ListEntry again = ListEntryOf(40, 0);
  OnCharacterListEntry(*stage_, again.data());
  EXPECT_EQ(p->m_marks.shopSignKind, 3);
}

// The entry's identity, looks, second name and both pets land where the character keeps them.
TEST_F(CharacterListTest, AListEntrysLooksNamesAndPetsLandOnTheCharacter) {
  ListEntry e = ListEntryOf(40, 5);
  std::memcpy(e.data() + 20, "Second name!", 12);  // fills its 12 bytes, no terminator
  e[37] = 11;
  e[38] = 12;
  e[39] = 13;
  e[40] = 15;
  e[46] = 6;
  e[53] = 3;
  PutLe32(e.data() + 92, 7001);
  std::memcpy(e.data() + 104, "Pip", 3);
  e[120] = 9;
  PutLe32(e.data() + 124, 21);
  PutLe32(e.data() + 128, 22);
  PutLe32(e.data() + 132, 23);
  PutLe32(e.data() + 100, 7002);
  std::memcpy(e.data() + 136, "Bo", 2);
  e[152] = 4;
  PutLe32(e.data() + 156, 31);
  PutLe32(e.data() + 160, 32);
  OnCharacterListEntry(*stage_, e.data());
  jObject_Player* p = Find(40);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->m_stageRecord.secondName, u"Second name!");
  EXPECT_EQ(p->m_stageRecord.bodyKind, 1);
  EXPECT_EQ(p->m_look0, 11);
  EXPECT_EQ(p->m_look1, 12);
  EXPECT_EQ(p->m_lookClass, 13);
  EXPECT_EQ(p->m_look5, 15);
  EXPECT_EQ(p->m_transformKind, 6);
  EXPECT_EQ(p->m_stageRecord.pcBangGrade, 3);
  const StagePetRecord& a = p->m_stageRecord.petA;
  EXPECT_EQ(a.id, 7001);
  EXPECT_EQ(a.name, u"Pip");
  EXPECT_EQ(a.level, 9);
  EXPECT_EQ(a.value1, 21);
  EXPECT_EQ(a.value2, 22);
  EXPECT_EQ(a.decorationId, 23u);
  const StagePetRecord& b = p->m_stageRecord.petB;
  EXPECT_EQ(b.id, 7002);
  EXPECT_EQ(b.name, u"Bo");
  EXPECT_EQ(b.level, 4);
  EXPECT_EQ(b.value1, 31);
  EXPECT_EQ(b.value2, 32);
}

// Each status byte of a list entry replays as its status message: its type, its handler and the
// value it carries (at 14 for 367, 16 for the one-byte states, 20 for the skill messages).
TEST_F(CharacterListTest, EachStatusByteOfTheListReplaysItsStatusMessage) {
  struct Case {
    size_t at;
    uint32_t value;  // a 4-byte field at 220 and 224, a byte elsewhere
    uint16_t type;
    int32_t variant;
    size_t carried_at;
    uint32_t carried;  // read as a byte, or 4 bytes at 16 for 380, 391 and the skill ids
  };
  const Case cases[] = {
      {220, 31105, 380, 0, 16, 31105}, {224, 4, 391, 0, 16, 4}, {250, 12, 400, 1, 16, 12},
      {250, 4, 400, 0, 16, 4},         {251, 2, 402, 0, 16, 2}, {251, 5, 402, 1, 16, 5},
      {252, 1, 403, 0, 16, 1},         {253, 1, 404, 0, 16, 1}, {248, 7, 399, 0, 16, 7},
      {249, 8, 958, 0, 16, 8},         {254, 9, 478, 0, 16, 9}, {255, 6, 478, 0, 20, 6},
      {43, 30, 367, 0, 14, 30}};
  uint32_t id = 60;
  for (const Case& c : cases) {
    ListEntry e = ListEntryOf(id, 5);
    if (c.at == 220 || c.at == 224)
      PutLe32(e.data() + c.at, c.value);
    else
      e[c.at] = static_cast<uint8_t>(c.value);
    auras_.calls.clear();
    OnCharacterListEntry(*stage_, e.data());
    ASSERT_EQ(auras_.calls.size(), 1u) << "byte " << c.at;
    const auto& call = auras_.calls[0];
    EXPECT_EQ(call.type, c.type) << "byte " << c.at;
    EXPECT_EQ(call.variant, c.variant) << "byte " << c.at;
    if (c.type == 367 || c.type == 380)
      EXPECT_EQ(GetLe16(call.bytes.data() + 12), static_cast<uint16_t>(id)) << "byte " << c.at;
    else
      EXPECT_EQ(GetLe32(call.bytes.data() + 12), id) << "byte " << c.at;
    const bool word = c.type == 380 || c.type == 391 || (c.type == 478 && c.carried_at == 16);
    EXPECT_EQ(word ? GetLe32(call.bytes.data() + c.carried_at) : call.bytes[c.carried_at],
              c.carried)
        << "byte " << c.at;
    ++id;
  }
  // A gauge from 81 up first tells 702 of skill 33203.
  ListEntry e = ListEntryOf(id, 5);
  e[43] = 90;
  auras_.calls.clear();
  OnCharacterListEntry(*stage_, e.data());
  ASSERT_EQ(auras_.calls.size(), 2u);
  EXPECT_EQ(auras_.calls[0].type, 702);
  EXPECT_EQ(GetLe32(auras_.calls[0].bytes.data() + 16), 33203u);
  EXPECT_EQ(auras_.calls[0].bytes[20], 90);
  EXPECT_EQ(auras_.calls[1].type, 367);
}

TEST_F(CharacterListTest, StancesOneAndElevenReachTheThirdHandler) {
  ListEntry e = ListEntryOf(40, 5);
  e[250] = 11;
  e[251] = 0xFF;
  OnCharacterListEntry(*stage_, e.data());
  ListEntry f = ListEntryOf(41, 5);
  f[250] = 1;
  OnCharacterListEntry(*stage_, f.data());
  std::vector<int32_t> variants;
  for (const auto& call : auras_.calls)
    if (call.type == 400) variants.push_back(call.variant);
  EXPECT_EQ(variants, (std::vector<int32_t>{2, 2}));
}

TEST_F(CharacterListTest, TheUpdatePassesTheAuraKindAsItStands) {
  ASSERT_NE(Listed(40, 5), nullptr);
  auras_.calls.clear();
  InfoEntry e = InfoEntryOf(40);
  e[80] = 2;
  PutLe32(e.data() + 84, 900);
  OnCharacterInfoUpdate(*stage_, e.data());
  ASSERT_EQ(auras_.calls.size(), 1u);
  EXPECT_EQ(auras_.calls[0].type, 701);
  EXPECT_EQ(auras_.calls[0].bytes[16], 2) << "the appearance message would pass 102";
  EXPECT_EQ(GetLe32(auras_.calls[0].bytes.data() + 20), 900u);
}

TEST_F(CharacterListTest, AHiddenLastPieceIsStoredAsZero) {
  jObject_Player* p = Listed(40, 5);
  ASSERT_NE(p, nullptr);
  InfoEntry e = InfoEntryOf(40);
  PutLe32(e.data() + 108, 7410001);
  e[116] = 1;
  OnCharacterInfoUpdate(*stage_, e.data());
  EXPECT_EQ(p->m_equipIds[10], 7410001);
  e[116] = 0;
  OnCharacterInfoUpdate(*stage_, e.data());
  EXPECT_EQ(p->m_equipIds[10], 0);
  // An update never creates a character.
  InfoEntry stranger = InfoEntryOf(77);
  OnCharacterInfoUpdate(*stage_, stranger.data());
  EXPECT_EQ(Find(77), nullptr);
}

TEST_F(CharacterListTest, TheListHandOffStopsAtTheBytesReceived) {
  // Two entries promised, one arrived whole: the second is never read.
  FieldMsg68 list;
  list.Init();
  list.SetU32(12, 2);
  const ListEntry a = ListEntryOf(40, 5);
  std::memcpy(list.data() + 16, a.data(), a.size());
  const ListEntry b = ListEntryOf(41, 5);
  std::memcpy(list.data() + 16 + 268, b.data(), b.size());
  const size_t sent = 16 + 268 + 267;  // all of the second entry but its last byte
  PutLe16(list.data() + 4, static_cast<uint16_t>(sent));
  OnPlayerList(list.data(), sent);
  EXPECT_NE(Find(40), nullptr);
  EXPECT_EQ(Find(41), nullptr);
}

TEST_F(CharacterListTest, TheUpdateHandOffStopsAtTheBytesReceived) {
  jObject_Player* first = Listed(40, 5);
  jObject_Player* second = Listed(41, 5);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  FieldMsg545 update;
  update.Init();
  update.SetU32(12, 5000);  // far more than 200 entries promised
  for (uint32_t i = 0; i < 2; ++i) {
    InfoEntry e = InfoEntryOf(40 + i);
    PutLe32(e.data() + 108, 7410001);
    e[116] = 1;
    std::memcpy(update.data() + 16 + i * 160, e.data(), e.size());
  }
  const size_t sent = 16 + 160 + 159;  // all of the second entry but its last byte
  PutLe16(update.data() + 4, static_cast<uint16_t>(sent));
  OnFieldPlayerList(update.data(), sent);
  EXPECT_EQ(first->m_equipIds[10], 7410001);
  EXPECT_EQ(second->m_equipIds[10], 0) << "the half entry is not read";
}

TEST_F(CharacterListTest, AnInformationUpdateForAListedRivalLeavesItDrawn) {
  // As the sample world's field role sends them: the list entry with the weapon, then a 545
  // naming only the character.
  ListEntry e = ListEntryOf(40, 0);
  PutLe32(e.data() + 84, 8010001);  // E0
  OnCharacterListEntry(*stage_, e.data());
  jObject_Player* p = Find(40);
  ASSERT_NE(p, nullptr);
  p->visible = 1;
  ASSERT_TRUE((AnyAvatarLayerShown<jObject_Player::LayerIndex>(*p)));
  FieldMsg545 update;
  update.Init();
  update.SetU32(12, 1);
  const InfoEntry info = InfoEntryOf(40);
  std::memcpy(update.data() + 16, info.data(), info.size());
  const size_t sent = 16 + 160;
  PutLe16(update.data() + 4, static_cast<uint16_t>(sent));
  OnFieldPlayerList(update.data(), sent);  // the handler registered for 545
  EXPECT_EQ(p->inUse, 1);
  EXPECT_EQ(p->visible, 1);
  EXPECT_EQ(p->Layer(jObject_Player::kWeaponLayer).b0, 1) << "the update dresses it";
  EXPECT_TRUE((AnyAvatarLayerShown<jObject_Player::LayerIndex>(*p)));
  EXPECT_EQ(std::u16string(p->name.c_str()), u"Moss");
}

// On the wedding stage an update's wedding role dresses the listed groom in costume pair 1,
// facing right, as the appearance message does.
TEST_F(CharacterListTest, AnUpdateOnTheWeddingStageDressesTheCouplesCostume) {
  std::array<jSprite, 3> sprites;
  WeddingCostumeSet set;
  for (size_t i = 0; i < 3; ++i) set.sprites[i] = &sprites[i];
  stage_->WorldData().WeddingSystem = &set;
  GetStageState().CurrentTheme = 101;
  GetStageState().CurrentStage = 3;
  jObject_Player* p = Listed(40, 5);  // body kind 1
  ASSERT_NE(p, nullptr);
  p->direction = -1;
  FieldMsg545 update;
  update.Init();
  update.SetU32(12, 1);
  InfoEntry info = InfoEntryOf(40);
  info[75] = 1;  // the groom's role
  std::memcpy(update.data() + 16, info.data(), info.size());
  const size_t sent = 16 + 160;
  PutLe16(update.data() + 4, static_cast<uint16_t>(sent));
  OnFieldPlayerList(update.data(), sent);
  EXPECT_EQ(p->direction, 1);
  EXPECT_EQ(p->Layer(jObject_Player::kDressLayer).sprite, &sprites[0]);
  stage_->WorldData().WeddingSystem = nullptr;
}

// A list entry, byte by byte: visibility, internet-cafe type and value, look byte 5 as a value
// and as the name colour, value K, flag M, the ninth look byte, no float settings, the part
// values on the weapon-side and dress layers, and the monster form of ride mode 3.
TEST_F(CharacterListTest, AListEntryKeepsItsValuesPartLayersAndMonsterForm) {
  CharacterFormPortFake forms;
  ListEntry e = ListEntryOf(50, 5);
  e[40] = 0;   // look byte 5: the green name
  e[41] = 9;   // look extra
  e[42] = 3;   // visibility
  e[45] = 3;   // ride mode 3: a monster form
  e[46] = 12;  // its kind
  e[51] = 2;   // part value A applies (any non-zero flag)
  e[52] = 1;
  e[53] = 4;  // internet-cafe grade
  PutLe16(e.data() + 164, 21);
  PutLe16(e.data() + 166, 22);
  e[214] = 2;
  PutLe32(e.data() + 216, 99);
  PutLe16(e.data() + 256, 0xFFF0);  // value K: -16
  e[264] = 7;                       // flag M
  OnCharacterListEntry(*stage_, e.data());
  jObject_Player* p = Find(50);
  ASSERT_NE(p, nullptr);
  const CharacterAppearanceValues& v = p->m_appearance;
  EXPECT_EQ(v.visibilityMode, 3);
  EXPECT_EQ(v.pcBangType, 2);
  EXPECT_EQ(v.pcBangValue, 99u);
  EXPECT_EQ(v.lookValue, 0);
  EXPECT_EQ(static_cast<uint32_t>(p->m_marks.nameRoll.color), 0xFF96FA96u);
  EXPECT_EQ(v.valueK, -16);
  EXPECT_EQ(v.flagM, 1);
  EXPECT_EQ(v.lookExtra, 9);
  EXPECT_EQ(p->m_floatSettings[0], 0.0f);
  EXPECT_EQ(p->Layer(jObject_Player::kWeaponLayer).enchantLevel(), 21);
  EXPECT_EQ(p->Layer(jObject_Player::kWeapon2Layer).enchantLevel(), 21);
  EXPECT_EQ(p->Layer(jObject_Player::kDressLayer).enchantLevel(), 22);
  EXPECT_EQ(p->Layer(jObject_Player::kDressLayer).enchant(1), 2);
  EXPECT_EQ(p->Layer(jObject_Player::kDressLayer).enchant(2), 4);
  ASSERT_EQ(forms.loads.size(), 1u);
  EXPECT_EQ(forms.loads[0].sprite, u"./Data/OBJ/Monster/M000702");
  EXPECT_EQ(forms.loads[0].motion, u"./Data/OBJ/Monster/m000702_1");
  EXPECT_EQ(p->sprite, &forms.form_sprite);
}

// An information update, byte by byte: the profile value, look bytes 3, 4, 6 and 7, the part
// byte, the four N flags, the soul growth level and owner, the aura item, values Q, R, T and U,
// the record code, the series step; the aura item's, mount's and vehicle's effects; in soul form
// the soul body.
TEST_F(CharacterListTest, AnUpdateKeepsItsValuesAndShowsItsRideAndSoulBody) {
  CharacterFormPortFake forms;
  SkillEffectSpawnPortFake spawner;
  jObject_Player* p = Listed(60, 5);
  ASSERT_NE(p, nullptr);
  InfoEntry e = InfoEntryOf(60);
  PutLe32(e.data() + 36, 5150);  // profile value
  e[40] = 6;                     // part byte
  e[41] = 1;                     // flag N
  e[56] = 1;                     // soul form
  PutLe32(e.data() + 60, 120);   // the growth level
  PutLe32(e.data() + 68, 8843801);
  PutLe32(e.data() + 76, 8950503);  // series step 3
  PutLe32(e.data() + 96, 8899503);  // a vehicle with its mount byte
  PutLe16(e.data() + 100, 9);       // mount kind
  PutLe16(e.data() + 104, 4);
  e[114] = 11;
  e[115] = 12;
  e[117] = 13;
  e[118] = 14;
  PutLe32(e.data() + 124, 41);
  PutLe32(e.data() + 128, 42);
  PutLe32(e.data() + 136, 43);
  e[148] = 44;
  PutLe32(e.data() + 152, 4501);
  OnCharacterInfoUpdate(*stage_, e.data());
  const CharacterAppearanceValues& v = p->m_appearance;
  EXPECT_EQ(v.profileValue, 5150u);
  EXPECT_EQ(p->m_look3, 11);
  EXPECT_EQ(p->m_look4, 12);
  EXPECT_EQ(v.look6, 13);
  EXPECT_EQ(v.look7, 14);
  EXPECT_EQ(p->Layer(jObject_Player::kWeaponLayer).enchant(0), 6);
  EXPECT_EQ(v.flagN, (std::array<uint8_t, 4>{1, 1, 1, 1}));
  EXPECT_EQ(p->m_soulLevel, 120);
  EXPECT_EQ(v.soulOwnerId, 60);
  EXPECT_EQ(p->m_effectItemId, 8843801);
  EXPECT_EQ(v.valueQ, 41u);
  EXPECT_EQ(v.valueR, 42u);
  EXPECT_EQ(v.valueT, 43u);
  EXPECT_EQ(v.valueU, 44);
  EXPECT_EQ(v.recordCode, 4501u);
  EXPECT_EQ(p->m_combat.seriesStep, 3);
  using Call = SkillEffectSpawnPortFake::Call;
  std::vector<std::pair<Call, int32_t>> held;
  for (const auto& r : spawner.requests)
    if (r.call == Call::kHeldB || r.call == Call::kHeldC) held.emplace_back(r.call, r.kind);
  const std::vector<std::pair<Call, int32_t>> expected = {
      {Call::kHeldB, 150}, {Call::kHeldB, 2909}, {Call::kHeldB, 172}};
  EXPECT_EQ(held, expected);
  EXPECT_EQ(v.mountByte, 71) << "the vehicle's mount byte over the mount's";
  EXPECT_EQ(v.mountValue, 800);
  EXPECT_EQ(v.vehicleItemId, 8899503u);
  EXPECT_EQ(p->sprite, &forms.soul_sprite);
}

}  // namespace
}  // namespace vaelmoor::test
