#include "ui/events/messenger_party_controls.h"

#include <string>
#include <string_view>

#include "field/field_server.h"
#include "field/field_state.h"
#include "gamedata/event_map_rules.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "net/wire_bytes.h"
#include "platform/format.h"
#include "state/my_info_state.h"
#include "state/own_party.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/messenger_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/messenger_request.h"
#include "ui/events/messenger_window_state.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor {
namespace {

bool PlayerInParty() {
  return g_pMyInfoState != nullptr && g_pMyInfoState->Party().inParty != 0;
}

bool PlayerLeadsParty() {
  return GetStaticContentState().PartyMemberList[0].characterId == MyCharacterId;
}

std::u16string PartyRecordName(const PartyMemberRecord& record) {
  size_t n = 0;
  while (n < record.name.size() && record.name[n] != 0) ++n;
  return std::u16string(record.name.data(), n);
}

// The selected member row of the party page; notice 1050026 when there is none.
const ListControlRow* SelectedPartyRow() {
  const CGUIListControl* list = GetMessengerDialogs().MessengerDialog.GetListControl(71338);
  const ListControlRow* row =
      list != nullptr ? list->GetRow(list->GetNextSelectedIndex(-1)) : nullptr;
  if (row == nullptr || row->cells.empty()) {
    AddTextNotice(1050026, 255, 0, 0, 1600);
    return nullptr;
  }
  return row;
}

// Field message 513: the member's name in the code page. Its size field says 32 bytes, so
// 32 go out; four more would be read as the start of the next message.
void SendPartyRequestByName(std::u16string_view name) {
  auto m = NewUnnumberedFieldMessage<32>(513);
  PutMessengerText(m.data() + 12, 20, name);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

}  // namespace

void OnPartyMemberButton() {
  if (IsGtEventMap()) return;
  if (!PlayerLeadsParty()) {
    AddTextNotice(1050047, 255, 0, 0, 1600);
    return;
  }
  if (!PlayerInParty()) return;
  if (const ListControlRow* row = SelectedPartyRow())
    ShowReadyTextBox(FormatW(StringText(1050002), row->cells[0]), 29512);
}

void OnPartyMemberByNameReply() {
  if (!PlayerInParty() || !PlayerLeadsParty()) return;
  if (const ListControlRow* row = SelectedPartyRow()) SendPartyRequestByName(row->cells[0]);
}

void OnPartyMemberByNameReplyB() {
  if (!PlayerInParty() || !PlayerLeadsParty()) return;
  int32_t& pending = GetMessengerWindowState().PendingPartyMemberIndex;
  if (pending == -1) {
    const ListControlRow* row = SelectedPartyRow();
    if (row == nullptr) return;
    SendPartyRequestByName(row->cells[0]);
  }
  if (pending == -1) return;
  const auto& records = GetStaticContentState().PartyMemberList;
  const std::u16string name = pending >= 0 && static_cast<size_t>(pending) < records.size()
                                  ? PartyRecordName(records[static_cast<size_t>(pending)])
                                  : std::u16string();
  if (name.empty()) {
    AddTextNotice(1050026, 255, 0, 0, 1600);
    return;
  }
  SendPartyRequestByName(name);
  pending = -1;
}

void OnPartyMemberByIdButton() {
  if (IsGtEventMap() || !PlayerInParty()) return;
  if (!PlayerLeadsParty()) {
    AddTextNotice(1050029, 255, 0, 0, 1600);
    return;
  }
  const ListControlRow* row = SelectedPartyRow();
  if (row == nullptr) return;
  for (const PartyMemberRecord& record : GetStaticContentState().PartyMemberList) {
    if (!SameNameIgnoringCase(PartyRecordName(record), row->cells[0])) continue;
    auto m = NewFieldMessage<16>(160);
    PutLe32(m.data() + 12, static_cast<uint32_t>(record.characterId));
    GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
  }
}

}  // namespace vaelmoor
