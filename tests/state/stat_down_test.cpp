/*
 * Checks how MyInfoState hands back and redistributes stat points, and what it writes into the
 * dialog that shows them. The fixture builds the dialog with four edit boxes and a total and
 * registers it in the global GUI manager, where the state looks it up by id. Each call is then
 * judged on both sides: the numbers in statAdds, whose fifth element is the points left, and the
 * texts on screen.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/gui_static.h"
#include "gui/parcel_search_ids.h"
#include "state/my_info_state.h"
#include "state/own_stats.h"

namespace vaelmoor {
namespace {

class StatDownTest : public ::testing::Test {
 protected:
  StatDownTest() {
    state_->OnStageEnter();
    dialog_.id = kAllStateDownDialogId;
    // The texts 7 and 9 match no value the calls would write, so a box still showing them was left
    // untouched.
    for (uint32_t id = kAllStateDownFirstStatEntry; id <= kAllStateDownFirstStatEntry + 3; ++id)
      dialog_.AddIMEEditBox(id, u"7", 8, 100, 0, 0, 40, 12, 0, nullptr);
    dialog_.AddStatic(kAllStateDownTotal, 0, 0, nullptr, 0, 0, nullptr);
    dialog_.GetStatic(kAllStateDownTotal)->SetText(u"9");
    GUIManager.dialogList.Add(&dialog_);
  }
  void TearDown() override {
    // The manager holds a pointer to the dialog member, so it must let go before the fixture is
    // destroyed.
    GUIManager.dialogList.RemoveAll();
    ResetGuiState();
  }

  std::u16string Box(uint32_t id) { return dialog_.GetIMEEditBox(id)->buffer.text; }
  std::u16string Total() { return dialog_.GetStatic(kAllStateDownTotal)->text; }
  std::array<int16_t, 4> Values() {
    return {state_->Stats().statAdds[0], state_->Stats().statAdds[1], state_->Stats().statAdds[2],
            state_->Stats().statAdds[3]};
  }

  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
  CGUIDialog dialog_;
};

TEST_F(StatDownTest, ResetGivesThreesAndTheTotalOfStatsLessBonusesAndZeroesTheBoxes) {
  MyInfoState& s = *state_;
  // The stats add up to 100. Less the bonuses 5 + 5 and the four threes kept as minimum, plus the
  // 7 free points, this leaves 85 to spend.
  s.Stats().baseStats = {10, 20, 30, 40};
  s.Stats().statusValuesB[0] = 5;
  s.Stats().statusValuesB[3] = 5;
  s.Stats().statPoints = 7;
  s.ResetStatPoints();
  EXPECT_EQ(Values(), (std::array<int16_t, 4>{3, 3, 3, 3}));
  EXPECT_EQ(s.Stats().statAdds[4], 100 - 10 - 12 + 7);
  for (uint32_t id = kAllStateDownFirstStatEntry; id <= kAllStateDownFirstStatEntry + 3; ++id)
    EXPECT_EQ(Box(id), u"0") << id;
}

TEST_F(StatDownTest, ValuesAreCutWhereTheTotalRunsOut) {
  MyInfoState& s = *state_;
  struct Case {
    std::array<int32_t, 4> entries;
    std::array<int16_t, 4> values;
    int16_t total;
    std::array<const char16_t*, 4> boxes;
    const char16_t* shown;
  };
  // Entries are paid in order from a total of 10. In the first case 4 + 4 leaves 2, too little for
  // the third 4, so that value and the later ones become 0 and the 2 left are dropped. The third
  // case spends exactly 10 and is not cut.
  const Case cases[] = {
      {{4, 4, 4, 0}, {4, 4, 0, 0}, 0, {u"7", u"7", u"0", u"0"}, u"0"},
      {{11, 0, 0, 0}, {0, 0, 0, 0}, 0, {u"0", u"0", u"0", u"0"}, u"0"},
      {{4, 3, 2, 1}, {4, 3, 2, 1}, 0, {u"7", u"7", u"7", u"7"}, u"9"},
      {{1, 1, 1, 1}, {1, 1, 1, 1}, 6, {u"7", u"7", u"7", u"7"}, u"9"},
  };
  for (const Case& c : cases) {
    // Texts are written only when a cut happens, so the markers are put back before each case.
    for (uint32_t id = kAllStateDownFirstStatEntry; id <= kAllStateDownFirstStatEntry + 3; ++id)
      dialog_.GetIMEEditBox(id)->buffer.SetText(u"7", 1);
    dialog_.GetStatic(kAllStateDownTotal)->SetText(u"9");
    s.Stats().statAdds[4] = 10;
    s.ApplyStatDown(c.entries[0], c.entries[1], c.entries[2], c.entries[3]);
    EXPECT_EQ(Values(), c.values) << c.entries[0];
    EXPECT_EQ(s.Stats().statAdds[4], c.total) << c.entries[0];
    for (uint32_t k = 0; k < 4; ++k)
      EXPECT_EQ(Box(kAllStateDownFirstStatEntry + k), c.boxes[k]) << c.entries[0];
    EXPECT_EQ(Total(), c.shown) << c.entries[0];
  }
  // A negative total leaves everything as it was.
  s.Stats().statAdds = {1, 2, 3, 4, -1};
  // The zeros differ from the stored 1 to 4, so a write would be noticed.
  s.ApplyStatDown(0, 0, 0, 0);
  EXPECT_EQ(Values(), (std::array<int16_t, 4>{1, 2, 3, 4}));
  EXPECT_EQ(s.Stats().statAdds[4], -1);
}

}  // namespace
}  // namespace vaelmoor
