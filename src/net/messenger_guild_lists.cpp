// The guild messenger's lists: the members, the join applicants, the alliance's members and the
// two related-guild lists, and the guild directory's name look-ups.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/guild_messenger_ids.h"
#include "gui/minimap_ids.h"
#include "net/guild_mark_store_port.h"
#include "net/guild_marks.h"
#include "net/messenger_server.h"
#include "net/messenger_stage_port.h"
#include "net/my_guild_info.h"
#include "net/net_services.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "tables/table_catalogue.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kGuildListWhite = 0xFFFFFFFFu;
constexpr uint32_t kGuildListGrey = 0xFF969696u;
constexpr uint32_t kGuildListGreen = 0xFF96FF64u;
constexpr size_t kGuildListNameBytes = 20;
constexpr size_t kGuildMemberEntry = 32;
constexpr size_t kGuildApplicantEntry = 28;
constexpr int32_t kGuildMembers = 60;
constexpr int32_t kGuildApplicants = 40;
constexpr int32_t kGuildAllianceMembers = 180;
constexpr int32_t kRelatedGuildSlots = 20;
constexpr uint32_t kNoRelatedGuild = 0xFFFFFFFFu;
constexpr size_t kDirectoryNameOffset = 4;
constexpr size_t kDirectorySecondNameOffset = 24;

CGUIListControl* GuildListControl(uint32_t dialog_id, uint32_t list_id) {
  CGUIDialog* dialog = FindDialog(dialog_id);
  if (dialog == nullptr) return nullptr;
  return dynamic_cast<CGUIListControl*>(dialog->GetControl(list_id, kGuiListControl));
}

// A name field (client code page, up to its terminator or its 20 bytes) as wide text.
std::u16string GuildListName(const uint8_t* field) {
  const auto* text = reinterpret_cast<const char*>(field);
  std::u16string name = MultiByteToWide(ServiceCodePage(),
                                        std::string_view(text, strnlen(text, kGuildListNameBytes)));
  if (name.size() > kGuildListNameBytes) name.resize(kGuildListNameBytes);
  return name;
}

std::u16string GuildListDecimal(uint32_t value) {
  return FormatW(u"%u", value);
}

// The rank cell of a member row; the alliance list names every rank below 8 as a member and its
// first leader apart.
std::u16string GuildRankText(int32_t rank, bool alliance, bool first) {
  int32_t id = 0;
  if (rank == 10)
    id = alliance && first ? 1044054 : 1051032;
  else if (rank == 9)
    id = 1051077;
  else if (rank == 8)
    id = 1112026;
  else if (rank == 0 || (alliance && rank < 8))
    id = 1051104;
  return id != 0 ? NetString(id) : std::u16string();
}

// Entry `index` of a list record, or null when the record does not hold all of it.
const uint8_t* GuildListEntryAt(const uint8_t* record, int32_t length, size_t size, int32_t index) {
  const size_t at = 8 + size * static_cast<size_t>(index);
  if (record == nullptr || length < 0 || at + size > static_cast<size_t>(length)) return nullptr;
  return record + at;
}

// Calls `row(entry, index, name)` for each of the first `count` entries of a list record that
// the record holds whole and that carries a name.
template <typename Row>
void ForEachNamedEntry(const uint8_t* record, int32_t length, size_t size, int32_t count, Row row) {
  for (int32_t i = 0; i < count; ++i) {
    const uint8_t* e = GuildListEntryAt(record, length, size, i);
    if (e == nullptr) return;
    const std::u16string name = GuildListName(e + 8);
    if (!name.empty()) row(e, i, name);
  }
}

// A member entry's row of four cells (rank, number, name, whereabouts); offline members are grey,
// the others `online_colour`. Returns the entry's channel (its index + 1).
int32_t AddGuildMemberRow(CGUIListControl& list, const uint8_t* e, const std::u16string& name,
                          uint32_t online_colour, bool alliance, bool first) {
  const int32_t channel = static_cast<int8_t>(e[29]) + 1;
  std::u16string where;
  uint32_t colour = online_colour;
  if (e[28] == 0) {
    where = NetString(1150097);
    colour = kGuildListGrey;
  } else if (channel > 0) {
    where = GuildListDecimal(static_cast<uint32_t>(channel));
  }
  list.AddRow(GuildRankText(static_cast<int32_t>(GetLe32(e)), alliance, first), colour, 0, 1);
  const int32_t row = list.GetRowCount() - 1;
  list.SetCellText(row, 1, GuildListDecimal(GetLe32(e + 4)));
  list.SetCellText(row, 2, name);
  list.SetCellText(row, 3, where);
  return channel;
}

// The directory's text at `at` of the record of a guild (at most 20 bytes); empty without one.
std::string GuildDirectoryText(const std::vector<uint8_t>& directory, uint32_t guild_id,
                               size_t at) {
  const size_t records = std::min(directory.size() / MessengerRecords::kDirectoryEntrySize,
                                  static_cast<size_t>(MessengerRecords::kDirectoryEntries));
  for (size_t i = 0; i < records; ++i) {
    const uint8_t* r = directory.data() + i * MessengerRecords::kDirectoryEntrySize;
    if (GetLe32(r) != guild_id) continue;
    const auto* text = reinterpret_cast<const char*>(r + at);
    return std::string(text, strnlen(text, kGuildListNameBytes));
  }
  return {};
}

}  // namespace

std::string CMessengerServer::FindGuild(uint32_t guild_id) const {
  return GuildDirectoryText(records_->guildDirectory, guild_id, kDirectoryNameOffset);
}

std::string CMessengerServer::FindGuildSecondName(uint32_t guild_id) const {
  return GuildDirectoryText(records_->guildDirectory, guild_id, kDirectorySecondNameOffset);
}

void CMessengerServer::OnGuildMark(int32_t guild_id, const uint8_t* pixels) {
  if (guild_id == MyGuildInfo.guildId) {
    // A newly registered mark has a new file number: the key follows it.
    const std::optional<GuildListEntry> entry =
        FindGuildListEntry(records_->guildDirectory, guild_id);
    if (entry) {
      const std::u16string name = MultiByteToWide(ServiceCodePage(), entry->name);
      GetMessengerStagePort().SetOwnGuildMarkKey(MakeGuildMarkKey(entry->markPrefix, name));
    }
  }
  if (pixels != nullptr)
    GetGuildMarkStorePort().StoreGuildMark(pixels, static_cast<uint32_t>(guild_id));
}

void CMessengerServer::OnGuildMemberList(const uint8_t* record, int32_t length) {
  CGUIListControl* members = GuildListControl(kGuildMessengerDialogId, kGuildMessengerMemberList);
  CGUIListControl* small = GuildListControl(kMinimapGuildListDialogId, kMinimapGuildList);
  if (members == nullptr || small == nullptr) return;
  members->RemoveAllRows();
  small->RemoveAllRows();
  // Every entry the record holds is shown, whatever its count says.
  ForEachNamedEntry(record, length, kGuildMemberEntry, kGuildMembers,
                    [&](const uint8_t* e, int32_t, const std::u16string& name) {
                      const int32_t channel =
                          AddGuildMemberRow(*members, e, name, kGuildListWhite, false, false);
                      const int32_t status = e[28] != 0 && channel > 0 ? 1150096 : 1150031;
                      // The status goes to the row just added, so a skipped entry moves no
                      // later status.
                      small->AddRow(name, channel < 1 ? kGuildListGrey : kGuildListWhite, 0, 1);
                      small->SetCellText(small->GetRowCount() - 1, 1, NetString(status));
                    });
  members->UpdateRects();
  small->UpdateRects();
}

void CMessengerServer::OnGuildApplicantList(const uint8_t* record, int32_t length) {
  CGUIListControl* list = GuildListControl(kGuildMessengerDialogId, kGuildMessengerRequestList);
  if (list == nullptr) return;
  list->RemoveAllRows();
  int32_t rows = 0;
  ForEachNamedEntry(record, length, kGuildApplicantEntry, kGuildApplicants,
                    [&](const uint8_t* e, int32_t, const std::u16string& name) {
                      const auto job = static_cast<int32_t>(GetLe32(e + 4));
                      const char16_t* job_name =
                          g_pJobBaseTbl != nullptr ? g_pJobBaseTbl->GetName(job) : nullptr;
                      list->AddRow(GuildListDecimal(GetLe32(e)), kGuildListWhite, 0, 1);
                      const int32_t row = list->GetRowCount() - 1;
                      list->SetCellText(row, 1, job_name != nullptr ? job_name : u"NonData");
                      list->SetCellText(row, 2, name);
                      ++rows;
                    });
  list->UpdateRects();
  if (rows > 0 && MyGuildInfo.grade >= 8) NetShowMessage(FormatW(NetString(1051067), rows));
}

void CMessengerServer::OnGuildMemberList2(const uint8_t* record, int32_t length) {
  CGUIListControl* list = GuildListControl(kGuildMessengerDialogId, kGuildMessengerAllianceList);
  if (list == nullptr) return;
  list->RemoveAllRows();
  ForEachNamedEntry(record, length, kGuildMemberEntry, kGuildAllianceMembers,
                    [&](const uint8_t* e, int32_t i, const std::u16string& name) {
                      AddGuildMemberRow(*list, e, name, kGuildListGreen, true, i == 0);
                    });
  list->UpdateRects();
}

void CMessengerServer::OnRelatedGuildLists(const uint8_t* message, int32_t length) {
  if (message != nullptr) records_->relatedListsA = MessageRecord<164>(message, length);
  CGUIListControl* lists[2] = {
      GuildListControl(kGuildMessengerDialogId, kGuildMessengerRelationList),
      GuildListControl(kGuildMessengerDialogId, kGuildMessengerSecondRelationList)};
  if (lists[0] == nullptr || lists[1] == nullptr) return;
  const uint8_t* r = records_->relatedListsA.data();
  for (CGUIListControl* list : lists) list->RemoveAllRows();
  for (int32_t i = 0; i < kRelatedGuildSlots; ++i) {
    for (int32_t side = 0; side < 2; ++side) {
      const uint32_t id = GetLe32(r + 4 + 80 * side + 4 * i);
      if (id == kNoRelatedGuild) continue;
      const std::u16string name = MultiByteToWide(ServiceCodePage(), FindGuild(id));
      const std::u16string second = MultiByteToWide(ServiceCodePage(), FindGuildSecondName(id));
      if (name.empty() || second.empty()) continue;
      CGUIListControl* list = lists[side];
      list->AddRow(name, kGuildListWhite, 0, 1);
      list->SetCellText(list->GetRowCount() - 1, 1, second);
    }
  }
  for (CGUIListControl* list : lists) {
    list->OnFocusIn();
    list->UpdateRects();
  }
}

}  // namespace vaelmoor
