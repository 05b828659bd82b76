// The alliance directory and one alliance's guilds, leaving an alliance, and the castle-war
// registration list.
#include <algorithm>
#include <cstring>
#include <string>

#include "gui/alliance_battle_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/guild_messenger_ids.h"
#include "net/guild_marks.h"
#include "net/messenger_own_state_port.h"
#include "net/messenger_server.h"
#include "net/messenger_stage_port.h"
#include "net/my_guild_info.h"
#include "net/net_services.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "platform/format.h"

namespace vaelmoor {
namespace {

constexpr int32_t kAllianceRecordSize = MessengerRecords::kAllianceEntrySize;
constexpr size_t kAllianceNameBytes = 20;
constexpr int32_t kJoinListRows = 30;
constexpr uint32_t kListWhite = 0xFFFFFFFFu;

std::u16string AllianceText(const uint8_t* field, size_t bytes) {
  const auto* text = reinterpret_cast<const char*>(field);
  std::u16string wide =
      MultiByteToWide(ServiceCodePage(), std::string_view(text, strnlen(text, bytes)));
  if (wide.size() > 255) wide.resize(255);
  return wide;
}

// A hidden list window comes to the front with the focus; a shown one is left as it is.
CGUIDialog* OpenListWindow(uint32_t id) {
  CGUIDialog* dialog = FindDialog(id);
  if (dialog == nullptr || dialog->visible) return dialog;
  dialog->SetVisible(1);
  CGUIDialog::ClearFocus();
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  dialog->focus = 1;
  return dialog;
}

CGUIListControl* ListOf(CGUIDialog* dialog, uint32_t id) {
  return dialog != nullptr ? static_cast<CGUIListControl*>(dialog->GetControl(id, kGuiListControl))
                           : nullptr;
}

void FocusList(CGUIListControl& list) {
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  list.OnFocusIn();
  list.UpdateRects();
}

}  // namespace

void CMessengerServer::OnAllianceDirectory(const uint8_t* record, int32_t length) {
  CGUIDialog* dialog = OpenListWindow(kAllianceListDialogId);
  std::vector<uint8_t>& table = records_->allianceTable;
  const size_t room = table.size() / kAllianceRecordSize;
  const size_t held = length > 8 ? static_cast<size_t>(length - 8) / kAllianceRecordSize : 0;
  const size_t count =
      length >= 8 ? std::min<size_t>({GetLe32(record + 4), room, held}) : size_t{0};
  if (count > 0) std::memcpy(table.data(), record + 8, count * kAllianceRecordSize);
  records_->allianceCount = static_cast<uint32_t>(count);
  CGUIListControl* list = ListOf(dialog, kAllianceList);
  if (list == nullptr) return;
  list->RemoveAllRows();
  int32_t row = 0;
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* entry = table.data() + i * kAllianceRecordSize;
    if (GetLe32(entry) == 0xFFFFFFFFu) continue;
    list->AddRow(AllianceText(entry + 4, kAllianceNameBytes), kListWhite, 0, 1);
    list->SetCellText(row++, 1, AllianceText(entry + 24, kAllianceNameBytes));
  }
  FocusList(*list);
}

void CMessengerServer::OnAllianceInfo(const uint8_t* message, int32_t length) {
  CGUIDialog* dialog = FindDialog(kAllianceInfoDialogId);
  if (dialog == nullptr || dialog->visible) return;
  OpenListWindow(kAllianceInfoDialogId);
  std::array<uint8_t, 148> r{};
  if (length > 0) std::memcpy(r.data(), message, std::min<size_t>(r.size(), length));
  for (int32_t g = 0; g < 3; ++g) {
    const uint8_t* entry = r.data() + 4 + g * kAllianceRecordSize;
    const uint32_t first = kAllianceInfoFirstText + 2 * static_cast<uint32_t>(g);
    if (CGUIStatic* name = dialog->GetStatic(first))
      name->SetTextNoResize(AllianceText(entry + 4, kAllianceNameBytes).c_str());
    if (CGUIStatic* second = dialog->GetStatic(first + 1))
      second->SetTextNoResize(AllianceText(entry + 24, kAllianceNameBytes).c_str());
  }
}

void CMessengerServer::OnAllianceLeaveResult(const uint8_t* message, int32_t length) {
  const uint32_t result = length >= 8 ? GetLe32(message + 4) : 0;
  if (result == 1) {
    NetShowMessage(NetString(1051026));
    return;
  }
  if (result != 0) return;
  CGUIDialog* guild = FindDialog(kGuildMessengerDialogId);
  if (guild != nullptr && guild->visible) {
    const CGUIRadioButton* page = guild->GetRadioButton(kGuildMessengerAllianceRadio);
    if (page != nullptr && page->checked != 0)
      if (CGUIControl* close = guild->GetControlById(1)) guild->SendEvent(0x0101, 1, close);
  }
  NetShowMessage(NetString(1051018));
  if (CGUIListControl* members = ListOf(guild, kGuildMessengerAllianceList))
    members->RemoveAllRows();
  uint8_t state[24] = {};
  PutLe32(state + 4, static_cast<uint32_t>(MyGuildInfo.guildId));
  PutLe32(state + 8, static_cast<uint32_t>(MyGuildInfo.grade));
  PutLe32(state + 12, 0xFFFFFFFFu);
  PutLe32(state + 16, 0xFFFFFFFFu);
  ApplyGuildInfo(state, sizeof(state));
}

void CMessengerServer::OnCastleWarJoinList(const uint8_t* message, int32_t length) {
  CGUIDialog* dialog = OpenListWindow(kCwJoinListDialogId);
  auto& kept = records_->castleWarJoinList;  // castleWarJoinRecord
  kept.fill(0);
  if (length > 0) std::memcpy(kept.data(), message, std::min<size_t>(kept.size(), length));
  CGUIListControl* list = ListOf(dialog, kJoinList);
  if (list == nullptr) return;
  list->RemoveAllRows();
  for (int32_t i = 0; i < kJoinListRows; ++i) {
    list->AddRow(AllianceText(kept.data() + 602 + 20 * i, kAllianceNameBytes), kListWhite, 0, 1);
    list->SetCellText(i, 1, AllianceText(kept.data() + 2 + 20 * i, kAllianceNameBytes));
  }
  FocusList(*list);
}

int32_t CMessengerServer::FindGuildByName(std::u16string_view name) const {
  const std::vector<uint8_t>& directory = records_->guildDirectory;
  const size_t records = directory.size() / kGuildListRecordSize;
  for (size_t i = 0; i < records; ++i) {
    const uint8_t* entry = directory.data() + i * kGuildListRecordSize;
    const auto id = static_cast<int32_t>(GetLe32(entry));
    if (id < 0) continue;
    const std::optional<GuildListEntry> found = FindGuildListEntry(directory, id);
    if (found && found->id == id && MultiByteToWide(ServiceCodePage(), found->name) == name)
      return id;
  }
  return -1;
}

void CMessengerServer::OnGuildWarRequestResult(const uint8_t* message, int32_t length) {
  if (GetMessengerStagePort().CurrentTheme() == 103) return;
  std::array<uint8_t, 28> r{};
  if (length > 0) std::memcpy(r.data(), message, std::min<size_t>(r.size(), length));
  const uint32_t result = GetLe32(r.data() + 4);
  if (result == 0) {
    const int32_t guild = FindGuildByName(AllianceText(r.data() + 8, kAllianceNameBytes));
    GetMessengerOwnStatePort().SetGuildWarState(1, 4800, guild);
    if (MyGuildInfo.grade == 10) NetShowMessage(NetString(1061088));
  } else {
    struct ResultText {
      uint32_t result;
      int32_t text;
    };
    static constexpr ResultText kTexts[] = {{1, 1061087},  {2, 1061085}, {3, 1061090}, {4, 1061081},
                                            {5, 1061094},  {6, 1061089}, {7, 1061093}, {8, 1061065},
                                            {10, 1061082}, {11, 1061066}};
    for (const ResultText& t : kTexts)
      if (t.result == result) NetShowMessage(NetString(t.text));
  }
  guildWarRequestPending = 0;
}

bool CMessengerServer::SendGuildWarReport() {
  if (GetMessengerStagePort().GuildWarPhase() != 2) return false;
  uint8_t report[12] = {};
  PutLe32(report + 4, GetMessengerOwnStatePort().OwnLevel());
  PutLe32(report + 8, static_cast<uint32_t>(MyGuildInfo.grade));
  return SendDirect<3408>(report, sizeof(report));
}

}  // namespace vaelmoor
