/*
 * Runs the panic window and the windows and questions that open from it. A button first passes its
 * checks on check boxes, maps, held items or cash balance, then gets a red line, a question box or
 * the effect window, while the panic window is hidden or brought back to match. The message entry
 * works in two steps: OK stores the typed text in the shared PanicState and asks, and the later
 * confirmation works from that stored text.
 */
#include "ui/events/panic_handlers.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/app_globals.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/item_data.h"
#include "gamedata/item_database.h"
#include "gamedata/item_id_rules.h"
#include "gui/cash_shop_port.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/system_message_ids.h"
#include "platform/format.h"
#include "resources/text_codec.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "tables/map_location_port.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/war_result_panic_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/panic_state.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kPanicWindow = kPanicDialogId;
constexpr uint32_t kPanicEffectWindow = kPanicEffectDialogId;
constexpr uint32_t kResurrectionWindow = kYangyakResurrectionDialogId;
constexpr uint32_t kMessageEntryWindow = kPanicMessageDialogId;
// The item whose name is looked up for the purchase and written into message 637.
constexpr int32_t kEffectItem = 8890137;
constexpr std::array<int32_t, 5> kPanicItems{8860111, 8890182, 8890192, 8890200, 8860112};
// The two cash balances together must reach this for the effect window.
constexpr int64_t kEffectBalanceFloor = 660;
// A typed message longer than this many characters is not taken.
constexpr size_t kPanicMessageLimit = 55;

void PanicRedLine(int32_t textId) {
  AddTextNotice(textId, 255, 0, 0, 1000);
}

void SetDialogShown(uint32_t id, bool shown) {
  if (CGUIDialog* d = FindDialog(id)) d->SetVisible(shown ? 1 : 0);
}

void ShowPanicWindow() {
  SetDialogShown(kPanicWindow, true);
  if (IsMapInSpecialRanges()) SetDialogShown(kResurrectionWindow, true);
}

void HidePanicWindow() {
  SetDialogShown(kPanicWindow, false);
  // Tests the window's own visibility and not the map, so the resurrection window also goes away
  // when the map is no longer one of the special ones.
  if (IsDialogVisible(kResurrectionWindow)) SetDialogShown(kResurrectionWindow, false);
}

// A missing window or check box counts as unchecked, so the handlers then go on as if the box were
// clear.
bool PanicBoxChecked(uint32_t id) {
  const CGUIDialog* panic = FindDialog(kPanicWindow);
  const CGUICheckBox* box = panic != nullptr ? panic->GetCheckBox(id) : nullptr;
  return box != nullptr && box->checked != 0;
}

// Walks pocket 3 slot by slot and stops at the first listed item whose Locked is 0. A locked one
// counts as not held, and so does everything while there is no player state.
bool HoldsUnlockedPanicItem() {
  if (g_pMyInfoState == nullptr) return false;
  ItemData record{};
  for (int32_t slot = 0; slot < GetPocketSlotCount(3); ++slot) {
    g_pMyInfoState->GetItemRecord(record, 3, slot);
    for (int32_t item : kPanicItems)
      if (record.itemId == item && record.Locked == 0) return true;
  }
  return false;
}

// The maps the third and fourth buttons refuse, each with its red line and the panic window
// back; false when none applies.
bool RefusePanicMap() {
  const int32_t theme = CurrentTheme(), stage = CurrentStage();
  int32_t text = 0;
  // The first match decides the text, so the order matters: theme 10 with stage 21 gives 1063020
  // without asking the later tests, while theme 10 with stage 29 goes on to them.
  if ((theme == 10 || theme == 15) && stage >= 21 && stage <= 28)
    text = 1063020;
  else if (IsChaosWarMap(theme, stage))
    text = 1065197;
  else if (IsChaosServerWarStage(theme, stage) || IsChaosServerWarLobby(theme, stage))
    text = 1065207;
  else if (IsListedMap())
    text = 1100045;
  if (text == 0) return false;
  PanicRedLine(text);
  ShowPanicWindow();
  return true;
}

// Hides the message box of the reply and clears the reply button's hover.
void HidePanicBox(uint32_t replyId) {
  CGUIDialog::ClearFocus();
  if (CGUIDialog* box = FindDialog(kSystemMessageDialogId)) {
    if (CGUIButton* reply = box->GetButton(replyId)) reply->mouseOver = 0;
    box->SetVisible(0);
  }
}

CGUIIMEEditBox* MessageEntryEdit() {
  CGUIDialog* entry = FindDialog(kMessageEntryWindow);
  return entry != nullptr ? entry->GetIMEEditBox(kPanicMessageEdit) : nullptr;
}

}  // namespace

void OnPanicButton1() {
  ShowTextBox(1062002, kMoveBackQuestionKind);
  HidePanicWindow();
}

void OnPanicButton3() {
  if (PanicBoxChecked(kPanicFirstCheckBox)) return PanicRedLine(1073082);
  // The window is hidden before the item and map checks, because the item question takes its
  // place. RefusePanicMap and the last lines of this function show it again when they refuse.
  HidePanicWindow();
  const bool held = HoldsUnlockedPanicItem();
  // On a listed map a held item does not open the question. RefusePanicMap then supplies the red
  // line, since its last test is that same list.
  if (held && GuildWarState != 2 && !IsListedMap()) return ShowTextBox(1073017, 37604);
  if (RefusePanicMap() || held) return;
  PanicRedLine(1074194);
  ShowPanicWindow();
}

void OnPanicButton4() {
  CashShopPort& cash = GetCashShopPort();
  // One balance is widened to 64 bits before the addition, so the sum is not limited to 32 bits.
  // Balances of 400 and 259 make 659 and are refused, 400 and 260 make 660 and pass.
  if (static_cast<int64_t>(cash.CashBalanceA()) + cash.CashBalanceB() < kEffectBalanceFloor)
    return PanicRedLine(1130025);
  // The panic window is still shown at this point, so a refusal here leaves it as it was.
  if (RefusePanicMap()) return;
  if (PanicBoxChecked(kPanicSecondCheckBox)) return PanicRedLine(1073082);
  SetDialogShown(kPanicEffectWindow, true);
  HidePanicWindow();
}

void OnPanicEffectClose() {
  ShowPanicWindow();
  SetDialogShown(kPanicEffectWindow, false);
}

void OnEffectPurchaseButton() {
  CashShopPort& cash = GetCashShopPort();
  // The floor is tested again at the purchase, so the balances count as they stand at this click
  // and not as they were when the effect window opened.
  if (static_cast<int64_t>(cash.CashBalanceA()) + cash.CashBalanceB() < kEffectBalanceFloor)
    return PanicRedLine(1130025);
  uint8_t choice = 0;
  if (const CGUIDialog* effect = FindDialog(kPanicEffectWindow)) {
    const uint32_t radios[] = {kPanicEffectFirstRadio, kPanicEffectSecondRadio,
                               kPanicEffectThirdRadio, kPanicEffectFourthRadio};
    // The loop stops at the first checked radio button and keeps its position counted from 1, so
    // the third one gives 3. The choice stays 0 when the window is missing or none is checked, and
    // is sent like that.
    for (uint8_t k = 0; k < 4 && choice == 0; ++k)
      if (const CGUIRadioButton* r = effect->GetRadioButton(radios[k]); r && r->checked != 0)
        choice = static_cast<uint8_t>(k + 1);
  }
  const char16_t* name = GetItemDatabase().GetItemName(kEffectItem);
  // The message carries the item's name, so without one nothing is sent and the effect window
  // stays open. Accounts of level 1 or more also see the item's number in the box.
  if (name == nullptr || name[0] == 0) {
    const std::u16string missing = AccountLevel.load() >= 1
                                       ? FormatW(u"[GM]Error NonItem [ID = %d]", kEffectItem)
                                       : std::u16string(u"Error Non Item");
    return ShowReadyTextBox(missing);
  }
  auto m = NewUnnumberedFieldMessage<48>(637);
  m[12] = choice;
  // The name's field keeps its terminator and never ends inside a character.
  const std::string encoded = EncodeText(name, 31);
  // The name starts at byte 16 and has at most 31 bytes, so it ends before the last of the
  // message's 48 bytes.
  std::copy(encoded.begin(), encoded.end(), m.begin() + 16);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
  SetDialogShown(kPanicEffectWindow, false);
}

void OnPanicMessageOk() {
  CGUIIMEEditBox* edit = MessageEntryEdit();
  std::u16string typed = edit != nullptr ? edit->buffer.text : std::u16string();
  // A text that is too long is dropped whole and not cut: 55 characters pass, 56 become an empty
  // text and get the red line below.
  if (typed.size() > kPanicMessageLimit) typed.clear();
  PanicState& panic = GetPanicState();
  // Stored before the empty test, so a refused entry also wipes an earlier text and
  // OnPanicMessageConfirm cannot confirm the old one.
  panic.PanicMessageText = typed;
  if (typed.empty()) {
    PanicRedLine(1022052);
    if (edit != nullptr) edit->buffer.Clear();
    return;
  }
  ShowReadyTextBox(FormatW(StringText(170904), typed), 70596);
  // The edit box can be emptied here because the question and its confirmation use the copy kept
  // in PanicState.
  if (edit != nullptr) edit->buffer.Clear();
  CGUIDialog::ClearFocus();
  if (CGUIDialog* entry = FindDialog(kMessageEntryWindow)) {
    if (CGUIButton* ok = entry->GetButton(kPanicMessageOkButton)) ok->mouseOver = 0;
    entry->SetVisible(0);
  }
}

void OnPanicMessageConfirm() {
  PanicState& panic = GetPanicState();
  // Reads the stored text and not the edit box, which OnPanicMessageOk has already emptied by the
  // time the question is answered.
  if (panic.PanicMessageText.empty()) {
    PanicRedLine(1022052);
    if (CGUIIMEEditBox* edit = MessageEntryEdit()) edit->buffer.Clear();
    return;
  }
  HidePanicBox(70597);
  // The count and the list are reset together: 0 targets, and -1 in each of the 100 places.
  panic.PanicTargetCount = 0;
  panic.PanicTargets = PanicState::FreshPanicTargets();
}

void OnPanicBoxOk() {
  HidePanicWindow();
  HidePanicBox(70583);
}

void OnPanicBoxBack() {
  ShowPanicWindow();
  HidePanicBox(70582);
}

}  // namespace vaelmoor
