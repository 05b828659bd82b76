// The guild messenger window, its sub-dialogs and the NPC dialog's guild-war and alliance
// buttons: the cases that work here, and the rows that forward to the guild handlers.
#include "ui/events/guild_dialog_case.h"
#include "gui/alliance_battle_ids.h"
#include "gui/system_message_ids.h"
#include "scripting/npc_dialog_buttons.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "gui/gui_check_box.h"
#include "gui/gui_manager.h"
#include "gui/guild_messenger_ids.h"
#include "gui/guild_window_ids.h"
#include "net/messenger_server.h"
#include "net/net_state.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "support/messenger_frames.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/alliance_battle_dialogs.h"
#include "ui/dialogs/guild_dialog_state.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Clicks the guild messenger's, rank dialog's and NPC dialog's buttons and checks dialog flags,
// message boxes or the bytes that reach a loopback messenger server. A dialog or button that a
// test names is made on demand, so each test sets up just what it clicks. The dialog list holds
// plain pointers, so the teardown empties it and removes the controls before the test's own
// dialogs are freed. Tests that expect messenger traffic must connect first.
class GuildDialogCaseTest : public test::UiCaseTest {
 protected:
  void TearDown() override {
    GetMessengerServer().Disconnect();
    ResetNetState();
    GUIManager.dialogList.RemoveAll();
    for (CGUIDialog* d : touched_) d->RemoveAllControls();
    touched_.clear();
    dialogs_.clear();
    test::UiCaseTest::TearDown();
  }
  // The shown dialog with the id: the game's own when it is listed, else one of the test's.
  CGUIDialog& Dialog(uint32_t id) {
    CGUIDialog* d = FindDialog(id);
    if (d == nullptr) {
      dialogs_.push_back(std::make_unique<CGUIDialog>());
      d = dialogs_.back().get();
      d->id = id;
      d->visible = 1;
      GUIManager.dialogList.Add(d);
    }
    touched_.insert(d);
    return *d;
  }
  // Adds the button just the first time, so pressing an id twice clicks the same control.
  CGUIButton* Button(uint32_t dialog, uint32_t id) {
    CGUIDialog& d = Dialog(dialog);
    CGUIButton* b = d.GetButton(id);
    if (b == nullptr) d.AddButton(id, 10, 10, nullptr, 0, 0, &b);
    return b;
  }
  // The click as the toolkit reports it; the remembered control afterwards is not visible
  // here, so the rows that clear it are checked through their dialog.
  void Press(uint32_t dialog, uint32_t id) { Click(Button(dialog, id)); }

  // The order matters: the ciphers are set up before the link opens, and sending is allowed once
  // the server has accepted it. A failed assertion here leaves this method alone, so callers wrap
  // it in ASSERT_NO_FATAL_FAILURE.
  void ConnectMessenger() {
    SetUpLinkCiphers();
    ASSERT_EQ(GetMessengerServer().Connect(0, 100, "127.0.0.1", messenger_.port_text()), 1);
    ASSERT_TRUE(messenger_.WaitAccepted(1));
    GetMessengerServer().SetSendAllowed(true);
  }
  std::vector<std::vector<uint8_t>> MessengerSent(size_t at_least) {
    return test::WaitMessengerFrames(messenger_, at_least);
  }

  std::vector<std::unique_ptr<CGUIDialog>> dialogs_;
  // Also holds dialogs that belong to the game and outlive the test; those are cleared of controls
  // but not freed.
  std::set<CGUIDialog*> touched_;
  test::LoopbackServer messenger_;
  test::StringTableFixture strings_{{1010002, 1060021}};
};

TEST_F(GuildDialogCaseTest, TheButtonsThatUnhoverClearTheFlag) {
  for (uint32_t id : std::initializer_list<uint32_t>{
           kGuildMessengerNoticeDeleteButton, kGuildMessengerNoticeAddButton,
           kGuildMessengerMailButton, kGuildMessengerMarkBrowseButton, kOtherGuildCancelButton}) {
    CGUIButton* b = Button(kGuildMessengerDialogId, id);
    b->mouseOver = 1;
    Click(b);
    EXPECT_EQ(b->mouseOver, 0) << id;
  }
  // A plain row leaves the hover to the toolkit.
  CGUIButton* tab = Button(kGuildMessengerDialogId, kGuildMessengerDataTab);
  tab->mouseOver = 1;
  Click(tab);
  EXPECT_EQ(tab->mouseOver, 1);
}

TEST_F(GuildDialogCaseTest, TheNpcDialogsWarQuestionButtonHidesItAfterAsking) {
  for (uint32_t id : {14923u}) {
    SCOPED_TRACE(id);
    CGUIDialog& npc = Dialog(kNpcDialogId);
    npc.visible = 1;
    // The hover is put on the pressed button, so that the null afterwards comes from the click.
    GUIHoverControl = Button(kNpcDialogId, id);
    Press(kNpcDialogId, id);
    EXPECT_EQ(npc.visible, 0);
    EXPECT_EQ(GUIHoverControl, nullptr);
  }
}

TEST_F(GuildDialogCaseTest, TheRankRadiosChooseAndCancelForgetsTheChoiceBeforeHiding) {
  CGUIDialog& rank = Dialog(kGuildRankDialogId);
  struct Row {
    uint32_t id;
    int32_t choice;
  };
  // Choosing stores the rank number and leaves the dialog open; the first and the two last ranks
  // stand for the row of radios.
  for (const Row& row :
       {Row{kGuildRank0Radio, 0}, Row{kGuildRank8Radio, 8}, Row{kGuildRank9Radio, 9}}) {
    Press(kGuildRankDialogId, row.id);
    EXPECT_EQ(GetGuildDialogState().GuildRankChoice, row.choice) << row.id;
    EXPECT_EQ(rank.visible, 1);
  }
  Press(kGuildRankDialogId, kGuildRankCancelButton);
  // -1 stands for no choice, since 0 is a valid rank. The OK press below relies on this state.
  EXPECT_EQ(GetGuildDialogState().GuildRankChoice, -1);
  EXPECT_EQ(rank.visible, 0);

  // The OK button without a choice refuses, and hides the dialog.
  rank.visible = 1;
  Press(kGuildRankDialogId, kGuildRankOkButton);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"NonData"});
  EXPECT_EQ(rank.visible, 0);
}

TEST_F(GuildDialogCaseTest, ClickingTheSettingCheckBoxLeavesItUnchecked) {
  CGUICheckBox* box = nullptr;
  ASSERT_TRUE(Dialog(kGuildMessengerDialogId)
                  .AddCheckBox(kGuildMessengerAllianceGuild1Box, 10, 10, nullptr, 0, 0, 0, &box));
  box->SetCheck(1);  // as the toolkit ticks it before it reports the click
  Click(box);
  EXPECT_EQ(box->checked, 0);
  // The second click starts from an unticked box. Going 1 to 0 and then 0 to 0 shows that the
  // handler writes 0 and does not flip the value.
  Click(box);
  EXPECT_EQ(box->checked, 0);
}

TEST_F(GuildDialogCaseTest, TheAllianceCreateCancelDropsTheFocusAndHidesOnlyThatDialog) {
  CGUIDialog& create = GetAllianceBattleDialogs().AllianceCreateDialog;
  create.id = kAllianceCreateDialogId;
  create.visible = 1;
  // This dialog is the game's own and was not fetched through Dialog, so it has to be noted by
  // hand or its cancel button would stay in it after the test.
  touched_.insert(&create);
  // A second visible dialog, to show that the cancel hides the create dialog and leaves this one
  // up.
  CGUIDialog& messenger = Dialog(kGuildMessengerDialogId);
  CGUIButton* cancel = nullptr;
  ASSERT_TRUE(create.AddButton(kAllianceCreateCancelButton, 10, 10, nullptr, 0, 0, &cancel));
  GUIFocusControl = cancel;
  Click(cancel);
  EXPECT_EQ(GUIFocusControl, nullptr);
  EXPECT_EQ(create.visible, 0);
  EXPECT_EQ(messenger.visible, 1);
}

TEST_F(GuildDialogCaseTest, TheAllianceQuestAndRepayButtonsAskWithTheirKinds) {
  Press(kNpcDialogId, 14905);
  Press(kNpcDialogId, 14909);
  const auto boxes = RecentSystemMessages();
  // Both boxes are kept in the order of the presses. The first is a plain notice; the second has a
  // kind of its own and is centred.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, u"T1010002");
  EXPECT_EQ(boxes[0].kind, kPlainNoticeKind);
  EXPECT_EQ(boxes[1].text, u"T1060021");
  EXPECT_EQ(boxes[1].kind, 37669);
  EXPECT_NE(boxes[1].centre, 0);
}

TEST_F(GuildDialogCaseTest, TheWarRequestListViewAndExitButtonsSendTheirMessengerMessages) {
  ASSERT_NO_FATAL_FAILURE(ConnectMessenger());
  Press(kNpcDialogId, 14902);
  Press(kNpcDialogId, 14906);
  Press(kNpcDialogId, 14908);
  // Waits until three frames are in. They are compared in the order of the presses.
  const auto frames = MessengerSent(3);
  ASSERT_EQ(frames.size(), 3u);
  // Two bytes, the id with its low byte first: 0x0DB2 is 3506.
  EXPECT_EQ(frames[0], (std::vector<uint8_t>{0xB2, 0x0D}));  // 3506
  EXPECT_EQ(frames[1], (std::vector<uint8_t>{0xE8, 0x0C}));  // 3304
  // This message has a body: the id in the first two bytes and 20 zero bytes after it, compared
  // whole so that a stray value in the body would show.
  std::vector<uint8_t> exit(22, 0);
  PutLe16(exit.data(), 3514);
  EXPECT_EQ(frames[2], exit);
}

}  // namespace
}  // namespace vaelmoor
