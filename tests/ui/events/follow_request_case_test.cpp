// The following dialog's OK.
#include "ui/events/follow_request_case.h"

#include <gtest/gtest.h>

#include <string>

#include "core/code_page_fonts.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/parcel_search_ids.h"
#include "stage/my_stage.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Builds the following dialog by hand, puts a name straight into its edit buffer, clicks OK and
// reads the one message that was sent. The dialog list, the stage pointer and the code page are
// globals, so the teardown empties or restores them after each test.
class FollowRequestCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    saved_code_page_ = ClientCodePage;
    ClientCodePage = 949;
    follow_.id = kFollowingDialogId;
    follow_.AddIMEEditBox(kFollowingNameEdit, u"", 30, 200, 0, 0, 100, 20, 1, &name_);
    follow_.AddButton(kFollowingOkButton, 108, 59, nullptr, 0, 1, nullptr);
    GUIManager.dialogList.Add(&follow_);
  }
  void TearDown() override {
    // The stage is a local of the test body and is already destroyed here, so the global must not
    // keep its address.
    g_pMyStage = nullptr;
    ClientCodePage = saved_code_page_;
    GUIManager.dialogList.RemoveAll();
    UiCaseTest::TearDown();
  }
  CGUIDialog follow_;
  CGUIIMEEditBox* name_ = nullptr;
  uint32_t saved_code_page_ = 0;
};

TEST_F(FollowRequestCaseTest, TheFollowOkSendsTheNameAndClosesTheDialog) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  MyStage stage;
  g_pMyStage = &stage;
  follow_.visible = 1;
  name_->buffer.SetText(u"Walker", 6);
  Click(follow_.GetButton(kFollowingOkButton));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 593);
  // The name is read as a C string from byte 13, so the check also needs a zero byte right after
  // its last letter.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 13)), "Walker");
  EXPECT_EQ(follow_.visible, 0);
}

}  // namespace
}  // namespace vaelmoor
