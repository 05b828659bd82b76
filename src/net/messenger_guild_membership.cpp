// The own guild membership's answers: the guild list of the directory, another guild's card and
// the results of leaving or losing the guild.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/guild_messenger_ids.h"
#include "gui/guild_window_ids.h"
#include "gui/minimap_ids.h"
#include "net/guild_mark_store_port.h"
#include "net/guild_marks.h"
#include "net/messenger_server.h"
#include "net/messenger_stage_port.h"
#include "net/my_guild_info.h"
#include "net/net_services.h"
#include "net/net_state.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"

namespace vaelmoor {
namespace {

constexpr size_t kMembershipNameBytes = 20;
constexpr uint32_t kMembershipNone = 0xFFFFFFFFu;

CGUIListControl* MembershipList(uint32_t dialog_id, uint32_t list_id) {
  CGUIDialog* dialog = FindDialog(dialog_id);
  if (dialog == nullptr) return nullptr;
  // A missing dialog, a missing control and a control of another class all come back as null, so
  // callers need a single test.
  return dynamic_cast<CGUIListControl*>(dialog->GetControl(list_id, kGuiListControl));
}

std::u16string MembershipName(const uint8_t* field) {
  const auto* text = reinterpret_cast<const char*>(field);
  return MultiByteToWide(ServiceCodePage(),
                         std::string_view(text, strnlen(text, kMembershipNameBytes)));
}

// Whether the guild list of the current map shows a guild of this kind: stage 42 hides kinds 1
// and 2, stage 43 kinds 0 and 2, stage 2 of theme 12 the kinds below 2; no other map lists any.
bool ListedOnThisMap(uint32_t kind) {
  MessengerStagePort& stage = GetMessengerStagePort();
  const int32_t theme = stage.CurrentTheme();
  const int32_t number = stage.CurrentStage();
  // As a signed number, a kind of 0xFFFFFFFF is -1: stages 42 and 43 list it, and stage 2 of theme
  // 12 does not.
  const auto k = static_cast<int32_t>(kind);
  if (number == 42) return k != 1 && k != 2;
  if (number == 43) return k != 0 && k != 2;
  if (theme == 12 && number == 2) return k >= 2;
  return false;
}

// The guild messenger's member lists emptied and the window hidden.
void EmptyGuildWindows() {
  // Each window is looked up and tested by itself, so one that is missing does not keep the others
  // from being emptied or hidden.
  if (CGUIListControl* members = MembershipList(kGuildMessengerDialogId, kGuildMessengerMemberList))
    members->RemoveAllRows();
  if (CGUIDialog* window = FindDialog(kGuildMessengerDialogId)) window->SetVisible(0);
  if (CGUIListControl* small = MembershipList(kMinimapGuildListDialogId, kMinimapGuildList)) {
    small->RemoveAllRows();
    small->UpdateRects();
  }
}

void MembershipNotice(int32_t text_id) {
  NetShowMessage(NetString(text_id));
}

}  // namespace

void CMessengerServer::OnGuildDirectory(const uint8_t* record, int32_t length) {
  // The records start after 8 bytes; a shorter message is dropped, so that length - 8 below cannot
  // go negative.
  if (record == nullptr || length < 8) return;
  std::vector<uint8_t>& directory = records_->guildDirectory;
  const size_t size = MessengerRecords::kDirectoryEntrySize;
  const size_t room = directory.size() / size;
  const size_t held = static_cast<size_t>(length - 8) / size;
  // The count sent is only an upper limit. A message that claims 5 records but holds two and a
  // half gives 2, and the directory's own room caps it too.
  const size_t count = std::min<size_t>({GetLe32(record + 4), room, held});
  if (count > 0) std::memcpy(directory.data(), record + 8, count * size);
  records_->guildDirectoryCount = static_cast<uint32_t>(count);

  CGUIListControl* list = MembershipList(kGuildListDialogId, kGuildListList);
  // The directory and its count are already updated here. Without the list control only the
  // look-up arrays and the rows are left out.
  if (list == nullptr) return;
  list->RemoveAllRows();
  // GuildDirectoryNames is written under the same index, so it must be at least as long as
  // GuildDirectoryIds.
  const size_t lookups = std::min(count, GuildDirectoryIds.size());
  for (size_t i = 0; i < lookups; ++i) {
    const uint8_t* r = directory.data() + i * size;
    const uint32_t id = GetLe32(r);
    if (id == kMembershipNone) continue;
    GuildDirectoryIds[i] = id;
    std::memcpy(GuildDirectoryNames[i].data(), r + 4, kMembershipNameBytes);
    // The id and the name are stored before this filter, so guilds hidden on this map are still in
    // the look-up arrays. A row's number is therefore not its index in them.
    if (!ListedOnThisMap(GetLe32(r + 44))) continue;
    list->AddRow(MembershipName(r + 4), 0xFFFFFFFFu, 0, 1);
    list->SetCellText(list->GetRowCount() - 1, 1, MembershipName(r + 24));
  }
  // The dialog on top gives up the focus before the list takes it.
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  list->OnFocusIn();
  list->UpdateRects();
}

void CMessengerServer::OnOtherGuildInfo(const uint8_t* message, int32_t length) {
  records_->otherGuild = MessageRecord<108>(message, length);
  CGUIDialog* card = FindDialog(kOtherGuildInfoDialogId);
  if (card == nullptr) return;
  CGUIDialog::ClearFocus();
  card->SetVisible(1);
  // The card is used again for each guild: what an earlier answer added has to go before the panel
  // and the mark are added anew.
  card->RemoveNonFixedControls();
  card->AddStatic(kOtherGuildInfoPanel, 122, 46, nullptr, 0, 0, nullptr);
  const std::u16string name = MembershipName(records_->otherGuild.data() + 28);
  const std::vector<uint8_t>& directory = records_->guildDirectory;
  const size_t size = MessengerRecords::kDirectoryEntrySize;
  // The message's name, at 28, is matched against the directory as wide text. An empty name skips
  // the search, since it would match a directory record without a name.
  for (size_t i = 0; !name.empty() && i < directory.size() / size; ++i) {
    const uint8_t* r = directory.data() + i * size;
    if (MembershipName(r + 4) != name) continue;
    // The key is the mark file's safe name, never the server's text as a path.
    const std::u16string key = MakeGuildMarkKey(static_cast<int8_t>(r[48]), name);
    // Holds the guild's id while its mark still has to be had, and goes back to none once the mark
    // loads from the store. It is not touched when the directory has no such guild.
    records_->wordsC[3] = GetLe32(r);
    if (GetGuildMarkStorePort().LoadGuildMark(key)) {
      card->AddStatic(kOtherGuildMark, 79, 68, nullptr, 0, 0, nullptr);
      records_->wordsC[3] = kMembershipNone;
    }
    break;
  }
  card->CenterOnScreen(0, 0);
  // The card itself may already be on top, and must not lose the focus it is about to get.
  if (CGUIDialog* top = GUIManager.TopDialog(); top != nullptr && top != card) top->OnFocusOut();
  card->focus = 1;
  card->Refresh();
}

void CMessengerServer::OnGuildLeaveResult(const uint8_t* message, int32_t length) {
  const auto r = MessageRecord<8>(message, length);
  // Anything but 0 means the player is still in the guild: a notice is given and no state changes.
  if (GetLe32(r.data() + 4) != 0) {
    MembershipNotice(1051103);
    return;
  }
  MembershipNotice(1051101);
  DefaultGuildInfoRecord(guildInfo);
  // A blank guild record is passed to ApplyGuildInfo: the four words at 4, 8, 12 and 16 are none,
  // and the first and last four bytes stay 0.
  uint8_t none[24] = {};
  for (int32_t k = 0; k < 4; ++k) PutLe32(none + 4 + 4 * k, kMembershipNone);
  ApplyGuildInfo(none, static_cast<int32_t>(sizeof(none)));
  EmptyGuildWindows();
}

// Only result 0 gets past the switch and clears the membership. Results 2 and 3 give a notice, and
// any other is ignored.
void CMessengerServer::OnGuildRemovedResult(const uint8_t* message, int32_t length) {
  const auto r = MessageRecord<8>(message, length);
  switch (GetLe32(r.data() + 4)) {
    case 0:
      break;
    case 2:
      MembershipNotice(1051110);
      return;
    case 3:
      MembershipNotice(1051105);
      return;
    default:
      return;
  }
  MembershipNotice(1051122);
  // The alliance's id and code stay; only the player's own code goes.
  MyGuildInfo.guildId = -1;
  MyGuildInfo.grade = -1;
  MyGuildInfo.allianceFlag = 0;
  GetMessengerStagePort().ClearOwnGuild();
  // The bytes are zeroed but the vector keeps its size, because OnGuildDirectory works out its
  // room from that size; an emptied vector would take no records.
  std::fill(records_->guildDirectory.begin(), records_->guildDirectory.end(), uint8_t{0});
  DefaultGuildInfoRecord(guildInfo);
  // Each member slot is put back to its default record one by one, at its own multiple of the slot
  // size.
  for (int32_t i = 0; i < MessengerRecords::kMemberSlots; ++i)
    DefaultMemberRecord(records_->memberSlots.data() + i * MessengerRecords::kMemberSlotSize);
  infoRequestPending = 0;
  EmptyGuildWindows();
}

}  // namespace vaelmoor
