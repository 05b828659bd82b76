/*
 * Runs the guild mark registration in three separate clicks that share GuildDialogState. Browsing
 * starts the file selection, registering needs a loaded picture and remembers where a mark item
 * lies, and the reply sends the picture and then uses that item.
 */
#include "ui/events/guild_mark_register.h"

#include <algorithm>

#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gamedata/item_data.h"
#include "stage/dialog_file_open.h"
#include "stage/my_stage.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "ui/dialogs/guild_dialog_state.h"
#include "ui/events/case_helpers.h"
#include "ui/events/guild_messenger_common.h"
#include "ui/events/messenger_request.h"

namespace vaelmoor {
namespace {

constexpr int32_t kGuildMarkItem = 8890039;
// Counted from 1: pocket 3 is index 2 in the pockets array.
constexpr int32_t kGuildMarkPocket = 3;

}  // namespace

void OnGuildMarkButton() {
  // One selection at a time, refused or not.
  if (FileDialogOpen.load()) return;
  // A negative guild id means no guild, and rank 10 is required.
  if (OwnGuildId() < 0 || OwnGuildRank() != 10) return ShowTextBox(1051037);
  // The selection waits for the user on the stage's worker, so frames keep coming.
  if (g_pMyStage != nullptr) g_pMyStage->FileOpenThread().Restart();
}

void OnGuildMarkRegisterButton() {
  GuildDialogState& guild = GetGuildDialogState();
  if (guild.GuildMarkLoaded == 0) return ShowTextBox(1051028);
  if (g_pMyInfoState != nullptr) {
    const auto& records = g_pMyInfoState->Pockets().pockets[kGuildMarkPocket - 1];
    // The smaller of the two counts keeps the loop inside the records.
    const int32_t cells = std::min<int32_t>(GetPocketSlotCount(kGuildMarkPocket),
                                            static_cast<int32_t>(records.size()));
    for (int32_t cell = 0; cell < cells; ++cell) {
      const ItemData& record = records[static_cast<size_t>(cell)];
      if (record.itemId != kGuildMarkItem || record.Count <= 0) continue;
      guild.GuildMarkItemPocket = kGuildMarkPocket;
      // The first match wins; its cell is kept for the reply, which arrives as a later event.
      guild.GuildMarkItemCell = cell;
      return ShowTextBox(1051043, 37551);
    }
  }
  ShowTextBox(1051042);
}

void OnGuildMarkRegisterReply() {
  GuildDialogState& guild = GetGuildDialogState();
  // A negative cell stops here, before the picture is used up.
  if (guild.GuildMarkItemCell < 0) return;
  // The picture is used up: the next registration needs a new one.
  guild.GuildMarkLoaded = 0;
  auto mark = NewMessengerRequest<3108>();
  // The picture goes in after the first two bytes, which stay as NewMessengerRequest set them.
  std::copy(guild.GuildMarkBlock.begin(), guild.GuildMarkBlock.end(), mark.begin() + 2);
  SendMessengerRequest<3108>(mark);
  const FieldMsg111 use = BuildFieldMsg111(static_cast<uint8_t>(guild.GuildMarkItemPocket),
                                           static_cast<uint8_t>(guild.GuildMarkItemCell));
  GetFieldServer().SendItemUse(use.data());
}

}  // namespace vaelmoor
