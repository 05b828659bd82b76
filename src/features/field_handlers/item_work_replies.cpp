/*
 * Applies the server's replies about item work to the service window, the mixture dialog and the
 * equipment refining dialog. A typical handler decodes the raw record, checks that its window is
 * still open on the matching mode, moves the product into an output cell, empties the input cells,
 * ends the work state and prints a coloured notice. The window part and the notice are mostly
 * independent, so a player who closed the window can still read the outcome. Records come as bare
 * pointers read at fixed offsets, up to byte 21, so a caller must pass a whole record. The meaning
 * of a result code differs from handler to handler.
 */
#include "features/field_handlers/item_work_replies.h"

#include <string>
#include <string_view>
#include <utility>

#include "device/sound_front_ends.h"
#include "features/field_handlers/item_drop_handlers.h"
#include "gamedata/item_data.h"
#include "gamedata/item_database.h"
#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/notice_lines.h"
#include "net/wire_bytes.h"
#include "platform/format.h"
#include "state/item_service.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/events/mixture_handlers.h"
#include "ui/inventory/captions_state.h"

namespace vaelmoor {
namespace {

constexpr int32_t kNoticeLife = 1000;
constexpr uint32_t kMixtureDialog = kTorvaMixtureDialogId;
constexpr uint32_t kRefineDialog = kEquipRefineDialogId;

void RedNotice(const char16_t* text) {
  MainNoticeLines.AddLine(text, 255, 0, 0, kNoticeLife);
}

void GreenNotice(const char16_t* text) {
  MainNoticeLines.AddLine(text, 50, 255, 50, kNoticeLife);
}

// The result is four little-endian bytes at offset 12, read as signed so that failure codes below
// zero work: FF FF FF FF gives -1. Some records below keep other data at that offset and do not
// use this helper.
int32_t ReplyResult(const uint8_t* record) {
  return static_cast<int32_t>(GetLe32(record + 12));
}

// The window shows, the mode's record is active and its work was sent.
bool WorkReplyApplies(uint32_t mode) {
  const CGUIDialog* window = FindDialog(kServiceWindow);
  if (window == nullptr || window->visible == 0) return false;
  bool active = false;
  for (const CaptionEntry& e : CaptionEntryList)
    if (e.id == mode && e.active != 0) active = true;
  // The running test keeps a late or repeated reply from refilling the cells after ReleaseWork has
  // ended the work. WindowModeActive is the same check without it.
  return active && ModeWork(mode).running != 0;
}

void SetWorkCaption(uint32_t id, int32_t text) {
  CGUIDialog* window = FindDialog(kServiceWindow);
  if (CGUIStatic* caption = window != nullptr ? window->GetStatic(id) : nullptr)
    caption->SetTextNoResize(StringText(text));
}

void EmptyWorkSlot(uint32_t id) {
  // The three values are item id, pocket and index; -1 in all of them marks an empty cell.
  if (CGUISlot* slot = ServiceSlot(id)) slot->SetContent(-1, -1, -1);
}

void SetPropertyBusy(uint8_t value) {
  if (g_pMyInfoState != nullptr) g_pMyInfoState->Display().service.serviceBusy = value;
}

void ClearSelectionWords() {
  if (g_pMyInfoState != nullptr) g_pMyInfoState->Display().service.selectionWords = {0, 0};
}

// The inputs go back and the mode's work and the window's busy flag end.
void ReleaseWork(uint32_t mode) {
  // Cell 2 is where the handlers read the input's item, pocket and index, so they must fill the
  // output cell before calling this.
  EmptyWorkSlot(kCaptionsCell1);
  EmptyWorkSlot(kCaptionsCell2);
  ModeWorkView work = ModeWork(mode);
  work.running = 0;
  work.ticks = 0;
  SetPropertyBusy(0);
  ClearSelectionWords();
}

void WorkLine(int32_t text) {
  MainNoticeLines.AddLine(StringText(text), 255, 50, 50, 1600);
}

// Tells whether the window is open on the mode, whether or not work is running. A true result also
// proves that FindDialog(kServiceWindow) is not null, which callers use to skip a second null
// test.
bool WindowModeActive(uint32_t mode) {
  const CGUIDialog* window = FindDialog(kServiceWindow);
  if (window == nullptr || window->visible == 0) return false;
  for (const CaptionEntry& e : CaptionEntryList)
    if (e.id == mode && e.active != 0) return true;
  return false;
}

// The inventory shows the bag of its radio before the made item is placed.
void ShowBag(uint32_t radio) {
  CGUIDialog* bag = FindDialog(kInventoryDialogId);
  if (bag == nullptr || bag->visible == 0) return;
  CGUIRadioButton* button = bag->GetRadioButton(radio);
  // A tab that is already selected is left alone, so neither the event nor the click sound
  // repeats.
  if (button == nullptr || button->checked != 0) return;
  // The tab changes through an event sent to the dialog with the button as its sender, rather than
  // by setting the button's checked field here.
  bag->SendEvent(0x0101, 1, button);
  PlaySound2D(401, "sound/Ui_Effect/UI_buttonselect.wav", 0, 0);
}

void ShowFirstBag() {
  ShowBag(kInventoryPocket1Tab);
}

void EmptyDialogSlot(CGUIDialog& dialog, uint32_t id) {
  if (CGUISlot* slot = dialog.GetSlot(id)) slot->SetContent(-1, -1, -1);
}

}  // namespace

// Zero is the failure code; every other value prints the success line.
void OnPlainWorkResult(MyStage&, const uint8_t* record) {
  if (record == nullptr || !ItemSceneReady()) return;
  if (static_cast<int32_t>(GetLe32(record + 12)) == 0) return RedNotice(StringText(1120003));
  GreenNotice(StringText(1120002));
}

void OnNamedItemResult(MyStage&, const uint8_t* record) {
  if (record == nullptr || !ItemSceneReady()) return;
  if (static_cast<int32_t>(GetLe32(record + 12)) == 0) return RedNotice(StringText(1073011));
  const auto id = static_cast<int32_t>(GetLe32(record + 16));
  // The name is looked up only after a success. An id missing from section 13 gives an empty name,
  // and the notice is still shown.
  const auto* item = GetItemDatabase().FindSection<13>(id);
  GreenNotice(FormatW(StringText(100040), item != nullptr ? item->name : u"").c_str());
}

void OnPropertyReply500010(MyStage&, const uint8_t* record) {
  if (record == nullptr) return;
  const int32_t result = ReplyResult(record);
  if (WorkReplyApplies(500010)) {
    const CGUISlot* input = ServiceSlot(kCaptionsCell2);
    // The reply names the new item, but its place comes from the input cell, since the product
    // takes over the input's pocket and index. ReleaseWork below empties that cell, so this has to
    // come first.
    if (CGUISlot* output = ServiceSlot(kCaptionsCell3))
      output->SetContent(static_cast<int32_t>(GetLe32(record + 16)), ServiceSlotPocket(input),
                         ServiceSlotIndex(input));
    // The captions change only while the active list entry is a different one from 500010.
    if (GetActiveListEntryId() != 500010) {
      SetWorkCaption(kCaptionsText1, 300001);
      SetWorkCaption(kCaptionsText2, 300000);
      SetWorkCaption(kCaptionsHelpLine, 1080137);
    }
    ReleaseWork(500010);
  }
  if (result == 0) return RedNotice(StringText(1080107));
  GreenNotice(StringText(1080106));
  // ReleaseWork has already emptied this cell if the window part ran. This call matters when that
  // part was skipped, for example because the work was no longer marked as running.
  EmptyWorkSlot(kCaptionsCell2);
}

// The reply brings no item id: the output cell repeats the input's own item and place. Codes 0 and
// 2 are failures with their own lines, and any other code counts as success.
void OnPropertyReply500011(MyStage&, const uint8_t* record) {
  if (record == nullptr) return;
  const int32_t result = ReplyResult(record);
  const CGUISlot* input = ServiceSlot(kCaptionsCell2);
  if (WorkReplyApplies(500011) && input != nullptr) {
    if (CGUISlot* output = ServiceSlot(kCaptionsCell3))
      output->SetContent(input->ContentId, input->SourceList, input->SourceIndex);
    SetWorkCaption(kCaptionsText1, 300001);
    if (PendingItemRef.itemId == -1) SetWorkCaption(kCaptionsHelpLine, 1080018);
    ReleaseWork(500011);
  }
  if (result == 0) return RedNotice(StringText(1080118));
  if (result == 2) return RedNotice(StringText(1080031));
  GreenNotice(StringText(1080117));
}

void OnPropertyReply500008(MyStage&, const uint8_t* record) {
  if (record == nullptr) return;
  const int32_t result = ReplyResult(record);
  const CGUISlot* input = ServiceSlot(kCaptionsCell2);
  if (WorkReplyApplies(500008) && input != nullptr) {
    // Pocket and index are copied out now because cell 2 is emptied further down, before the
    // handler is finished.
    const int32_t pocket = ServiceSlotPocket(input);
    const int32_t index = ServiceSlotIndex(input);
    // The output shows what the inventory holds at that place now, not what the input cell showed
    // earlier. It is filled only for items of pocket 1 with a valid index, and an empty place
    // gives -1.
    if (GetItemPocket(input->ContentId, -1) == 1 && index >= 0 && g_pMyInfoState != nullptr) {
      const ItemData* now = g_pMyInfoState->ItemAt(pocket, index);
      if (CGUISlot* output = ServiceSlot(kCaptionsCell3))
        output->SetContent(now != nullptr ? now->itemId : -1, pocket, index);
    }
    EmptyWorkSlot(kCaptionsCell1);
    EmptyWorkSlot(kCaptionsCell2);
    SetWorkCaption(kCaptionsText1, 300001);
    SetWorkCaption(kCaptionsHelpLine, 300042);
    if (g_pMyInfoState != nullptr) {
      // The display reset would end the work; this reply leaves it pending and busy.
      ModeWorkView work = ModeWork(500008);
      const uint8_t pending = work.running;
      const int32_t ticks = work.ticks;
      const uint8_t busy = g_pMyInfoState->Display().service.serviceBusy;
      g_pMyInfoState->ResetDisplayState();
      ModeWorkView after = ModeWork(500008);
      after.running = pending;
      after.ticks = ticks;
      SetPropertyBusy(busy);
    }
    ClearSelectionWords();
  }
  // Codes 1 and 0 have their own lines; every other code shares the second green one.
  if (result == 1) return GreenNotice(StringText(1070008));
  if (result == 0) return RedNotice(StringText(1070009));
  GreenNotice(StringText(1070007));
}

void OnPropertyReply500014(MyStage&, const uint8_t* record) {
  if (record == nullptr || !ItemSceneReady()) return;
  const int32_t result = ReplyResult(record);
  const auto item = static_cast<int32_t>(GetLe32(record + 16));
  std::u16string first;
  std::u16string second;
  const auto text = [](int32_t id) { return std::u16string(StringText(id)); };
  // The four failure codes print different notices but share one caption, 1010127. Code 1 builds a
  // second caption with the item's name. An unknown code prints nothing and leaves both strings
  // empty, which blanks the two captions further down.
  switch (result) {
    case 0:
      WorkLine(1074099);
      first = text(1010127);
      break;
    case -1:
      WorkLine(1010150);
      first = text(1010127);
      break;
    case -2:
      WorkLine(110021);
      first = text(1010127);
      break;
    case -3:
      WorkLine(1080138);
      first = text(1010127);
      break;
    case 1: {
      first = text(1010109);
      const char16_t* name = GetItemDatabase().GetItemName(item);
      second = FormatW(StringText(1010014), std::u16string_view(name != nullptr ? name : u""));
      break;
    }
    default:
      break;
  }
  ShowFirstBag();
  // Notice and bag switch have already happened, so closing the window loses only the part below.
  // The running flag is not required here, unlike in WorkReplyApplies.
  if (!WindowModeActive(500014)) return;
  if (CGUISlot* slot = ServiceSlot(kCaptionsCell1))
    slot->SetContent(item, 1, static_cast<int8_t>(record[20]));
  CGUIDialog* window = FindDialog(kServiceWindow);
  if (CGUIStatic* a = window->GetStatic(kCaptionsText1)) a->SetTextNoResize(first.c_str());
  if (CGUIStatic* b = window->GetStatic(kCaptionsHelpLine)) b->SetTextNoResize(second.c_str());
  ModeWorkView work = ModeWork(500014);
  // This mode's running flag is set with its ticks back at zero, where ReleaseWork would clear it.
  // Only the busy flag of the window ends.
  work.running = 1;
  work.ticks = 0;
  SetPropertyBusy(0);
}

void OnPropertyReply500015(MyStage&, const uint8_t* record) {
  if (record == nullptr || !ItemSceneReady()) return;
  const int32_t result = ReplyResult(record);
  ShowFirstBag();
  if (WindowModeActive(500015) && ModeWork(500015).running != 0) {
    // The made item is shown in cell 4 with pocket 1 and the index from byte 20. ReleaseWork
    // covers cells 1 and 2 only, so cell 3 is emptied separately.
    if (CGUISlot* slot = ServiceSlot(kCaptionsCell4))
      slot->SetContent(static_cast<int32_t>(GetLe32(record + 16)), 1,
                       static_cast<int8_t>(record[20]));
    EmptyWorkSlot(kCaptionsCell3);
    ReleaseWork(500015);
  }
  constexpr std::pair<int32_t, int32_t> kTexts[] = {{0, 1080123},  {1, 1080122},  {-1, 1080108},
                                                    {-2, 1120005}, {-3, 1080058}, {-4, 1080139},
                                                    {-5, 1080057}};
  // The first pair with the reply's code gives the line: -3, for example, prints text 1080058. A
  // code that is not in the table prints nothing.
  for (const auto& [code, text] : kTexts)
    if (code == result) return WorkLine(text);
}

void OnPropertySlotReplyA(MyStage&, const uint8_t* record) {
  if (record == nullptr) return;
  const CGUIDialog* window = FindDialog(kServiceWindow);
  if (window == nullptr || window->visible == 0 || ServiceSlot(kCaptionsCell2) == nullptr) return;
  // This record has no result code. Offset 12 holds the item id and offset 16 its index as a full
  // 32-bit value.
  const auto item = static_cast<int32_t>(GetLe32(record + 12));
  // Only an item of pocket 2 is shown in the output cell; for others the inputs are still emptied
  // and the display state reset.
  if (GetItemPocket(item, -1) == 2)
    if (CGUISlot* slot = ServiceSlot(kCaptionsCell3))
      slot->SetContent(item, 2, static_cast<int32_t>(GetLe32(record + 16)));
  EmptyWorkSlot(kCaptionsCell1);
  EmptyWorkSlot(kCaptionsCell2);
  if (g_pMyInfoState != nullptr) g_pMyInfoState->ResetDisplayState();
  ClearSelectionWords();
}

void OnPropertySlotReplyB(MyStage& stage, const uint8_t* record) {
  OnPropertySlotReplyA(stage, record);
}

void OnSlotDialogReply70385(MyStage&, const uint8_t* record) {
  if (record == nullptr || !ItemSceneReady()) return;
  const int32_t result = ReplyResult(record);
  const auto item = static_cast<int32_t>(GetLe32(record + 16));
  const auto pocket = static_cast<int8_t>(record[20]);
  const auto index = static_cast<int8_t>(record[21]);
  // The bag is switched before the dialog is looked at, so the tab holding the product opens even
  // when the mixture dialog is closed. Other pocket numbers switch nothing.
  if (pocket == 1) ShowBag(kInventoryPocket1Tab);
  if (pocket == 2) ShowBag(kInventoryPocket2Tab);
  MixtureState& mixing = GetMixtureState();
  CGUIDialog* dialog = FindDialog(kMixtureDialog);
  // Without a running mixture the cells stay as they are, so a repeated reply cannot wipe
  // ingredients laid in for the next one.
  if (dialog != nullptr && dialog->visible != 0 && mixing.MixtureRunning != 0) {
    if (CGUISlot* made = dialog->GetSlot(kTorvaMixtureResultCell))
      made->SetContent(item, pocket, index);
    for (uint32_t id : {kTorvaMixtureFirstCell, kTorvaMixtureAdditiveCell, kTorvaMixtureSecondCell})
      EmptyDialogSlot(*dialog, id);
    mixing.MixtureRunning = 0;
    mixing.MixtureProgress = 0;
    ClearSelectionWords();
  }
  // Here code 0 is the one that records a product, the reverse of OnPlainWorkResult. It is
  // recorded even if the dialog is closed. The stored pocket is derived from the item id, while
  // the cell above uses the pocket byte of the record.
  if (result == 0) {
    mixing.MixtureResultSet = 1;
    mixing.MixtureResultItem = item;
    mixing.MixtureResultPocket = GetItemPocket(item, -1);
    mixing.MixtureResultIndex = index;
  }
  if (result == 1) WorkLine(1080136);
  if (result == 0) WorkLine(1080135);
}

void OnPropertyRollStart(MyStage&, const uint8_t* record) {
  if (record == nullptr || !ItemSceneReady()) return;
  // The count is one signed byte, so FF reads as -1 and takes the same path as zero: there is
  // nothing to roll, and mode 500040 gets its Start and Close buttons back.
  const auto count = static_cast<int8_t>(record[14]);
  if (count <= 0) {
    if (!WindowModeActive(500040)) return;
    CGUIDialog* window = FindDialog(kServiceWindow);
    for (uint32_t id : {kCaptionsStartButton, kCaptionsCloseButton})
      if (CGUIButton* button = window->GetButton(id)) button->visible = 1;
    return;
  }
  if (!WindowModeActive(500040) && !WindowModeActive(500060)) return;
  CaptionsRollState& roll = GetCaptionsState().roll;
  // Both counters restart at zero, so nothing of an earlier roll carries over. The two results are
  // the single bytes 12 and 13, which is why ReplyResult does not fit this record.
  roll.running = 1;
  SetPropertyBusy(1);
  roll.shown = 1;
  roll.counterA = 0;
  roll.counterB = 0;
  roll.count = count;
  roll.resultA = record[12];
  roll.resultB = record[13];
}

void OnSlotDialogReply71687(MyStage&, const uint8_t* record) {
  if (record == nullptr) return;
  CGUIDialog* dialog = FindDialog(kRefineDialog);
  // Any result other than 1 leaves the dialog exactly as it is.
  if (dialog == nullptr || dialog->visible == 0 || ReplyResult(record) != 1) return;
  // The loop counts from the equipment cell to the catalyst cell, so it relies on their ids being
  // consecutive, with no unrelated control numbered between them.
  for (uint32_t id = kEquipRefineEquipmentCell; id <= kEquipRefineCatalystCell; ++id)
    EmptyDialogSlot(*dialog, id);
  for (uint32_t id : {kEquipRefineStartButton, kEquipRefineClearButton, kEquipRefineCloseButton})
    if (CGUIButton* button = dialog->GetButton(id)) button->visible = 1;
  if (g_pMyInfoState == nullptr) return;
  EquipRefineState& refine = g_pMyInfoState->Display().equipRefine;
  refine.basic = 0;
  refine.catalyst = 0;
  const auto value = static_cast<int32_t>(GetLe32(record + 16));
  // The inputs are already cleared at this point. A value of zero or less means there is no
  // product, so the result fields keep what they held.
  if (value <= 0) return;
  refine.result = 1;
  refine.resultItem = value;
  refine.resultPocket = static_cast<int8_t>(record[20]);
  refine.resultIndex = static_cast<int8_t>(record[21]);
}

}  // namespace vaelmoor
