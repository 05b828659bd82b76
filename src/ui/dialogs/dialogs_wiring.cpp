/*
 * Creates one adapter per port and hands the port its address. The adapters are function-local
 * statics because the ports are given bare pointers: an ordinary local would be gone when
 * InstallUiDialogs returns. A repeated call passes the same objects again. A port's users can
 * reach its adapter only after this has run.
 */
#include "ui/dialogs/dialogs_wiring.h"

#include "ui/dialogs/chat_room_adapter.h"
#include "ui/dialogs/chat_tab_adapter.h"
#include "ui/dialogs/chat_window_adapter.h"
#include "ui/dialogs/list_popup_adapter.h"
#include "ui/dialogs/minimap_layout_adapter.h"
#include "ui/dialogs/quest_alarm_list_adapter.h"
#include "ui/dialogs/quest_progress_adapter.h"
#include "ui/dialogs/relayout_sprites_adapter.h"

namespace vaelmoor {

void InstallUiDialogs() {
  static ChatWindowAdapter chat_window;
  SetChatWindowPort(&chat_window);
  static RelayoutSpritesAdapter relayout_sprites;
  SetRelayoutHudPort(&relayout_sprites);
  static ChatTabAdapter chat_tab;
  SetChatTabPort(&chat_tab);
  static QuestAlarmListAdapter quest_alarm_list;
  SetQuestAlarmListPort(&quest_alarm_list);
  static MinimapLayoutAdapter minimap_layout;
  SetMinimapLayoutPort(&minimap_layout);
  static ListPopupAdapter list_popups;
  SetListPopupPort(&list_popups);
  static ChatRoomAdapter chat_room;
  SetChatRoomPort(&chat_room);
  static QuestProgressAdapter quest_progress;
  SetQuestProgressPort(&quest_progress);
}

}  // namespace vaelmoor
