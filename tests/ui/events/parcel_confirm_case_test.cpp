// The parcel confirmation's OK and Cancel buttons.
#include "ui/events/parcel_confirm_case.h"

#include <gtest/gtest.h>

#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/static/parcel_page_layout.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Clicks the two buttons of the delete question and checks what is sent and what happens to the
// dialogs. The fixture puts the question in the shared dialog list with a second dialog after it,
// and Open shows the question and gives both the focus. The parcel to delete is not passed to the
// question: it is read from the shared page state, so a test connects, chooses, opens and clicks,
// in that order.
class ParcelConfirmCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    confirm_.id = kParcelDeleteConfirmDialogId;
    confirm_.AddButton(kParcelDeleteConfirmOkButton, 107, 59, nullptr, 0, 1, nullptr);
    confirm_.AddButton(kParcelDeleteConfirmCancelButton, 148, 59, nullptr, 0, 1, nullptr);
    other_.id = kParcelServiceDialogId;
    GUIManager.dialogList.Add(&confirm_);
    GUIManager.dialogList.Add(&other_);
  }
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    UiCaseTest::TearDown();
  }
  void Open() {
    confirm_.visible = 1;
    confirm_.focus = 1;
    other_.focus = 1;
  }
  CGUIDialog confirm_;
  CGUIDialog other_;
};

TEST_F(ParcelConfirmCaseTest, OkSendsTheChosenParcelAndWithoutOneOnlyCloses) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  GetParcelPageState().SelectedParcelIndex = 3;
  Open();
  Click(confirm_.GetButton(kParcelDeleteConfirmOkButton));
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 721);
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe16(sent[0].data() + 8), 0) << "serial 0";
  EXPECT_EQ(sent[0][12], 3);
  EXPECT_EQ(sent[0][13], 1);
  EXPECT_EQ(confirm_.visible, 0);
  EXPECT_EQ(confirm_.focus, 0);

  // Both ends of the negative range mean no choice, so the code must not test for -1 alone. The
  // empty result relies on Sent returning only what went out since its last call.
  for (int16_t none : {int16_t{-1}, int16_t{-32768}}) {
    GetParcelPageState().SelectedParcelIndex = none;
    Open();
    Click(confirm_.GetButton(kParcelDeleteConfirmOkButton));
    EXPECT_TRUE(Sent().empty()) << none;
    EXPECT_EQ(confirm_.visible, 0) << none;
    EXPECT_EQ(confirm_.focus, 0) << none;
  }
}

TEST_F(ParcelConfirmCaseTest, CancelSendsNothingAndTheTopDialogLosesItsFocus) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  GetParcelPageState().SelectedParcelIndex = 2;
  Open();
  Click(confirm_.GetButton(kParcelDeleteConfirmCancelButton));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(confirm_.visible, 0);
  EXPECT_EQ(confirm_.focus, 0);
  // The dialog added last loses the focus as well, though its own buttons were not touched.
  EXPECT_EQ(other_.focus, 0);
  EXPECT_EQ(GetParcelPageState().SelectedParcelIndex, 2);
}

}  // namespace
}  // namespace vaelmoor
