// The wedding invitation's names and the gift list's total, texts and amounts.
#include "features/minigame/wedding/wedding_dialog_cases.h"

#include <cstring>

#include "../../../ui/static_test_fixture.h"
#include "features/features_state.h"
#include "features/minigame/wedding/wedding_system.h"
#include "gui/gui_manager.h"
#include "gui/wedding_ids.h"

namespace vaelmoor::test {
namespace {

// Draws single controls of the gift list through the registered cases and reads back the queued
// texts. A test fills the wedding system's gifts and page flags directly, without any message.
class WeddingDialogsTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    ResetFeaturesState();
    // The wedding object without its own dialogs in the manager: the test's gift list is the
    // one the statics find; no page chosen yet.
    CreateWeddingSystem();
    GUIManager.dialogList.RemoveAll();
    W().pageSelected.fill(0);
    // As the features' installer registers them.
    cases_.Register(GetStaticCaseTable());
    gifts_ = &Dialog(kWeddingGiftListDialog, 100, 50, 500, 400);
  }
  // Also copes with a test that has already destroyed the wedding system.
  void TearDown() override {
    ResetFeaturesState();
    StaticTest::TearDown();
  }
  static WeddingSystem& W() { return *GetWeddingSystem(); }
  // Copies the letters without a terminator and relies on the zeroed field behind them, so a slot
  // should be filled once and with texts shorter than the field.
  void Gift(size_t k, const char* text1, const char* text2, int64_t amount) {
    WeddingGift& g = W().gifts[k];
    std::memcpy(g.guestName.data(), text1, std::strlen(text1));
    std::memcpy(g.secondName.data(), text2, std::strlen(text2));
    g.amount = amount;
  }
  // Places a control at (30, 40) in the dialog at (100, 50), so its screen position is (130, 90).
  // The queue is cleared first, so the result holds the texts of this draw alone.
  std::vector<QueuedText> Drawn(uint32_t id) {
    CGUIStatic& s = Static(*gifts_, id, 30, 40, nullptr);
    s.width = 60;
    ClearDrawn();
    Draw(s);
    return Texts();
  }
  WeddingDialogCases cases_;
  CGUIDialog* gifts_ = nullptr;
};

// A page has ten gifts, so gift 41 is row 1 of page 4, and page 4 wins over the also chosen page
// 2. Row 1 has the ids 29549, 29559 and 29569 in the three columns.
TEST_F(WeddingDialogsTest, TheHighestChosenPageIsShownAndTheAmountsNeedAChosenPage) {
  Gift(0, "Aunt", "Vase", 500);
  Gift(41, "Uncle", "Cup", 1234567);
  EXPECT_EQ(Drawn(kWeddingFirstGiftRowStatic)[0].text, "Aunt") << "no page chosen: page 0";
  EXPECT_TRUE(Drawn(29568).empty()) << "but no amounts";
  W().pageSelected[2] = 1;
  W().pageSelected[4] = 1;
  const auto text1 = Drawn(29549);
  ASSERT_EQ(text1.size(), 1u);
  EXPECT_EQ(text1[0].text, "Uncle");
  // Letters are 8 wide here: "Uncle" takes 40, so it starts 20 left of the centre, and "1,234,567"
  // takes 72.
  EXPECT_EQ(text1[0].x, 100 + 161 - 20) << "centred";
  EXPECT_EQ(text1[0].y, 50 + 98 + 23);
  const auto text2 = Drawn(29559);
  ASSERT_EQ(text2.size(), 1u);
  EXPECT_EQ(text2[0].text, "Cup");
  EXPECT_EQ(text2[0].x, 100 + 301 - 12);
  const auto amount = Drawn(29569);
  ASSERT_EQ(amount.size(), 1u);
  EXPECT_EQ(amount[0].text, "1,234,567");
  EXPECT_EQ(amount[0].x, 100 + 476 - 72) << "ends at the dialog's x + 476";
  EXPECT_TRUE(Drawn(29568).empty()) << "gift 40 is empty";
}

// Page 5 covers gifts 50 to 53. Gift 54 has an amount but would be row 4, so nothing is drawn for
// it.
TEST_F(WeddingDialogsTest, PageFiveHoldsFourGiftsAndAGiftWithoutAmountHidesItsTexts) {
  W().pageSelected[5] = 1;
  Gift(53, "Last", "Ring", 9);
  Gift(54, "Extra", "Hat", 9);
  Gift(50, "Free", "Kiss", 0);
  EXPECT_EQ(Drawn(29571)[0].text, "9");
  EXPECT_TRUE(Drawn(29572).empty()) << "row 4 of page 5";
  EXPECT_TRUE(Drawn(kWeddingFirstGiftRowStatic).empty());
  EXPECT_TRUE(Drawn(29558).empty());
  EXPECT_TRUE(Drawn(29568).empty());
}

TEST_F(WeddingDialogsTest, TheTotalEndsBeyondTheControlOnlyWhileTheListIsShown) {
  W().giftTotal = 1234567;
  const auto drawn = Drawn(kWeddingGiftTotalStatic);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].text, "1,234,567");
  // The control ends at 130 + 60 = 190; the text ends 122 further right, at 312, and so starts at
  // 240.
  EXPECT_EQ(drawn[0].x, 130 + 60 + 122 - 72);
  EXPECT_EQ(drawn[0].y, 90 - 27);
  EXPECT_EQ(drawn[0].colour, 0xFFFFFF00u);
  gifts_->visible = 0;
  EXPECT_TRUE(Drawn(kWeddingGiftTotalStatic).empty());
}

TEST_F(WeddingDialogsTest, TheCoupleNamesAndTextsAreReadWithinTheirFields) {
  // Fills the whole field, leaving no terminator, so the reader has to stop at the field's 20
  // characters.
  W().groomName.fill(u'A');
  std::u16string(u"Bo").copy(W().brideName.data(), 2);
  const auto first = Drawn(kWeddingReceivedFirstStatic);
  std::string joined;
  // The text may be queued in several pieces, so they are joined before the comparison.
  for (const auto& t : first) joined += t.text;
  EXPECT_EQ(joined, std::string(20, 'A'));
  const auto second = Drawn(29542);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].text, "Bo");
  EXPECT_FLOAT_EQ(second[0].scale, 0.8f);
  WeddingGift& g = W().gifts[0];
  g.guestName.fill('Z');
  g.amount = 1;
  EXPECT_EQ(Drawn(kWeddingFirstGiftRowStatic)[0].text, std::string(20, 'Z'));
}

TEST_F(WeddingDialogsTest, WithoutTheFeatureNothingIsDrawn) {
  Gift(0, "Aunt", "Vase", 500);
  DestroyWeddingSystem();
  EXPECT_TRUE(Drawn(kWeddingFirstGiftRowStatic).empty());
}

}  // namespace
}  // namespace vaelmoor::test
