/*
 * Opens the item service window from a button of another dialog. The clicked id finds a table row,
 * whose notes, texts, shape and mode steer everything after it. Checks that can refuse come first,
 * then the window is blanked, the row's texts and controls are shown, and the mode is made active
 * before its parts are placed. Last come the row's extras, the inventory beside the window and the
 * focus. Later start rules depend on the one active mode that this leaves behind.
 */
#include "ui/events/captions_open_case.h"

#include <array>

#include "device/sound_front_ends.h"
#include "device/sound_player.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/cash_buy_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/remote_npc_service_ids.h"
#include "platform/format.h"
#include "resources/ui_sprite_loaders.h"
#include "scripting/npc_dialog_buttons.h"
#include "stage/gui_dispatch_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_inven_panel_data.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/protect_charm.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/captions_dialog.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/dialogs/item_reset_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/captions_open_table.h"
#include "ui/events/case_helpers.h"
#include "ui/events/event_records.h"
#include "ui/events/option_values.h"
#include "ui/inventory/captions_state.h"
#include "ui/inventory/inventory_side_strip.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/item_process_look_preview.h"

namespace vaelmoor {
namespace {

// Counted in UTF-16 units, so a character outside the basic plane uses two.
constexpr size_t kTextUnits = 255;

// The window's controls, fetched once per opening.
struct CaptionsControls {
  // These pointers belong to the dialog and are only borrowed while one event is handled.
  std::array<CGUISlot*, 7> slots{};
  std::array<CGUIStatic*, 5> statics{};  // 800008 to 800012
  std::array<CGUIButton*, 3> buttons{};  // start, cancel, close
  CGUIComboBox* combo = nullptr;
};

bool FetchControls(CGUIDialog& d, CaptionsControls& c) {
  // The lookups count up from the first id, so the ids of the cells, the texts and the buttons
  // must each stay consecutive. Static 0 is the title, and 1 to 4 are the captions.
  for (uint32_t k = 0; k < 7; ++k) c.slots[k] = d.GetSlot(kCaptionsCell1 + k);
  for (uint32_t k = 0; k < 5; ++k) c.statics[k] = d.GetStatic(kCaptionsTitle + k);
  for (uint32_t k = 0; k < 3; ++k) c.buttons[k] = d.GetButton(kCaptionsStartButton + k);
  c.combo = dynamic_cast<CGUIComboBox*>(d.GetControl(kCaptionsCombo, kGuiComboBox));
  // A single missing control fails the whole fetch. The code that follows can therefore use each
  // pointer without testing it.
  for (const auto* s : c.slots)
    if (s == nullptr) return false;
  for (const auto* s : c.statics)
    if (s == nullptr) return false;
  for (const auto* b : c.buttons)
    if (b == nullptr) return false;
  return c.combo != nullptr;
}

// Hides the control's dialog but keeps the control remembered.
void HideControlDialog(CGUIControl* control) {
  if (control == nullptr || control->dialog == nullptr) return;
  // Focus and hover are dropped before the dialog goes, so neither stays on a control that can no
  // longer be seen.
  CGUIDialog::ClearFocus();
  control->mouseOver = 0;
  control->dialog->SetVisible(0);
}

bool Visible(uint32_t dialogId) {
  return IsDialogVisible(dialogId);
}

// Openings by these buttons must not take over a ticket used earlier, so OnGuiEvent clears the
// pending item for them.
bool ForgetsUsedItem(uint32_t id) {
  return (id >= kRemoteNpcServiceMoveSpiritButton && id <= kRemoteNpcServiceRareMixButton) ||
         id == 49010 || id == 49042 || id == 49091;
}

// The five event boxes must all lie in pocket 4; without one the NPC says so.
bool HasFiveBoxes(GuiEvent& event) {
  bool all = true;
  for (int32_t item = 8980092; item <= 8980096; ++item)
    if (!HasItemInPocket(4, item)) all = false;
  if (all) return true;
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  npc.RemoveNonFixedControls();
  CGUIDialog::ClearFocus();
  // The clicked control may be among those just removed, so the event must not point to it any
  // longer.
  event.control = nullptr;
  if (CGUIStatic* say = npc.GetStatic(kNpcTextStaticId)) say->SetTextNoResize(StringText(1112037));
  npc.Refresh();
  return false;
}

void SendFishDonation() {
  const FieldMsg769 m = BuildFieldMsg769(0, 0xFF, 0);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(FieldMsg769::kSize));
}

// The help line depends on the ticket in use. Any item not listed, and also no item, gets 1110024.
int32_t TicketHelpText(int32_t item) {
  switch (item) {
    case 8844011:
    case 8844028:
    case 8844081:
      return 1080003;
    case 8844012:
    case 8844029:
    case 8844091:
      return 1080007;
    case 8844018:
    case 8844082:
      return 1080004;
    case 8844019:
    case 8844092:
      return 1080008;
    case 8844083:
      return 1015111;
    case 8844084:
      return 1015112;
    case 8844093:
      return 1015113;
    case 8844094:
      return 1015114;
    case 8844103:
      return 1080006;
    default:
      return 1110024;
  }
}

// The tag is the first user value of the clicked button; a control that is no button gives 0 and
// so the default title.
int32_t DonationTitle(int32_t tag) {
  switch (tag) {
    case 4310005:
      return 1111054;
    case 4314003:
      return 1111102;
    case 4315007:
      return 1111116;
    default:
      return 1072004;
  }
}

int32_t PurifyTitle(int32_t tag) {
  switch (tag) {
    case 4213002:
      return 300080;
    case 4214002:
      return 300081;
    case 4215004:
      return 300083;
    case 4216002:
      return 300082;
    default:
      return 1042032;
  }
}

// The title by the item the bag asked question 70565 about (the item the mode applies).
int32_t QuestionTitle() {
  const InventoryState& inv = Inventory();
  if (g_pMyInfoState == nullptr) return 1080103;
  // The record starts zeroed, so a cell that yields no item ends in the default title.
  ItemData record{};
  g_pMyInfoState->GetItemRecord(record, inv.Question70565Pocket, inv.Question70565Cell);
  switch (record.itemId) {
    case 8844024:
      return 1074079;
    case 8844025:
      return 1074060;
    case 8844026:
      return 1074061;
    case 8844027:
      return 1074062;
    default:
      return 1080103;
  }
}

// The mode a used ticket of 70683 chooses; 0 for another item.
uint32_t TicketMode(int32_t item) {
  // The five tickets map in order onto modes 500052 to 500056: 8844113 is 2 past the first and
  // gives 500054.
  return item >= 8844111 && item <= 8844115 ? 500052 + static_cast<uint32_t>(item - 8844111) : 0;
}

void ShowSpritDialog(uint32_t id) {
  CGUIDialog* d = FindDialog(kUnificationBarDialogId);
  if (d == nullptr) return;
  // The mix button always shows the dialog; for other ids SetVisible is called only if it is
  // hidden.
  if (id == kRemoteNpcServiceMixSpiritButton || d->visible == 0) d->SetVisible(1);
  d->focus = 1;
  d->Refresh();
}

void FillLockChoices(CaptionsControls& c) {
  // The list is rebuilt on each opening rather than grown.
  c.combo->RemoveAllItems();
  // Entries 0 to 2 take texts 1075015 to 1075017. The start rule for the item lock reads the
  // choice by this position, money first and the two cash offers after it, so the order must not
  // change alone.
  for (int32_t k = 0; k < 3; ++k) c.combo->AddItem(k, StringText(1075015 + k), 0);
  c.combo->SetSelectedByIndex(0);
  // This opening's ask goes with the send serial.
  auto m = BuildFieldMsg229();
  WriteFieldMsgSerial(m.data(), SendSerial.load());
  GetFieldServer().SendPacket(m.data(), FieldMsg229::kSize);
  // The shift is relative to where the slot stands now. It counts on Place having set slot 1
  // afresh; without that each opening would move it another 35 up.
  c.slots[0]->SetLocation(c.slots[0]->x, c.slots[0]->y - 35);
}

void PutInventoryBeside() {
  CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  inventory.SetVisible(1);
  if (const CGUIRadioButton* list = inventory.GetRadioButton(kInventoryExtendedSlotsTab);
      list != nullptr && list->checked != 0)
    GetGuiDispatchPort().UpdateInventoryControls();
  if (CGUIRadioButton* first = inventory.GetRadioButton(kInventoryBasicSlotsTab))
    first->SetChecked(1, 1, 0);
  // The inventory's right edge lands at 346 when the strip call returns true and at 295 otherwise.
  // A width of 200 gives x 146 or 95.
  const int32_t offset = ResetInventorySideStrip() ? 36 : -15;
  inventory.SetLocation(310 + offset - inventory.width, 150);
  inventory.Refresh();
}

void PlayBooksellerVoice(uint32_t id) {
  const CGUISlider* slider = OptionSlider(kOptionsMusicSlider);
  const int32_t volume = slider != nullptr ? slider->current : 0;
  // Only these two buttons speak; the file choice below would treat any other id as 49010.
  if (id != 49009 && id != 49010) return;
  const CGUIButton* button = GetNpcQuestDialogs().NpcSayDialog.GetButton(id);
  const int32_t npc = button != nullptr ? button->userValue1 : 0;
  if (g_pMSound == nullptr) return;
  if (const char* file = BooksellerVoiceFile(id, npc); file[0] != '\0')
    SoundAlwaysTrue(0, file, static_cast<uint32_t>(volume), 0);
}

// Multiplying before dividing keeps the rounding small: width 402 at 3/4 with offset 10 gives 1206
// / 4 = 301, then 311. The denominator must not be 0.
int32_t CaptionX(int32_t w, const CaptionsCaptionX& x) {
  return w * x.num / x.den + x.offset;
}

void Place(CGUIDialog& d, CaptionsControls& c, const CaptionsShapeInfo& shape, uint32_t mode) {
  const int32_t w = d.width;
  // The help line is centred first, even for a mode of 0. The caller may move it again by the
  // row's notes, so those steps have to follow this function.
  if (shape.placing != CaptionsShapeInfo::Placing::kNothing)
    if (CGUIStatic* help = d.GetStatic(kCaptionsHelpLine))
      help->SetLocation(static_cast<int32_t>(w * 0.5), 314);
  // A mode no builder set up has no places of its own.
  if (mode == 0 || shape.placing == CaptionsShapeInfo::Placing::kNothing) return;
  const CaptionsMode* record = FindCaptionsMode(mode);
  // A mode without a record falls back to layout kind 0.
  const CaptionsLayout& l = CaptionsLayoutOf(record != nullptr ? record->layoutKind : 0);
  // Bit k stands for slot k + 1: a mask of binary 101 moves slots 1 and 3 and leaves slot 2 where
  // it was.
  for (int32_t k = 0; k < shape.slots; ++k)
    if ((l.slotsPlaced & (1u << k)) != 0)
      c.slots[static_cast<size_t>(k)]->SetLocation(l.slots[static_cast<size_t>(k)].x,
                                                   l.slots[static_cast<size_t>(k)].y);
  if (shape.placing == CaptionsShapeInfo::Placing::kSlotsOnly) return;
  for (uint32_t b = 0; b < 3; ++b) {
    // Hidden buttons are passed over, so the caller must set visibility before placing.
    if (c.buttons[b]->visible == 0 || (l.buttonsPlaced & (1u << b)) == 0) continue;
    c.buttons[b]->SetLocation(l.buttons[b].x, l.buttons[b].y);
  }
  // The limit of 4 keeps k + 1 inside the five statics, whose first is the title.
  for (int32_t k = 0; k < shape.captions && k < 4; ++k)
    c.statics[static_cast<size_t>(k) + 1]->SetLocation(
        CaptionX(w, shape.x[k]), CaptionsCaptionY(l, k, record != nullptr ? record->layoutY : 0));
}

}  // namespace

std::u16string CaptionsText(int32_t textId) {
  std::u16string text = FormatW(StringText(textId));
  // A text of 300 units is cut to its first 255.
  if (text.size() > kTextUnits) text.resize(kTextUnits);
  return text;
}

const char* BooksellerVoiceFile(uint32_t controlId, int32_t npcId) {
  // Every id other than 49009 gets the file ending in 4. An unknown NPC yields an empty string,
  // never null, and the caller tests its first character.
  const bool third = controlId == 49009;
  switch (npcId) {
    case 4213002:
      return third ? "sound/voice/moungju_bookseller_3.mp3"
                   : "sound/voice/moungju_bookseller_4.mp3";
    case 4214002:
      return third ? "sound/voice/chungum_bookseller_3.mp3"
                   : "sound/voice/chungum_bookseller_4.mp3";
    case 4215004:
      return third ? "sound/voice/yeongrim_bookseller_3.mp3"
                   : "sound/voice/yeongrim_bookseller_4.mp3";
    default:
      return "";
  }
}

// False means that no row fits the id, or that the clicked control, its dialog or one of the
// window's controls is missing. Refusals with a message return true, as does an opening that
// worked.
bool CaptionsOpenCase::OnGuiEvent(GuiEvent& event) {
  const CaptionsOpenRow* row = FindCaptionsOpenRow(event.id);
  if (row == nullptr) return false;
  CaptionsState& st = GetCaptionsState();
  const uint32_t id = row->id;
  if ((row->notes & kNoteFiveBoxes) != 0) {
    // The kind counts from the first box button: 49275 gives 500 and 49277 gives 502. It is stored
    // before the boxes are checked, so it stays set after a refusal.
    st.PendingBoxKind = 500 + static_cast<int32_t>(id - 49275);
    if (!HasFiveBoxes(event)) return true;
  }
  if ((row->notes & kNoteFishDonation) != 0) SendFishDonation();
  if ((row->notes & kNoteTradeCheck) != 0 && Visible(kTradeDialogId)) {
    HideControlDialog(event.control);
    ShowTextBox(1042019);
    return true;
  }
  CGUIDialog& d = CaptionsDialog();
  // An open window refuses a second opening, except while the unification bar dialog is visible.
  if (d.visible != 0 && !Visible(kUnificationBarDialogId)) {
    HideControlDialog(event.control);
    AddTextNotice(1010062, 255, 0, 0, 1600);
    return true;
  }
  if (Visible(kTorvaMixtureDialogId)) {
    HideControlDialog(event.control);
    ShowTextBox(1080110);
    return true;
  }
  // This must come before the pending item is read further down, or an old ticket would choose the
  // help text or the mode.
  if (ForgetsUsedItem(id)) PendingItemRef.Clear();
  if (Visible(kSoulInitDialogId) || Visible(kEnchantInitDialogId)) {
    AddTextNotice(1010062, 255, 0, 0, 1600);
    return true;
  }
  if (row->gateText != 0) {
    // The note picks which of the two words applies; 999 still opens and 1000 refuses.
    const int16_t gate = (row->notes & kNoteSecondGate) != 0 ? st.EventGateWord2 : st.EventGateWord;
    if (gate >= 1000) {
      AddTextNotice(row->gateText, 255, 255, 0, 1600);
      return true;
    }
  }
  // At most one mode is to be active, so all are switched off here and the chosen one is switched
  // on once the window is filled.
  for (CaptionsMode& mode : CaptionEntryList) mode.active = 0;
  if (event.control == nullptr) return false;
  CaptionsControls c;
  // The controls are fetched before the asking dialog is hidden, so when one is missing that
  // dialog stays on the screen.
  if (event.control->dialog == nullptr || !FetchControls(d, c)) return false;
  if ((row->notes & kNoteRareBoxSprite) != 0) {
    st.RareBoxSlotSprite.reset();
    LoadUISprite(st.RareBoxSlotSprite, u"slot_RareBox.spr");
  }
  HideControlDialog(event.control);
  // Everything is emptied and hidden first, and the shape then shows what it needs; nothing of the
  // previous opening remains visible.
  for (CGUISlot* s : c.slots) {
    s->SetContent(-1, -1, -1);
    s->visible = 0;
  }
  for (CGUIStatic* s : c.statics) s->visible = 0;
  for (CGUIButton* b : c.buttons) b->visible = 0;
  c.combo->visible = 0;
  const auto* button = dynamic_cast<const CGUIButton*>(event.control);
  const int32_t tag = button != nullptr ? button->userValue1 : 0;
  CGUIStatic* help = d.GetStatic(kCaptionsHelpLine);
  if (help == nullptr) return true;

  // The six texts, then the id's own choices.
  std::array<int32_t, 6> ids{};
  for (size_t k = 0; k < 6; ++k) ids[k] = row->texts[k];
  const int32_t used = PendingItemRef.itemId;
  if ((row->notes & kNoteTicketTexts) != 0) {
    ids[5] = TicketHelpText(used);
    // The charm's pictures stay loaded until the window closes.
    if (used == ProtectCharm::kItem) GetProtectCharm().LoadSprites();
  }
  // Tickets 8844017 and 8844031 share 1080005 and the rest get 1110022. It runs after the ticket
  // texts, so with both notes set this choice wins.
  if ((row->notes & kNoteEnchantTexts) != 0)
    ids[5] = used == 8844017 || used == 8844031 ? 1080005 : 1110022;
  if ((row->notes & kNoteDonationTitle) != 0) ids[0] = DonationTitle(tag);
  if ((row->notes & kNotePurifyTitle) != 0) ids[0] = PurifyTitle(tag);
  if ((row->notes & kNoteQuestionTitle) != 0) ids[0] = QuestionTitle();
  if ((row->notes & kNoteShowSprit) != 0) ShowSpritDialog(id);
  if ((row->notes & kNoteHide800018) != 0)
    if (CGUIDialog* other = FindDialog(kRecommendCashDialogId);
        other != nullptr && other->visible != 0)
      other->SetVisible(0);
  uint32_t mode = row->mode;
  if ((row->notes & kNoteTicketMode) != 0) {
    mode = TicketMode(used);
    if (mode == 0) return true;
  }
  std::array<std::u16string, 6> texts;
  // An id of 0 or less leaves its text empty, and a static that is shown then loses the words of
  // the last opening.
  for (size_t k = 0; k < 6; ++k)
    if (ids[k] > 0) texts[k] = CaptionsText(ids[k]);

  const CaptionsShapeInfo& shape = CaptionsShapeOf(row->shape);
  c.statics[0]->SetTextNoResize(texts[0].c_str());
  c.statics[0]->visible = 1;
  for (int32_t k = 0; k < shape.slots; ++k) c.slots[static_cast<size_t>(k)]->visible = 1;
  for (int32_t k = 0; k < shape.captions && k < 4; ++k) {
    CGUIStatic* caption = c.statics[static_cast<size_t>(k) + 1];
    caption->SetTextNoResize(texts[static_cast<size_t>(k) + 1].c_str());
    caption->visible = 1;
  }
  // Start and close appear in every shape; cancel and the combo box only where the shape asks for
  // them.
  c.buttons[0]->visible = 1;
  c.buttons[2]->visible = 1;
  if (shape.cancel) c.buttons[1]->visible = 1;
  if (shape.combo) c.combo->visible = 1;
  if (ids[5] != kCaptionsNoText) {
    help->SetTextNoResize(texts[5].c_str());
    help->visible = 1;
  }

  // Mode 0 activates nothing, and Place then leaves the slots, buttons and captions where they
  // are.
  if (CaptionsMode* record = mode != 0 ? FindCaptionsMode(mode) : nullptr) record->active = 1;
  Place(d, c, shape, mode);
  const int32_t w = d.width;
  // These moves replace the place given by Place. If a row carries several of the notes, the last
  // one wins, at height 322 for the low help line.
  if ((row->notes & kNoteHelpLeft) != 0) help->SetLocation(60, 314);
  if ((row->notes & kNoteFashionPick) != 0) help->SetLocation(static_cast<int32_t>(w * 0.5), 262);
  if ((row->notes & kNoteHelpLow) != 0) help->SetLocation(static_cast<int32_t>(w * 0.5), 322);

  if ((row->notes & kNoteExchangeTag) != 0) st.ExchangeNpcTag = tag;
  if ((row->notes & kNoteBoxItem) != 0 && event.control->dialog != nullptr) {
    CGUIDialog& box = *event.control->dialog;
    // The values are read from the dialog that was just hidden and then cleared, so a later
    // opening cannot pick them up again.
    c.slots[0]->SetContent(GetUserValue(box, 0), -1, GetUserValue(box, 1));
    ClearUserValues(box);
  }
  if ((row->notes & kNoteFashionPick) != 0) FillLookPreviewRecord();
  // Has to run after Place, because it shifts slot 1 from the position set there.
  if ((row->notes & kNoteComboLock) != 0) FillLockChoices(c);

  CGUIDialog::ClearFocus();
  d.SetVisible(1);
  d.SetLocation(300, 150);
  d.Refresh();
  PutInventoryBeside();
  // The inventory was shown just before, so the dialog now on top is told that it loses the focus
  // before this window takes it.
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  d.focus = 1;
  if ((row->notes & kNoteBooksellerVoice) != 0) PlayBooksellerVoice(id);
  return true;
}

}  // namespace vaelmoor
