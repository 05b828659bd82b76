/*
 * Sets up the cash shop's buy, gift, loading and limited edition windows, a small item database
 * and a connected field link for the shop cases. The windows, the item database and the code pages
 * are program-wide, so SetUp saves or fills them and TearDown puts them back before the base
 * teardown. Cases add list entries and a recipient through the static helpers, then decode the
 * bytes of a sent message with the field readers.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "../gamedata/gamedata_test_files.h"
#include "core/code_page_fonts.h"
#include "field/field_state.h"
#include "gamedata/item_database.h"
#include "gui/cash_buy_ids.h"
#include "gui/gui_check_box.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_list_control.h"
#include "gui/gui_static.h"
#include "platform/code_page.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/cash_buy_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor::test {

// The cash shop's windows as the shop would build them (only the controls the cases read), three
// saleable items (kinds 1 and 2) and one without a sale name, the string table, and a field link
// whose next send serial is 7.
class CashShopCaseTest : public UiCaseTest {
 protected:
  static constexpr int32_t kCloak = 8010001;
  static constexpr int32_t kRing = 8010002;
  static constexpr int32_t kBlade = 8010003;
  static constexpr int32_t kNameless = 8010004;
  static constexpr int32_t kLongName = 8010005;  // 16 two-byte characters

  void SetUp() override {
    saved_client_ = ClientCodePage;
    saved_service_ = ServiceCodePage();
    // Code page 949 stores a Hangul syllable in two bytes, so both settings decide how long a
    // converted name gets: the 16 syllables of kLongName make 32 bytes.
    ClientCodePage = 949;
    SetServiceCodePage(949);
    ItemFileWriter file;
    // Field 27 holds the kind. Kinds 1 and 2 go to the items for sale, and kNameless gets 7, the
    // kind that leads to no sale name.
    file.Add(ItemRecordWriter(0, kCloak, u"Cloak").Field(27, 1), 0)
        .Add(ItemRecordWriter(0, kRing, u"Ring").Field(27, 2), 0)
        .Add(ItemRecordWriter(0, kBlade, u"Blade").Field(27, 1), 0)
        .Add(ItemRecordWriter(0, kNameless, u"Plain").Field(27, 7), 0)
        .Add(ItemRecordWriter(0, kLongName, std::u16string(16, u'가')).Field(27, 1), 0);
    const auto bytes = file.Bytes();
    GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
    CashBuyDialogs& d = GetCashBuyDialogs();
    // The four buy windows share one dialog id and the same control ids, so a case can run the
    // same steps on whichever window it picks.
    for (CGUIDialog* buy : {&d.CashBuyDialog, &d.AuctionChargeBuyDialog,
                            &d.ItemOperationCashBuyDialog, &d.RecommendCashBuyDialog}) {
      buy->id = kCashBuyDialogId;
      buy->AddListBoxSCol(kCashBuyItemList, 0, 0, 200, 16, 5, nullptr);
      buy->AddListControl(kCashBuyChoiceList, 0, 0, 200, 80, 2, nullptr, 0, 0, nullptr);
      buy->AddCheckBox(kCashBuyCheck, 0, 0, nullptr, 0, 1, 1, nullptr);
      buy->AddButton(kCashBuyOkButton, 0, 0, nullptr, 0, 0, nullptr);
      buy->AddButton(kCashBuyCancelButton, 0, 0, nullptr, 0, 0, nullptr);
    }
    // CashBuyDialog has three text controls with ids of its own, while the other three buy windows
    // use the two shared price ids.
    for (uint32_t id : {70030u, 70031u, 70032u})
      d.CashBuyDialog.AddStatic(id, 0, 0, nullptr, 0, 0, nullptr);
    for (CGUIDialog* buy :
         {&d.AuctionChargeBuyDialog, &d.ItemOperationCashBuyDialog, &d.RecommendCashBuyDialog})
      for (uint32_t id : {kCashBuyPriceA, kCashBuyPriceB})
        buy->AddStatic(id, 0, 0, nullptr, 0, 0, nullptr);
    // The gift window has its own item list id, 70101, but reuses the choice list and check box
    // ids of the buy windows. Edit box 70120 is the one SetRecipient fills.
    CGUIDialog& gift = d.CashGiftDialog;
    gift.id = 70100;
    gift.AddListBoxSCol(70101, 0, 0, 200, 16, 5, nullptr);
    gift.AddListControl(kCashBuyChoiceList, 0, 0, 200, 80, 2, nullptr, 0, 0, nullptr);
    gift.AddCheckBox(kCashBuyCheck, 0, 0, nullptr, 0, 1, 1, nullptr);
    for (uint32_t id : {70130u, 70131u, 70132u}) gift.AddStatic(id, 0, 0, nullptr, 0, 0, nullptr);
    gift.AddIMEEditBox(70120, u"", 20, 0, 0, 0, 120, 16, 1, nullptr);
    gift.AddIMEEditBox(70121, u"", 200, 0, 0, 0, 120, 16, 1, nullptr);
    for (uint32_t id : {70110u, 70111u, 70112u}) gift.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
    CGUIDialog& frame = d.CashLoadingDialog;
    frame.id = 70135;
    for (uint32_t id : {70136u, 70137u}) frame.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
    CGUIDialog& window = d.LimitedEditionDialog;
    window.id = 70138;
    window.AddComboBox(70142, 0, 0, 192, 21, nullptr, 0, 0, nullptr);
    for (uint32_t id : {70139u, 70140u}) window.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
    ConnectField();
    // Set after connecting, so nothing done while the link is made can move the serial the cases
    // count from.
    SendSerial = 7;
  }
  void TearDown() override {
    CashBuyDialogs& d = GetCashBuyDialogs();
    // These windows outlive the case, so besides the controls their visibility, focus and game
    // values are reset; a value left behind would reach the next case.
    for (CGUIDialog* shop : {&d.CashBuyDialog, &d.AuctionChargeBuyDialog,
                             &d.ItemOperationCashBuyDialog, &d.RecommendCashBuyDialog,
                             &d.CashGiftDialog, &d.CashLoadingDialog, &d.LimitedEditionDialog}) {
      shop->RemoveAllControls();
      shop->SetVisible(0);
      shop->focus = 0;
      for (int32_t& v : shop->gameValues) v = 0;
    }
    // Assigning an empty database drops the items parsed in SetUp.
    GetItemDatabase() = ItemDatabase{};
    ClientCodePage = saved_client_;
    SetServiceCodePage(saved_service_);
    UiCaseTest::TearDown();
  }

  static CashBuyDialogs& Dialogs() { return GetCashBuyDialogs(); }
  // The id must belong to a text control the window already has, because the result of the lookup
  // is used unchecked.
  static void SetStatic(CGUIDialog& d, uint32_t id, const char16_t* text) {
    d.GetStatic(id)->SetTextNoResize(text);
  }
  static std::u16string StaticText(CGUIDialog& d, uint32_t id) { return d.GetStatic(id)->text; }
  // A list entry as the shop adds it: the item id, a text and the three entry values.
  static void AddEntry(CGUIDialog& d, uint32_t listId, int32_t item, int32_t a = -1, int32_t b = -1,
                       int32_t c = -1, const char16_t* text = u"entry") {
    // The three trailing entry values default to -1, so a case passes only those it cares about.
    d.GetSColListBox(listId)->AddTextItem(static_cast<uint32_t>(item), text, 0, 0, 0, 0, 0, 0, a, b,
                                          c);
  }
  static void SetRecipient(const char16_t* name) {
    Dialogs().CashGiftDialog.GetIMEEditBox(70120)->buffer.SetText(
        name, static_cast<int32_t>(std::u16string(name).size()));
  }
  // Reads a fixed-width text field and cuts it at the first NUL: eight bytes holding Ann and five
  // NULs give Ann. With no NUL in the field, find returns npos and the whole width is kept. The
  // message must reach at least to at + bytes.
  static std::string FieldText(const std::vector<uint8_t>& m, size_t at, size_t bytes) {
    std::string text(reinterpret_cast<const char*>(m.data() + at), bytes);
    return text.substr(0, text.find('\0'));
  }
  // Reads four little-endian bytes as signed, so FF FF FF FF comes back as -1.
  static int32_t I32(const std::vector<uint8_t>& m, size_t at) {
    return static_cast<int32_t>(GetLe32(m.data() + at));
  }

  uint32_t saved_client_ = 0;
  uint32_t saved_service_ = 0;
  // Ids listed without a text read as T and their number. 1074020 gets a format with two text
  // places instead, so a case can check the words filled into it.
  StringTableFixture strings_{
      {1130012, 1130013, 1130018, 1130019, 1130020, 1130046, 1130053, 1130054, 1130058, 1130069,
       1130078, 1010084, 1074020, 1073101, 1080068, 1010188},
      {{1074020, "Package %s until %s"}}};
};

}  // namespace vaelmoor::test
