// The answers to the item service window's pet questions: the money, the pets' values against
// the second pet's level table, the follow-up question and the pet work.
#include "ui/events/pet_pair_work_case.h"

#include <gtest/gtest.h>

#include "captions_case_fixture.h"
#include "gamedata/item_database.h"
#include "gamedata/pet_data.h"
#include "gui/captions_window_ids.h"
#include "state/item_service_state.h"
#include "state/own_display.h"
#include "support/string_table_fixture.h"
#include "tables/string_tbl.h"
#include "ui/events/captions_start_rules.h"

namespace vaelmoor {
namespace {

// Clicks the answer buttons of the pet questions and checks whether the pet work starts or a
// message appears instead. SetUp provides money, two pets in pocket cells and the window slots
// that refer to them, and a level table for the second pet. Each test sets money or pet values,
// calls Answer and reads the service state. A started work stays flagged, so StopWork must run
// before the next answer is judged.
constexpr int32_t kPetA = 9210011;
constexpr int32_t kPetB = 9210021;

class PetPairWorkCaseTest : public test::CaptionsCaseTest {
 protected:
  void SetUp() override {
    test::CaptionsCaseTest::SetUp();
    g_pMyInfoState->loaded = 1;
    g_pMyInfoState->Pockets().money = 5000000;
    PetRecord pet;
    pet.id = kPetB;
    for (int32_t& amount : pet.levelJ) amount = 100;  // the full amount T: 900
    GetItemDatabase().pets.Append(pet);
    Pet(1, kPetA, 0);
    Pet(2, kPetB, 1);
  }
  void TearDown() override {
    GetItemDatabase() = ItemDatabase{};
    test::CaptionsCaseTest::TearDown();
  }
  // Pet n in slot n at pocket-5 cell n with its values A and B and level 1.
  static ItemData& Pet(int32_t n, int32_t item, int32_t cell) {
    // Pockets are indexed from 0 here but numbered from 1 in SetContent below, so index 4 and
    // pocket 5 are the same.
    ItemData& r = g_pMyInfoState->Pockets().pockets[4][static_cast<size_t>(cell)];
    r = {};
    r.itemId = item;
    r.ByteB = 1;
    // The slot only names item, pocket and cell. Tests can therefore change the values through
    // Record() without filling the slot again.
    CaptionsSlotAt(n).control->SetContent(item, 5, cell);
    return r;
  }
  static ItemData& Record(int32_t cell) {
    return g_pMyInfoState->Pockets().pockets[4][static_cast<size_t>(cell)];
  }
  // Answers from a box that holds the answer button.
  void Answer(uint32_t id) {
    // Shown again before every click, so a hidden box afterwards proves that the handler closed
    // it.
    box_.visible = 1;
    CGUIButton* b = box_.GetButton(id);
    // The button is created on first use and found again later; AddButton hands the new one back
    // through its last argument.
    if (b == nullptr) box_.AddButton(id, 10, 10, nullptr, 0, 0, &b);
    Click(b);
  }
  static bool WorkStarted() {
    const ItemServiceState& s = g_pMyInfoState->Display().service;
    return s.request301.start == 1 && s.serviceBusy == 1;
  }
  static void StopWork() {
    ItemServiceState& s = g_pMyInfoState->Display().service;
    s.request301.start = 0;
    s.serviceBusy = 0;
  }
  static std::pair<std::u16string, int32_t> LastBox() {
    const auto all = RecentSystemMessages();
    // Without any message the result is an empty text and kind 0, so back() is never called on an
    // empty list.
    if (all.empty()) return {u"", 0};
    return {all.back().text, all.back().kind};
  }
  CGUIDialog box_;
  test::StringTableFixture strings_{{1080138, 1074300, 1010162, 1113099}};
};

TEST_F(PetPairWorkCaseTest, TheExperienceMoveNeedsTwoMillionAndStaysWithinTheTable) {
  // One below the price; exactly 2000000 is enough further down.
  g_pMyInfoState->Pockets().money = 1999999;
  Answer(61008);
  EXPECT_EQ(LastBox().first, StringText(1080138));
  EXPECT_FALSE(box_.visible);
  EXPECT_FALSE(WorkStarted());
  g_pMyInfoState->Pockets().money = 2000000;
  // 500 + 400 gives exactly the full amount of 900 and starts the work. With 401 the sum is 901,
  // and the question of kind 61010 appears instead.
  Record(0).ValuesA[2] = 500;
  Record(1).ValuesA[2] = 400;
  Answer(61008);
  EXPECT_TRUE(WorkStarted());
  EXPECT_FALSE(box_.visible);
  StopWork();
  Record(1).ValuesA[2] = 401;
  Answer(61008);
  EXPECT_FALSE(WorkStarted());
  EXPECT_EQ(LastBox(), std::make_pair(std::u16string(StringText(1074300)), 61010));
}

TEST_F(PetPairWorkCaseTest, TheToyMoveStartsOnlyWhenHalfItsValueIsTheFullAmount) {
  struct Case {
    int32_t firstB;
    int32_t text;  // 0 starts
  };
  // Half of 1800 is 900 and starts. Half of 1802 is 901, too much, and half of 1798 is 899, too
  // little; each has its own text.
  for (Case c : {Case{1800, 0}, Case{1802, 1074300}, Case{1798, 1010162}}) {
    StopWork();
    ClearRecentSystemMessages();
    Record(0).ValuesB[3] = c.firstB;
    Answer(61024);
    EXPECT_EQ(WorkStarted(), c.text == 0) << c.firstB;
    if (c.text != 0) {
      EXPECT_EQ(LastBox(), std::make_pair(std::u16string(StringText(c.text)), 61010)) << c.firstB;
    }
  }
}

TEST_F(PetPairWorkCaseTest, TheYesToGoOnStartsWithoutChecksAndAMissingSlotDoesNothing) {
  // With no money at all the work still starts, so this answer skips the price check.
  g_pMyInfoState->Pockets().money = 0;
  Answer(61011);
  EXPECT_TRUE(WorkStarted());
  EXPECT_FALSE(box_.visible);
  StopWork();
  // Enough money again, so that only the missing second slot can hold the work back.
  g_pMyInfoState->Pockets().money = 5000000;
  Captions().RemoveControl(kCaptionsCell2);
  const size_t boxes = RecentSystemMessages().size();
  Answer(61008);
  EXPECT_FALSE(WorkStarted());
  EXPECT_EQ(RecentSystemMessages().size(), boxes);
}

}  // namespace
}  // namespace vaelmoor
