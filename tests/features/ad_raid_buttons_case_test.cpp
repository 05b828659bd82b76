// The AD raid window's NPC entry button and its tab and view radios, each only while the window
// object exists.
#include "features/ad_raid/ad_raid_buttons_case.h"

#include <gtest/gtest.h>

#include <vector>

#include "../ui/ui_case_fixture.h"
#include "core/code_page_fonts.h"
#include "features/ad_raid/ad_raid_rank_dialog.h"
#include "features/feature_dialog_row_build.h"
#include "features/feature_windows/window_cases_wiring.h"
#include "features/features_state.h"
#include "gui/gui_radio_button.h"
#include "gui/npc_dialog_ids.h"

namespace vaelmoor {
namespace {

class AdRaidButtonsCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    ClientCodePage = 949;
    ResetFeaturesState();
    InstallFeatureWindowCases();
    npc_.id = kNpcDialogId;
    npc_.AddButton(71985, 140, 80, nullptr, 0, 0, &entry_);
    npc_.visible = 1;
  }
  void TearDown() override {
    ResetFeaturesState();
    GUIManager.dialogList.RemoveAll();
    ClientCodePage = 0;
    test::UiCaseTest::TearDown();
  }
  static CGUIDialog& D() { return AdRaidRankWindow()->dialog; }
  // The request word of every ranking request sent.
  std::vector<uint32_t> Requests() {
    std::vector<uint32_t> words;
    for (const auto& m : Sent())
      if (Type(m) == 1843 && m.size() == 16) words.push_back(GetLe32(m.data() + 12));
    return words;
  }

  CGUIDialog npc_;
  CGUIButton* entry_ = nullptr;
};

TEST_F(AdRaidButtonsCaseTest, WithoutTheWindowObjectTheButtonsDoNothing) {
  ASSERT_EQ(AdRaidRankWindow(), nullptr);
  CGUIDialog stray;
  for (uint32_t id : AdRaidButtonsCase::kIds) {
    if (id == 71985) continue;
    CGUIButton* b = nullptr;
    stray.AddButton(id, 0, 0, nullptr, 0, 1, &b);
    Click(b);
  }
  Click(entry_);
  EXPECT_EQ(npc_.visible, 1);
  EXPECT_EQ(AdRaidRankWindow(), nullptr);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(AdRaidButtonsCaseTest, TheRadiosSwitchTheViewAndAskForTheirRanking) {
  test::BuildFeatureDialogRow(AdRaidRankDialog::kDialogId);
  ASSERT_NE(AdRaidRankWindow(), nullptr);
  // The ids reach the window wherever their control sits (71970 has none in the window).
  CGUIDialog radios;
  struct Case {
    uint32_t id;
    int32_t view;
  };
  // 71966 result, 71967 rewards, 71968 help, 71969 top rank, 71970 cut line, 71971 rank rewards,
  // 71972 point rewards.
  const Case cases[] = {{71966, 0}, {71967, 2}, {71968, 4}, {71969, 0},
                        {71970, 1}, {71971, 2}, {71972, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    CGUIButton* b = nullptr;
    radios.AddButton(c.id, 0, 0, nullptr, 0, 1, &b);
    Click(b);
    EXPECT_EQ(D().frameIndex, c.view);
  }
  EXPECT_EQ(D().GetRadioButton(71968)->checked, 1) << "the last tab chosen";
  EXPECT_EQ(D().GetRadioButton(71966)->checked, 0);
  // The result tab and the top view ask for the top ranking, the cut-line view for its list.
  EXPECT_EQ(Requests(), (std::vector<uint32_t>{1, 1, 2}));
}

TEST_F(AdRaidButtonsCaseTest, TheNpcEntryButtonOpensTheWindowOnItsResultTabAndClosesTheNpc) {
  test::BuildFeatureDialogRow(AdRaidRankDialog::kDialogId);
  ASSERT_NE(AdRaidRankWindow(), nullptr);
  AdRaidRankWindow()->ShowHelpTab();
  GUIHoverControl = entry_;
  Click(entry_);
  EXPECT_EQ(npc_.visible, 0);
  EXPECT_EQ(GUIHoverControl, nullptr);
  EXPECT_TRUE(D().visible);
  EXPECT_EQ(D().frameIndex, 0);
  EXPECT_EQ(Requests(), std::vector<uint32_t>{1});
}

}  // namespace
}  // namespace vaelmoor
