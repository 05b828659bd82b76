/*
 * Opens the minimap's channel list when the mouse moves over the channel label, and rebuilds its
 * rows on each move while it is visible. The list belongs to the minimap dialog, and the opening
 * time goes into the shared stage state.
 */
#include "ui/static/minimap_channel_list_case.h"

#include <cstdint>
#include <string>

#include "charselect/channel_table.h"
#include "charselect/my_char_select.h"
#include "gamedata/event_map_rules.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_static.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "stage/stage_state.h"
#include "ui/dialogs/minimap_dialogs.h"

namespace vaelmoor {
namespace {

constexpr int32_t kChannelRows = 8;
constexpr uint32_t kChannelRowColour = 0xFFC0C0C0u;

}  // namespace

bool MinimapChannelListCase::OnMouse(CGUIStatic& control, const StaticMouse& mouse) {
  CGUIDialog& minimap = GetMinimapDialogs().MinimapDialog;
  CGUIListControl* list = minimap.GetListControl(kMinimapChannelList);
  // Channel index 7 still passes and 8 does not.
  if (list == nullptr || GetMyCharSelect().GetChannelIndex() >= kChannelRows ||
      IsPvpLeagueMatchMap() || IsGtEventMap())
    return false;
  // Frame 0 only prevents opening; a list that is already visible is still refilled below.
  if (control.ContainsPoint(mouse.x, mouse.y) && minimap.frameIndex != 0) list->visible = 1;
  if (list->visible == 0) return false;
  // The rows are cleared first, or each mouse move would add eight more.
  list->RemoveAllRows();
  GetStageState().ChannelListOpenTime = TickCount();
  for (int32_t channel = 1; channel <= kChannelRows; ++channel)
    list->AddRow(FormatW(u"%s %d", std::u16string_view(CurrentServerName), channel),
                 kChannelRowColour, 0, 0);
  return false;
}

void MinimapChannelListCase::Register(StaticCaseTable& table) {
  table.mouseMoves.Register(kMinimapChannelLabel, *this);
}

}  // namespace vaelmoor
