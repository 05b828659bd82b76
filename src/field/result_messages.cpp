/*
 * Turns numbered server replies into message boxes, coloured notice lines and small window
 * changes. A handler either reads single fields in place through I32At or U8At, which give nothing
 * for a short message, or takes a local record of fixed size from LocalFieldRecord and reads it at
 * fixed offsets. The result code then mostly goes through ShowFor, whose rows pair a code with a
 * string-table id; a code without a row shows nothing. Changes to the stage, the party and the
 * side slots go out through their ports, and texts or values needed after the handler returns are
 * stored in ResultTexts.
 */
#include "field/result_messages.h"

#include <array>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/code_page_fonts.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_msg_length.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/party_port.h"
#include "field/result_messages_port.h"
#include "field/side_slots_port.h"
#include "gamedata/skill_tables.h"
#include "gui/button_drawing.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_work_ids.h"
#include "gui/learn_skill_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/party_window_ids.h"
#include "net/field_msg_header.h"
#include "net/net_services.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "platform/format.h"

namespace vaelmoor {

namespace {

enum class Show : uint8_t { kBox, kRed, kYellow };

// One row of a handler's result table. A row of two values falls back to a box, so just the notice
// rows have to name their Show.
struct CodeText {
  int32_t code;
  int32_t text;
  Show show = Show::kBox;
};

// Shows the string-table text as it stands. A text that needs arguments is run through FormatW by
// the handler and does not come through here.
void Box(int32_t text) {
  NetShowMessage(NetString(text));
}

void Notice(const std::u16string& text, uint32_t r, uint32_t g, uint32_t b, int32_t ms) {
  MainNoticeLines.AddLine(text, r, g, b, ms);
}

// The output of the first row whose code matches; false when none does.
bool ShowFor(int32_t code, std::initializer_list<CodeText> rows) {
  for (const CodeText& row : rows) {
    // Rows are tried in order and the first match ends the search, so a code listed twice would
    // show its first text.
    if (row.code != code) continue;
    switch (row.show) {
      case Show::kBox:
        Box(row.text);
        break;
      case Show::kRed:
        Notice(NetString(row.text), 255, 0, 0, 1000);
        break;
      case Show::kYellow:
        Notice(NetString(row.text), 255, 255, 0, 1000);
        break;
    }
    // True says that a row matched, whatever its text was. OnResult735 relies on this to decide
    // whether its dialog closes.
    return true;
  }
  return false;
}

// The field read in place; nullopt (and logged) when the message is too short for it.
std::optional<int32_t> I32At(uint32_t id, const uint8_t* message, size_t available, size_t at) {
  // The test is against the end of the field: a value at 12 needs 16 bytes.
  if (!LongEnough(id, available, at + 4)) return std::nullopt;
  return static_cast<int32_t>(GetLe32(message + at));
}

// The byte comes back unsigned, so a table for such a field must list 255 where the sender wrote
// -1.
std::optional<uint8_t> U8At(uint32_t id, const uint8_t* message, size_t available, size_t at) {
  if (!LongEnough(id, available, at + 1)) return std::nullopt;
  return message[at];
}

// There is no length test here: the record must have been requested with at least `at` + 4 bytes.
int32_t I32(const std::vector<uint8_t>& r, size_t at) {
  return static_cast<int32_t>(GetLe32(r.data() + at));
}

// A narrow name field of `bytes`, converted; one without its terminator stays inside it.
std::u16string NarrowName(const std::vector<uint8_t>& r, size_t at, size_t bytes) {
  const auto* start = reinterpret_cast<const char*>(r.data() + at);
  std::u16string wide =
      MultiByteToWide(ClientCodePage, std::string_view(start, strnlen(start, bytes)));
  if (wide.size() > 256) wide.resize(256);
  return wide;
}

// Shared by 492 and 735. The cell is emptied before the dialog is hidden, so it does not keep its
// content while out of sight. ClearFocus is static and acts on the GUI's focus as a whole, not on
// this dialog alone. Without the dialog nothing happens, and a missing cell does not stop the
// closing.
void ClosePropertyDialog() {
  CGUIDialog* dialog = FindDialog(kCaptionsDialogId);
  if (dialog == nullptr) return;
  if (CGUISlot* slot = dialog->GetSlot(kCaptionsCell1)) slot->SetContent(-1, -1, -1);
  CGUIDialog::ClearFocus();
  dialog->SetVisible(0);
}

// Drops the count the port returns. OnSkillLearnResult calls the port directly at the one place
// where it needs that count.
void RefreshLearnable(int32_t times) {
  for (int32_t i = 0; i < times; ++i) GetResultMessagesPort().RefreshLearnableSkills();
}

// Step 1 of 743's code 1 and its code 3: each slot number the message marks maps the position
// of the first live record that holds it.
std::array<int8_t, 20> MapSideSlots(const uint8_t* marks,
                                    const std::array<SideSlotRecord, 20>& records) {
  // Indexed by record position, holding the slot number, with -1 for a position that has none. If
  // marks[3] is 1 and the first live record with slot number 3 stands at position 7, map[7]
  // becomes 3.
  std::array<int8_t, 20> map{};
  map.fill(-1);
  for (int32_t s = 0; s < 20; ++s) {
    // Marks are read as signed bytes, so 0x80 to 0xFF count as unmarked, as 0 does.
    if (static_cast<int8_t>(marks[s]) <= 0) continue;
    for (const SideSlotRecord& r : records) {
      if (!r.Used() || r.ItemId() == 0 || r.SlotNumber() == 0xFF || r.SlotNumber() != s) continue;
      // A position outside the map is dropped, yet the search for this slot still ends, so a later
      // record with the same number does not take its place.
      if (r.Position() < map.size()) map[r.Position()] = static_cast<int8_t>(s);
      break;
    }
  }
  return map;
}

// Shows one page of four live records in the inventory window and tells the port what is on it.
// The map must be the one built from these same records, since it is looked up by their positions.
void RedrawSideSlotPage(const std::array<SideSlotRecord, 20>& records,
                        const std::array<int8_t, 20>& map) {
  SideSlotsPort& slots = GetSideSlotsPort();
  // Page 2 starts at live record 8 and shows 8 to 11.
  const int32_t first = slots.SideSlotPage() * 4;
  CGUIDialog* inventory = FindDialog(kInventoryDialogId);
  std::vector<SideSlotRecord> shown;
  std::vector<uint8_t> active;
  int32_t count = 0;
  for (const SideSlotRecord& r : records) {
    if (!r.Used() || r.ItemId() == 0) continue;
    // The index counts live records, so unused ones leave no gap on the page.
    const int32_t k = count++;
    if (k < first || k > first + 3 || shown.size() >= 4) continue;
    // The range test has to come first: a position may lie beyond the map's 20 entries.
    const uint8_t on = r.Position() < map.size() && map[r.Position()] >= 0 ? 1 : 0;
    // The controls are filled from the first entry upwards by the number already shown. Without
    // the window or the control the drawing is skipped, but the record still joins the lists
    // below.
    if (CGUIStatic* s = inventory != nullptr
                            ? inventory->GetStatic(kInventoryConvenienceFirstEntry +
                                                   static_cast<uint32_t>(shown.size()))
                            : nullptr) {
      s->value = r.DisplayValue();
      s->visible = 1;
    }
    shown.push_back(r);
    active.push_back(on);
  }
  // The two lists run in parallel: active[i] is 1 when shown[i] has a slot number in the map. A
  // page past the last record passes two empty lists.
  slots.SetShownSideSlots(shown, active);
}

}  // namespace

void OnResult413(const uint8_t* message, size_t available) {
  const auto v = I32At(413, message, available, 12);
  if (!v) return;
  // Zero has a text of its own; a different value is handed to the second text as its argument.
  NetShowMessage(*v == 0 ? FormatW(NetString(1074059)) : FormatW(NetString(1074341), *v));
}

void OnResult414(const uint8_t* message, size_t available) {
  // The 20-byte name at 12 ends exactly at the record's 32 bytes.
  const auto r = LocalFieldRecord(414, 32, message, available);
  const std::u16string name = NarrowName(r, 12, 20);
  // An empty name drops the reply, with neither box nor notice.
  if (name.empty()) return;
  const std::u16string text = FormatW(NetString(1065124), name);
  NetShowMessage(text);
  Notice(text, 0, 255, 0, 3000);
}

void OnResult462(const uint8_t* message, size_t available) {
  const auto v = I32At(462, message, available, 12);
  if (v) NetShowMessage(*v == 0 ? u"Success!" : u"Failed!");
}

void OnItemResult472(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(472, 20, message, available);
  // The word packs two signed halves, the count low and the code high. 0xFFFF0003 gives count 3
  // and code -1, which shows text 1032232.
  const uint32_t word = GetLe32(r.data() + 16);
  const auto count = static_cast<int16_t>(word & 0xFFFF);
  const auto code = static_cast<int16_t>(word >> 16);
  if (code == 1) {
    const std::u16string item = GetResultMessagesPort().BuildItemInfoText(I32(r, 12), count);
    Notice(FormatW(NetString(1032229), item), 255, 255, 255, 1600);
    return;
  }
  // These codes need no item text. A code below -3 or above 1 leaves no notice.
  for (const auto& [c, text] : {std::pair{-3, 1032230}, std::pair{-2, 1032231},
                                std::pair{-1, 1032232}, std::pair{0, 1032233}})
    if (c == code) Notice(NetString(text), 255, 255, 255, 1600);
}

void OnResult492(const uint8_t* message, size_t available) {
  const auto kind = U8At(492, message, available, 12);
  const auto code = U8At(492, message, available, 13);
  // A kind other than 0 ends here and leaves the dialog open.
  if (!kind || !code || *kind != 0) return;
  ShowFor(*code, {{1, 1010111}, {2, 1074485}, {3, 1010153}, {4, 1010061}});
  // Runs for a code without a text too, unlike 735, which closes the dialog on a listed code
  // alone.
  ClosePropertyDialog();
}

void OnResult500(const uint8_t* message, size_t available) {
  const auto v = I32At(500, message, available, 12);
  if (!v) return;
  // This value has no text. It makes the port mark the property inventory and returns before the
  // table is tried.
  if (*v == 8843012) {
    GetResultMessagesPort().MarkPropertyInventoryPending();
    return;
  }
  ShowFor(*v, {{-3, 1081014}, {-2, 1071016}, {-1, 110022}});
}

void OnTimedText505(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(505, 28, message, available);
  ResultTextState& s = ResultTexts;
  // Values 1 to 3 choose texts 1140507 to 1140509; others leave the stored text and its frame
  // count alone.
  if (r[12] >= 1 && r[12] <= 3) {
    s.timedText505 = NetString(1140506 + r[12]);
    if (s.timedText505.size() > 255) s.timedText505.resize(255);
    s.timedText505Frames = 240;
  }
  // Tested apart from byte 12 and after it, so when both apply this text replaces the first one.
  // The count then starts at 240 again.
  if (GetLe16(r.data() + 14) == 2) {
    s.timedText505 = NetString(1140511);
    if (s.timedText505.size() > 255) s.timedText505.resize(255);
    s.timedText505Frames = 240;
  }
}

void OnResult518(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(518, 44, message, available);
  const int32_t result = I32(r, 12);
  // The 64-bit amount at 16 is followed by the 20-byte name at 24, which fills the record to its
  // 44 bytes.
  const auto amount = static_cast<int64_t>(GetLe64(r.data() + 16));
  if (result == 0) {
    NetShowMessage(FormatW(NetString(1071002), amount));
  } else if (result == 1) {
    const std::u16string name = NarrowName(r, 24, 20);
    // Without a positive amount and a name nothing is shown, and AnnouncementText keeps its
    // earlier text.
    if (amount <= 0 || name.empty()) return;
    const std::u16string text = FormatW(NetString(1071005), name, FormatNumberWithCommas(amount));
    AnnouncementText = text;
    Notice(text, 255, 255, 255, 1000);
  } else {
    // Reached for results other than 0 and 1; -1 and -2 have a box, the rest stay silent.
    ShowFor(result, {{-1, 1140044}, {-2, 1140042}});
  }
}

void OnSkillLearnResult(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(604, 20, message, available);
  const int32_t result = I32(r, 12);
  // Anything but 1 counts as not learnt. The learnable list is refreshed even when the code has no
  // text.
  if (result != 1) {
    ShowFor(result, {{-1, 1090039}, {-2, 1090038}, {-3, 1090044}});
    RefreshLearnable(1);
    return;
  }
  const SkillEntry* skill = GetSkillTable().Find(I32(r, 16));
  // A learnt skill that the table does not know gets a box of its own, since there is no name to
  // show, and the list is still refreshed.
  if (skill == nullptr) {
    Box(1090043);
    RefreshLearnable(1);
    return;
  }
  // The length is found by scanning for the terminator, so the table's name must end in a zero.
  const std::u16string name(skill->name, std::char_traits<char16_t>::length(skill->name));
  NetShowMessage(FormatW(NetString(1010014), name));
  // This refresh also supplies the count: the first row is selected just when at least one skill
  // is listed. With 0 the list control is not touched.
  if (GetResultMessagesPort().RefreshLearnableSkills() > 0) {
    CGUIDialog* learning = FindDialog(kLearnSkillDialogId);
    if (auto* list = learning != nullptr ? learning->GetListControl(kLearnSkillList) : nullptr)
      list->SelectRow(0);
  }
  // Success therefore refreshes twice, the second time after the selection; the other paths
  // refresh once.
  RefreshLearnable(1);
}

void OnResult638(const uint8_t* message, size_t available) {
  const auto v = I32At(638, message, available, 12);
  if (!v) return;
  ShowFor(*v, {{0, 1131017, Show::kRed},
               {1, 1130069, Show::kRed},
               {2, 1131018, Show::kRed},
               {3, 1131019, Show::kRed}});
  // Result 0 does more than show its red text: it also sets the port's flag. The other codes
  // change no state.
  if (*v == 0) GetResultMessagesPort().SetFlag638();
}

void OnResult643(const uint8_t* message, size_t available) {
  // The code is an unsigned byte, so the rows say 0xFF and 0xFE; -1 and -2 would never match.
  if (const auto v = U8At(643, message, available, 12))
    ShowFor(
        *v,
        {{0, 1074110, Show::kYellow}, {0xFF, 1016083, Show::kRed}, {0xFE, 1080138, Show::kRed}});
}

void OnResult671(const uint8_t* message, size_t available) {
  if (const auto v = U8At(671, message, available, 12))
    ShowFor(*v, {{0, 1065041, Show::kYellow},
                 {1, 1010146, Show::kRed},
                 {2, 1010121, Show::kRed},
                 {3, 1010123, Show::kRed},
                 {4, 1065047, Show::kYellow},
                 {5, 1010122, Show::kRed},
                 {6, 1010125, Show::kRed},
                 {7, 1010062, Show::kRed},
                 {8, 1020036, Show::kRed}});
}

void OnResult681(const uint8_t* message, size_t available) {
  // The colours run the other way from 643 and 671: here 0 is red and 1 is yellow.
  if (const auto v = U8At(681, message, available, 12))
    ShowFor(*v, {{0, 1111016, Show::kRed}, {1, 1111017, Show::kYellow}});
}

void OnResult735(const uint8_t* message, size_t available) {
  const auto v = I32At(735, message, available, 12);
  // The order matters: a short message stops before the value is read, and an unlisted code stops
  // before the dialog is closed.
  if (v && ShowFor(*v, {{1, 1010111}, {2, 1010061}, {3, 1083010}})) ClosePropertyDialog();
}

void OnResult739(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(739, 20, message, available);
  // Any value but 1 leaves requestValue739 as it was.
  if (GetLe32(r.data() + 12) != 1) {
    Box(1015524);
    return;
  }
  // The name is not taken from this reply but from ResultTexts, so it must have been stored there
  // before the reply arrives.
  NetShowMessage(FormatW(NetString(1075014), ResultTexts.requestName739));
  ResultTexts.requestValue739 = GetLe32(r.data() + 16);
}

void OnSideSlots743(const uint8_t* message, size_t available) {
  // The 36 bytes hold the action at 12 and one mark for each of 20 slots from 16 on.
  const auto r = LocalFieldRecord(743, 36, message, available);
  SideSlotsPort& slots = GetSideSlotsPort();
  switch (GetLe32(r.data() + 12)) {
    case 0:
      Notice(NetString(1010207), 255, 255, 255, 1000);
      break;
    case 1: {
      // One copy of the records serves both the map and the redraw, so the positions in the two
      // agree.
      const auto records = slots.SideSlotRecords();
      const auto map = MapSideSlots(r.data() + 16, records);
      slots.SetSideSlotPositionMap(map);
      RedrawSideSlotPage(records, map);
      Notice(NetString(1010208), 255, 255, 255, 1000);
      break;
    }
    case 2:
      Notice(NetString(1010209), 255, 255, 255, 1000);
      break;
    case 3:
      // Builds the map as code 1 does, but adds no notice and no redraw, so the page stays as last
      // drawn.
      slots.SetSideSlotPositionMap(MapSideSlots(r.data() + 16, slots.SideSlotRecords()));
      break;
    default:
      break;
  }
}

void OnResult747(const uint8_t* message, size_t available) {
  if (const auto v = U8At(747, message, available, 12)) ShowFor(*v, {{0, 1010206}, {1, 1074569}});
}

void OnPartyResult749(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(749, 20, message, available);
  const uint32_t result = GetLe32(r.data() + 12);
  const uint32_t value = GetLe32(r.data() + 16);
  // With result 1, values other than 0 and 1 fall through all the branches and do nothing.
  if (result == 1 && value == 0) {
    Box(1010210);
  } else if (result == 1 && value == 1) {
    // A player without a party leaves here, with the port and both windows untouched.
    if (!GetPartyPort().InParty()) return;
    GetPartyPort().OnPartyEnded(true);
    CGUIDialog* party = FindDialog(kPartyOptionDialogId);
    if (party != nullptr) {
      party->SetVisible(0);
      for (const uint32_t id : {kPartyExpShareButton, kPartyExpMoreButton})
        if (CGUIControl* c = party->GetControl(id, kGuiButton)) c->visible = 0;
      // The lower height goes with hiding the two buttons above; a button that is missing is
      // passed over.
      party->height = 36;
    }
    // Emptied whether or not the party option window exists.
    if (CGUIDialog* messenger = FindDialog(kMessengerDialogId))
      if (auto* list = static_cast<CGUIListControl*>(
              messenger->GetControl(kMessengerPartyList, kGuiListControl)))
        list->RemoveAllRows();
  } else if (result == 2) {
    // Zero stands for no text and is what the default branch leaves. Value 13, for example, picks
    // 110022, the text that 500 shows in a box for -1.
    int32_t text = 0;
    switch (value) {
      case 11:
        text = 110024;
        break;
      case 12:
        text = 110025;
        break;
      case 13:
        text = 110022;
        break;
      case 14:
        text = 110026;
        break;
      case 15:
        text = 110023;
        break;
      default:
        // A value outside 11 to 15 shows nothing itself; it hides the select box if that is open.
        if (CGUIDialog* d = FindDialog(kSelectBoxDialogId); d != nullptr && d->visible != 0)
          d->SetVisible(0);
        break;
    }
    if (text == 0) return;
    const std::u16string shown = NetString(text);
    if (!shown.empty()) Notice(shown, 0, 200, 0, 1600);
  }
}

void OnResult761(const uint8_t* message, size_t available) {
  if (const auto v = I32At(761, message, available, 12))
    ShowFor(*v, {{1, 1080147}, {0, 1080124}, {-1, 110021}, {-2, 1080100}});
}

void OnResult763(const uint8_t* message, size_t available) {
  const auto v = I32At(763, message, available, 12);
  if (!v) return;
  ShowFor(*v,
          {{1, 1080148}, {0, 1080126}, {-1, 1080144}, {-2, 1080145}, {-3, 1080101}, {-4, 1080146}});
  // The list is refreshed for 1 alone, after its box.
  if (*v == 1) GetResultMessagesPort().RefreshSelectedList763();
}

void OnResult768(const uint8_t* message, size_t available) {
  if (const auto v = U8At(768, message, available, 12)) ShowFor(*v, {{0, 1074595}, {1, 1074596}});
}

void OnDuelConfirm770(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(770, 20, message, available);
  const uint8_t kind = r[12];
  const uint8_t answer = r[13];
  if (kind == 0) {
    // Kind 0 just stores the value; no answer is sent and no box appears.
    ResultTexts.duelConfirmValue = GetLe32(r.data() + 16);
  } else if (kind == 1 && answer == 1) {
    // The reply goes out before the box is shown. It does not carry the stored duelConfirmValue.
    const FieldMsg769 reply = BuildFieldMsg769(0, 0xFF, 0);
    GetFieldServer().SendPacket(reply.data(), FieldMsg769::kSize);
    Box(1140377);
  } else if (kind == 1 && answer == 0) {
    // A refusal sends nothing back. Other kinds, and answers other than 0 and 1, are ignored.
    Box(1140378);
  }
}

void OnResult775(const uint8_t* message, size_t available) {
  // Just -1 to -7 have a text, so zero and positive values pass silently.
  if (const auto v = I32At(775, message, available, 12))
    ShowFor(*v, {{-1, 1064039},
                 {-2, 1100158},
                 {-3, 1050034},
                 {-4, 1063007},
                 {-5, 1063008},
                 {-6, 1065086},
                 {-7, 1010199}});
}

void OnResult781(const uint8_t* message, size_t available) {
  // The text ids run against the codes: 0 takes 1073132 and 1 takes 1073131.
  if (const auto v = U8At(781, message, available, 12)) ShowFor(*v, {{0, 1073132}, {1, 1073131}});
}

}  // namespace vaelmoor
