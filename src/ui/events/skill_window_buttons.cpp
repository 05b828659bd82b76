/*
 * Answers the skill window's row buttons by turning a click into a record index, testing it
 * against the player's own state and sending a request to the field server. The tab is not passed
 * in: it is read from the checked radio when the click arrives. A reset first asks a question, and
 * its answer carries the row on to the confirm functions. Nothing here changes a skill record; the
 * handlers read the records and send. FillSkillList fills the list of the skill window and of the
 * soul window alike.
 */
#include "ui/events/skill_window_buttons.h"

#include <span>

#include "field/character_messages.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gamedata/item_database.h"
#include "gamedata/item_id_rules.h"
#include "gamedata/item_records.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "net/wire_bytes.h"
#include "platform/format.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "state/own_skills.h"
#include "state/own_stats.h"
#include "state/state_state.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/message_box_answer.h"
#include "ui/dialogs/musa_window_dialogs.h"
#include "ui/events/band_reply_handlers.h"
#include "ui/events/case_helpers.h"
#include "ui/events/one_message_requests.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor {
namespace {

constexpr int32_t kGroupResetItem = 8841019;
constexpr int32_t kRowSkillItem = 8841016;
constexpr int32_t kRefusalLifetime = 1600;

// The skill window's tab radios with their tab codes, in the order the handlers look at them.
struct SkillTabRadio {
  uint32_t radio;
  int32_t tab;
};
constexpr SkillTabRadio kSkillTabRadios[] = {
    {kSkillTab0Radio, 0}, {kSkillTab1Radio, 1},   {kSkillTab2Radio, 2},  {kSkillTab3Radio, 3},
    {kSkillTab4Radio, 4}, {kSkillTab11Radio, 11}, {kSkillTab12Radio, 12}};

// A radio missing from the dialog counts as unchecked.
bool SkillTabChecked(uint32_t radio) {
  const CGUIRadioButton* r = GetInventoryDialogs().SkillDialog.GetRadioButton(radio);
  return r != nullptr && r->checked != 0;
}

// The tab code of the checked tab radio (a later checked one wins); -1 when none is.
int32_t CheckedSkillTab() {
  int32_t tab = -1;
  for (const SkillTabRadio& r : kSkillTabRadios)
    if (SkillTabChecked(r.radio)) tab = r.tab;
  return tab;
}

// The list's first visible row plus the button's row.
int32_t RowRecordIndex(uint32_t controlId, uint32_t firstButton) {
  // Without the list the top row counts as 0. With the list scrolled to 3, the third button of a
  // group gives 3 + 2 = 5.
  const auto* list = dynamic_cast<const CGUIListBoxSCol*>(
      GetInventoryDialogs().SkillDialog.GetControlById(kSkillWindowList));
  const int32_t top = list != nullptr ? list->scrollBar.position : 0;
  return top + static_cast<int32_t>(controlId - firstButton);
}

// Null without own info, for a negative index and for one past the tab's records. The pointer
// leads into the skill records themselves, so use it at once and don't keep it.
const SkillData* RecordAt(int32_t tab, int32_t index) {
  if (g_pMyInfoState == nullptr || index < 0) return nullptr;
  const std::span<const SkillData> records = SkillTabRecords(g_pMyInfoState->Skills(), tab);
  return static_cast<size_t>(index) < records.size() ? &records[static_cast<size_t>(index)]
                                                     : nullptr;
}

// The low byte is read as signed: 255 gives -1.
int32_t TrainedLevel(const SkillData& s) {
  return static_cast<int8_t>(s.level2);
}

// The points spent in a tab: the trained levels above the first of its skills (tab 0 counts
// only its five base skills).
int32_t TabPoints(int32_t tab) {
  if (g_pMyInfoState == nullptr) return 0;
  int32_t sum = 0;
  for (const SkillData& s : SkillTabRecords(g_pMyInfoState->Skills(), tab)) {
    if (s.id <= 0) continue;
    if (tab == 0 && !(s.id == 1 || s.id == 2 || s.id == 3 || s.id == 4 || s.id == 7)) continue;
    // The first level is free: trained levels 4, 1 and 6 add 3 + 0 + 5 = 8 points.
    sum += TrainedLevel(s) - 1;
  }
  return sum;
}

void Refuse(int32_t text) {
  AddTextNotice(text, 255, 50, 50, kRefusalLifetime);
}

int32_t SelectedSkillId() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Skills().selectionValues[4] : 0;
}

// False (with its notice) when a tab-0 skill may not be raised further.
bool TabZeroAllows(const SkillData& s) {
  // Skills without a branch of their own keep the cap of 20. With trained levels at the caps
  // below, the five base skills hold 4 + 4 + 5 + 5 + 5 = 23 points, of which tabs 1 to 4 ask for
  // 18.
  const int32_t id = s.id;
  int32_t cap = 20;
  if (id == 1 || id == 2) {
    cap = 5;
  } else if (id == 5 || id == SelectedSkillId() || (id >= 2010 && id <= 3037)) {
    Refuse(1074250);
    return false;
  } else if (id == 1001) {
    cap = 1;
  } else if (id == 3 || id == 4 || id == 7) {
    cap = 6;
  }
  // The cap is the highest level reachable: with cap 5, level 4 may still be raised and level 5 is
  // refused. This test goes by level, while BelowRaiseLimit goes by the trained level.
  if (s.level >= cap) {
    Refuse(1010070);
    return false;
  }
  return true;
}

bool BelowRaiseLimit(const SkillData& s) {
  if (TrainedLevel(s) >= GetBuiltinIdTable().GetRaiseLimit(s.id)) {
    Refuse(1010070);
    return false;
  }
  return true;
}

// A tree condition: false with its two notices when the points fall short.
bool Needs(int32_t points, int32_t wanted, int32_t first, int32_t second) {
  if (points >= wanted) return true;
  Refuse(first);
  Refuse(second);
  return false;
}

// The tree's rules for raising the record of a tab. The required character level of tabs 2 and
// 12 is a value of the skill's entry in the skill table loaded at start-up, but nothing names
// which of the entry's level rows (or which flag byte) holds it; the test is skipped as the
// rules have it for a skill the table lacks.
bool TreeAllows(int32_t tab, const SkillData& s) {
  // Points of tabs 1 to 4 together, which the conditions of tabs 11 and 12 build on.
  const int32_t p1234 = TabPoints(1) + TabPoints(2) + TabPoints(3) + TabPoints(4);
  switch (tab) {
    case 0:
      return TabZeroAllows(s);
    case 1:
    case 2:
      return BelowRaiseLimit(s) && Needs(TabPoints(0), 18, 1090020, 1090116);
    case 3:
      // The order of the tests decides what the player reads: the first one to fail shows its
      // notice and the later ones are not run.
      return BelowRaiseLimit(s) && Needs(TabPoints(0), 18, 1090020, 1090116) &&
             Needs(TabPoints(1), 60, 1090003, 1090004);
    case 4:
      return BelowRaiseLimit(s) && Needs(TabPoints(0), 18, 1090020, 1090116) &&
             Needs(TabPoints(1), 60, 1090003, 1090124);
    case 11:
      return BelowRaiseLimit(s) && Needs(p1234, 120, 1090126, 1090127);
    // Points of tab 11 count twice: 100 in tabs 1 to 4, 10 in tab 12 and 20 in tab 11 give 100 +
    // 10 + 40 = 150, just enough.
    case 12:
      return BelowRaiseLimit(s) &&
             Needs(p1234 + TabPoints(12) + 2 * TabPoints(11), 150, 1090126, 1090146);
    // Also refuses -1, the tab code when no radio is checked, so that value never reaches the
    // level-up message.
    default:
      return false;
  }
}

// The class and subclass of a section-6 item; false for another item.
bool SectionSixKinds(int32_t itemId, int32_t& kind, int32_t& subKind) {
  // On false both outputs keep what the caller put in them.
  const ItemRecord<6>* item = GetItemDatabase().FindSection6(itemId);
  if (item == nullptr) return false;
  kind = static_cast<int32_t>(ReadItemField(6, item->bytes, 4, true));
  subKind = static_cast<int32_t>(ReadItemField(6, item->bytes, 5, true));
  return true;
}

int32_t Pocket3ItemId(int32_t slot) {
  if (g_pMyInfoState == nullptr) return 0;
  // Pocket numbers start at 1 and the array at 0, so pocket 3 is element 2. A slot outside the
  // pocket reads as item 0.
  const auto& pocket = g_pMyInfoState->Pockets().pockets[2];
  return slot >= 0 && static_cast<size_t>(slot) < pocket.size()
             ? pocket[static_cast<size_t>(slot)].itemId
             : 0;
}

// Mode 0 means that no fitting item was found; modes 1 to 3 reset a single row, 22 to 77 a group.
// The group is set only with the latter.
struct ResetChoice {
  int32_t mode = 0;
  int32_t group = -1;
};

// The reset the checked tab takes with the reset items in pocket 3 (the walk's order decides).
ResetChoice FindResetItem() {
  ResetChoice c;
  // On tabs 1 and 2 the first fitting slot ends the walk. With tab 1 checked, a class 19, subclass
  // 2 item in slot 4 and the group item in slot 9 give mode 2; the other way round they give mode
  // 22 with group 1.
  for (int32_t slot = 0; slot < GetPocketSlotCount(3); ++slot) {
    const int32_t id = Pocket3ItemId(slot);
    int32_t kind = 0, sub = 0;
    if (!SectionSixKinds(id, kind, sub)) continue;
    if (SkillTabChecked(kSkillTab0Radio) && kind == 19 && sub == 1) c.mode = 1;
    if (SkillTabChecked(kSkillTab1Radio)) {
      if (kind == 19 && sub == 2) return {2, c.group};
      if (id == kGroupResetItem) return {22, 1};
    }
    if (SkillTabChecked(kSkillTab2Radio)) {
      if (kind == 19 && sub == 2) return {3, c.group};
      if (id == kGroupResetItem) return {33, 2};
    }
    // The remaining tabs take only the group item, so other items are passed over here.
    if (id != kGroupResetItem) continue;
    constexpr SkillTabRadio kGroupTabs[] = {
        {kSkillTab3Radio, 3}, {kSkillTab4Radio, 4}, {kSkillTab11Radio, 11}, {kSkillTab12Radio, 12}};
    for (const SkillTabRadio& g : kGroupTabs)
      if (SkillTabChecked(g.radio))
        c = {(g.tab == 3 ? 44 : g.tab == 4 ? 55 : g.tab == 11 ? 66 : 77), g.tab};
  }
  return c;
}

// The way back from FindResetItem's modes to the tab they were chosen for. Keep mode 0 out: it
// would fall to the default and read as tab 12. A new mode needs a case here as well.
int32_t ResetModeTab(int32_t mode) {
  switch (mode) {
    case 1:
      return 0;
    case 2:
    case 22:
      return 1;
    case 3:
    case 33:
      return 2;
    case 44:
      return 3;
    case 55:
      return 4;
    case 66:
      return 11;
    default:
      return 12;
  }
}

// Where an inspection keeps a tab's skill ids: offset from the message start, count, width.
struct TeachEntries {
  int32_t tab;
  size_t offset;
  size_t count;
  size_t width;
};
// Tabs 5 and 6 are the ones the soul window shows.
constexpr TeachEntries kTeachEntries[] = {{0, 178, 10, 2},  {1, 208, 20, 2}, {2, 238, 10, 2},
                                          {3, 268, 20, 4},  {4, 368, 10, 4}, {11, 420, 10, 4},
                                          {12, 472, 10, 4}, {5, 524, 10, 4}, {6, 576, 10, 4}};

// Entry k of the tab's part of the inspection.
int32_t TeachEntry(const TeachEntries& e, size_t k) {
  const ViewedPlayerRecord& inspected = GetStaticContentState().ViewedPlayerInfo;
  // Entry 2 of tab 3 lies at 268 + 2 * 4 = 276 and is read as 32 bits, since its width is not 2.
  const size_t at = e.offset + k * e.width;
  return e.width == 2 ? inspected.I16(at) : inspected.I32(at);
}

}  // namespace

void FillSkillList(CGUIDialog& dialog, int32_t tab) {
  // Looked up in the dialog given, as the skill window and the soul window each have a list under
  // this id.
  auto* list = dynamic_cast<CGUIListBoxSCol*>(dialog.GetControlById(kSkillWindowList));
  if (list == nullptr) return;
  // Emptied before anything else can return, so a tab without skills shows an empty list and not
  // the former tab's rows.
  list->RemoveAllItems();
  // While the mode is on, the list comes from the inspected player's ids alone; the own records
  // are not a fallback.
  if (SkillTeachMode != 0) {
    for (const TeachEntries& e : kTeachEntries) {
      if (e.tab != tab) continue;
      for (size_t k = 0; k < e.count; ++k)
        if (const int32_t id = TeachEntry(e, k); id > 0) list->AddItem(static_cast<uint32_t>(id));
    }
    return;
  }
  if (g_pMyInfoState == nullptr) return;
  for (const SkillData& record : SkillTabRecords(g_pMyInfoState->Skills(), tab))
    if (record.id > 0) list->AddItem(static_cast<uint32_t>(record.id));
}

void OnSkillLevelUpButton(uint32_t controlId) {
  if (g_pMyInfoState == nullptr || g_pMyInfoState->Stats().skillPoints == 0) return;
  const int32_t tab = CheckedSkillTab();
  const int32_t index = RowRecordIndex(controlId, kSkillFirstLevelUpButton);
  const SkillData* record = RecordAt(tab, index);
  // The null test must stay first, as TreeAllows reads the record. A refusal by the tree has shown
  // its notice by then.
  if (record == nullptr || !TreeAllows(tab, *record)) return;
  auto m = NewFieldMessage<FieldMsg116>();
  // The server gets the tab and the position in it, not the skill's id, and no point is deducted
  // here.
  m.SetSkillTab(static_cast<uint8_t>(tab)).SetRecordIndex(static_cast<uint8_t>(index));
  GetFieldServer().SendPacket(m.data(), FieldMsg116::kSize);
}

void OnSkillResetButton(uint32_t controlId) {
  const int32_t index = RowRecordIndex(controlId, kSkillFirstResetButton);
  // On tab 0 the skills that TabZeroAllows bars from raising are refused before any reset item is
  // looked for.
  if (SkillTabChecked(kSkillTab0Radio)) {
    const SkillData* base = RecordAt(0, index);
    if (base != nullptr && (base->id == 5 || base->id == SelectedSkillId() ||
                            (base->id >= 2010 && base->id <= 3037))) {
      Refuse(1010056);
      return;
    }
  }
  const ResetChoice choice = FindResetItem();
  const char16_t* name = GetItemDatabase().GetItemName(kGroupResetItem);
  const std::u16string prepared = FormatW(StringText(1073118), name != nullptr ? name : u"");
  // Mode 0 leaves the record null, so without a reset item the click ends with no question. A
  // skill still at level 1 has nothing to reset and ends the same way.
  const SkillData* record = choice.mode != 0 ? RecordAt(ResetModeTab(choice.mode), index) : nullptr;
  if (record == nullptr || record->id <= 0 || record->level <= 1) return;
  // Kinds 37540 to 37542 answer on 37052 to 37054, the group's question 70926 on 70927.
  if (choice.mode == 1 || choice.mode == 2 || choice.mode == 3) {
    const uint32_t reply = static_cast<uint32_t>(37051 + choice.mode);
    // The row is captured by value, so the answer concerns the row that was clicked even if the
    // list has scrolled since.
    AskMessageBox(choice.mode == 1 ? 1074114 : 1074065, 37539 + choice.mode, reply,
                  [reply, index] { OnSkillResetConfirm(reply, index); });
  } else {
    // Every group mode (22 to 77) names its group.
    ShowReadyTextBox(prepared, 70926);
    AnswerMessageBox(70927, [group = static_cast<uint8_t>(choice.group), index] {
      OnSkillGroupResetConfirm(group, index);
    });
  }
}

void OnSkillToggleButton(uint32_t controlId) {
  if (PlayerStatBlock[4] == 2) {
    ShowTextBox(1015244);
    return;
  }
  if (!SkillTabChecked(kSkillTab1Radio)) return;
  const CGUIButton* button = GetInventoryDialogs().SkillDialog.GetButton(controlId);
  // A button in state -1 or 3 takes no click.
  if (button == nullptr || button->mouseState == -1 || button->mouseState == 3) return;
  const int32_t index = RowRecordIndex(controlId, kSkillFirstToggleButton);
  const auto& active = g_StateState.skillMarker;
  // The marker holds 1 and one record index, so at most one row reads as on. With marker 1, 4 a
  // click on record 4 asks for off (0) and one on record 2 asks for on (1).
  const bool on = active[0] == 1 && active[1] == static_cast<uint8_t>(index);
  auto m = NewUnnumberedFieldMessage<FieldMsg693>();
  m.SetSkillTab(1).SetRecordIndex(static_cast<uint8_t>(index)).SetSwitchOn(on ? 0 : 1);
  GetFieldServer().SendPacket(m.data(), FieldMsg693::kSize);
}

void OnSkillSpecialRowReply(int32_t rowButton) {
  // The button comes from an answer, so its range is tested before an index is derived from it.
  if (!SkillTabChecked(kSkillTab1Radio) || rowButton < kSkillFirstRowButton ||
      rowButton > kSkillLastRowButton)
    return;
  const auto id = static_cast<uint32_t>(rowButton);
  const CGUIButton* button = GetInventoryDialogs().SkillDialog.GetButton(id);
  if (button == nullptr || button->mouseState == -1 || button->mouseState == 3) return;
  const int32_t index = RowRecordIndex(id, kSkillFirstRowButton);
  FieldMsg746 m;
  m.Init();
  // The first slot holding the item is the one sent. Slots past the pocket's end read as item 0
  // and are passed over.
  for (int32_t slot = 0; slot < 72; ++slot) {
    const int32_t item = Pocket3ItemId(slot);
    if (item != kRowSkillItem || GetItemDatabase().FindSection6(item) == nullptr) continue;
    const SkillData* record = RecordAt(1, index);
    m.SetSkillId(static_cast<uint32_t>(record != nullptr ? record->id : 0));
    m.SetRecordIndex(static_cast<uint32_t>(index)).SetTicketSlot(static_cast<uint8_t>(slot));
    break;
  }
  GetFieldServer().SendPacket(m.data(), FieldMsg746::kSize);
}

void OnSoulSkillTabButton(uint32_t controlId) {
  // Without an open soul window to find, the click does nothing.
  if (CGUIDialog* soul = FindDialog(kSoulWindowDialogId))
    FillSkillList(*soul, controlId == kSkillSoulTab5Button ? 5 : 6);
}

}  // namespace vaelmoor
