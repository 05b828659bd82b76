/*
 * Unpacks the friend list message into fixed-size entries, sorts them by the column chosen in the
 * messenger window and fills two lists from the result: the messenger's own and the smaller one of
 * the minimap. The entries stay raw bytes throughout, and small readers pick the fields out by
 * offset. The sort order and the view come from the shared window state, which in turn receives
 * the friend count and the channel and guild of the sorted entries.
 */
#include "ui/events/friend_list.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/code_page_fonts.h"
#include "gamedata/text_routines.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/messenger_window_ids.h"
#include "gui/minimap_ids.h"
#include "net/guild_marks.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "resources/job_growth_text.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/messenger_window_state.h"

namespace vaelmoor {
namespace {

constexpr size_t kEntries = 50;
constexpr size_t kEntrySize = 36;
constexpr size_t kEntriesAt = 8;
constexpr size_t kNameBytes = 20;
constexpr uint32_t kNoGuild = 0xFFFFFFFFu;

using Entry = std::array<uint8_t, kEntrySize>;

std::string EntryName(const Entry& e) {
  const auto* text = reinterpret_cast<const char*>(e.data());
  // A name that fills its 20 bytes has no terminator, so the length is capped instead of trusting
  // one to be there.
  return std::string(text, strnlen(text, kNameBytes));
}

int32_t Value(const Entry& e) {
  return static_cast<int32_t>(GetLe32(e.data() + 20));
}

uint32_t GuildId(const Entry& e) {
  return GetLe32(e.data() + 24);
}

int8_t Channel(const Entry& e) {
  // Signed on purpose of the offline test: the byte 0xFF reads as -1.
  return static_cast<int8_t>(e[28]);
}

std::u16string JobName(const Entry& e) {
  std::u16string name;
  FormatJobGrowthName(name, e[29], e[30], e[31], e[32]);
  return name;
}

// The name of the directory's first record of that guild, at most 20 bytes; empty without one.
std::string DirectoryName(uint32_t guild_id) {
  const auto entry = FindGuildListEntry(GetMessengerServer().Records().guildDirectory,
                                        static_cast<int32_t>(guild_id));
  if (!entry) return {};
  return entry->name.substr(0, std::min(entry->name.size(), kNameBytes));
}

// Friends without a guild sort after every named guild: their key is the one byte 0xFF.
std::string GuildKey(const Entry& e) {
  // A guild id that the directory does not hold gives an empty key, which differs from the 0xFF
  // key of having no guild.
  return GuildId(e) == kNoGuild ? std::string(1, '\xFF') : DirectoryName(GuildId(e));
}

std::u16string Wide(std::string_view narrow) {
  std::u16string text = MultiByteToWide(ClientCodePage, narrow);
  if (text.size() > 256) text.resize(256);
  return text;
}

void SortFriends(std::array<Entry, kEntries>& entries, size_t count, int32_t mode,
                 bool descending) {
  // The comparators receive two rows and nothing else, so the column and direction are put in
  // these globals before either sort starts.
  MessengerSortColumn = mode;
  MessengerSortDescending = descending;
  if (mode == 2 || mode == 4) {
    std::vector<std::pair<MessengerRow2, Entry>> rows;
    // The keys are built once per entry and travel with it, which spares the comparator repeated
    // directory lookups and text formatting. Modes 2 and 4 sort on guild and job text, the others
    // on the plain fields.
    for (size_t k = 0; k < count; ++k)
      rows.push_back({{GuildKey(entries[k]), JobName(entries[k])}, entries[k]});
    std::sort(rows.begin(), rows.end(),
              [](const auto& a, const auto& b) { return MessengerRowLess2(a.first, b.first); });
    for (size_t k = 0; k < count; ++k) entries[k] = rows[k].second;
    return;
  }
  std::vector<std::pair<MessengerRow, Entry>> rows;
  for (size_t k = 0; k < count; ++k) {
    const Entry& e = entries[k];
    rows.push_back({{EntryName(e), Value(e), e[28], static_cast<int8_t>(e[33])}, e});
  }
  // std::sort is not stable, so entries that compare equal may change places between two calls.
  std::sort(rows.begin(), rows.end(),
            [](const auto& a, const auto& b) { return MessengerRowLess(a.first, b.first); });
  for (size_t k = 0; k < count; ++k) entries[k] = rows[k].second;
}

int32_t StateTextId(uint8_t state) {
  switch (state) {
    case 0:
      return 1021101;
    case 1:
      return 1021102;
    case 2:
      return 1021103;
    default:
      return 10178;
  }
}

}  // namespace

void OnFriendList(const uint8_t* message, int32_t length) {
  CGUIDialog* messenger = FindDialog(kMessengerDialogId);
  CGUIDialog* panel = FindDialog(kMinimapFriendListDialogId);
  CGUIListControl* list =
      messenger != nullptr ? messenger->GetListControl(kMessengerFriendList) : nullptr;
  CGUIListControl* small = panel != nullptr ? panel->GetListControl(kMinimapFriendList) : nullptr;
  // Both lists must exist; otherwise neither is cleared and the shared state stays as it was.
  if (list == nullptr || small == nullptr) return;
  list->RemoveAllRows();
  small->RemoveAllRows();

  // Entries the message does not hold read as zero.
  std::array<Entry, kEntries> entries{};
  // The signed comparison comes before the cast, so a short or negative length gives 0 instead of
  // a huge size.
  const size_t held = message != nullptr && length > static_cast<int32_t>(kEntriesAt)
                          ? static_cast<size_t>(length) - kEntriesAt
                          : 0;
  // Copies whole entries only: a length of 90 leaves 82 bytes after the header, which is two
  // entries, and the last 10 bytes are ignored.
  for (size_t k = 0; k < kEntries && (k + 1) * kEntrySize <= held; ++k)
    std::memcpy(entries[k].data(), message + kEntriesAt + k * kEntrySize, kEntrySize);

  MessengerWindowState& state = GetMessengerWindowState();
  // Counting stops at the first entry whose byte 29 is zero; the entries from there on are left
  // out of the sort.
  size_t count = 0;
  while (count < kEntries && entries[count][29] != 0) ++count;
  state.FriendCount = static_cast<int32_t>(count);
  SortFriends(entries, count, state.FriendListSortIndex, state.FriendListSortRepeat != 0);
  // Filled after the sort, so index k refers to the k-th entry in sorted order.
  for (size_t k = 0; k < count; ++k) {
    state.FriendRowChannel[k] = Channel(entries[k]);
    state.FriendRowGuildId[k] = GuildId(entries[k]);
  }

  const bool job_view = state.FriendListView == 2;
  // Walks the full array, not just the counted part, so an entry past the count still gets a row
  // if it has a name.
  for (size_t k = 0; k < kEntries; ++k) {
    const Entry& e = entries[k];
    const std::string narrow = EntryName(e);
    if (narrow.empty()) continue;
    const std::u16string first = Value(e) != 0 ? FormatW(u"%d", Value(e)) : std::u16string();
    std::u16string guild =
        GuildId(e) == kNoGuild ? std::u16string() : Wide(DirectoryName(GuildId(e)));
    // The stored channel counts from 0 and is shown plus one: 0 is online on channel 1, while -1
    // gives 0 and means offline.
    const bool online = Channel(e) + 1 >= 1;
    std::u16string channel;
    std::u16string panel_text;
    if (!job_view) {
      channel = online ? FormatW(u"%d", Channel(e) + 1) : std::u16string(StringText(1150097));
      panel_text = StringText(online ? 1150096 : 1150031);
    } else {
      // In the job view the third column shows the job in place of the guild, and stays blank for
      // entries past the count.
      guild = k < count ? JobName(e) : std::u16string();
      channel = StringText(StateTextId(e[33]));
    }
    const uint32_t colour = online ? 0xFFFFFFFFu : 0xFF969696u;
    const std::u16string name = Wide(narrow);
    list->AddRow(first, colour, 0, 1);
    // AddRow fills just the first cell; the others are set through the index of the row now last.
    const int32_t row = list->GetRowCount() - 1;
    list->SetCellText(row, 1, name);
    list->SetCellText(row, 2, guild);
    list->SetCellText(row, 3, channel);
    small->AddRow(name, colour, 0, 1);
    small->SetCellText(small->GetRowCount() - 1, 1, panel_text);
  }
  list->UpdateRects();
  small->UpdateRects();
}

}  // namespace vaelmoor
