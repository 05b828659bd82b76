// The panic window's handlers: the item question of the third button with its check box and map
// refusals, the fourth button's balance floor, the effect window's close, the message entry and
// its confirmation, and the panic questions' replies.
#include "ui/events/panic_handlers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../gamedata/gamedata_test_files.h"
#include "core/app_globals.h"
#include "gamedata/item_database.h"
#include "gui/gui_check_box.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_radio_button.h"
#include "gui/system_message_ids.h"
#include "net/wire_bytes.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "support/cash_shop_port_fake.h"
#include "support/map_location_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/war_result_panic_dialogs.h"
#include "ui/events/panic_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Calls the panic handlers directly on hand-built windows and reads back the newest notice line,
// the message boxes raised and the windows' visible flags. The fixture registers bare dialogs in
// the global GUIManager and keeps raw pointers to them, while fakes supply the map and the cash
// balance. Handlers also talk to each other through the global panic state: the message entry
// stores a text there and the confirmation reads it. Windows, item database and account level are
// globals, so TearDown has to put them back before another test runs.
class PanicHandlersTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    state_->loaded = 1;
    // Map 2/1 matches none of the refusals, so a test that leaves it alone gets past the map
    // check.
    map_.theme = 2;
    map_.stage = 1;
    panic_ = &Dialog(kPanicDialogId, true);
    for (uint32_t id : {kPanicFirstCheckBox, kPanicSecondCheckBox})
      panic_->AddCheckBox(id, 0, 0, nullptr, 0, 1, 0, nullptr);
    effect_ = &Dialog(kPanicEffectDialogId, false);
    // Starts visible so that a test can tell when a handler hides it.
    resurrection_ = &Dialog(kYangyakResurrectionDialogId, true);
    box_ = &Dialog(kSystemMessageDialogId, true);
    for (uint32_t id : {70582u, 70583u, 70597u}) box_->AddButton(id, 0, 0, nullptr, 0, 1, nullptr);
    entry_ = &Dialog(kPanicMessageDialogId, true);
    entry_->AddIMEEditBox(kPanicMessageEdit, u"", 56, 200, 0, 0, 200, 20, 1, &edit_);
    entry_->AddButton(kPanicMessageOkButton, 0, 0, nullptr, 0, 1, nullptr);
  }
  void TearDown() override {
    GetItemDatabase() = ItemDatabase{};
    AccountLevel = 0;
    // The list holds raw pointers, so it is emptied before dialogs_ destroys the windows.
    GUIManager.dialogList.RemoveAll();
    dialogs_.clear();
    test::UiCaseTest::TearDown();
  }
  // Each window lives behind a unique_ptr, so growth of dialogs_ moves only the pointers and
  // references returned earlier stay valid.
  CGUIDialog& Dialog(uint32_t id, bool visible) {
    dialogs_.push_back(std::make_unique<CGUIDialog>());
    CGUIDialog& d = *dialogs_.back();
    d.id = id;
    d.visible = visible ? 1 : 0;
    GUIManager.dialogList.Add(&d);
    return d;
  }
  void Check(uint32_t id, bool on) { panic_->GetCheckBox(id)->checked = on ? 1 : 0; }
  void PutPanicItem(int32_t slot, uint8_t locked) {
    ItemData& d = state_->Pockets().pockets[2][static_cast<size_t>(slot)];
    d.itemId = 8890192;
    d.Locked = locked;
  }
  static std::u16string NoticeText() { return std::get<0>(NewestNotice()); }
  // Gives 0 when no box was raised, so a missing box fails the comparison instead of calling
  // back() on an empty vector.
  static int32_t LastKind() {
    const auto boxes = RecentSystemMessages();
    return boxes.empty() ? 0 : boxes.back().kind;
  }

  std::vector<std::unique_ptr<CGUIDialog>> dialogs_;
  CGUIDialog* panic_ = nullptr;
  CGUIDialog* effect_ = nullptr;
  CGUIDialog* resurrection_ = nullptr;
  CGUIDialog* box_ = nullptr;
  CGUIDialog* entry_ = nullptr;
  CGUIIMEEditBox* edit_ = nullptr;
  test::MapLocationPortFake map_;
  test::StringTableFixture strings_{
      {1073082, 1073017, 1074194, 1063020, 1065197, 1100045, 1130025, 1022052, 1062002},
      {{170904, "Send %s?"}}};
};

TEST_F(PanicHandlersTest, TheThirdButtonsCheckBoxOnlyTellsAndKeepsThePanicWindow) {
  Check(kPanicFirstCheckBox, true);
  // The unlocked item would let the question through, so only the check box can be what stops it
  // here.
  PutPanicItem(5, 0);
  OnPanicButton3();
  EXPECT_EQ(NoticeText(), StringText(1073082));
  EXPECT_TRUE(panic_->visible);
  EXPECT_TRUE(RecentSystemMessages().empty());
}

TEST_F(PanicHandlersTest, TheThirdButtonAsksOnlyWithAnUnlockedItemOffTheListedMaps) {
  PutPanicItem(5, 1);
  OnPanicButton3();
  // A locked item counts as none: the red line and the window back.
  EXPECT_EQ(NoticeText(), StringText(1074194));
  EXPECT_TRUE(panic_->visible);
  EXPECT_TRUE(RecentSystemMessages().empty());

  // The locked item stays in slot 5, so the handler has to pass it by and accept the one in slot
  // 6.
  PutPanicItem(6, 0);
  OnPanicButton3();
  EXPECT_FALSE(panic_->visible);
  EXPECT_FALSE(resurrection_->visible);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(1073017)});
  EXPECT_EQ(LastKind(), 37604);
}

TEST_F(PanicHandlersTest, TheMapRefusalsComeInOrderAndBringThePanicWindowBack) {
  struct Row {
    int32_t theme, stage, text;
  };
  // No item is held in these rounds, yet the newest line is the map's own and not 1074194: the map
  // refusal ends the handler.
  for (const Row& row : {Row{10, 21, 1063020}, Row{10, 41, 1065197}, Row{1, 1, 1100045}}) {
    SCOPED_TRACE(row.text);
    map_.theme = row.theme;
    map_.stage = row.stage;
    panic_->visible = 1;
    OnPanicButton3();
    EXPECT_EQ(NoticeText(), StringText(row.text));
    EXPECT_EQ(std::get<1>(NewestNotice()), 255);
    EXPECT_EQ(std::get<4>(NewestNotice()), 1000);
    EXPECT_TRUE(panic_->visible);
  }
  // A held item on a listed map: the refusal alone, no second line.
  PutPanicItem(0, 0);
  // The map is still 1/1 from the last row. Counting from here shows that one press adds exactly
  // one line even with a usable item.
  const int32_t lines = MainNoticeLines.count;
  OnPanicButton3();
  EXPECT_EQ(MainNoticeLines.count, lines + 1);
  EXPECT_TRUE(RecentSystemMessages().empty());
}

TEST_F(PanicHandlersTest, TheFourthButtonNeedsSixHundredSixtyBeforeAnyMapCheck) {
  test::CashShopPortFake cash;
  // The two balances are added: 600 + 59 = 659 is refused, and 600 + 60 = 660 below is enough.
  cash.balance_a = 600;
  cash.balance_b = 59;
  // Map 10/21 is one the third button refuses, so the balance line appearing here shows that the
  // balance is tested first.
  map_.theme = 10;
  map_.stage = 21;
  OnPanicButton4();
  EXPECT_EQ(NoticeText(), StringText(1130025));
  EXPECT_FALSE(effect_->visible);

  cash.balance_b = 60;
  map_.theme = 2;
  Check(kPanicSecondCheckBox, true);
  OnPanicButton4();
  EXPECT_EQ(NoticeText(), StringText(1073082));
  EXPECT_FALSE(effect_->visible);

  Check(kPanicSecondCheckBox, false);
  OnPanicButton4();
  EXPECT_TRUE(effect_->visible);
  EXPECT_FALSE(panic_->visible);
  // Closing undoes the swap that the fourth button made: the effect window goes and the panic
  // window returns.
  OnPanicEffectClose();
  EXPECT_FALSE(effect_->visible);
  EXPECT_TRUE(panic_->visible);
}

TEST_F(PanicHandlersTest, AnEmptyMessageKeepsTheEntryOpenAndATypedOneIsAskedAbout) {
  OnPanicMessageOk();
  EXPECT_EQ(NoticeText(), StringText(1022052));
  EXPECT_TRUE(entry_->visible);
  EXPECT_TRUE(RecentSystemMessages().empty());

  edit_->buffer.text = u"help";
  OnPanicMessageOk();
  // The text is kept in the panic state because the edit box is cleared as soon as the question is
  // asked.
  EXPECT_EQ(GetPanicState().PanicMessageText, u"help");
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"Send help?"});
  EXPECT_EQ(LastKind(), 70596);
  EXPECT_EQ(edit_->buffer.text, u"");
  EXPECT_FALSE(entry_->visible);

  // Too long a text reads as empty.
  entry_->visible = 1;
  // Fifty-six characters, the same figure the edit box was created with, is already too long. The
  // kept "help" is replaced by an empty text, not left standing.
  edit_->buffer.text = std::u16string(56, u'x');
  OnPanicMessageOk();
  EXPECT_EQ(GetPanicState().PanicMessageText, u"");
  EXPECT_TRUE(entry_->visible);
}

TEST_F(PanicHandlersTest, TheConfirmationResetsTheTargetsOnlyWithAKeptText) {
  // Values put in by hand, so that an untouched target list can be told from a reset one. The
  // first call also needs PanicMessageText to be empty at this point.
  GetPanicState().PanicTargetCount = 4;
  GetPanicState().PanicTargets[0] = 9;
  OnPanicMessageConfirm();
  EXPECT_EQ(NoticeText(), StringText(1022052));
  EXPECT_EQ(GetPanicState().PanicTargetCount, 4);
  EXPECT_TRUE(box_->visible);

  GetPanicState().PanicMessageText = u"help";
  OnPanicMessageConfirm();
  EXPECT_FALSE(box_->visible);
  EXPECT_EQ(GetPanicState().PanicTargetCount, 0);
  EXPECT_EQ(GetPanicState().PanicTargets, PanicState::FreshPanicTargets());
}

TEST_F(PanicHandlersTest, TheQuestionsRepliesHideTheBoxAndHideOrBringBackThePanicWindow) {
  OnPanicBoxOk();
  EXPECT_FALSE(box_->visible);
  EXPECT_FALSE(panic_->visible);
  EXPECT_FALSE(resurrection_->visible);
  box_->visible = 1;
  // Set by hand to show that going back also clears the hover mark of the box's button.
  box_->GetButton(70582)->mouseOver = 1;
  OnPanicBoxBack();
  EXPECT_FALSE(box_->visible);
  EXPECT_EQ(box_->GetButton(70582)->mouseOver, 0);
  EXPECT_TRUE(panic_->visible);

  // The panic window is open again after the step back, so its hiding below is the first button's
  // doing.
  OnPanicButton1();
  EXPECT_EQ(BoxTexts().back(), StringText(1062002));
  EXPECT_EQ(LastKind(), kMoveBackQuestionKind);
  EXPECT_FALSE(panic_->visible);
}

TEST_F(PanicHandlersTest, TheEffectPurchaseSendsTheChosenEffectWithTheItemsName) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  test::CashShopPortFake cash;
  cash.balance_a = 660;
  effect_->visible = 1;
  for (uint32_t id : {kPanicEffectFirstRadio, kPanicEffectSecondRadio, kPanicEffectThirdRadio,
                      kPanicEffectFourthRadio})
    effect_->AddRadioButton(id, 1, 0, 0, nullptr, 0, 1, 0, nullptr);
  // The third radio button is the choice that arrives as 3 in byte 12 of the message.
  effect_->GetRadioButton(kPanicEffectThirdRadio)->checked = 1;
  // Without the item's name nothing is sent: a plain box, GM accounts get the id.
  OnEffectPurchaseButton();
  EXPECT_EQ(BoxTexts().back(), u"Error Non Item");
  AccountLevel = 1;
  OnEffectPurchaseButton();
  EXPECT_EQ(BoxTexts().back(), u"[GM]Error NonItem [ID = 8890137]");
  EXPECT_TRUE(effect_->visible);
  EXPECT_TRUE(Sent().empty());

  // Builds an item file in memory with a record for the id named in the GM box, so the same click
  // now finds a name.
  test::ItemFileWriter file;
  file.Add(test::ItemRecordWriter(6, 8890137, u"Flare"), 6);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  OnEffectPurchaseButton();
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // The size is asserted before the fields are read by offset: a zero word at 8, the choice at 12,
  // the name from 16.
  ASSERT_EQ(sent[0].size(), 48u);
  EXPECT_EQ(Type(sent[0]), 637);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u);
  EXPECT_EQ(sent[0][12], 3);
  // The name travels as single-byte text although the record holds UTF-16, and the string is read
  // up to its first zero byte.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 16)), "Flare");
  EXPECT_FALSE(effect_->visible);
}

}  // namespace
}  // namespace vaelmoor
