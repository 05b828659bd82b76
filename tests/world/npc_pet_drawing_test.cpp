/*
 * Checks what a scene pass draws for pets and NPCs: bodies, name boxes, life gauges, level-up
 * effects, the click hint and sparkles. Most tests set fields on an object in a scene slot, run
 * scene().Draw for layer 1 and read the image log for the count, place, size and colour of what
 * came out. The log grows from pass to pass, so it is cleared where a count must cover one pass
 * only. Pets need a viewer and an owner, which the fixture sets up, while the NPC tests pass no
 * viewer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "gamedata/pet_data.h"
#include "kind_draw_test_support.h"
#include "map_test_support.h"
#include "objects/my_player_object.h"
#include "objects/npc_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "platform/crt_random.h"
#include "support/quest_progress_port_fake.h"

namespace vaelmoor::test {
namespace {

// An image that notes the device's magnification filter each time it is drawn.
class FilterProbeImage final : public SpriteImage {
 public:
  // The list belongs to the caller and must outlive the image. The fixture's member does, since
  // the sprite that holds the probe is a local of the test.
  explicit FilterProbeImage(std::vector<D3DTEXTUREFILTERTYPE>* seen) : seen_(seen) {
    width = displayWidth = 8;
    height = displayHeight = 8;
  }
  bool Read(ResourceFile&, bool) override { return false; }
  bool HasTexture() const override { return false; }
  void ReleaseTexture() override {}
  void DrawEx(int32_t, int32_t, int8_t, float, float, uint32_t, float, float) override { Note(); }
  void DrawScaledXY(int32_t, int32_t, int8_t, float, float, float, uint32_t, float,
                    float) override {
    Note();
  }
  // Leaves no note, so a draw that came this way would show as a missing entry in the list.
  void DrawClipped(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t) override {}
  void DrawRegion(int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t, float, float) override {
    Note();
  }

 private:
  void Note() {
    // Without a render device there is no filter to read, and the draw goes unrecorded.
    if (g_pRenderDevice != nullptr) seen_->push_back(g_pRenderDevice->MagnificationFilter());
  }
  std::vector<D3DTEXTUREFILTERTYPE>* seen_;
};

// Gives the tests a viewer, a pet owner and one shared sprite whose draws are logged as "body".
// The owner stands on layer 2, so its body stays out of the layer 1 passes and does not disturb
// the pet counts.
class NpcPetDrawTest : public KindDrawTest {
 protected:
  void SetUp() override {
    KindDrawTest::SetUp();
    MakeTaggedSprite(body_, "body", 1, &log_, 20, 30);
    viewer_ = scene().CreateMyPlayer(&body_, &motions_.set, 1, 0, 0.0, 0.0, 1, 1, 1.0f);
    ASSERT_NE(viewer_, nullptr);
    owner_ = scene().players.At(1);
    Place(*owner_, body_, 2, 1001, 3000.0, 3000.0);  // far away, on the other layer
  }
  // Drops the records a test appended, also when a failed ASSERT ended it before its own reset.
  void TearDown() override {
    ResetGameDataState();
    KindDrawTest::TearDown();
  }
  // Sets up a pet on layer 1 that belongs to owner_. The grade is stored in level, and the three
  // letters of the name give the text width 3 * 8 = 24 that the box and gauge checks count on.
  jObject_PET& Pet(int32_t slot, int32_t type, uint8_t grade) {
    jObject_PET& pet = *scene().pets.At(slot);
    Place(pet, body_, 1, type);
    pet.level = grade;
    pet.owner = owner_;
    pet.petName.Assign(u"Rex");
    return pet;
  }
  // Expected places are offsets from this position, so they do not depend on where the view
  // stands.
  std::pair<int32_t, int32_t> Screen(const jObject& o) {
    int32_t x = 0, y = 0;
    o.GetScreenPos(View(), &x, &y);
    return {x, y};
  }
  jSprite body_;
  std::vector<D3DTEXTUREFILTERTYPE> filters_seen_;
  jObject_MyPlayer* viewer_ = nullptr;
  jObject_Player* owner_ = nullptr;
};

TEST_F(NpcPetDrawTest, PetLabelsSitByTypeAndGrade) {
  struct Case {
    int32_t type;
    uint8_t grade;
    int32_t box_dy;
  };
  // Type and grade decide together: 9210105 goes from 35 to 55 between grades 5 and 6, while
  // 9210133 leaves the plain 20 at grade 6 and 9210125 leaves it at grade 5.
  const Case cases[] = {
      {9210105, 5, 35}, {9210105, 6, 55}, {9210133, 6, 55}, {9210133, 5, 20},
      {9210125, 5, 45}, {9210125, 6, 20}, {9200001, 9, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " grade " << int(c.grade));
    jObject_PET& pet = Pet(5, c.type, c.grade);
    log_.clear();
    // Takes away the quads of the previous case, so that texts[0] below is this pet's name.
    TakeTexts();
    scene().Draw(1, 255, 255, 255, 255, viewer_, false);
    const auto [x, y] = Screen(pet);
    const std::vector<ImageDraw> boxes = Drawn("box");
    ASSERT_EQ(boxes.size(), 1u);
    // The box is 3 higher than the font, and its middle, not its top edge, sits at the offset.
    const int32_t h = renderer_->GetFontHeight() + 3;
    EXPECT_EQ(boxes[0].y + h / 2, y + c.box_dy);
    EXPECT_EQ(boxes[0].w, 3 * 8 + 4);
    EXPECT_EQ(boxes[0].colour, 0xC8323232u);
    // The name five pixels above its box.
    const std::vector<TextQuad> texts = TakeTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(static_cast<int32_t>(texts[0].y), y + c.box_dy - 5);
  }
}

TEST_F(NpcPetDrawTest, LevelUpEffectGrowsAndFades) {
  jSprite level_up;
  MakeTaggedSprite(level_up, "levelup", 1, &log_, 10, 10);
  effect_sprites_.sprites[4005] = &level_up;
  struct Case {
    int32_t countdown;
    float scale;
    uint32_t colour;
  };
  // The scale grows by 0.04 for each count below 30, so 25 gives 1 + 5 * 0.04 = 1.2. The alpha is
  // 200 at 30 and 26, then matches 255 * countdown / 30 rounded down: 212 at 25 and 8 at 1. At 0
  // nothing is drawn, so that row's scale and colour are not compared.
  const Case cases[] = {
      {30, 1.0f, 0xC8FFFFFFu},
      {26, 1.16f, 0xC8FFFFFFu},
      {25, 1.2f, 0xD4FFFFFFu},
      {1, 2.16f, 0x08FFFFFFu},
      {0, 0.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.countdown);
    jObject_PET& pet = Pet(2, 9200001, 1);
    pet.levelUpCountdown = c.countdown;
    log_.clear();
    scene().Draw(1, 255, 255, 255, 255, viewer_, false);
    const std::vector<ImageDraw> d = Drawn("levelup");
    if (c.countdown == 0) {
      EXPECT_TRUE(d.empty());
      continue;
    }
    ASSERT_EQ(d.size(), 1u);
    EXPECT_FLOAT_EQ(d[0].scale, c.scale);
    EXPECT_EQ(d[0].colour, c.colour);
  }
}

TEST_F(NpcPetDrawTest, PoolAPetsFollowTheirOwnersAndTheirTimer) {
  jObject_PET& pet = Pet(4, 9200001, 1);
  pet.SetTimer(7);  // odd: the body skips this frame, the label does not
  scene().Draw(1, 255, 255, 255, 255, viewer_, false);
  EXPECT_EQ(Drawn("body").size(), 0u);
  EXPECT_EQ(Drawn("box").size(), 1u);
  // The timer stays even from here on, so a body missing below is due to the pairing, the viewer
  // or the theme and not to a skipped frame.
  pet.SetTimer(6);
  log_.clear();
  scene().Draw(1, 255, 255, 255, 255, viewer_, false);
  EXPECT_EQ(Drawn("body").size(), 1u);
  // A paired viewer sees no pet whose owner is not paired.
  viewer_->m_marks.paired = 1;
  log_.clear();
  scene().Draw(1, 255, 255, 255, 255, viewer_, false);
  EXPECT_TRUE(log_.empty());
  owner_->m_marks.paired = 1;
  scene().Draw(1, 255, 255, 255, 255, viewer_, false);
  EXPECT_EQ(Drawn("body").size(), 1u);
  // No viewer, or theme 101: nothing.
  log_.clear();
  // Both passes run before the one check, so a draw in either of them fails it.
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  stage_.theme = 101;
  scene().Draw(1, 255, 255, 255, 255, viewer_, false);
  EXPECT_TRUE(log_.empty());
}

TEST_F(NpcPetDrawTest, TheOwnPetShowsItsLifeGaugeUnderItsName) {
  PetRecord record;
  record.id = 9210031;
  record.levelK[0] = 60;  // the full life of grade 1
  ASSERT_TRUE(GetItemDatabase().pets.Append(record));
  // The record is found through this id and not through the pet's type, which is 9200001 here. The
  // pet itself must stand in slot 0.
  own_state_.petId = 9210031;
  jObject_PET& pet = Pet(0, 9200001, 1);
  pet.hp = 30;
  pet.maxHp = 60;
  scene().Draw(1, 255, 255, 255, 255, viewer_, false);
  const auto [x, y] = Screen(pet);
  ASSERT_EQ(Drawn("box").size(), 1u);
  EXPECT_EQ(Drawn("box")[0].y + (renderer_->GetFontHeight() + 3) / 2, y + 25);
  ASSERT_EQ(Drawn("gauge").size(), 1u);
  EXPECT_EQ(Drawn("gauge")[0].x, x - 24 / 2 - 2);
  EXPECT_EQ(Drawn("gauge")[0].y, y + 35);
  // The full gauge is as wide as the name box, 24 + 4 = 28, and half life fills 14 of it.
  EXPECT_EQ(Drawn("gauge")[0].w, (24 + 4) * 30 / 60);
  // Without a name: a 74-pixel gauge at (x - 37, y + 30), full at full life.
  pet.petName.Assign(u"");
  pet.hp = 60;
  log_.clear();
  scene().Draw(1, 255, 255, 255, 255, viewer_, false);
  EXPECT_TRUE(Drawn("box").empty());
  ASSERT_EQ(Drawn("gauge").size(), 1u);
  EXPECT_EQ(Drawn("gauge")[0].x, x - 37);
  EXPECT_EQ(Drawn("gauge")[0].y, y + 30);
  EXPECT_EQ(Drawn("gauge")[0].w, 74);
  // A worn item's life bonus raises the full life: the gauge of the raised life stays 74 wide.
  ItemRecord<15> worn{};
  // The id is stored low byte first: 9220011 is 0x8CAFAB, which gives the bytes AB, AF, 8C, 00.
  for (int i = 0; i < 4; ++i) worn.bytes[i] = static_cast<uint8_t>(9220011 >> (8 * i));
  worn.bytes[72] = 20;
  worn.UpdateName();
  ASSERT_TRUE(GetItemDatabase().Section<15>().Append(worn));
  pet.equipItemId = 9220011;
  // Byte 72 adds 20 to the record's 60, so 80 is full life and 40 later fills 74 * 40 / 80 = 37.
  // pet.maxHp stays 60; dividing by it would give 74 * 80 / 60 = 98 here.
  pet.hp = 80;
  log_.clear();
  scene().Draw(1, 255, 255, 255, 255, viewer_, false);
  ASSERT_EQ(Drawn("gauge").size(), 1u);
  EXPECT_EQ(Drawn("gauge")[0].w, 74);
  pet.hp = 40;
  log_.clear();
  scene().Draw(1, 255, 255, 255, 255, viewer_, false);
  ASSERT_EQ(Drawn("gauge").size(), 1u);
  EXPECT_EQ(Drawn("gauge")[0].w, 74 * 40 / 80);
  // A grade the record does not hold shows no gauge.
  pet.level = 11;
  log_.clear();
  scene().Draw(1, 255, 255, 255, 255, viewer_, false);
  EXPECT_TRUE(Drawn("gauge").empty());
  // Back to a grade the record holds and to no worn item, so that the missing record alone
  // explains the missing gauge.
  pet.level = 1;
  pet.equipItemId = 0;
  // Without its pet record: neither.
  ResetGameDataState();
  log_.clear();
  scene().Draw(1, 255, 255, 255, 255, viewer_, false);
  EXPECT_TRUE(Drawn("gauge").empty());
  EXPECT_EQ(Drawn("body").size(), 1u);
}

TEST_F(NpcPetDrawTest, NpcColoursHidingAndNames) {
  jObject_NPC& npc = *scene().npcs.At(0);
  struct Case {
    const char* what;
    int32_t type;
    std::array<int8_t, 4> events;
    bool drawn;
    uint32_t colour;
  };
  // Bytes 0 and 2 hold the states of the two events, where 3 means running. The invisible type is
  // still drawn, only with alpha 0, so it counts as one draw.
  const Case cases[] = {
      {"a plain NPC", 4200002, {0, 0, 0, 0}, true, 0xFFFFFFFFu},
      {"the invisible one", 4300121, {0, 0, 0, 0}, true, 0x00FFFFFFu},
      {"hidden during the first event", 4318001, {3, 0, 0, 0}, false, 0},
      {"hidden during the second event", 4318001, {0, 0, 3, 0}, false, 0},
      {"a flag byte of 3 is no event", 4318001, {0, 3, 0, 3}, true, 0xFFFFFFFFu},
      {"shown during the event", 4318001, {0, 0, 0, 0}, true, 0xFFFFFFFFu},
      {"shown only during the event", 4318026, {0, 0, 0, 0}, false, 0},
      {"during the event", 4318026, {3, 0, 0, 0}, true, 0xFFFFFFFFu},
      {"during the second event", 4318026, {0, 0, 3, 0}, true, 0xFFFFFFFFu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Place(npc, body_, 1, c.type);
    events_.events = c.events;
    log_.clear();
    scene().Draw(1, 255, 255, 255, 255, nullptr, false);
    ASSERT_EQ(Drawn("body").size(), c.drawn ? 1u : 0u);
    if (c.drawn) {
      EXPECT_EQ(Drawn("body")[0].colour, c.colour);
    }
  }
  // Event NPCs keep their colour and go back to frame 0 of motion 0 at every pass.
  Place(npc, body_, 1, 4300134);
  // A colour other than white and a frame other than 0, so that a reset colour or an untouched
  // frame would be noticed.
  npc.color = 0x12345678;
  npc.frame = 3;
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  EXPECT_EQ(npc.color, 0x12345678);
  EXPECT_EQ(npc.GetFrame(), 0);
  // The name label needs the name-label value; late NPCs draw after the players.
  Place(npc, body_, 1, 4200001);
  log_.clear();
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  EXPECT_TRUE(Drawn("box").empty());
  npc.nameLabel = 1;
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  ASSERT_EQ(Drawn("box").size(), 1u);
  EXPECT_EQ(Drawn("box")[0].colour, 0x96004600u);
}

TEST_F(NpcPetDrawTest, TheClickHintStandsOverItsNpcsUntilQuest1100IsDone) {
  QuestProgressPortFake quests;
  jSprite hint_look;
  MakeTaggedSprite(hint_look, "hint", 1, &log_, 8, 8);
  jObject hint;
  Place(hint, hint_look, 1, 1);
  hint.active = 1;
  scene().clickHint = &hint;
  jObject_NPC& npc = *scene().npcs.At(0);
  struct Case {
    int32_t type;
    uint32_t quest_state;
    bool hinted;
  };
  // State 2 is the finished quest. It takes the hint from 4314058 but not from 4314023, and states
  // 0 and 1 both count as unfinished.
  for (const Case& c : {Case{4314023, 2, true}, Case{4314058, 0, true}, Case{4314058, 1, true},
                        Case{4314058, 2, false}, Case{4200002, 0, false}}) {
    SCOPED_TRACE(c.type * 10 + static_cast<int32_t>(c.quest_state));
    quests.state = c.quest_state;
    Place(npc, body_, 1, c.type);
    log_.clear();
    scene().Draw(1, 255, 255, 255, 255, nullptr, false);
    ASSERT_EQ(Drawn("hint").size(), c.hinted ? 1u : 0u);
    if (c.hinted) {
      // The pass itself moves the one hint object to the NPC before drawing it.
      EXPECT_EQ(hint.x, npc.GetX() - 6);
      EXPECT_EQ(hint.y, npc.GetY() - 130);
    }
  }
  // The hint is drawn unfiltered, and the filter it found is put back.
  RecordingDevice device;
  ASSERT_TRUE(device.created);
  // Differs from the point filter expected during the draw, so both the switch and the return can
  // be seen.
  device.device.SetTextureFilter(D3DTEXF_LINEAR);
  hint_look.frames[0].image = std::make_unique<FilterProbeImage>(&filters_seen_);
  Place(npc, body_, 1, 4314023);
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  EXPECT_EQ(filters_seen_, std::vector<D3DTEXTUREFILTERTYPE>{D3DTEXF_POINT});
  EXPECT_EQ(device.device.MagnificationFilter(), D3DTEXF_LINEAR);
  // Not shown (its active byte clear): no hint over any NPC.
  hint.active = 0;
  Place(npc, body_, 1, 4314023);
  log_.clear();
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  EXPECT_TRUE(Drawn("hint").empty());
  // hint is a local, so the scene must let go of it before the test returns.
  scene().clickHint = nullptr;
}

TEST_F(NpcPetDrawTest, SparklingNpcsEmitOnOnePassInTwelve) {
  jObject_NPC& npc = *scene().npcs.At(0);
  Place(npc, body_, 1, 4300009);
  CreateSceneParticles();
  // Seeded after the particles are made, so numbers taken while making them could not shift the
  // sequence.
  CrtSrand(11);
  int32_t expected = 0;
  // A model of the passes: each takes one number, and a multiple of 12 takes two more. Five hits
  // in 60 passes would use 60 + 10 = 70 numbers.
  for (int i = 0; i < 60; ++i) {
    if (CrtRand() % 12 == 0) {
      ++expected;
      CrtRand();
      CrtRand();
    }
  }
  CrtSrand(11);
  for (int i = 0; i < 60; ++i) scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  // The same sequence drawn again: what the passes took is what the model above took.
  EXPECT_GT(expected, 0);
  const int32_t next_after_passes = CrtRand();
  CrtSrand(11);
  for (int i = 0; i < 60; ++i) {
    if (CrtRand() % 12 == 0) {
      CrtRand();
      CrtRand();
    }
  }
  EXPECT_EQ(CrtRand(), next_after_passes);
  ReleaseSceneParticles();
}

}  // namespace
}  // namespace vaelmoor::test
