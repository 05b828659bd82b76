// The yes-replies of the inventory's item-use and tier questions.
#include "ui/events/confirmation_replies_case.h"

#include <gtest/gtest.h>

#include "field/field_msg_layouts.h"
#include "field/field_state.h"
#include "gui/gui_button.h"
#include "gui/system_dialog_ids.h"
#include "objects/my_player_object.h"
#include "stage/my_stage.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "support/character_list_port_fake.h"
#include "support/string_table_fixture.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/message_box_answer.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/item_use_answer_handlers.h"
#include "ui/inventory/bag_use_answers.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Presses the answer buttons of message boxes and checks which message goes out and whether the
// box closes. Press drives a local box that carries the system message box's id, while the warp
// ticket tests also watch the shared SystemMessageDialog. For those tickets the question leaves a
// pending answer through AnswerMessageBox, and the press runs it. Sent() hands over just the
// messages since it was last read, so each step can be checked by itself.
class ConfirmationRepliesCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override { box_.id = kSystemMessageDialogId; }
  void TearDown() override {
    g_pMyStage = nullptr;
    UiCaseTest::TearDown();
  }
  // Acts out one question and its answer. The value a question would remember goes into the box's
  // first game value, and the default of -1 means that nothing was kept.
  void Press(uint32_t id, int32_t kept = -1) {
    box_.visible = 1;
    box_.gameValues[0] = kept;
    // A box's buttons come with its question.
    box_.RemoveControl(id);
    box_.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
    Click(box_.GetButton(id));
  }
  CGUIDialog box_;
};

TEST_F(ConfirmationRepliesCaseTest, TheItemRepliesUseTheCellTheirQuestionKept) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  // Both replies take the pocket from here. The cell differs: the first reply reads the box's kept
  // value, 9, and the second reads PendingUseSlotAlt, 5.
  Inventory().RightClickPocket = 4;
  Press(37748, 9);
  EXPECT_EQ(box_.visible, 0);
  Inventory().PendingUseSlotAlt = 5;
  Press(38056);
  EXPECT_EQ(box_.visible, 0);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  struct Use {
    uint8_t pocket;
    uint8_t cell;
  };
  const Use uses[] = {{4, 9}, {4, 5}};
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(Type(sent[i]), 111) << i;
    EXPECT_EQ(sent[i][12], uses[i].pocket) << i;
    EXPECT_EQ(sent[i][13], uses[i].cell) << i;
  }

  // Without a kept cell the box closes and nothing goes.
  Press(37748, -1);
  EXPECT_EQ(box_.visible, 0);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ConfirmationRepliesCaseTest, TheSteeringStopSendsOnlyWhileTheSteeringLasts) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  // The box stays open until a stage, a local player and a nonzero steering mode are all there.
  // The three presses add these conditions step by step.
  Press(37625);
  EXPECT_EQ(box_.visible, 1) << "no stage";
  MyStage stage;
  jObject_MyPlayer player;
  stage.LocalPlayer = &player;
  g_pMyStage = &stage;
  Press(37625);
  EXPECT_EQ(box_.visible, 1) << "the steering has ended";
  EXPECT_TRUE(Sent().empty());
  player.m_steeringMode = 1;
  Press(37625);
  EXPECT_EQ(box_.visible, 0);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 382);
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(sent[0][12], 0);
}

TEST_F(ConfirmationRepliesCaseTest, TheCashShopRequestGoesAsTheShopPreparedIt) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  const FieldMsg254 kept = PrefilledMsg254;
  PrefilledMsg254.SetU32(12, 70123);
  Press(37561);
  EXPECT_EQ(box_.visible, 0);
  const auto sent = Sent();
  // The prepared message is a global, so it is put back before the assertions: a failing ASSERT
  // leaves the function at once and would skip a later restore.
  PrefilledMsg254 = kept;
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(Type(sent[0]), 254);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 70123u);
}

TEST_F(ConfirmationRepliesCaseTest, ThePetSaleSendsTheMoneyButtonsStoredByteSignExtended) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  CGUIDialog& money = GetSystemDialogs().MoneyInOutDialog;
  money.AddButton(kMoneyInOutOkButton, 0, 0, nullptr, 0, 0, nullptr);
  struct Row {
    int32_t stored;
    int32_t sent;
  };
  // Only the low byte of the stored value counts, read as signed. 0x1FE keeps 0xFE, which is -2
  // and goes out as a 32-bit -2, while 9 stays 9.
  for (const Row row : {Row{9, 9}, Row{0x1FE, -2}}) {
    money.GetButton(kMoneyInOutOkButton)->userValue1 = row.stored;
    Press(37577);
    EXPECT_EQ(box_.visible, 0);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << row.stored;
    EXPECT_EQ(Type(sent[0]), 302);
    ASSERT_EQ(sent[0].size(), 16u);
    EXPECT_EQ(static_cast<int32_t>(GetLe32(sent[0].data() + 12)), row.sent) << row.stored;
  }
  // The money dialog is shared between tests, so the button added here is taken out again.
  money.RemoveControl(kMoneyInOutOkButton);
}

class WarpItemConfirmTest : public ConfirmationRepliesCaseTest {
 protected:
  void SetUp() override {
    ConfirmationRepliesCaseTest::SetUp();
    g_pMyInfoState->loaded = 1;
    CurrentInventoryPocket = 0;
    // Press shows only the local box. The ticket's answer works on the shared one, which is
    // therefore shown by hand.
    SystemMessageDialog.visible = 1;
  }
  void TearDown() override {
    SystemMessageDialog.visible = 0;
    ConfirmationRepliesCaseTest::TearDown();
  }
  // Fills one cell of the pocket at index 2, which the sent message calls pocket 3.
  static void Stack(int32_t cell, int32_t item, uint8_t locked) {
    ItemData& record = g_pMyInfoState->Pockets().pockets[2][static_cast<size_t>(cell)];
    record.itemId = item;
    record.Count = 1;
    record.Locked = locked;
  }
  // Supplies the character count the answer checks before it uses a ticket: 11 lets it through, 12
  // refuses.
  test::CharacterListPortFake characters_;
  test::StringTableFixture strings_{{1074396}};
};

TEST_F(WarpItemConfirmTest, TheFirstUnlockedStackOfTheAskedTicketIsUsed) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  // Cell 1 holds another item and cell 2 is locked, so the search has to pass both and settle on
  // cell 4. Cell 6 would match too but comes later.
  Stack(1, 8890236, 0);
  Stack(2, 8849037, 1);  // locked
  Stack(4, 8849037, 0);
  Stack(6, 8849037, 0);
  AnswerMessageBox(37938, [] { OnWarpItemConfirm(8849037); });
  characters_.count = 11;
  Press(37938);
  EXPECT_EQ(SystemMessageDialog.visible, 0);
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 111);
  EXPECT_EQ(sent[0][12], 3);
  EXPECT_EQ(sent[0][13], 4);

  // Another asked item, or none held, uses nothing but still closes the box.
  SystemMessageDialog.visible = 1;
  // The earlier press used up its answer, so a new one is registered. This item is in no cell.
  AnswerMessageBox(37938, [] { OnWarpItemConfirm(8890001); });
  Press(37938);
  EXPECT_EQ(SystemMessageDialog.visible, 0);
  EXPECT_TRUE(Sent().empty());
  // A yes whose question is gone (no answer pending) uses nothing either.
  SystemMessageDialog.visible = 1;
  Press(37938);
  EXPECT_EQ(SystemMessageDialog.visible, 0);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(WarpItemConfirmTest, TwelveCharactersRefuseAndLeaveTheRefusalShown) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  Stack(0, 8849037, 0);
  AnswerMessageBox(37938, [] { OnWarpItemConfirm(8849037); });
  characters_.count = 12;
  Press(37938);
  EXPECT_TRUE(Sent().empty());
  ASSERT_FALSE(BoxTexts().empty());
  EXPECT_EQ(BoxTexts().back(), StringText(1074396));
  // The refusal is shown in the very box that asked, so this outcome must not hide it as the
  // others do.
  EXPECT_EQ(SystemMessageDialog.visible, 1);
}

}  // namespace
}  // namespace vaelmoor
