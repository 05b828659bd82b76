// The skill learning list's row detail drawn by the statics 30036-30041.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gui/gui_list_control.h"
#include "gui/gui_static.h"
#include "gui/learn_skill_ids.h"
#include "gui_test_support.h"
#include "resources/text_renderer.h"
#include "tables/table_records.h"

namespace vaelmoor::test {
namespace {

// Puts the learning dialog and its list in place first, because the detail statics draw from the
// row selected in that list.
class RowDetailTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    Renderer();
    learning_ = &Dialog(kLearnSkillDialogId, 40, 60, 300, 300);
    ASSERT_TRUE(
        learning_->AddListControl(kLearnSkillList, 14, 34, 216, 150, 1, nullptr, 0, 0, &list_));
  }
  CGUIStatic& Detail(uint32_t id) {
    CGUIStatic* s = nullptr;
    EXPECT_TRUE(learning_->AddStatic(id, 10, 20, nullptr, 0, 1, &s));
    s->SetSize(100, 20);
    return *s;
  }
  // The queued runs in the text colour (the outline copies are black).
  std::vector<std::string> Queued() const {
    std::vector<std::string> out;
    for (int32_t i = 0; i < renderer_->QueueCount(); ++i) {
      const TextQueueEntry& e = renderer_->QueueEntry(i);
      if ((e.colour & 0xFFFFFFu) != 0 && e.line != nullptr) out.push_back(e.line->text);
    }
    return out;
  }
  CGUIDialog* learning_ = nullptr;
  CGUIListControl* list_ = nullptr;
};

TEST_F(RowDetailTest, NoSelectedRowOrNoRecordDrawsNothingAndARecordShowsItsLevel) {
  CGUIStatic& level = Detail(kLearnSkillLevelText);
  CGUIStatic& fourth = Detail(kLearnSkillFourthText);
  level.DrawRowDetail();
  EXPECT_TRUE(Queued().empty()) << "no row";
  // AddRow is given no record here, so the row can be selected with nothing to read from it.
  list_->AddRow(u"[skill]", 0xFFFFFFFF, 0, 0);
  list_->SelectRow(0);
  level.DrawRowDetail();
  EXPECT_TRUE(Queued().empty()) << "a row without its record";
  TB_LEARNSKILL record{};
  record.nID = 5001;
  record.cells04[0] = 12;
  // The row keeps its record as raw bytes: the buffer first gets the size of the whole
  // TB_LEARNSKILL, then the copy fills it. The level comes from cells04[0], and 12 is drawn with a
  // space before it.
  list_->rows[0]->userData.resize(sizeof record);
  std::memcpy(list_->rows[0]->userData.data(), &record, sizeof record);
  level.DrawRowDetail();
  EXPECT_EQ(Queued(), (std::vector<std::string>{" 12"}));
  // Empties the queue, or the level's run would still be there when the fourth text is checked.
  renderer_->Flush();
  fourth.DrawRowDetail();
  EXPECT_TRUE(Queued().empty()) << "an empty fourth text";
  // The row and its record stay in the list; without a selection they are not drawn.
  list_->selected = -1;
  level.DrawRowDetail();
  EXPECT_TRUE(Queued().empty());
}

}  // namespace
}  // namespace vaelmoor::test
