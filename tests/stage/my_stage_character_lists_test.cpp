#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "field/event_messages.h"
#include "field/field_msg_layouts.h"
#include "field/field_state.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "resources/resource_id_maps.h"
#include "stage/my_stage_characters.h"
#include "stage_test_fixture.h"
#include "support/aura_state_port_fake.h"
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

TEST_F(CharacterListTest, TheActivityCodeSetsTheShopKindEightBitsWide) {
  struct Case {
    uint8_t activity, shop_kind;
  };
  const Case cases[] = {{0, 254}, {4, 2}, {1, 1}, {50, 48}};
  uint32_t id = 40;
  for (const Case& c : cases) {
    jObject_Player* p = Listed(id++, c.activity);
    ASSERT_NE(p, nullptr) << int{c.activity};
    EXPECT_EQ(p->m_stageRecord.shopKind, c.shop_kind) << int{c.activity};
    EXPECT_EQ(p->m_stageRecord.shopTitle, u"Fine wares");
  }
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
  EXPECT_EQ(p->m_stageRecord.shopKind, 3);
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

}  // namespace
}  // namespace vaelmoor::test
