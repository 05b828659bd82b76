/*
 * Keeps the party table in step with the member lists that arrive and redraws what depends on it.
 * A full list or a single changed option is first merged into a stored message, and the list
 * handler then applies the options and rebuilds from that copy. A rebuild fills the messenger's
 * party rows, the table and the member window's height, and ends by copying the table to the panel
 * records. Ending a party empties the table and uses the same copy step.
 */
#include "features/field_handlers/party_table.h"

#include <algorithm>
#include <string>

#include "features/features_state.h"
#include "features/field_handlers/field_record_copy.h"
#include "features/field_handlers/item_drop_handlers.h"
#include "field/field_state.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/messenger_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/party_window_ids.h"
#include "platform/format.h"
#include "resources/job_growth_text.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/party_state.h"
#include "state/state_message_bytes.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/party_dialogs.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor {
namespace {

// Byte offset of the first entry, not a count; the six entries run from 12 to 12 + 6 * 80 = 492,
// where the first option word of message 157 starts.
constexpr size_t kEntries = 12;
constexpr size_t kEntryBytes = 80;
constexpr int32_t kMemberHeight = 48;

// One member entry of a list, read at `at` (the entry's first byte).
struct MemberEntry {
  int32_t id = -1;
  int16_t level = 0;
  std::u16string name;
  std::u16string second;
  std::array<uint32_t, 4> gauges{};
  uint16_t value = 0;
  std::array<uint8_t, 4> first{};
  std::array<uint8_t, 4> other{};
  std::array<uint8_t, 4> job{255, 255, 255, 255};
};

MemberEntry ReadEntry(const uint8_t* list, size_t at) {
  const uint8_t* e = list + at;
  MemberEntry m;
  m.id = static_cast<int32_t>(GetLe32(e));
  m.level = static_cast<int16_t>(GetLe16(e + 4));
  // Both names are bounded by their 20 bytes.
  m.name = MsgText(e, 6, 20);
  // Four consecutive words at 28, 32, 36 and 40: maximum and current hit points, then maximum and
  // current skill points.
  for (size_t g = 0; g < 4; ++g) m.gauges[g] = GetLe32(e + 28 + 4 * g);
  m.value = GetLe16(e + 44);
  for (size_t b = 0; b < 4; ++b) {
    m.first[b] = e[46 + b];
    m.other[b] = e[50 + b];
    m.job[b] = e[74 + b];
  }
  m.second = MsgText(e, 54, 20);
  return m;
}

std::string Dotted(const std::array<uint8_t, 4>& a) {
  return FormatA("%d.%d.%d.%d", a[0], a[1], a[2], a[3]);
}

// An option button takes the image of its value's choice; the notice tells the change unless
// the options window is open and the image stayed.
void ApplyOption(uint32_t button_id, uint32_t choice0, uint32_t choice1, uint32_t value,
                 int32_t text0, int32_t text1) {
  CGUIDialog* options = FindDialog(kPartyOptionDialogId);
  CGUIButton* button = options != nullptr ? options->GetButton(button_id) : nullptr;
  // A value other than 0 or 1 changes no image and gives no notice.
  if (button == nullptr || value > 1) return;
  jSprite* before = button->sprite;
  if (CGUIControl* choice = options->GetControlById(value == 0 ? choice0 : choice1))
    button->sprite = choice->sprite;
  // With the window hidden the notice appears even if the image is the same; with it open,
  // repeating the current option is silent.
  if (options->visible != 0 && button->sprite == before) return;
  MainNoticeLines.AddLine(StringText(value == 0 ? text0 : text1), 255, 255, 255, 2000);
}

void Rebuild(const uint8_t* list) {
  CGUIDialog* letters = FindDialog(kMessengerDialogId);
  CGUIListControl* rows =
      letters != nullptr ? letters->GetListControl(kMessengerPartyList) : nullptr;
  if (rows != nullptr) rows->RemoveAllRows();
  std::array<MemberEntry, 6> compact{};
  size_t filled = 0;
  for (size_t i = 0; i < 6; ++i) {
    MemberEntry e = ReadEntry(list, kEntries + kEntryBytes * i);
    // Gaps are closed here: ids 7, -1, 9 become 7, 9, and the unfilled tail keeps default entries
    // with id -1, which blank the table records below.
    if (e.id >= 0) compact[filled++] = std::move(e);
  }
  auto& table = GetPartyState().PartyMemberTable;
  int32_t others = 0;
  for (size_t i = 0; i < 6; ++i) {
    PartyTableMember& r = table[i];
    const MemberEntry& e = compact[i];
    // When a member leaves, those behind move up one place and take their display words along.
    // Record i + 1 still holds its old words at this point: with 7, 9, 4 becoming 7, 4, record 1
    // takes the words of record 2, where 4 was.
    if (r.id != e.id && i < 5) r.displayWords = table[i + 1].displayWords;
    r.id = e.id;
    r.level = e.level;
    r.name = e.name;
    if (e.id >= 0 && rows != nullptr) {
      rows->AddRow(FormatW(u"%d", static_cast<int32_t>(e.level)), 0xFFFFFFFFu, 0, 0);
      const int32_t row = rows->GetRowCount() - 1;
      std::u16string job;
      FormatJobGrowthName(job, e.job[0], e.job[1], e.job[2], e.job[3]);
      rows->SetCellText(row, 1, e.name);
      rows->SetCellText(row, 2, e.second);
      rows->SetCellText(row, 3, job);
    }
    // The own record stops here: its gauges, value and addresses are not taken from the list, and
    // it adds no height to the window.
    if (e.id == MyCharacterId) {
      GetPartyState().SetInParty(1);
      // The own character in first place is the leader, for whom the pending party peer is
      // cleared.
      if (i == 0) GetPartyState().PendingPartyPeer = -1;
      continue;
    }
    if (e.id >= 0) ++others;
    r.gauges = e.gauges;
    r.value = e.value;
    r.firstAddress = Dotted(e.first);
    r.secondAddress = Dotted(e.other);
  }
  if (CGUIDialog* window = FindDialog(kPartyMemberDialogId)) {
    // The own character is not counted: with three members, the two others give 2 * 48 = 96.
    window->height = others * kMemberHeight;
    window->Refresh();
  }
  ShowPartyTableOnPanel();
}

void ShowIfHidden(uint32_t id) {
  if (CGUIDialog* d = FindDialog(id); d != nullptr && d->visible == 0) d->SetVisible(1);
}

}  // namespace

void ShowPartyTableOnPanel() {
  const auto& table = GetPartyState().PartyMemberTable;
  auto& panel = GetPartyState().PartyMemberList;
  for (size_t i = 0; i < panel.size(); ++i) {
    const PartyTableMember& member = table[i];
    PartyMemberRecord& record = panel[i];
    if (record.characterId != member.id) {
      record.itemSlot = -1;
      record.itemPocket = 0;
    }
    record.characterId = member.id;
    record.name.fill(0);
    // One place is kept back so the cleared array still ends in a zero.
    std::copy_n(member.name.begin(), std::min(member.name.size(), record.name.size() - 1),
                record.name.begin());
    record.maxHp = static_cast<int32_t>(member.gauges[0]);
    record.hp = static_cast<int32_t>(member.gauges[1]);
    record.maxSp = static_cast<int32_t>(member.gauges[2]);
    record.sp = static_cast<int32_t>(member.gauges[3]);
  }
}

void OnPartyList(MyStage&, const FieldMsg157& list, uint32_t id) {
  if (!ItemSceneReady()) return;
  // 157 carries both options, while 418 touches only the first and 924 only the second, so the
  // option that did not change gives no notice.
  if (id == 418 || id == 157)
    ApplyOption(kPartyExpMenuButton, kPartyExpShareButton, kPartyExpMoreButton, list.U32(492),
                1050005, 1050004);
  if (id == 924 || id == 157)
    ApplyOption(kPartyLootMenuButton, kPartyLootBasicButton, kPartyLootFreeButton, list.U32(496),
                1050054, 1050055);
  ShowIfHidden(kPartyMemberDialogId);
  ShowIfHidden(kPartyOptionDialogId);
  Rebuild(list.data());
}

void OnPartyListRefresh(MyStage&, const FieldMsg158& list) {
  if (!ItemSceneReady()) return;
  Rebuild(list.data());
}

void OnPartyListMessage(uint32_t id, const uint8_t* record, size_t size) {
  if (g_pMyStage == nullptr || record == nullptr) return;
  FieldMsg157& stored = GetPartyState().PartyListArea;
  if (id == 157) {
    stored.CopyReceived(record, size);
  } else if (size >= 16) {
    // 924 carries a signed byte; its word keeps the sign.
    const uint32_t value =
        id == 418 ? GetLe32(record + 12) : static_cast<uint32_t>(static_cast<int8_t>(record[12]));
    // A 924 byte of 0xFF is stored as 0xFFFFFFFF, which ApplyOption then ignores as above 1.
    stored.SetU32(id == 418 ? 492 : 496, value);
  } else {
    return;
  }
  // The message is stored before the scene is checked, so it is kept even when the handler returns
  // early.
  OnPartyList(*g_pMyStage, stored, id);
}

void OnPartyListReceived(const uint8_t* message, size_t available) {
  OnPartyListMessage(157, message, available);
}

void OnPartyListRefreshMessage(const uint8_t* message, size_t available) {
  if (g_pMyStage != nullptr)
    OnPartyListRefresh(*g_pMyStage, CopyFieldRecord<FieldMsg158>(message, available));
}

void OnPartyTableEnded(bool left) {
  GetPartyState().SetInParty(0);
  GetPartyState().PartyMemberTable.fill(PartyTableMember{});
  // Runs after the table is emptied, since it copies from it; panel records whose id changes also
  // drop their assigned item.
  ShowPartyTableOnPanel();
  if (left) HidePartyRecruitControls();
}

}  // namespace vaelmoor
