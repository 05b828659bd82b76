// The message box's closing and dismissing replies, its quit and web-page buttons and the inline
// request replies.
#include "ui/events/message_box_reply_case.h"

#include <gtest/gtest.h>

#include "core/app_globals.h"
#include "platform/system_info.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/events/case_helpers.h"
#include "ui/ui_settings.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// The message box, the reply state, the quit flag, the UI settings and the recorded web pages are
// globals that outlive a test, so what one case changes must be put back around the next.
class MessageBoxReplyCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    BuildDialogPass(DialogPass::kSystem);
    GetMessageBoxReplyState() = {};
    ClearRecordedWebPages();
    SetQuitFlag(false);
  }
  // The settings go back to their defaults here and not in SetUp, so a case that replaces the page
  // addresses does not hand them on. The base class's own teardown comes last.
  void TearDown() override {
    SetQuitFlag(false);
    SetUiSettings(UiSettings{});
    ClearRecordedWebPages();
    UiCaseTest::TearDown();
  }
  // The box open with a reply button `id` of its own, as a question shows it.
  CGUIControl* Open(uint32_t id) {
    SystemMessageDialog.SetVisible(1);
    // Any mode other than 0 would do: it lets a case tell a close, which leaves the 7, from a
    // dismissal, which writes 0.
    SystemMessageDialog.gameValues[0] = 7;
    // An id may already be in the box, so it is removed first; otherwise GetButton could return
    // the older control instead of the one added on the next line.
    SystemMessageDialog.RemoveControl(id);
    SystemMessageDialog.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
    return SystemMessageDialog.GetButton(id);
  }
};

TEST_F(MessageBoxReplyCaseTest, CloseAndDismissRepliesHideTheBox) {
  for (uint32_t id : {37013u, 31005u, 71699u, 31003u, 31002u}) {
    Click(Open(id));
    EXPECT_FALSE(SystemMessageDialog.visible) << id;
    EXPECT_EQ(SystemMessageDialog.gameValues[0], 7) << "a close keeps the mode " << id;
  }
  for (uint32_t id : {14978u, 37652u, 37036u}) {
    Click(Open(id));
    EXPECT_FALSE(SystemMessageDialog.visible) << id;
    EXPECT_EQ(SystemMessageDialog.gameValues[0], 0) << "a dismiss clears the mode " << id;
    // The lookup goes by id because the dismissal takes the clicked control out of the box; the
    // pointer that Open returned must not be used after the click.
    EXPECT_EQ(SystemMessageDialog.GetButton(id), nullptr) << "non-fixed controls go " << id;
  }
}

TEST_F(MessageBoxReplyCaseTest, ADismissWithoutAControlDoesNothingElse) {
  SystemMessageDialog.SetVisible(1);
  SystemMessageDialog.gameValues[0] = 7;
  // Click needs a control, so the event is sent directly with the id alone. 37652 is one of the
  // dismissing ids above, yet without a control both the box and its mode 7 stay as they were.
  OnGUIEvent(kGuiEventClicked, 37652, nullptr);
  EXPECT_TRUE(SystemMessageDialog.visible);
  EXPECT_EQ(SystemMessageDialog.gameValues[0], 7);
}

TEST_F(MessageBoxReplyCaseTest, TheQuitButtonsEndTheClientOnlyWhenTheyClosedTheBox) {
  OnGUIEvent(kGuiEventClicked, 31004, nullptr);
  EXPECT_FALSE(IsQuitRequested());
  Click(Open(37642));
  EXPECT_TRUE(IsQuitRequested());
  SetQuitFlag(false);
  // Unlike 31004, this id raises the flag even with no control. The flag is lowered just before,
  // since 37642 left it set and the check would pass by itself.
  OnGUIEvent(kGuiEventClicked, 30003, nullptr);
  EXPECT_TRUE(IsQuitRequested());
}

TEST_F(MessageBoxReplyCaseTest, TheWebPageQuitsOpenOnlyHttpAddresses) {
  Click(Open(38069));
  Click(Open(37643));
  // The comparison fixes the order too: 38069 opens the home page and 37643 the support page.
  EXPECT_EQ(RecordedWebPages(), (std::vector<std::string>{GetUiSettings().homePageUrl,
                                                          GetUiSettings().supportPageUrl}));
  EXPECT_TRUE(IsQuitRequested());
  // The two pages opened above are dropped, so the empty list at the end speaks only for the click
  // made with the replaced settings.
  ClearRecordedWebPages();
  UiSettings unsafe;
  unsafe.homePageUrl = "file:///etc/passwd";
  unsafe.supportPageUrl = "https://x.example/; rm -rf ~";
  SetUiSettings(unsafe);
  Click(Open(38069));
  EXPECT_TRUE(RecordedWebPages().empty()) << "another scheme is refused";
}

TEST_F(MessageBoxReplyCaseTest, TheRequestRefusalSendsTheRequesterOrMinusOne) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  // The second pass covers a refusal with nobody pending: -1 is sent as the requester (0xFFFFFFFF
  // on the wire) and the message is not held back. It is also the value the state must return to
  // after each reply.
  for (int32_t requester : {4711, -1}) {
    GetMessageBoxReplyState().PendingRequestId = requester;
    Click(Open(37007));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Type(sent[0]), 165);
    // Twelve bytes come before the two payload words: the requester at 12 to 15 and a zero at 16
    // to 19, 20 bytes in all.
    ASSERT_EQ(sent[0].size(), 20u);
    EXPECT_EQ(static_cast<int32_t>(GetLe32(sent[0].data() + 12)), requester);
    EXPECT_EQ(GetLe32(sent[0].data() + 16), 0u);
    EXPECT_EQ(GetMessageBoxReplyState().PendingRequestId, -1);
    EXPECT_FALSE(SystemMessageDialog.visible);
  }
}

TEST_F(MessageBoxReplyCaseTest, PreparedMessagesGoOutAsTheyAre) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  auto prepared = NewFieldMessage<16>(512);
  // Four different bytes make a reordered or rebuilt payload show up in the comparison.
  PutLe32(prepared.data() + 12, 0xA1B2C3D4u);
  GetMessageBoxReplyState().PreparedMessage16B = prepared;
  Click(Open(37701));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 512);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 0xA1B2C3D4u);
}

}  // namespace
}  // namespace vaelmoor
