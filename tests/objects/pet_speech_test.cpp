/*
 * Checks which line a pet speaks and when. The chatter methods, one for each of two pet classes,
 * pick a topic from state such as mode, hit points, damage and motion; Say puts topic, line and
 * display time on the pet and a cooldown per topic into the own-state fake. A line still showing
 * keeps the chatter silent, so chatter tests that speak more than once clear sayTime in between.
 */
#include <gtest/gtest.h>

#include <string>

#include "field/field_state.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "gamedata/pet_data.h"
#include "objects/object_fixtures.h"
#include "objects/pet_object.h"
#include "support/pet_own_state_port_fake.h"

namespace vaelmoor {
namespace {

// One speech entry whose every topic has five lines for both grades, except topic 4, which has
// none.
class PetSpeechTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PetSayEntry entry;
    for (size_t list = 0; list < entry.lists.size(); ++list) {
      // Lists come in pairs, one per grade: list / 2 is the topic, so lists 8 and 9 stay empty for
      // topic 4.
      if (list / 2 == 4) continue;
      for (int i = 0; i < 5; ++i) entry.lists[list].push_back(u"line");
    }
    GetItemDatabase().PetSayTable.push_back(entry);
    pet_.kindIndex = 0;
    pet_.petClass = 1;
    pet_.motionSet = motions_.get();
    pet_.SetAction(0);
    pet_.maxHp = 100;
    pet_.hp = 100;
    pet_.mode = 1;
  }
  void TearDown() override { ResetGameDataState(); }

  std::unique_ptr<jMotionSet> motions_ = test::MakeUniformMotionSet(14);
  test::PetOwnStatePortFake own_;
  jObject_PET pet_;
};

TEST_F(PetSpeechTest, SayStartsTheLineAndItsCooldown) {
  pet_.Say(9, 2, 0);
  EXPECT_EQ(pet_.sayTopic, 9);
  EXPECT_EQ(pet_.sayLine, 2);
  EXPECT_EQ(pet_.sayTime, 200);
  EXPECT_EQ(own_.cooldowns[9], 1800);

  pet_.petClass = 2;
  pet_.Say(9, 2, 0);
  EXPECT_EQ(own_.cooldowns[9], 900);

  own_.cooldowns[3] = 0;
  pet_.Say(3, 1, 1);  // without cooldown
  EXPECT_EQ(own_.cooldowns[3], 0);
}

TEST_F(PetSpeechTest, OutOfRangeLinePicksARandomOne) {
  for (int i = 0; i < 20; ++i) {
    pet_.Say(10, 7, 1);
    EXPECT_GE(pet_.sayLine, 0);
    EXPECT_LT(pet_.sayLine, 5);
  }
}

TEST_F(PetSpeechTest, NothingToSayLeavesEverything) {
  // Topic 4 has no lines, 11 and -1 lie outside the topics, and kinds 1 and -1 lie outside the
  // table's single entry.
  const struct {
    int32_t topic;
    int32_t kind;
  } cases[] = {{4, 0}, {11, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (const auto& c : cases) {
    pet_.kindIndex = c.kind;
    pet_.Say(c.topic, 0, 0);
    EXPECT_EQ(pet_.sayTime, 0) << c.topic << " " << c.kind;
    EXPECT_EQ(pet_.sayTopic, -1) << c.topic << " " << c.kind;
  }
  EXPECT_EQ(own_.cooldowns[4], 0);
}

TEST_F(PetSpeechTest, ChatterIsSilentWhileALineShows) {
  // While a line shows, the cooldown does not even count down, so 3 stays 3. Once the line has
  // ended, the count drops to 2 and the pet is still silent.
  pet_.sayTime = 5;
  own_.cooldowns[10] = 3;
  pet_.ChatterClass1();
  EXPECT_EQ(pet_.sayTopic, -1);
  EXPECT_EQ(own_.cooldowns[10], 3);
  pet_.sayTime = 0;
  pet_.ChatterClass1();
  EXPECT_EQ(own_.cooldowns[10], 2);
  EXPECT_EQ(pet_.sayTopic, -1);
}

TEST_F(PetSpeechTest, ClassOneChatterPicksItsTopic) {
  struct Case {
    const char* what;
    uint8_t mode;
    int32_t hp;
    int32_t damage;
    int32_t motion;
    float moveSpeed;
    int32_t topic;
  };
  const Case cases[] = {
      {"standing", 1, 100, 0, 1, 0.0f, 10},
      {"walking", 1, 100, 0, 0, 2.0f, 9},
      {"hit while fighting", 3, 100, 5, 0, 0.0f, 6},
      {"hit with the sparkle", 2, 100, 5, 0, 0.0f, 7},
      {"weak at exactly 0.3", 3, 30, 0, 0, 0.0f, 3},
      {"not yet weak", 3, 31, 0, 6, 0.0f, 8},
  };
  for (const Case& c : cases) {
    // The topic spoken in one row leaves a cooldown that could silence a later row.
    own_.cooldowns.fill(0);
    pet_.sayTime = 0;
    pet_.sayTopic = -1;
    pet_.mode = c.mode;
    pet_.hp = c.hp;
    pet_.damageTaken = c.damage;
    pet_.SetAction(c.motion);
    pet_.moveSpeed = c.moveSpeed;
    pet_.ChatterClass1();
    EXPECT_EQ(pet_.sayTopic, c.topic) << c.what;
  }
  EXPECT_EQ(pet_.sayLine, 0);  // motion 6 says the first line of topic 8
}

TEST_F(PetSpeechTest, WeakPetWithHugeHitPointsIsComparedWithoutOverflow) {
  pet_.mode = 3;
  // Compared as 32-bit products, hp * 10 would wrap to 1410065408 and maxHp * 3 to 1705032704, and
  // a pet at half its hit points would pass as weak. 600000000 is exactly 0.3 and does count.
  pet_.maxHp = 2000000000;
  pet_.hp = 1000000000;
  pet_.ChatterClass1();
  EXPECT_NE(pet_.sayTopic, 3);
  pet_.sayTime = 0;
  pet_.hp = 600000000;
  pet_.ChatterClass1();
  EXPECT_EQ(pet_.sayTopic, 3);
}

TEST_F(PetSpeechTest, ClassTwoRestingMotionsSpeak) {
  pet_.petClass = 2;
  pet_.SetAction(12);
  pet_.ChatterClass2();
  EXPECT_EQ(pet_.sayTopic, 2);
  pet_.sayTime = 0;
  pet_.SetAction(11);
  pet_.ChatterClass2();
  EXPECT_EQ(pet_.sayTopic, 6);
  EXPECT_EQ(own_.cooldowns[6], 300);
}

TEST_F(PetSpeechTest, ChangedHitPointsSpeakOnce) {
  pet_.hpChanged = 1;
  pet_.hp = 50;
  pet_.ChatterClass1();
  EXPECT_EQ(pet_.sayTopic, 0);
  EXPECT_EQ(pet_.hpChanged, 0);
  EXPECT_EQ(own_.cooldowns[0], 3600);
}

}  // namespace
}  // namespace vaelmoor
