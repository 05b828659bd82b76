// Pets reaching a new grade on the server's word (both pools), with the own pet's records, and
// pool B's pet leaving (446).
#include "stage/my_stage_pet_grade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/field_state.h"
#include "field/stage_messages_port.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "gamedata/pet_data.h"
#include "gamedata/sprite_path_lists.h"
#include "gui/notice_lines.h"
#include "net/wire_bytes.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "stage_test_fixture.h"
#include "state/my_info_state.h"
#include "state/own_pets.h"
#include "support/string_table_fixture.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// Sends grade and leave messages for the pets of two separate pools and checks the pet in the
// scene, the own character's pet records and the notice lines. PetGradeHandler serves pool A and
// PetBGradeHandler pool B; both read an owner id and a grade, and the grade's values come from the
// pet's record at index grade minus one. The fixture gives one owner, who is not the own
// character, a pet in each pool. Some tests go through the stage messages port instead of calling
// a handler directly.
constexpr int32_t kGradedPetId = 9210101;
constexpr int32_t kGradedOwner = 40;

class PetGradeTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    LoadMap(1, 1);
    MyCharacterId = 5;
    PetRecord rec;
    rec.id = kGradedPetId;
    rec.byteD = 1;
    // Each table gets its own range of values, so a result reveals both the table and the index it
    // came from: 106 can only be levelK at index 6.
    for (int i = 0; i < kPetLevels; ++i) {
      rec.levelK[i] = 100 + i;
      rec.levelL[i] = 200 + i;
      rec.levelJ[i] = 10 * (i + 1);
      rec.levelNtoU[0][i] = static_cast<uint16_t>(10 + i);
      rec.levelNtoU[1][i] = static_cast<uint16_t>(20 + i);
      rec.levelNtoU[2][i] = static_cast<uint16_t>(30 + i);
      rec.levelNtoU[7][i] = 0x0302;
    }
    GetItemDatabase().pets.Append(rec);
    // The path lists are globals shared with other tests, so they are saved here and put back in
    // TearDown.
    saved_paths_ = PetPathList;
    saved_dolls_ = DollPathList;
    PetPathList = {{kGradedPetId, u"pet_one"}, {kGradedPetId, u"pet_two"}};
    DollPathList = {{kGradedPetId, u"pet_b"}};
    owner_.serverId = kGradedOwner;
    pet_a_ = g_pProject->pets.At(3);
    pet_b_ = g_pProject->petsB.At(4);
    for (jObject_PET* pet : {pet_a_, pet_b_}) {
      pet->inUse = 1;
      pet->owner = &owner_;
      pet->typeId = kGradedPetId;
      // Grade 2 and the 9 experience points are the starting values that the tests look for when a
      // message must change nothing.
      pet->SetGradeLevel(2);
      pet->exp = 9;
    }
    g_pMyInfoState = &info_;
    MainNoticeLines = CNoticeLines{};
  }
  // The pets belong to the project's pools while owner_ goes away with the fixture, so their links
  // to it are cut first.
  void TearDown() override {
    pet_a_->owner = nullptr;
    pet_b_->owner = nullptr;
    MainNoticeLines = CNoticeLines{};
    g_pMyInfoState = nullptr;
    PetPathList = saved_paths_;
    DollPathList = saved_dolls_;
    ResetGameDataState();
    StageTest::TearDown();
  }
  // Twelve zero bytes come first, then the owner id at 12 and the grade at 16, both little-endian.
  static std::vector<uint8_t> Grade(int32_t owner, int32_t grade) {
    std::vector<uint8_t> m(20, 0);
    PutLe32(m.data() + 12, static_cast<uint32_t>(owner));
    PutLe32(m.data() + 16, static_cast<uint32_t>(grade));
    return m;
  }
  std::u16string LastNotice() const {
    return MainNoticeLines.count > 0 ? MainNoticeLines.texts[MainNoticeLines.count - 1] : u"";
  }

  MyInfoState info_;
  jObject_Player owner_;
  std::vector<SpritePathEntry> saved_paths_;
  std::vector<SpritePathEntry> saved_dolls_;
  jObject_PET* pet_a_ = nullptr;
  jObject_PET* pet_b_ = nullptr;
  StringTableFixture grade_strings_{{1113055, 1113091, 1113092}};
};

TEST_F(PetGradeTest, TheOwnersPetTakesTheGradesValues) {
  // Grade 7 reads index 6: 100 + 6 = 106, 200 + 6 = 206, 10 * 7 = 70 and 10 + 6 = 16. The
  // temporary vector lives until the call returns, so its data pointer stays valid.
  PetGradeHandler(*stage_, Grade(kGradedOwner, 7).data(), 20);
  EXPECT_EQ(pet_a_->level, 7);
  EXPECT_EQ(pet_a_->maxHp, 106);
  EXPECT_EQ(pet_a_->staminaMax, 206);
  EXPECT_EQ(pet_a_->expNeeded, 70);
  EXPECT_EQ(pet_a_->exp, 0);
  EXPECT_EQ(pet_a_->recordN, 16);
  // The table entry is 0x0302, and the expected 2 is its low byte.
  EXPECT_EQ(pet_a_->moveKind, 2);
  EXPECT_EQ(pet_b_->level, 2) << "pool B is another message";
  EXPECT_TRUE(LastNotice().empty()) << "another player's pet shows no notice";

  PetBGradeHandler(*stage_, Grade(kGradedOwner, 4).data(), 20);
  EXPECT_EQ(pet_b_->level, 4);
  // Grade 4 reads index 3, which gives 20 + 3, 30 + 3 and 100 + 3.
  EXPECT_EQ(pet_b_->displayStatO, 23);
  EXPECT_EQ(pet_b_->displayStatP, 33);
  EXPECT_EQ(pet_b_->maxHp, 103);
}

TEST_F(PetGradeTest, GradesOutsideOneToTenAndShortMessagesChangeNothing) {
  for (int32_t grade : {0, 11, -1}) {
    PetGradeHandler(*stage_, Grade(kGradedOwner, grade).data(), 20);
    PetBGradeHandler(*stage_, Grade(kGradedOwner, grade).data(), 20);
    EXPECT_EQ(pet_a_->level, 2) << grade;
    EXPECT_EQ(pet_b_->level, 2) << grade;
    EXPECT_EQ(pet_a_->exp, 9) << grade;
  }
  // The buffer is complete and the grade valid; only the size passed is one byte short, so the
  // length check alone refuses it.
  PetGradeHandler(*stage_, Grade(kGradedOwner, 5).data(), 19);
  EXPECT_EQ(pet_a_->level, 2);
}

TEST_F(PetGradeTest, TheOwnGradeUpdatesTheRecordsEvenWithoutAPetInTheScene) {
  info_.Pets().ownPetA.id = kGradedPetId;
  info_.Pets().ownPetB.id = kGradedPetId;
  // The own character's pets are not in the scene: only the records and the notice change.
  PetGradeHandler(*stage_, Grade(5, 4).data(), 20);
  EXPECT_EQ(LastNotice(), u"T1113055");
  EXPECT_EQ(info_.Pets().ownPetA.level, 4);
  // The amount is the sum of levelJ over the grades below the new one, here grades 1 to 3. Grade 1
  // has none below it, which is why pool B's amount is 0 further down.
  EXPECT_EQ(info_.Pets().ownPetA.amount, 10u + 20u + 30u);
  EXPECT_EQ(pet_a_->level, 2);

  PetBGradeHandler(*stage_, Grade(5, 1).data(), 20);
  EXPECT_EQ(LastNotice(), u"T1113091");
  EXPECT_EQ(info_.Pets().ownPetB.level, 1);
  EXPECT_EQ(info_.Pets().ownPetB.amount, 0u);

  // Without an own pet record only the notice shows.
  info_.Pets().ownPetA = {};
  PetGradeHandler(*stage_, Grade(5, 6).data(), 20);
  // The cleared record has no pet id, so the handler leaves its level alone.
  EXPECT_EQ(info_.Pets().ownPetA.level, 0);
}

TEST_F(PetGradeTest, APetWithoutItsRecordOrLookKeepsItsGrade) {
  // The type's data record still exists here, so the missing sprite path is enough to refuse the
  // grade.
  PetPathList = {};
  PetGradeHandler(*stage_, Grade(kGradedOwner, 7).data(), 20);
  EXPECT_EQ(pet_a_->level, 2);
  PetPathList = {{kGradedPetId, u"pet_one"}};
  pet_a_->typeId = 9210111;  // no record
  PetGradeHandler(*stage_, Grade(kGradedOwner, 7).data(), 20);
  EXPECT_EQ(pet_a_->level, 2);
}

TEST_F(PetGradeTest, PoolBsMessageArrivesThroughTheStagesAdapter) {
  GetStageMessagesPort().OnStageMessage(436, Grade(kGradedOwner, 9).data(), 20);
  EXPECT_EQ(pet_b_->level, 9);
}

// 446 through the installed port: the owner's active pool-B pet (slot 0 for the own character)
// fades out from 255 with its motion counter cleared; the own character is told, another owner
// is not.
TEST_F(PetGradeTest, ALeavingPetFadesOutAndTheOwnCharacterIsTold) {
  struct Case {
    bool own;
    uint8_t active;
    bool fades;
  };
  jObject_PET* own_pet = g_pProject->petsB.At(0);
  for (const Case c : {Case{true, 1, true}, Case{false, 1, true}, Case{true, 0, false}}) {
    MainNoticeLines = CNoticeLines{};
    // The message names owner 40 in all rounds; changing the own id decides whether that owner is
    // the own character.
    MyCharacterId = c.own ? kGradedOwner : 5;
    jObject_PET* pet = c.own ? own_pet : pet_b_;
    pet->inUse = 1;
    pet->owner = &owner_;
    pet->active = c.active;
    pet->fadeState = 0;
    pet->fadeValue = 30.0f;
    pet->SetMotionCounter(77);
    std::vector<uint8_t> m(16, 0);
    PutLe32(m.data() + 12, kGradedOwner);
    GetStageMessagesPort().OnStageMessage(446, m.data(), m.size());
    EXPECT_EQ(pet->fadeState, c.fades ? 2 : 0) << c.own << int{c.active};
    EXPECT_FLOAT_EQ(pet->fadeValue, c.fades ? 255.0f : 30.0f);
    EXPECT_EQ(pet->GetMotionCounter(), c.fades ? 0 : 77);
    // The third case has an inactive pet that does not fade, yet the own character still gets the
    // notice.
    EXPECT_EQ(LastNotice(), c.own ? u"T1113092" : u"") << c.own;
    EXPECT_EQ(pet_a_->fadeState, 0) << "pool A's pet stays";
    // Frees the pet for the next round. If slot 0 kept its owner, the round for another player
    // would find two pool B pets with the same owner.
    pet->owner = nullptr;
    pet->inUse = pet == pet_b_ ? 1 : 0;
  }
}

TEST_F(PetGradeTest, APetAlreadyLeavingKeepsItsFadeAndAnOwnerWithoutPetIsOnlyTold) {
  pet_b_->active = 1;
  // State 2 is what a leaving pet gets, so a repeated message must not start the fade again: the
  // value stays 90 instead of jumping to 255.
  pet_b_->fadeState = 2;
  pet_b_->fadeValue = 90.0f;
  std::vector<uint8_t> m(16, 0);
  PutLe32(m.data() + 12, kGradedOwner);
  GetStageMessagesPort().OnStageMessage(446, m.data(), m.size());
  EXPECT_FLOAT_EQ(pet_b_->fadeValue, 90.0f);
  EXPECT_TRUE(LastNotice().empty());

  // Nobody in the pool belongs to id 77, so the notice depends on the id in the message and not on
  // finding a pet.
  MyCharacterId = 77;
  PutLe32(m.data() + 12, 77);
  GetStageMessagesPort().OnStageMessage(446, m.data(), m.size());
  EXPECT_EQ(LastNotice(), u"T1113092");
  EXPECT_FLOAT_EQ(pet_b_->fadeValue, 90.0f);
}

}  // namespace
}  // namespace vaelmoor::test
