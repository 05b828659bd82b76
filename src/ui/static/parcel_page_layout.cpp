/*
 * Switches the parcel dialog between its three pages and blanks the event dialog. Parcel pages are
 * table-driven: ShowParcelPage checks the page number, ApplyPage walks the rows in order and takes
 * that page's column, and Apply carries out the operation bits on the control found by id. The
 * event dialog needs no table, because its controls are all hidden together. Both paths skip ids
 * the dialog does not contain, and both leave their result in the one ParcelPageState that
 * GetParcelPageState hands out.
 */
#include "ui/static/parcel_page_layout.h"

#include <initializer_list>

#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "ui/dialogs/event_integration_dialog.h"
#include "ui/dialogs/parcel_search_dialogs.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kParcelDialog = kParcelServiceDialogId;
constexpr uint32_t kEventDialog = kEventIntegrationDialogId;

// What a page does to one control; several may combine.
enum Op : uint8_t {
  // Each operation is its own bit, so a table cell can hold several: kShow | kEmpty | kFocus is 1
  // + 4 + 32 = 37.
  kShow = 1,
  kHide = 2,
  kEmpty = 4,  // slot content, static text or edit text
  kCheck = 8,
  kUncheck = 16,
  kFocus = 32,
};

// The page array is indexed by page number; an entry of 0 leaves the control as the previous page
// left it.
struct Row {
  uint32_t id;
  uint8_t page[3];
};

// In the order the pages apply them; the twelve received slots are a row of their own below.
constexpr Row kRowsBeforeSlots[] = {
    {kParcelSendTab, {kCheck, kUncheck, kUncheck}},
    {kParcelReceiveTab, {kUncheck, kCheck, kUncheck}},
    {kParcelPetTab, {0, 0, kCheck}},
    {kParcelSendCell, {kShow | kEmpty, kHide, kHide | kEmpty}},
    {kParcelSendCheck, {kShow | kCheck, kHide, kHide}},
    {kParcelSenderEdit, {kShow | kEmpty, kHide, kHide}},
    {kParcelSendText, {kShow | kEmpty, kHide, kHide | kEmpty}},
    {kParcelRecipientEdit, {kShow | kEmpty | kFocus, kHide, kHide}},
    {kParcelSendButton, {kShow, kHide, kShow}},
    {kParcelResetButton, {kShow, kHide, kShow}},
};
// ApplyPage watches for the kParcelReceivedText3 row to repeat two clearings, so moving that row
// also moves the moment they happen.
constexpr Row kRowsAfterSlots[] = {
    {kParcelReceivedText1, {kHide, kShow | kEmpty, kHide}},
    {kParcelReceivedText2, {kHide, kShow | kEmpty, kHide}},
    {kParcelReceiveButton, {kHide, kShow, kHide}},
    {kParcelReceivedText3, {kHide, kShow | kEmpty, kHide}},
    {kParcelPetText, {kHide | kEmpty, kHide | kEmpty, kShow | kEmpty}},
    {kParcelPetCell, {kHide | kEmpty, kHide | kEmpty, kShow | kEmpty}},
    {kParcelPetCombo, {kHide, kHide, kShow}},
    {kParcelDeleteButton, {kHide, kShow, kHide}},
};

// The control's runtime type decides what emptying means; a control of another kind is left
// unchanged.
void Empty(CGUIControl& control) {
  if (auto* slot = dynamic_cast<CGUISlot*>(&control)) {
    slot->SetContent(-1, -1, -1);
  } else if (auto* text = dynamic_cast<CGUIStatic*>(&control)) {
    text->SetTextNoResize(u"");
  } else if (auto* edit = dynamic_cast<CGUIIMEEditBox*>(&control)) {
    edit->buffer.Clear();
  }
}

// The operations run in a fixed order whatever the table says: visibility first, then content,
// check state and finally focus, so a control is already shown and emptied when it takes the
// focus.
void Apply(CGUIDialog& d, uint32_t id, uint8_t ops) {
  CGUIControl* control = d.GetControlById(id);
  if (control == nullptr || ops == 0) return;
  if (ops & kShow) control->visible = 1;
  if (ops & kHide) control->visible = 0;
  if (ops & kEmpty) Empty(*control);
  // A cell without either check bit leaves the check state alone; if both were set, kCheck would
  // win.
  if (ops & (kCheck | kUncheck)) {
    const uint8_t state = (ops & kCheck) ? 1 : 0;
    if (auto* radio = dynamic_cast<CGUIRadioButton*>(control))
      radio->SetChecked(state, 1, 0);
    else if (auto* box = dynamic_cast<CGUICheckBox*>(control))
      box->SetCheck(state);
  }
  if (ops & kFocus) {
    d.RequestFocus(control);
    control->OnFocusIn();
  }
}

// The page indexes a three-element array unchecked, so the caller must have limited it to 0..2, as
// ShowParcelPage does.
void ApplyPage(CGUIDialog& d, int32_t page) {
  for (const Row& row : kRowsBeforeSlots) Apply(d, row.id, row.page[page]);
  for (uint32_t id = kParcelFirstReceivedCell; id <= kParcelLastReceivedCell; ++id)
    Apply(d, id, page == 1 ? kShow : kHide);
  for (const Row& row : kRowsAfterSlots) {
    Apply(d, row.id, row.page[page]);
    // The send page empties the charge text and the attached item once more before the rest.
    if (page == 0 && row.id == kParcelReceivedText3) {
      Apply(d, kParcelSendText, kEmpty);
      Apply(d, kParcelSendCell, kEmpty);
    }
  }
}

void HideAll(CGUIDialog& d, std::initializer_list<uint32_t> ids, bool clearHover = false) {
  for (uint32_t id : ids) {
    if (CGUIControl* control = d.GetControlById(id)) {
      control->visible = 0;
      if (clearHover) control->mouseOver = 0;
    }
  }
}

// Both ends are included; a first id above the last hides nothing.
void HideRange(CGUIDialog& d, uint32_t first, uint32_t last) {
  for (uint32_t id = first; id <= last; ++id) HideAll(d, {id});
}

void EmptyList(CGUIDialog& d, uint32_t id) {
  if (CGUIListBoxMCol* list = d.GetListBoxMCol(id)) list->RemoveAllItems();
}

}  // namespace

ParcelPageState& GetParcelPageState() {
  static ParcelPageState state;
  return state;
}

// Without the dialog, CurrentPage and the selection keep their old values; only the marker is
// reset, as it is for a page outside 0..2.
void ShowParcelPage(int32_t page) {
  ParcelPageState& state = GetParcelPageState();
  CGUIDialog* d = FindDialog(kParcelDialog);
  if (page >= 0 && page <= 2 && d != nullptr) {
    state.CurrentPage = page;
    ApplyPage(*d, page);
    // Only entering the received list drops the selection; pages 0 and 2 leave the index in place.
    if (page == 1) state.SelectedParcelIndex = -1;
    d->Refresh();
  }
  state.AttachedItemMarker = 0;
}

void HideEventDialogPages() {
  if (CGUIDialog* d = FindDialog(kEventDialog)) {
    // The seven pictures and the id after them, which the reset names too.
    HideRange(*d, kEventAttendancePicture, 73908);
    HideAll(*d, {kEventComebackDate, kEventAttendanceText, kEventDonationPicture,
                 kEventDonationCount, kEventDonationDate, kEventDonationProgress, kEventLevel,
                 kEventTagGauge, kEventTagArrow, kEventTagStamp});
    HideAll(*d,
            {kEventComebackTab, kEventAttendanceTab, kEventSpecialAttendanceTab, kEventDonationTab,
             kEventBingoTab, kEventLevelUpTab, kEventTagTab},
            true);
    HideAll(*d, {kEventClaimButton, kEventDonateButton, kEventAttendButton, kEventTagUpButton,
                 kEventTagOpenButton});
    HideRange(*d, kEventBingoSideButton1, kEventBingoSideButton4);
    HideRange(*d, kEventFirstGradeButton, kEventLastGradeButton);
    HideRange(*d, kEventBingoFirstCell, kEventBingoLastCell);
    HideRange(*d, kEventBingoFirstLine, kEventBingoLastLine);
    HideRange(*d, kEventBingoText1, kEventBingoText3);
    HideRange(*d, kEventRewardCell1, kEventRewardCell7);
    HideRange(*d, kEventTagCell1, kEventTagCell3);
    EmptyList(*d, kEventCalendar);
    HideAll(*d, {kEventCalendar});
    // Hiding a list does not remove its items, so the strips are emptied as well, like the
    // calendar above.
    for (uint32_t id : {kEventFirstIconStrip, kEventSecondIconStrip}) {
      EmptyList(*d, id);
      HideAll(*d, {id});
    }
  }
  // This stands outside the dialog check, so all eight flags become 0 even when the dialog does
  // not exist.
  GetParcelPageState().EventPageFlags = {};
}

}  // namespace vaelmoor
