#include "objects/equip_npc_object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/app_globals.h"
#include "objects/effect_object.h"
#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "objects/tagged_sprite.h"
#include "platform/crt_random.h"
#include "support/object_map_port_fake.h"
#include "support/object_pool_port_fake.h"
#include "support/object_script_port_fake.h"
#include "support/quest_mark_port_fake.h"
#include "support/special_costume_port_fake.h"

namespace vaelmoor {
namespace {

using test::Drawn;
using test::Frame;
using test::MakeMotionSet;

// A part's look: one motion whose frame draws its three layers at the given layer codes.
struct PartLook {
  std::unique_ptr<jSprite> sprite;
  std::unique_ptr<jMotionSet> motions;
};

PartLook MakePartLook(const std::string& tag, int16_t code0, int16_t code1, int16_t code2,
                      std::vector<Drawn>* log) {
  MotionFrame f = Frame(2);
  f.pass0 = code0;
  f.frame1 = 0;
  f.pass1 = code1;
  f.frame2 = 0;
  f.pass2 = code2;
  return {test::TaggedSprite(tag, 1, log), MakeMotionSet({{u"stand", {f}}})};
}

int32_t Count(const std::vector<Drawn>& log, const std::string& what) {
  return static_cast<int32_t>(
      std::count_if(log.begin(), log.end(), [&](const Drawn& d) { return d.what == what; }));
}

class EquipNpcObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetObjectsState();
    CrtSrand(1);
    body_ = test::TaggedSprite("body", 1, &log_);
    motions_ = test::MakeUniformMotionSet(1);
    npc_.sprite = body_.get();
    npc_.motionSet = motions_.get();
    npc_.inUse = 1;
    npc_.active = 1;
    npc_.layer = 1;
    npc_.typeId = 4100001;
    npc_.SetAction(0);
    npc_.SetPos(300.0, 200.0);
  }
  void TearDown() override {
    UpdateFrameCounter = 0;
    CrtSrand(1);
    ResetObjectsState();
  }

  // Dresses part `index` with a look drawn at three layer codes.
  void Dress(int32_t index, int16_t a, int16_t b, int16_t c) {
    looks_.push_back(MakePartLook("p" + std::to_string(index), a, b, c, &log_));
    npc_.SetPart(index, looks_.back().sprite.get(), looks_.back().motions.get());
  }

  std::vector<Drawn> DrawOnce() {
    log_.clear();
    npc_.Draw(Rect{0, 0, 800, 600}, -1);
    return log_;
  }

  std::vector<Drawn> log_;
  std::vector<PartLook> looks_;
  std::unique_ptr<jSprite> body_;
  std::unique_ptr<jMotionSet> motions_;
  test::ObjectMapPortFake map_;
  test::ObjectPoolPortFake pools_;
  test::ObjectScriptPortFake scripts_;
  test::QuestMarkPortFake marks_;
  jObject_EquipNPC npc_;
};

TEST_F(EquipNpcObjectTest, EnabledPartTenDrawsInPlaceOfPartSeven) {
  Dress(7, -6, -2, 14);
  std::vector<Drawn> drawn = DrawOnce();
  EXPECT_EQ(Count(drawn, "p7"), 3);
  Dress(10, -6, -2, 14);
  drawn = DrawOnce();
  EXPECT_EQ(Count(drawn, "p10"), 3);
  EXPECT_EQ(Count(drawn, "p7"), 0);
  // The two behind the body come before it, the last one after it.
  const auto body =
      std::find_if(drawn.begin(), drawn.end(), [](const Drawn& d) { return d.what == "body"; });
  ASSERT_NE(body, drawn.end());
  EXPECT_EQ(std::count_if(drawn.begin(), body, [](const Drawn& d) { return d.what == "p10"; }), 2);
}

TEST_F(EquipNpcObjectTest, HoodedDressHidesPartNine) {
  Dress(9, 15, 99, 99);
  Dress(5, 99, 99, 99);
  struct Case {
    uint32_t dress;
    int32_t part_nine_draws;
  };
  for (const Case c : {Case{8610000, 0}, Case{8689999, 0}, Case{8690000, 1}, Case{9010000, 1}}) {
    SCOPED_TRACE(c.dress);
    npc_.parts[5].value = c.dress;
    EXPECT_EQ(Count(DrawOnce(), "p9"), c.part_nine_draws);
  }
}

TEST_F(EquipNpcObjectTest, HeadPartOneReplacesPartZeroAtLayerSix) {
  Dress(0, 6, 99, 99);
  EXPECT_EQ(Count(DrawOnce(), "p0"), 1);
  Dress(1, 6, 99, 99);
  const std::vector<Drawn> drawn = DrawOnce();
  EXPECT_EQ(Count(drawn, "p1"), 1);
  EXPECT_EQ(Count(drawn, "p0"), 0);
}

TEST_F(EquipNpcObjectTest, GroupCodesFindTheirParts) {
  struct Case {
    int32_t group;
    int32_t part;  // -1: none
  };
  const Case cases[] = {{48, 7},  {49, 0},  {50, 0},  {51, 1},  {52, 1}, {53, 1}, {54, 6},
                        {55, 5},  {56, 5},  {57, 3},  {58, 4},  {59, 2}, {60, 9}, {63, 10},
                        {47, -1}, {61, -1}, {62, -1}, {64, -1}, {0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    CSpriteInstance* part = npc_.GetPartForGroup(c.group);
    if (c.part < 0) {
      EXPECT_EQ(part, nullptr);
    } else {
      EXPECT_EQ(part, &npc_.parts[c.part]);
    }
  }
}

TEST_F(EquipNpcObjectTest, EnabledPartsFollowTheBodyAndDisabledOnesStay) {
  Dress(3, 5, 99, 99);
  npc_.parts[4].setPosition(1.0, 2.0);  // reset, not enabled
  npc_.SetPos(123.46, 77.0);
  npc_.direction = -1;
  npc_.scale = 0.5f;
  npc_.drawMode = kDrawModeScreen;
  npc_.Process();
  EXPECT_DOUBLE_EQ(npc_.parts[3].x(), 123.5);
  EXPECT_EQ(npc_.parts[3].direction, -1);
  EXPECT_FLOAT_EQ(npc_.parts[3].scale(), 0.5f);
  EXPECT_EQ(npc_.parts[3].space, kDrawModeScreen);
  EXPECT_DOUBLE_EQ(npc_.parts[4].x(), 1.0);
  EXPECT_DOUBLE_EQ(npc_.parts[4].y(), 2.0);
}

TEST_F(EquipNpcObjectTest, FallsOntoFloorsAndReappearsAtTheTopBelowTheMap) {
  npc_.workFlagC = 1;
  npc_.Process();
  EXPECT_EQ(npc_.workFlagD, 1);
  EXPECT_NEAR(npc_.speed, 1.4f, 1e-5f);
  EXPECT_DOUBLE_EQ(npc_.GetY(), 200.0);  // gravity alone does not move it
  map_.AddFloor(1, 0, 2048, 201);
  npc_.jumpRequest = 1;
  npc_.Process();
  EXPECT_EQ(npc_.workFlagD, 0);
  EXPECT_EQ(npc_.speed, 0.0f);
  EXPECT_EQ(npc_.jumpRequest, 0);

  npc_.SetPos(640.0, 1020.0);
  npc_.Process();
  EXPECT_DOUBLE_EQ(npc_.GetY(), 0.0);
  EXPECT_DOUBLE_EQ(npc_.GetX(), 640.0);
}

TEST_F(EquipNpcObjectTest, SpeechFadesInAndClearsAfterItsCountdown) {
  pools_.scene = false;
  npc_.SetSpeech(u"welcome");
  for (int frame = 0; frame < 10; ++frame) npc_.Process();
  EXPECT_FLOAT_EQ(npc_.speechFade, 1.0f);
  for (int frame = 10; frame < 251; ++frame) npc_.Process();
  EXPECT_EQ(npc_.speechCountdown, -1);
  EXPECT_EQ(npc_.speechText[0], u'w');
  npc_.Process();
  EXPECT_EQ(npc_.speechText[0], 0);
  EXPECT_EQ(npc_.speechCountdown, 0);
}

TEST_F(EquipNpcObjectTest, LongChatAnswerStaysInsideTheSpeechBuffer) {
  npc_.chatScriptPath = "./script/chat.luc";
  scripts_.chat_line = std::u16string(1000, u'y');
  bool spoke = false;
  for (int frame = 0; frame < 5000 && !spoke; ++frame) {
    npc_.Process();
    spoke = npc_.speechCountdown == 250;
  }
  ASSERT_TRUE(spoke);
  EXPECT_EQ(scripts_.chat_calls.back().second, 4100001);
  EXPECT_EQ(std::u16string(npc_.speechText.data()), std::u16string(255, u'y'));
  EXPECT_FLOAT_EQ(npc_.speechFade, 0.0f);
}

TEST_F(EquipNpcObjectTest, QuestMarkIsAttachedOnceAndRemovedOnRequest) {
  npc_.SetQuestMark(true);
  npc_.SetQuestMark(true);
  EXPECT_EQ(marks_.kinds.size(), 1u);
  ASSERT_NE(npc_.questMark, nullptr);
  npc_.SetQuestMark(false);
  EXPECT_EQ(npc_.questMark, nullptr);
}

TEST_F(EquipNpcObjectTest, BlinkClosesTheEyesForFourFramesNowAndThen) {
  std::vector<int32_t> counts;
  for (int frame = 0; frame < 2000; ++frame) {
    npc_.Process();
    counts.push_back(npc_.blinkCount);
  }
  const auto first = std::find(counts.begin(), counts.end(), 4);
  ASSERT_NE(first, counts.end());
  ASSERT_LT(first + 4, counts.end());
  EXPECT_EQ(std::vector<int32_t>(first, first + 4), std::vector<int32_t>({4, 3, 2, 1}));
}

TEST_F(EquipNpcObjectTest, SpecialCostumeTurnsWithTheFrameCounter) {
  test::SpecialCostumePortFake costumes;
  costumes.items.insert(8410001);
  Dress(6, -10, 99, 99);  // the image layer turns at the spinning layer code -10
  npc_.parts[6].value = 8410001;
  UpdateFrameCounter = 725;
  std::vector<Drawn> drawn = DrawOnce();
  ASSERT_EQ(Count(drawn, "p6"), 1);
  EXPECT_FLOAT_EQ(drawn[0].angle, 725 % 360 + 1.0f);
  npc_.parts[6].value = 8410002;  // an ordinary costume stands still
  drawn = DrawOnce();
  ASSERT_EQ(Count(drawn, "p6"), 1);
  EXPECT_FLOAT_EQ(drawn[0].angle, 0.0f);
}

}  // namespace
}  // namespace vaelmoor
