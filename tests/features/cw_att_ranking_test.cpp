// The CW_ATT window: its build, its tabs with the one outstanding ranking request, the
// donation and application messages, and the three answers.
#include "features/cw_att/cw_att_ranking.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../ui/ui_case_fixture.h"
#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "features/feature_dialog_row_build.h"
#include "features/feature_windows/feature_replies_adapter.h"
#include "features/feature_windows/realm_war_adapter.h"
#include "features/features_state.h"
#include "field/realm_war_port.h"
#include "field/war_messages.h"
#include "gui/dialog_relayout.h"
#include "gui/gui_list_control.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/feature_replies_port.h"

namespace vaelmoor {
namespace {

// Requests go out over the connected field and are read back with Sent(), while answers skip the
// socket: Deliver passes them straight to OnWarHandOff, which reaches the window through the two
// installed adapters.
class CwAttRankingTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    ClientCodePage = 949;
    ResetFeaturesState();
    InstallFeatureDialogRows();
    SetFeatureRepliesPort(&replies_);
    SetRealmWarPort(&war_);
    CreateCwAttRanking();
    test::BuildFeatureDialogRow(CwAttRanking::kDialogId);
  }
  void TearDown() override {
    // The ports point at adapters that are members of this fixture, so they are cleared here,
    // before those members are destroyed.
    SetFeatureDialogRows({});
    SetFeatureRepliesPort(nullptr);
    SetRealmWarPort(nullptr);
    ResetFeaturesState();
    GUIManager.dialogList.RemoveAll();
    ClientCodePage = 0;
    test::UiCaseTest::TearDown();
  }
  static CwAttRanking& W() { return *TheCwAttRanking(); }
  static CGUIDialog& D() { return TheCwAttRanking()->dialog; }
  static bool Shown(uint32_t id) { return D().GetControlById(id)->visible != 0; }
  // The ten slots have consecutive ids: i = 0 gives 71992 and i = 9 gives 72001, just below the
  // donate button 72002. A larger i would not name a slot.
  static CGUISlot& Slot(int32_t i) { return *D().GetSlot(71992 + static_cast<uint32_t>(i)); }
  std::vector<uint16_t> SentTypes() {
    std::vector<uint16_t> types;
    for (const auto& m : Sent()) types.push_back(Type(m));
    return types;
  }
  // Builds a message whose body is all zero after the 12-byte header, so a test writes only the
  // fields it cares about.
  static std::vector<uint8_t> Answer(uint16_t id, size_t size) {
    std::vector<uint8_t> m(size);
    WriteFieldMsgHeader(m.data(), id, static_cast<uint16_t>(size), 0);
    return m;
  }
  static void Deliver(const std::vector<uint8_t>& m) {
    OnWarHandOff(GetLe16(m.data() + 2), m.data(), m.size());
  }

  FeatureRepliesAdapter replies_;
  RealmWarAdapter war_;
  test::StringTableFixture strings_{{1060089, 1060087, 1051022, 1060090, 1046025}};
};

TEST_F(CwAttRankingTest, TheBuildPlacesTheTabsSlotsAndButtons) {
  EXPECT_EQ(FindTableDialog(CwAttRanking::kDialogId), &D()) << "the table finds the window";
  EXPECT_EQ(D().id, 71987u);
  for (uint32_t id : {71988u, 71989u, 71990u}) EXPECT_NE(D().GetRadioButton(id), nullptr) << id;
  EXPECT_FALSE(Shown(71991));
  for (int32_t i = 0; i < 10; ++i) EXPECT_FALSE(Slot(i).visible) << i;
  EXPECT_EQ(Slot(0).x, 247);
  EXPECT_EQ(Slot(0).y, 338);
  // Slot 5 is back at the x of slot 0, so the slots stand five to a row.
  EXPECT_EQ(Slot(5).x, 247);
  EXPECT_TRUE(Shown(72002));
  EXPECT_TRUE(Shown(72005));
  EXPECT_NE(D().GetButton(72008), nullptr);
  EXPECT_NE(D().GetButton(72009), nullptr);
}

TEST_F(CwAttRankingTest, OpeningAsksForTheRankingOnceUntilTheAnswer) {
  W().Open(1);
  EXPECT_TRUE(D().visible);
  EXPECT_EQ(D().GetRadioButton(71988)->checked, 1);
  EXPECT_FALSE(Shown(72002));
  EXPECT_FALSE(Shown(72005));
  W().ShowRankingTab();
  // Open has already asked for the ranking, so the second ShowRankingTab adds no request while the
  // first is unanswered.
  EXPECT_EQ(SentTypes(), std::vector<uint16_t>{860});
  // the answer's first entry ranked 0: an empty list, shown, and a new request allowed
  Deliver(Answer(861, 812));
  EXPECT_TRUE(Shown(71991));
  EXPECT_EQ(D().GetListControl(71991)->GetRowCount(), 0);
  W().ShowRankingTab();
  EXPECT_EQ(SentTypes(), std::vector<uint16_t>{860});
  EXPECT_FALSE(Shown(71991));
}

TEST_F(CwAttRankingTest, TheRankingListFillsTwentyRows) {
  auto m = Answer(861, 812);
  for (size_t i = 0; i < 20; ++i) {
    // Entry i starts at 12 + 40 * i; the last one, i = 19, starts at 772 and ends exactly at 812.
    uint8_t* e = m.data() + 12 + 40 * i;
    PutLe32(e, static_cast<uint32_t>(i + 1));
    // Copies five letters without a terminator; the zero bytes already in the buffer end the name.
    std::memcpy(e + 4, "Guild", 5);
    PutLe32(e + 24, 3);
    PutLe32(e + 28, 4);
    // The negative number travels as its 32-bit two's complement pattern, and the row must show
    // "-5", so the field is read as signed.
    PutLe32(e + 32, static_cast<uint32_t>(-5));
    PutLe32(e + 36, 0);
  }
  Deliver(m);
  const CGUIListControl* list = D().GetListControl(71991);
  // Stops the test on a wrong count, since row 19 is dereferenced next.
  ASSERT_EQ(list->GetRowCount(), 20);
  const ListControlRow* row = list->GetRow(19);
  EXPECT_EQ(row->cells[0], u"20");
  EXPECT_EQ(row->cells[1], u"Guild");
  EXPECT_EQ(row->cells[2], u"3");
  EXPECT_EQ(row->cells[3], u"4");
  EXPECT_EQ(row->cells[4], u"-5");
  EXPECT_EQ(row->cells[5], u"T1046025");
  EXPECT_EQ(row->colour, 0xFFFFFFE7u);
}

TEST_F(CwAttRankingTest, ADonationSendsTheFilledSlotsPositionsInSlotOrder) {
  W().ShowApplyTab();
  EXPECT_TRUE(Shown(72005));
  EXPECT_FALSE(Shown(72002));
  EXPECT_FALSE(W().SendDonation());
  EXPECT_TRUE(Sent().empty());
  // Filled before the tab is opened, so that the check below can see ShowDonateTab empty it.
  Slot(1).SetContent(8860003, 4, 1);
  W().ShowDonateTab();
  EXPECT_TRUE(Shown(72002));
  EXPECT_FALSE(Shown(72005));
  EXPECT_FALSE(Shown(71991));
  for (int32_t i = 0; i < 10; ++i) EXPECT_TRUE(Slot(i).visible) << i;
  EXPECT_EQ(Slot(1).ContentId, -1) << "the tab empties the slots";
  Slot(2).SetContent(8860001, 4, 7);
  Slot(5).SetContent(8860002, 4, 300);
  ASSERT_TRUE(W().SendDonation());
  // SendDonation leaves the button to its caller, which hides it only after a successful send; the
  // answer shows it again.
  W().HideDonateButton();
  EXPECT_FALSE(Shown(72002));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 858);
  ASSERT_EQ(sent[0].size(), 24u);
  for (size_t i = 0; i < 10; ++i) {
    // Each slot has its own byte from offset 12, with 0xFF for an empty one, so positions are not
    // packed together. Only the low byte of a position is sent: 300 becomes 44.
    const uint8_t want = i == 2 ? 7 : i == 5 ? 300 & 0xFF : 0xFF;
    EXPECT_EQ(sent[0][12 + i], want) << i;
  }
  // the answer shows its text, empties the slots and gives the button back
  auto answer = Answer(859, 16);
  // The result is a signed byte, so -2 is written as 0xFE.
  answer[12] = static_cast<uint8_t>(-2);
  Deliver(answer);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1060087"});
  EXPECT_EQ(Slot(2).ContentId, -1);
  EXPECT_TRUE(Shown(72002));
  ClearRecentSystemMessages();
  answer[12] = 3;
  Deliver(answer);
  EXPECT_TRUE(RecentSystemMessages().empty());
}

TEST_F(CwAttRankingTest, TheApplicationWaitsHiddenForItsAnswer) {
  W().ShowApplyTab();
  W().SendApply();
  EXPECT_FALSE(Shown(72005));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 856);
  // The application has no body: the message is the 12-byte header alone.
  EXPECT_EQ(sent[0].size(), 12u);
  for (const auto& [code, text] : {std::pair{-1, u"T1051022"}, std::pair{0, u"T1060090"}}) {
    ClearRecentSystemMessages();
    auto answer = Answer(857, 16);
    answer[12] = static_cast<uint8_t>(code);
    Deliver(answer);
    EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{text});
    EXPECT_TRUE(Shown(72005));
  }
}

TEST_F(CwAttRankingTest, AChangeOfResolutionCentresTheWindowAgainUntilItIsReleased) {
  // A position off the centre, so the test fails if the relayout does not move the window.
  D().x = D().y = -7;
  ResolutionIndex = 2;  // 1366 x 768
  RelayoutDialogs();
  const int32_t x = D().x;
  const int32_t y = D().y;
  // The resolution index is global, so it is put back once the new position has been copied out.
  ResolutionIndex = 0;
  // Each half is cut to a whole number before subtracting: 1366 / 2 is 683 and 768 / 2 is 384.
  EXPECT_EQ(x, 1366 / 2 - D().width / 2);
  EXPECT_EQ(y, 768 / 2 - D().height / 2);
  ReleaseCwAttRanking();
  EXPECT_EQ(RelayoutDialogSlots[kRelayoutCwAttRanking], nullptr);
  CreateCwAttRanking();
}

TEST_F(CwAttRankingTest, WithoutTheWindowObjectNothingIsTaken) {
  ReleaseCwAttRanking();
  EXPECT_FALSE(GetRealmWarPort().CwAttRankDialogExists());
  // Code 0 would show a box if the window existed, so the empty list proves that the answer was
  // dropped.
  Deliver(Answer(857, 16));
  EXPECT_TRUE(RecentSystemMessages().empty());
}

}  // namespace
}  // namespace vaelmoor
