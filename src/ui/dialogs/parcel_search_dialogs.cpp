/*
 * Builds the parcel service, its delete confirmation, the searches, the choice forms and the shout
 * panels as empty windows that other code shows and fills. Each builder takes its dialog from the
 * shared ParcelSearchDialogs, calls BeginDialog with an id and a sprite, sets the place, adds
 * controls and ends with FinishDialog. Sizes and positions are worked out once, when the builder
 * runs, from the sprite, the screen or another dialog. Controls are later found by id, so the runs
 * of consecutive ids used in the loops have to stay unbroken in the id headers.
 */
#include "ui/dialogs/parcel_search_dialogs.h"

#include "core/message_pump.h"
#include "core/process_owned.h"
#include "core/screen_size.h"
#include "gui/gui_codes.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_static.h"
#include "gui/system_message.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

// The close button 30 pixels left of the background's right edge at y 7.
void AddClose(CGUIDialog& d, uint32_t id) {
  AddCloseButton(d, id, 7);
}

void Centre(CGUIDialog& d) {
  d.CenterOnScreen(0, 0);
}

// An entry's spacing of wrapped lines, then its text emptied.
void EmptyEntry(CGUIIMEEditBox* edit, int8_t lineHeight) {
  // Callers pass the pointer that AddIMEEditBox filled in, which stays null if no control came
  // back.
  if (edit == nullptr) return;
  edit->lineSpacing = lineHeight;
  edit->buffer.Clear();
}

void EmptyAndFocus(CGUIDialog& d, CGUIIMEEditBox* edit, int8_t lineHeight) {
  // Returns before RequestFocus, so a missing entry leaves the dialog's focus as it was.
  if (edit == nullptr) return;
  EmptyEntry(edit, lineHeight);
  d.RequestFocus(edit);
}

void AddTwoRows(CGUIListControl& list, int32_t first, int32_t second) {
  list.AddRow(StringText(first), 0xFFFFFFFFu, 0, 1);
  list.AddRow(StringText(second), 0xFFFFFFFFu, 0, 1);
}

}  // namespace

ParcelSearchDialogs& GetParcelSearchDialogs() {
  return ProcessOwned<ParcelSearchDialogs>();
}

// The send, receive and pet tabs share one dialog and partly the same area: the send cell is at
// 52, 173 and the pet cell at 51, 174. The tabs are radio buttons of group 1, with the send tab as
// the one set at the start. The received cells take six consecutive ids from the first id of their
// row and stand 38 pixels apart, so the sixth is at x 56 + 38 * 5 = 246.
void BuildParcelServiceDialog() {
  CGUIDialog& d = GetParcelSearchDialogs().ParcelServiceDialog;
  BeginDialog(d, kParcelServiceDialogId, GuiSprite(u"dialog_ParcelService.spr"));
  Centre(d);
  d.captionHeight = 20;
  AddClose(d, kParcelCloseButton);
  d.AddRadioButton(kParcelSendTab, 1, 10, 28, GuiSprite(u"btn_ParcelServiceSendTab.spr"), 0, 1, 1,
                   nullptr);
  d.AddSlot(kParcelSendCell, 52, 173, 0, 32, 32, 1, nullptr);
  d.AddCheckBox(kParcelSendCheck, 138, 163, GuiSprite(u"check_1.spr"), 0, 1, 0, nullptr);
  CGUIIMEEditBox* sender = nullptr;
  d.AddIMEEditBox(kParcelSenderEdit, nullptr, 12, 108, 173, 162, 104, 16, 1, &sender);
  d.AddStatic(kParcelSendText, 220, 183, nullptr, 0, 1, nullptr);
  CGUIIMEEditBox* recipient = nullptr;
  d.AddIMEEditBox(kParcelRecipientEdit, nullptr, 12, 120, 170, 206, 114, 16, 1, &recipient);
  d.AddButton(kParcelSendButton, 112, 278, GuiSprite(u"btn_ParcelServiceSend.spr"), 0, 1, nullptr);
  d.AddButton(kParcelCancelButton, 170, 278, GuiSprite(u"btn_ParcelServiceCancel.spr"), 0, 1,
              nullptr);
  d.AddButton(kParcelDeleteButton, 281, 184, GuiSprite(u"ParcelGarBage.spr"), 0, 1, nullptr);
  d.AddRadioButton(kParcelReceiveTab, 1, 77, 28, GuiSprite(u"btn_ParcelServiceRecvTab.spr"), 0, 1,
                   0, nullptr);
  // The received parcels: the first row of six, then the second.
  for (uint32_t first : {uint32_t{kParcelFirstReceivedCell}, uint32_t{kParcelSecondRowCell}})
    for (uint32_t k = 0; k < 6; ++k)
      d.AddSlot(first + k, 56 + 38 * static_cast<int32_t>(k),
                first == kParcelFirstReceivedCell ? 141 : 179, 0, 32, 32, 1, nullptr);
  d.AddStatic(kParcelReceivedText1, 124, 223, nullptr, 0, 1, nullptr);
  d.AddStatic(kParcelReceivedText2, 251, 223, nullptr, 0, 1, nullptr);
  d.AddStatic(kParcelReceivedText3, 178, 243, nullptr, 0, 1, nullptr);
  d.AddButton(kParcelReceiveButton, 112, 279, GuiSprite(u"btn_ParcelServiceRecv.spr"), 0, 1,
              nullptr);
  d.AddButton(kParcelResetButton, 141, 232, GuiSprite(u"btn_ParcelServiceItemReset.spr"), 0, 1,
              nullptr);
  d.AddRadioButton(kParcelPetTab, 1, 144, 28, GuiSprite(u"btn_ParcelServicePetTab.spr"), 0, 1, 0,
                   nullptr);
  d.AddSlot(kParcelPetCell, 51, 174, 0, 32, 32, 1, nullptr);
  // The pet cell would otherwise lie over the send cell. The pet text and the combo box are hidden
  // for the same reason, as the send tab is the one set first.
  HideControl(d, kParcelPetCell, kGuiSlot);
  d.AddStatic(kParcelPetText, 220, 184, nullptr, 0, 1, nullptr);
  HideControl(d, kParcelPetText, kGuiStatic);
  CGUIComboBox* pets = nullptr;
  // The combo box is hidden through its own field, after its rectangles have been brought up to
  // date for the `fixed` setting.
  if (d.AddComboBox(kParcelPetCombo, 170, 203, 125, 21, nullptr, 0, 0, &pets) && pets != nullptr) {
    pets->fixed = 1;
    pets->UpdateRects();
    pets->visible = 0;
  }
  // Both entries are emptied, but the focus goes to the recipient, so typing starts there.
  EmptyEntry(sender, 15);
  EmptyAndFocus(d, recipient, 16);
  FinishDialog(d);
}

void BuildParcelDeleteConfirmDialog() {
  CGUIDialog& d = GetParcelSearchDialogs().ParcelDeleteConfirmDialog;
  jSprite* background = GuiSprite(u"Dialog_Message.spr");
  BeginDialog(d, kParcelDeleteConfirmDialogId, background);
  Centre(d);
  d.captionHeight = 20;
  // Drawn with frame 3 at the size of frame 1.
  d.frameIndex = 3;
  // The size is overwritten after BeginDialog and Centre have run, so it replaces what they worked
  // with. The fixed place that follows is what counts, not the centred one.
  d.width = GuiFrameWidth(background, 1);
  d.height = GuiFrameHeight(background, 1);
  PlaceDialog(d, 350, 300);
  CGUIStatic* prompt = nullptr;
  if (d.AddStatic(kParcelDeleteConfirmPrompt, 34, 27, nullptr, 0, 1, &prompt) &&
      prompt != nullptr) {
    // Fixes the width at 150 and keeps the height the control was created with.
    prompt->SetSize(150, prompt->height);
    prompt->SetTextNoResize(StringText(1010092));
  }
  d.AddButton(kParcelDeleteConfirmOkButton, 107, 59, GuiSprite(u"btn_ok.spr"), 0, 1, nullptr);
  d.AddButton(kParcelDeleteConfirmCancelButton, 148, 59, GuiSprite(u"btn_Cancel.spr"), 0, 1,
              nullptr);
  FinishDialog(d);
  // Runs after FinishDialog, so code reached by the handled message finds this dialog complete.
  PumpOneMessage();
}

void BuildNpcSearchDialog() {
  CGUIDialog& d = GetParcelSearchDialogs().NpcSearchDialog;
  BeginDialog(d, kNpcSearchDialogId, GuiSprite(u"Dialog_SearchNPC.spr"));
  Centre(d);
  d.captionHeight = 30;
  AddClose(d, kNpcSearchCloseButton);
  CGUIIMEEditBox* name = nullptr;
  d.AddIMEEditBox(kNpcSearchNameEdit, nullptr, 20, 200, 23, 44, 200, 16, 1, &name);
  EmptyEntry(name, 15);
  d.AddButton(kNpcSearchOkButton, 194, 44, GuiSprite(u"btn_searchOK.spr"), 0, 1, nullptr);
  d.AddButton(kNpcSearchStopButton, 234, 44, GuiSprite(u"btn_searchSTOP.spr"), 0, 1, nullptr);
  CGUIListControl* found = nullptr;
  // The list's look is set through the returned pointer, so it is skipped when the list could not
  // be added; the rest of the window is still built.
  if (d.AddListControl(kNpcSearchResultList, 55, 64, 214, 101, 2, nullptr, 0, 0, &found) &&
      found != nullptr) {
    found->scrollBarWidth = 16;
    found->margin = 10;
    found->rowHeight = 20;
    found->textOffsetY = 4;
    found->SetColumnWidth(0, 116);
  }
  FinishDialog(d);
}

void BuildAllStateDownDialog() {
  CGUIDialog& d = GetParcelSearchDialogs().AllStateDownDialog;
  BeginDialog(d, kAllStateDownDialogId, GuiSprite(u"Dialog_AllStateDown.spr"));
  // Centred across the screen but with its top edge a third of the way down: a dialog 200 wide on
  // a 1024 by 768 screen lands at 412, 256. The width is read here, so BeginDialog must have run
  // before.
  PlaceDialog(d, GetScreenWidth() / 2 - d.width / 2, GetScreenHeight() / 3);
  d.AddStatic(kAllStateDownTitle, 10, 10, nullptr, 0, 1, nullptr);
  // Four names on consecutive ids, 20 pixels apart, from y 80 to y 140.
  for (uint32_t k = 0; k < 4; ++k)
    d.AddStatic(kAllStateDownFirstStatName + k, 10, 80 + 20 * static_cast<int32_t>(k), nullptr, 0,
                1, nullptr);
  // The matching entries follow the same order but stand 22 pixels apart, at y 140, 162, 184 and
  // 206, which keeps them above the total at y 229. Index k ties a name to its entry, so both id
  // runs need the same order.
  for (uint32_t k = 0; k < 4; ++k) {
    CGUIIMEEditBox* points = nullptr;
    d.AddIMEEditBox(kAllStateDownFirstStatEntry + k, nullptr, 4, 36, 106,
                    140 + 22 * static_cast<int32_t>(k), 80, 20, 1, &points);
    EmptyEntry(points, 15);
  }
  d.AddStatic(kAllStateDownTotal, 128, 229, nullptr, 0, 1, nullptr);
  d.AddButton(kAllStateDownOkButton, 65, 262, GuiSprite(u"btn_ok2.spr"), 0, 1, nullptr);
  d.AddButton(kAllStateDownCancelButton, 121, 262, GuiSprite(u"btn_cancel22.spr"), 0, 1, nullptr);
  FinishDialog(d);
}

// The two choices exist twice, as list rows and as radio buttons beside them. The radios are
// placed by hand at y 81 and 107, which matches the list's top at 81 and its row height of 26, so
// moving the list or changing the row height means moving the radios too.
void BuildEvent2Dialog() {
  CGUIDialog& d = GetParcelSearchDialogs().Event2Dialog;
  BeginDialog(d, kEvent2DialogId, GuiSprite(u"Dialog_Event2.spr"));
  d.captionHeight = 20;
  Centre(d);
  CGUIListControl* choices = nullptr;
  if (d.AddListControl(kEvent2ChoiceList, 100, 81, 192, 104, 1, nullptr, 0, 0, &choices) &&
      choices != nullptr) {
    choices->scrollBarWidth = 16;
    choices->rowHeight = 26;
    choices->SetColumnWidth(0, 200);
    AddTwoRows(*choices, 1074372, 1074373);
    // Marks the first row to agree with the first radio button, which is also the one set at the
    // start. The row is looked up again and may be null if it was not added.
    if (ListControlRow* first = choices->GetRow(0)) first->selectedFlag = 1;
  }
  d.AddStatic(kEvent2Title, 30, 49, nullptr, 0, 1, nullptr);
  d.AddStatic(kEvent2Text, 22, 180, nullptr, 0, 1, nullptr);
  // Comes after the rows and the row height are in place, so the rectangles are worked out from
  // the final values.
  if (choices != nullptr) choices->UpdateRects();
  d.AddButton(kEvent2OkButton, 92, 282, GuiSprite(u"btn_ok.spr"), 0, 1, nullptr);
  d.AddButton(kEvent2CancelButton, 137, 282, GuiSprite(u"btn_Cancel.spr"), 0, 1, nullptr);
  // Placed by the first event window's background, not its own.
  d.AddButton(kEvent2CloseButton, GuiFileWidth(u"Dialog_Event.spr") - 30, 7,
              GuiSprite(u"btn_CloseDialog.spr"), 0, 1, nullptr);
  d.AddRadioButton(kEvent2FirstRadio, 1, 30, 81, GuiSprite(u"Radio_Setting.spr"), 0, 1, 1, nullptr);
  d.AddRadioButton(kEvent2SecondRadio, 1, 30, 107, GuiSprite(u"Radio_Setting.spr"), 0, 1, 0,
                   nullptr);
  FinishDialog(d);
}

void BuildFollowingDialog() {
  CGUIDialog& d = GetParcelSearchDialogs().FollowingDialog;
  BeginDialog(d, kFollowingDialogId, GuiSprite(u"Dialog_Following.spr"));
  Centre(d);
  CGUIStatic* label = nullptr;
  // Without the returned label there is nothing to widen, and the dialog is built on without it.
  // The height stays as created.
  if (d.AddStatic(kFollowingLabel, 30, 16, nullptr, 0, 1, &label) && label != nullptr)
    label->SetSize(140, label->height);
  CGUIIMEEditBox* name = nullptr;
  d.AddIMEEditBox(kFollowingNameEdit, nullptr, 12, 108, 20, 61, 110, 20, 1, &name);
  d.AddButton(kFollowingOkButton, 108, 59, GuiSprite(u"btn_ok.spr"), 0, 1, nullptr);
  d.AddButton(kFollowingCancelButton, 150, 59, GuiSprite(u"btn_Cancel.spr"), 0, 1, nullptr);
  // The focus is requested once the entry exists and its text is empty, so the name can be typed
  // as soon as the dialog has the input.
  EmptyAndFocus(d, name, 15);
  FinishDialog(d);
}

void BuildNoticeDialog() {
  CGUIDialog& d = GetParcelSearchDialogs().NoticeDialog;
  BeginDialog(d, kNoticeEntryDialogId, GuiSprite(u"Dialog_Notice.spr"));
  Centre(d);
  CGUIIMEEditBox* text = nullptr;
  d.AddIMEEditBox(kNoticeEntryText, nullptr, 26, 234, 35, 35, 160, 80, 1, &text);
  // Set before the text is emptied and the focus requested, so the entry is already a multi-line
  // one when it gets the focus.
  if (text != nullptr) text->multiLine = 1;
  d.AddButton(kNoticeEntryApplyButton, 142, 74, GuiSprite(u"btn_apply.spr"), 0, 1, nullptr);
  d.AddButton(kNoticeEntryCancelButton, 184, 74, GuiSprite(u"btn_apply_no.spr"), 0, 1, nullptr);
  EmptyAndFocus(d, text, 15);
  FinishDialog(d);
}

void BuildSanginShoutDialog() {
  CGUIDialog& d = GetParcelSearchDialogs().SanginShoutDialog;
  BeginDialog(d, kSanginShoutDialogId, GuiSprite(u"Dialog_Cash_SanginShout.spr"));
  d.captionHeight = 20;
  // Centred by the message box's size as it stands when the build runs.
  PlaceDialog(d, GetScreenWidth() / 2 - SystemMessageDialog.width / 2,
              GetScreenHeight() / 2 - SystemMessageDialog.height / 2);
  FinishDialog(d);
}

// This panel and the second one below use the same sprite and caption height and differ in their
// id, so the two can be registered side by side. Neither is given a place here; code that shows
// them has to see to that.
void BuildShoutItemSlotDialog() {
  CGUIDialog& d = GetParcelSearchDialogs().ShoutItemSlotDialog;
  BeginDialog(d, kShoutItemSlotDialogId, GuiSprite(u"dialog_Shout_ItemSlot.spr"));
  d.captionHeight = 20;
  FinishDialog(d);
}

void BuildShoutItemSlotDialog2() {
  CGUIDialog& d = GetParcelSearchDialogs().ShoutItemSlotDialog2;
  BeginDialog(d, kShoutItemSlotSecondDialogId, GuiSprite(u"dialog_Shout_ItemSlot.spr"));
  d.captionHeight = 20;
  FinishDialog(d);
}

// Like the other choice form, this one pairs a two-row list with two radio buttons. The radios at
// y 42 and 65 are set by hand to follow rows 22 high from y 40, so they have to be moved along
// with the list. Here no row is marked as selected; the first radio button alone carries the
// starting choice.
void BuildChoiceDialog() {
  CGUIDialog& d = GetParcelSearchDialogs().ChoiceDialog;
  BeginDialog(d, kChoiceDialogId, GuiSprite(u"Dialog_Choice.spr"));
  d.captionHeight = 20;
  Centre(d);
  CGUIListControl* choices = nullptr;
  if (d.AddListControl(kChoiceList, 70, 40, 147, 64, 1, nullptr, 0, 0, &choices) &&
      choices != nullptr) {
    choices->scrollBarWidth = 16;
    choices->rowHeight = 22;
    choices->textOffsetY = 2;
    choices->SetColumnWidth(0, 0);
    AddTwoRows(*choices, 1074527, 1074528);
    // Called last, after the rows and the row height have been set.
    choices->UpdateRects();
  }
  d.AddButton(kChoiceOkButton, 50, 122, GuiSprite(u"btn_ok2.spr"), 0, 1, nullptr);
  d.AddButton(kChoiceCancelButton, 106, 122, GuiSprite(u"btn_cancel22.spr"), 0, 1, nullptr);
  AddClose(d, kChoiceCloseButton);
  d.AddRadioButton(kChoiceFirstRadio, 1, 17, 42, GuiSprite(u"Radio_Setting.spr"), 0, 1, 1, nullptr);
  d.AddRadioButton(kChoiceSecondRadio, 1, 17, 65, GuiSprite(u"Radio_Setting.spr"), 0, 1, 0,
                   nullptr);
  FinishDialog(d);
}

}  // namespace vaelmoor
