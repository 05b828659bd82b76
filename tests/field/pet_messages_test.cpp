#include "field/pet_messages.h"

#include "core/code_page_fonts.h"
#include "field_test_support.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/system_dialog_ids.h"
#include "support/notice_lines_record.h"
#include "support/pet_messages_port_fake.h"

namespace vaelmoor::test {
namespace {

constexpr int32_t kOwn = 7;
constexpr int32_t kOther = 12;

std::vector<uint8_t> Rename(int32_t owner, uint8_t result, std::string_view name, int32_t slot) {
  std::vector<uint8_t> m(44, 0);
  WriteFieldMsgHeader(m.data(), 258, 44, 0);
  PutLe32(m.data() + 12, static_cast<uint32_t>(owner));
  m[16] = result;
  std::copy_n(name.begin(), std::min<size_t>(name.size(), 23), m.begin() + 17);
  PutLe32(m.data() + 40, static_cast<uint32_t>(slot));
  return m;
}

class PetMessagesTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    MyCharacterId = kOwn;
    ClientCodePage = 949;
    rename_.id = kSmallInputDialogId;
    rename_.SetVisible(1);
    GUIManager.dialogList.Add(&rename_);
  }
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    ClientCodePage = 0;
    FieldTest::TearDown();
  }
  template <void (*Handle)(const uint8_t*, size_t)>
  static void Run(const std::vector<uint8_t>& m) {
    Handle(m.data(), m.size());
  }
  void ShowPet(int32_t owner, int32_t slot, int32_t state = 0) {
    pets_.pets[{owner, slot}].object = {true, true, state};
  }

  StringTableFixture texts_{{1113081, 1113079, 1113076}};
  PetMessagesPortFake pets_;
  CGUIDialog rename_;
};

TEST_F(PetMessagesTest, TheOwnRenameNamesRecordAndObjectAndClosesTheDialog) {
  ShowPet(kOwn, 1);
  ShowPet(kOwn, 2);
  pets_.records[1].exists = true;
  pets_.records[2].exists = true;
  Run<&OnPetRename>(Rename(kOwn, 1, "Biscuit", 2));
  EXPECT_EQ(pets_.records[2].narrow, "Biscuit");
  EXPECT_EQ(pets_.records[2].wide, u"Biscuit");
  EXPECT_EQ((pets_.pets[{kOwn, 2}].name), u"Biscuit");
  EXPECT_TRUE(pets_.records[1].narrow.empty());
  EXPECT_EQ(rename_.visible, 0);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(PetMessagesTest, TheOwnRenameWithoutItsRecordOnlyClosesTheDialog) {
  ShowPet(kOwn, 1);
  Run<&OnPetRename>(Rename(kOwn, 1, "Biscuit", 1));
  EXPECT_TRUE(pets_.records[1].narrow.empty());
  EXPECT_TRUE((pets_.pets[{kOwn, 1}].name.empty()));
  EXPECT_EQ(rename_.visible, 0);
}

TEST_F(PetMessagesTest, AnotherOwnersRenameNamesOnlyItsShownPets) {
  ShowPet(kOther, 1);
  Run<&OnPetRename>(Rename(kOther, 1, "Rex", 1));
  Run<&OnPetRename>(Rename(kOther, 1, "Ghost", 2));  // no pet B object
  Run<&OnPetRename>(Rename(kOther, 1, "Odd", 3));
  EXPECT_EQ((pets_.pets[{kOther, 1}].name), u"Rex");
  EXPECT_EQ(pets_.pets.count({kOther, 2}), 0u);
  EXPECT_EQ(rename_.visible, 1);
}

TEST_F(PetMessagesTest, AFailedRenameShowsItsBoxOnlyToTheOwner) {
  ShowPet(kOther, 1);
  Run<&OnPetRename>(Rename(kOther, 0, "Rex", 1));
  EXPECT_TRUE(Boxes().empty());
  ShowPet(kOwn, 1);
  Run<&OnPetRename>(Rename(kOwn, 0, "Rex", 1));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, u"T1113081");
  EXPECT_EQ(rename_.visible, 0);
}

TEST_F(PetMessagesTest, ARenameWithoutEitherPetObjectDoesNothing) {
  pets_.records[1].exists = true;
  Run<&OnPetRename>(Rename(kOwn, 1, "Biscuit", 1));
  Run<&OnPetRename>(Rename(kOwn, 0, "Biscuit", 1));
  EXPECT_TRUE(pets_.records[1].narrow.empty());
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(rename_.visible, 1);
}

TEST_F(PetMessagesTest, ANameFillingItsFieldStaysInsideIt) {
  ShowPet(kOther, 1);
  auto m = Rename(kOther, 1, "ABCDEFGHIJKLMNOPQRSTUVW", 1);  // 23 bytes, no terminator
  Run<&OnPetRename>(m);
  EXPECT_EQ((pets_.pets[{kOther, 1}].name), u"ABCDEFGHIJKLMNOPQRSTUVW");
}

TEST_F(PetMessagesTest, GrowthGoesToTheStageAsItsCopy) {
  Run<&OnPetGrowthMessage>(WordMessage(259, 20, {kOther, 4}));
  ASSERT_EQ(pets_.growth.size(), 1u);
  EXPECT_EQ(GetLe32(pets_.growth[0].data() + 16), 4u);
}

TEST_F(PetMessagesTest, LeavingAndStoppingNoticeTheOwnerAndStartTheFade) {
  ShowPet(kOwn, 1);
  pets_.records[1].exists = true;
  Run<&OnPetLeaves>(WordMessage(261, 16, {kOwn}));
  EXPECT_EQ(pets_.record_status, std::vector<int32_t>{0});
  EXPECT_EQ((pets_.pets[{kOwn, 1}].status), 0);
  EXPECT_TRUE((pets_.pets[{kOwn, 1}].leaving));
  Run<&OnPetStops>(WordMessage(264, 16, {kOwn}));
  EXPECT_EQ(pets_.second_value_clears, 1);
  EXPECT_EQ((pets_.pets[{kOwn, 1}].mode), 0);
  const auto notices = NoticeRecords();
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[0].text, u"T1113079");
  EXPECT_EQ(notices[1].text, u"T1113076");
  EXPECT_EQ((std::array{notices[0].r, notices[0].g, notices[0].b, notices[0].life}),
            (std::array{255, 50, 50, 1600}));
}

TEST_F(PetMessagesTest, APetAlreadyLeavingKeepsItsFadeButLosesItsValue) {
  ShowPet(kOther, 1, 2);
  Run<&OnPetLeaves>(WordMessage(261, 16, {kOther}));
  EXPECT_EQ((pets_.pets[{kOther, 1}].status), 0);
  EXPECT_FALSE((pets_.pets[{kOther, 1}].leaving));
  EXPECT_TRUE(pets_.record_status.empty());
  EXPECT_TRUE(NoticeRecords().empty());
  Run<&OnPetStops>(WordMessage(264, 16, {kOther}));
  EXPECT_EQ((pets_.pets[{kOther, 1}].mode), 0);
  EXPECT_FALSE((pets_.pets[{kOther, 1}].leaving));
}

TEST_F(PetMessagesTest, TheOwnPetStatusReachesTheShownObjectAndTheRecord) {
  pets_.records[1].exists = true;
  Run<&OnOwnPetStatus>(WordMessage(262, 16, {5}));  // not shown: only the record
  EXPECT_TRUE(pets_.own_pet_status.empty());
  pets_.own_pet = {true, true, 2};
  Run<&OnOwnPetStatus>(WordMessage(262, 16, {6}));  // leaving: only the record
  EXPECT_TRUE(pets_.own_pet_status.empty());
  pets_.own_pet = {true, true, 0};
  Run<&OnOwnPetStatus>(WordMessage(262, 16, {8}));
  EXPECT_EQ(pets_.own_pet_status, std::vector<int32_t>{8});
  EXPECT_EQ(pets_.record_status, (std::vector<int32_t>{5, 6, 8}));
}

TEST_F(PetMessagesTest, TheCarriedObjectFollowsItsCarrier) {
  pets_.players = {kOther};
  Run<&OnCarriedPickedUp>(WordMessage(321, 16, {kOwn}));  // no carried object: nothing
  EXPECT_TRUE(pets_.follows.empty());
  pets_.carried = true;
  Run<&OnCarriedPickedUp>(WordMessage(321, 16, {kOwn}));
  Run<&OnCarriedPickedUp>(WordMessage(321, 16, {kOther}));
  Run<&OnCarriedPickedUp>(WordMessage(321, 16, {99}));  // nobody with that id
  EXPECT_EQ(pets_.follows, (std::vector<int32_t>{-1, kOther}));
}

TEST_F(PetMessagesTest, ALostObjectGoesToTheGroundHolderWhenThereIsOne) {
  pets_.carried = true;
  Run<&OnCarriedLost>(WordMessage(322, 24, {kOwn, 300, 420}));
  EXPECT_TRUE(pets_.drops.empty());
  pets_.ground_holder = true;
  Run<&OnCarriedLost>(WordMessage(322, 24, {kOther, 310, 430}));
  EXPECT_EQ(pets_.drops, (std::vector<std::pair<int32_t, int32_t>>{{310, 430}}));
}

TEST_F(PetMessagesTest, ATakeOverMovesTheObjectUnlessBothCarriersAreOwn) {
  pets_.carried = true;
  pets_.players = {kOther};
  Run<&OnCarriedTakenOver>(WordMessage(323, 20, {kOwn, kOwn}));
  EXPECT_TRUE(pets_.follows.empty());
  Run<&OnCarriedTakenOver>(WordMessage(323, 20, {kOther, kOwn}));
  Run<&OnCarriedTakenOver>(WordMessage(323, 20, {kOwn, kOther}));
  EXPECT_EQ(pets_.follows, (std::vector<int32_t>{-1, kOther}));
  pets_.carried = false;
  Run<&OnCarriedTakenOver>(WordMessage(323, 20, {kOwn, kOther}));
  EXPECT_EQ(pets_.follows.size(), 2u);
}

}  // namespace
}  // namespace vaelmoor::test
