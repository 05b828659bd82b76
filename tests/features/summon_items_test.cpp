// The summoning items' use (725) and end (726) messages.
#include "features/field_handlers/summon_items.h"

#include <gtest/gtest.h>

#include <bit>
#include <memory>
#include <string>
#include <vector>

#include "../gamedata/gamedata_test_files.h"
#include "core/app_globals.h"
#include "features/features_wiring.h"
#include "features_test_fixture.h"
#include "field/own_state_stage_port.h"
#include "field/stage_messages_port.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "gui/system_message.h"
#include "net/wire_bytes.h"
#include "objects/effect_object.h"
#include "objects/instant_item_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "resources/pack_file_writer.h"
#include "resources/resource_id_maps.h"
#include "skills/skills_state.h"
#include "state/state_test_items.h"
#include "support/pack_file_builder.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// Drives the use and end messages of summoning items against characters and ground items in the
// scene. SetUp writes a small sprite and motion pack for effect 2737 and loads it, so that a use
// can add the effect to a character's aura list, where Listed looks for it. Use and End build the
// messages, which go straight to SummonItems or, after InstallFeatures, through the ports. For an
// end message the tests first fill the character's attached effects and summon fields by hand; the
// last test adds item and skill tables.
constexpr int32_t kSummonEffect = 2737;

class SummonItemsTest : public FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    std::vector<PackRecord> sprites{{0, 0, {kSummonEffect}, PlainSpriteRecord("fx", 1)}};
    // Three motions let the tests tell the outcomes apart: 0 is an effect left alone, 1 a
    // picked-up item's effect or an ended effect B, and 2 a played effect C.
    std::vector<PackRecord> motions{{0, 0, {kSummonEffect}, OneFrameMotionsRecord("fx", 3)}};
    WriteFileBytes("data/obj/effect/normal.csp", SpritePackBytes(sprites));
    WriteFileBytes("data/obj/effect/normal.cmo", MotionPackBytes(motions));
    ASSERT_TRUE(LoadSpriteIntoEx(40, u"./data/obj/effect/normal.csp",
                                 u"./data/obj/effect/normal.cmo", false));
    motions_ = GetEffectSprite(kSummonEffect);
    // Attached() hands this set to the effects it makes, so a failed load has to stop the test
    // here.
    ASSERT_NE(motions_, nullptr);
    own_ = g_pProject->GetMyPlayer();
    ASSERT_NE(own_, nullptr);
    own_->inUse = 1;
  }
  void TearDown() override {
    SetOwnStateStagePort(nullptr);
    SetStageMessagesPort(nullptr);
    FeaturesTest::TearDown();
  }

  // A 32-byte use message: character at 12, the ground item's server id at 16, item id at 20, x
  // and y at 24 and 26, and the inventory flag at 28. With the flag clear, the ground id must
  // match an item in the scene.
  static std::vector<uint8_t> Use(int32_t character, int32_t ground, uint32_t item, int16_t x,
                                  int16_t y, uint8_t fromInventory) {
    std::vector<uint8_t> m(32, 0);
    PutLe32(m.data() + 12, static_cast<uint32_t>(character));
    PutLe32(m.data() + 16, static_cast<uint32_t>(ground));
    PutLe32(m.data() + 20, item);
    PutLe16(m.data() + 24, static_cast<uint16_t>(x));
    PutLe16(m.data() + 26, static_cast<uint16_t>(y));
    m[28] = fromInventory;
    return m;
  }
  // The end message is 20 bytes and carries just the character at 12 and the item at 16.
  static std::vector<uint8_t> End(int32_t character, uint32_t item) {
    std::vector<uint8_t> m(20, 0);
    PutLe32(m.data() + 12, static_cast<uint32_t>(character));
    PutLe32(m.data() + 16, item);
    return m;
  }
  // A template because it is called with both the own player's type and other players'. Aura slots
  // may be null, hence the check before the type is read.
  template <typename Character>
  static bool Listed(const Character& c) {
    for (const auto& e : c.m_auraEffects)
      if (e != nullptr && e->typeId == kSummonEffect) return true;
    return false;
  }
  // An attached effect in use, on motion 0 of the three-motion set.
  std::unique_ptr<jObject_Effect> Attached() const {
    auto e = std::make_unique<jObject_Effect>();
    e->inUse = 1;
    e->motionSet = motions_;
    e->SetAction(0);
    return e;
  }

  jMotionSet* motions_ = nullptr;
  jObject_MyPlayer* own_ = nullptr;
};

TEST_F(SummonItemsTest, GroundItemFliesUpAndTheCharacterTakesTheEffect) {
  // The item sits in slot 4 but the message names 77, so it has to be found by its server id and
  // not by its index.
  jObject_Instantly_Item& ground = g_pProject->instantItems[4];
  ground.inUse = 1;
  ground.active = 1;
  ground.serverId = 77;
  ground.typeId = 8899010;
  ground.SetPos(200.0, 300.0);
  ground.attachedEffect = Attached();
  jObject_Player& other = PlacePlayer(6, 901, 210.0, 300.0, 1);

  InstallFeatures();
  // Through the own state's installed stage side, as message 725 reaches it.
  GetOwnStateStagePort().OnPickupEffect(Use(901, 77, 8899555, 210, 300, 0).data());

  EXPECT_EQ(ground.linkA, 901);
  // It heads for 50 pixels above the message's place (210, 300), not straight up from its own.
  EXPECT_GT(ground.dirX, 0.1f);
  // From (200, 300) to (210, 250) the step is (10, -50), about 51 long, which gives a direction
  // near (0.20, -0.98). Straight up would leave dirX at 0.
  EXPECT_LT(ground.dirY, -0.9f);
  EXPECT_EQ(ground.active, 0);
  EXPECT_EQ(ground.fading, 1);
  EXPECT_FLOAT_EQ(ground.alphaStep, -6.0f);
  EXPECT_FLOAT_EQ(ground.moveSpeed, 2.0f);
  EXPECT_EQ(ground.attachedEffect->GetMotion(), 1);
  EXPECT_TRUE(Listed(other));
  // The character takes the item id from the message, not the ground item's own typeId 8899010.
  EXPECT_EQ(other.m_summonItemId, 8899555);
  EXPECT_FALSE(Listed(*own_));
}

TEST_F(SummonItemsTest, UseFromTheInventoryOnTheOwnCharacterAndTheRefusals) {
  // With the inventory flag set, ground id 0 is no obstacle, and no ground item is needed.
  SummonItems::OnSummonItemUse(Use(kOwnId, 0, 8899501, 0, 0, 1).data(), 32);
  EXPECT_TRUE(Listed(*own_));
  EXPECT_EQ(own_->m_summonItemId, 8899501);

  // A ground item that is not there: nothing happens, not even the effect.
  jObject_Player& other = PlacePlayer(3, 902, 10.0, 10.0, 1);
  SummonItems::OnSummonItemUse(Use(902, 55, 8899502, 0, 0, 0).data(), 32);
  EXPECT_FALSE(Listed(other));
  EXPECT_EQ(other.m_summonItemId, 0);
  // An absent character, a short copy and a scene without a view change nothing either.
  SummonItems::OnSummonItemUse(Use(903, 0, 8899502, 0, 0, 1).data(), 32);
  // The buffer is a whole message; the passed length of 31, one byte short, is what gets it
  // refused.
  SummonItems::OnSummonItemUse(Use(902, 0, 8899502, 0, 0, 1).data(), 31);
  EXPECT_EQ(other.m_summonItemId, 0);
  // Dropped last, since without a view the refusals above could not be told from this one.
  g_pProject->mapView.reset();
  SummonItems::OnSummonItemUse(Use(902, 0, 8899502, 0, 0, 1).data(), 32);
  EXPECT_EQ(other.m_summonItemId, 0);
}

TEST_F(SummonItemsTest, EndPlaysEffectCOrEndsTheSummonOfEffectBByTheItemsKind) {
  struct Case {
    uint32_t item;
    int32_t motionB;  // -1: effect B untouched
    int32_t motionC;
  };
  // The items sit on the edges of two groups. 8899100 and 8899130 play effect C, with 8899099 and
  // 8899131 just outside; 8899501 and 8899510 end the summon, with 8899511 just past them.
  for (const Case c :
       {Case{8899100, 0, 2}, Case{8899130, 0, 2}, Case{8899501, 1, 0}, Case{8899510, 1, 0},
        Case{8899131, 0, 0}, Case{8899099, 0, 0}, Case{8899511, 0, 0}}) {
    // New effects for each row start at motion 0 again, so a motion set by the row before cannot
    // pass for this row's result.
    own_->m_attachedEffectB = Attached();
    own_->m_attachedEffectC = Attached();
    own_->m_summonActive = 1;
    own_->m_summonWord = 9;
    SummonItems::OnSummonItemEnd(End(kOwnId, c.item).data(), 20);
    EXPECT_EQ(own_->m_attachedEffectB->GetMotion(), c.motionB) << c.item;
    EXPECT_EQ(own_->m_attachedEffectC->GetMotion(), c.motionC) << c.item;
    // Motion 1 on effect B marks the rows that end the summon. In the others both summon fields
    // must keep the 1 and 9 set above.
    const bool ended = c.motionB == 1;
    EXPECT_EQ(own_->m_summonActive, ended ? 0 : 1) << c.item;
    EXPECT_EQ(own_->m_summonWord, ended ? 0 : 9) << c.item;
  }
  // An effect B no longer in use keeps the summon up.
  own_->m_attachedEffectB->inUse = 0;
  own_->m_summonActive = 1;
  // This item ended the summon in the loop while effect B was in use, so the cleared inUse alone
  // makes the difference.
  SummonItems::OnSummonItemEnd(End(kOwnId, 8899501).data(), 20);
  EXPECT_EQ(own_->m_summonActive, 1);
}

// Three slots carry the same character id 904. The message must act on both slots in use instead
// of stopping at the first match, and must pass over the idle one.
TEST_F(SummonItemsTest, EndReachesEverySlotOfAnotherCharacterThroughTheStageMessages) {
  jObject_Player& a = PlacePlayer(2, 904, 10.0, 10.0, 1);
  jObject_Player& b = PlacePlayer(9, 904, 20.0, 10.0, 1);
  jObject_Player& idle = PlacePlayer(11, 904, 30.0, 10.0, 1);
  idle.inUse = 0;
  for (jObject_Player* p : {&a, &b, &idle}) {
    p->m_attachedEffectB = Attached();
    p->m_summonActive = 1;
  }
  InstallFeatures();
  GetStageMessagesPort().OnStageMessage(726, End(904, 8899505).data(), 20);
  EXPECT_EQ(a.m_summonActive, 0);
  EXPECT_EQ(b.m_summonActive, 0);
  EXPECT_EQ(b.m_attachedEffectB->GetMotion(), 1);
  EXPECT_EQ(idle.m_summonActive, 1);
}

// The item's section-6 record of kind 45 names the skill that the use plays at the message's
// position: skill 9004's burst, and for a game master the box of a skill the table lacks.
TEST_F(SummonItemsTest, UsePlaysTheSkillTheItemNames) {
  ResetGameDataState();
  ResetSkillsState();
  ResetSystemMessageState();
  test::ItemFileWriter file;
  // Field 4 is the item's kind and field 5 the skill id; bit_cast stores 2.7 as its raw 32 bits
  // instead of cutting it to 2. The items cover a loaded skill, the id 9999 that the skill table
  // lacks, and kind 44, which names 9004 but must not play it.
  file.Add(test::ItemRecordWriter(6, 8899601)
               .Field(4, 45)
               .Field(5, 9004)
               .Field(6, std::bit_cast<uint32_t>(2.7f)),
           6)
      .Add(test::ItemRecordWriter(6, 8899602).Field(4, 45).Field(5, 9999), 6)
      .Add(test::ItemRecordWriter(6, 8899603).Field(4, 44).Field(5, 9004), 6);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  ASSERT_TRUE(test::LoadTestSkills("./summon_skills.spr", {{.id = 9004, .rows = {}}}));
  AccountLevel = 2;

  // Another kind of item: no skill, no box.
  SummonItems::OnSummonItemUse(Use(kOwnId, 0, 8899603, 40, 50, 1).data(), 32);
  // The kind 44 item goes first, while BurstShown is still 0 from the reset; after the 8899601 use
  // a 1 would say nothing about it.
  EXPECT_EQ(GetSkillsState().BurstShown, 0);
  EXPECT_TRUE(RecentSystemMessages().empty());
  // Having no skill to play does not stop the rest of the use: the effect is still added.
  EXPECT_TRUE(Listed(*own_));

  SummonItems::OnSummonItemUse(Use(kOwnId, 0, 8899601, 40, 50, 1).data(), 32);
  EXPECT_EQ(GetSkillsState().BurstShown, 1);
  EXPECT_TRUE(RecentSystemMessages().empty());

  // Another player's use reaches the table too.
  PlacePlayer(4, 905, 10.0, 10.0, 1);
  SummonItems::OnSummonItemUse(Use(905, 0, 8899602, 40, 50, 1).data(), 32);
  const std::vector<SystemMessageRecord> shown = RecentSystemMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, u"Not Exist in Table");

  // The account level, tables and boxes are shared state, so they are put back for later tests.
  AccountLevel = 0;
  ResetSystemMessageState();
  ResetSkillsState();
  ResetGameDataState();
}

}  // namespace
}  // namespace vaelmoor::test
