/*
 * Connects the event features to the rest of the program by giving each port setter the address of
 * an adapter. Callers then reach the features through the port interfaces alone. The adapters hold
 * the feature includes, so the port users need none of them. Until this has run, these ports lack
 * the adapters installed here.
 */
#include "features/events/events_wiring.h"

#include "features/events/battle_server_adapter.h"
#include "features/events/feature_windows_adapter.h"
#include "features/events/frame_feature_draw_adapter.h"
#include "features/events/scene_event_state_adapter.h"
#include "features/events/screen_effect_holder.h"
#include "features/feature_windows/list_feature_adapter.h"
#include "features/link_buff/raroda_link_buff_info.h"
#include "features/missions/daily_mission_adapter.h"
#include "features/quiz/kb_quiz_adapter.h"
#include "gui/daily_mission_port.h"
#include "gui/list_feature_port.h"
#include "net/link_buff_port.h"
#include "scripting/kb_quiz_port.h"
#include "skills/combat/feature_windows_port.h"
#include "stage/frame_feature_draw_port.h"
#include "ui/events/battle_server_port.h"
#include "world/scene_event_state_port.h"

namespace vaelmoor {

void InstallEvents() {
  // The adapters are function statics because the setters take plain pointers: a local object
  // would be gone once this function returns, leaving its port dangling.
  static SceneEventStateAdapter scene_states;
  SetSceneEventStatePort(&scene_states);
  static FeatureWindowsAdapter feature_windows;
  SetFeatureWindowsPort(&feature_windows);
  // FrameFeatureDrawAdapter looks this holder up on each draw and skips a null one.
  CreateScreenEffectHolder();
  static DailyMissionAdapter daily_missions;
  SetDailyMissionPort(&daily_missions);
  static FrameFeatureDrawAdapter frame_draws;
  SetFrameFeatureDrawPort(&frame_draws);
  // The league's score list draws by the league; the character lists recompute the link buffs.
  static ListFeatureAdapter lists;
  SetListFeaturePort(&lists);
  static LinkBuffAdapter link_buffs;
  SetLinkBuffPort(&link_buffs);
  static KbQuizAdapter kb_quiz;
  SetKbQuizPort(&kb_quiz);
  static BattleServerAdapter battle_server;
  SetBattleServerPort(&battle_server);
}

}  // namespace vaelmoor
