// The press on the trade's own money: the money entry, then only a note once money is offered.
#include "ui/trade/trade_money_case.h"

#include <gtest/gtest.h>

#include <string>

#include "gui/gui_button.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box.h"
#include "gui/shop_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "state/own_trade.h"
#include "static_test_fixture.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/number_entry_request.h"

namespace vaelmoor::test {
namespace {

// Presses the trade's own money figure twice, against small trade and number entry dialogs built
// by hand. The first press, with nothing offered, opens and prepares the entry; the second, with
// tradeMoneyA set, leaves it closed and adds one line to the chat list instead.
class TradeMoneyCaseTest : public StaticTest {
 protected:
  static bool Mouse(CGUIStatic& control, uint32_t message) {
    return control.HandleMouse(message, 0, 0, 0, 0);
  }
  StringTableFixture texts_{{1071020, 1010214}};
};

TEST_F(TradeMoneyCaseTest, TheTradeMoneyOpensTheEntryOnceAndThenOnlyNotesTheOffer) {
  CGUIDialog& trade = Dialog(kTradeDialogId, 0, 0, 300, 300);
  CGUIStatic& money = Static(trade, kTradeOwnMoney, 0, 0, nullptr);
  CGUIListBox* list = nullptr;
  ASSERT_TRUE(trade.AddListBox(kTradeChatList, 0, 0, 200, 100, nullptr, 0, 1, &list));
  CGUIDialog& entry = Dialog(kCountBoxDialogId, 0, 0, 200, 100);
  // Hidden first, so the visible entry below is the press's doing.
  entry.visible = 0;
  CGUIButton* ok = nullptr;
  entry.AddButton(kCountBoxOkButton, 0, 0, nullptr, 0, 1, &ok);
  CGUIStatic& prompt = Static(entry, kCountBoxPrompt, 0, 0, nullptr);
  CGUIIMEEditBox* edit = nullptr;
  ASSERT_TRUE(entry.AddIMEEditBox(kCountBoxEntry, u"", 4, 32, 0, 0, 80, 16, 1, &edit));
  // Leftover text from an earlier use; the press has to empty it.
  edit->buffer.InsertRange(u"12", u"12" + 2);
  // The result is false even though the press opened the entry, so it does not tell whether the
  // press had an effect.
  EXPECT_FALSE(Mouse(money, 0x201));
  EXPECT_EQ(entry.visible, 1);
  EXPECT_EQ(NumberEntryPurpose(), 4) << "the trade offer";
  EXPECT_EQ(std::u16string(prompt.text), u"T1010214");
  // Nine digits reach at most 999,999,999, which fits a signed 32-bit amount.
  EXPECT_EQ(edit->maxBytes, 9);
  EXPECT_EQ(edit->maxWidth, 72);
  EXPECT_TRUE(edit->buffer.text.empty());
  EXPECT_EQ(entry.focus, 1);
  EXPECT_EQ(list->GetItemCount(), 0);
  // Closed again by hand, so a second opening would show.
  entry.visible = 0;
  Own().Trade().tradeMoneyA = 500;
  Mouse(money, 0x201);
  EXPECT_EQ(entry.visible, 0) << "money already offered";
  ASSERT_EQ(list->GetItemCount(), 1);
}

}  // namespace
}  // namespace vaelmoor::test
