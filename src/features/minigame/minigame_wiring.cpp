/*
 * Connects the mini-game features to the rest of the program, which reaches them through port
 * pointers, case tables and one callback. InstallMinigames builds its adapters as function-local
 * statics, then hands their addresses to port setters or registers them under the ids they answer.
 * From then on control enters from the other side: stage, field or GUI code calls a port or looks
 * up a case, and the adapter passes the call on, as OmokGameAdapter does to GetOmokGame. It has to
 * run before the first call that is meant to reach a mini-game.
 */
#include "features/minigame/minigame_wiring.h"

#include "device/auto_hunt_port.h"
#include "features/minigame/autohunt/auto_hunt_adapter.h"
#include "features/minigame/autohunt/auto_hunt_case.h"
#include "features/minigame/divination/divination_gui_block.h"
#include "features/minigame/event_features_adapter.h"
#include "features/minigame/event_games_adapter.h"
#include "features/minigame/event_map_adapter.h"
#include "features/minigame/fatewar/fate_war_marks_adapter.h"
#include "features/minigame/frame_event_draw_adapter.h"
#include "features/minigame/gamble_system_adapter.h"
#include "features/minigame/mini_games_adapter.h"
#include "features/minigame/omok_game_adapter.h"
#include "features/minigame/oxquiz/ox_quiz_adapter.h"
#include "features/minigame/pocket/pocket_item_table_adapter.h"
#include "features/minigame/raid/raid_hooks.h"
#include "features/minigame/seance/seance_album_adapter.h"
#include "features/minigame/seance/seance_album_case.h"
#include "features/minigame/stage_click_adapter.h"
#include "features/minigame/stage_frame_event_adapter.h"
#include "features/minigame/stage_frame_feature_adapter.h"
#include "features/minigame/tutorial/tutorial_guide_adapter.h"
#include "features/minigame/wedding/wedding_dialog_callback.h"
#include "features/minigame/wedding/wedding_dialog_cases.h"
#include "features/minigame/wedding/wedding_system.h"
#include "features/minigame/whisper/whisper_dialog_callback.h"
#include "features/minigame/worldmap/world_map_wiring.h"
#include "features/minigame/yangyak/yangyak_direction_adapter.h"
#include "features/minigame/yut/yut_board_case.h"
#include "features/minigame/yut/yut_game.h"
#include "field/event_features_port.h"
#include "field/omok_game_port.h"
#include "gui/card_album_port.h"
#include "gui/gift_pocket_port.h"
#include "gui/gui_block_port.h"
#include "objects/event_map_port.h"
#include "objects/free_for_action_hold.h"
#include "scripting/ox_quiz_port.h"
#include "skills/event_games_port.h"
#include "stage/dungeon_direction_port.h"
#include "stage/frame_event_draw_port.h"
#include "stage/stage_click_port.h"
#include "stage/stage_frame_event_port.h"
#include "stage/stage_frame_feature_port.h"
#include "stage/tutorial_guide_port.h"
#include "ui/events/gui_event_table.h"
#include "ui/gamble_system_port.h"
#include "ui/static/static_case_table.h"

namespace vaelmoor {

void InstallMinigames() {
  // The adapters are static because the setter receives a plain address that must stay valid after
  // this function returns. Each is constructed when control first passes its declaration and lives
  // until the program exits, so a second call would install the same objects again.
  static OmokGameAdapter omok;
  SetOmokGamePort(&omok);
  static FrameEventDrawAdapter frame_draws;
  SetFrameEventDrawPort(&frame_draws);
  static StageFrameEventAdapter frame_steps;
  SetStageFrameEventPort(&frame_steps);
  static GambleSystemAdapter gamble;
  SetGambleSystemPort(&gamble);
  static EventFeaturesAdapter event_features;
  SetEventFeaturesPort(&event_features);
  static EventMapAdapter event_maps;
  SetEventMapPort(&event_maps);
  static OxQuizAdapter ox_quiz;
  SetOxQuizPort(&ox_quiz);
  static StageFrameFeatureAdapter frame_features;
  SetStageFrameFeaturePort(&frame_features);
  static TutorialGuideAdapter tutorial_guide;
  SetTutorialGuidePort(&tutorial_guide);
  static StageClickAdapter clicks;
  SetStageClickPort(&clicks);
  static EventGamesAdapter event_games;
  SetEventGamesPort(&event_games);
  static AutoHuntAdapter auto_hunt;
  SetAutoHuntPort(&auto_hunt);
  static AutoHuntCase auto_hunt_case;
  // One case object answers every id in kIds, so whatever state it holds is shared by those ids.
  for (uint32_t id : AutoHuntCase::kIds) GetGuiEventTable().cases.Register(id, auto_hunt_case);
  static DivinationGuiBlock divination_block;
  SetGuiBlockPort(&divination_block);
  InstallWorldMap();
  static YangyakDirectionAdapter direction;
  SetDungeonDirectionPort(&direction);
  static YutBoardCase yut_board;
  for (uint32_t id : YutBoardCase::kIds) GetGuiEventTable().cases.Register(id, yut_board);
  static FateWarMarksAdapter fate_war_marks;
  SetFateWarMarksPort(&fate_war_marks);
  // The lambda captures nothing and fetches the yut game on each call, so the answer follows the
  // game's current state rather than its state at installation.
  SetFreeForActionHold([] { return GetYutGame().HoldsPlayer(); });
  InstallMiniGamesAdapter();
  static WeddingDialogCases wedding_dialog_cases;
  // This object enters its own ids, and into the static case table; the dialog callbacks below go
  // into the GUI event table instead.
  wedding_dialog_cases.Register(GetStaticCaseTable());
  static WeddingDialogCallback wedding_dialogs;
  for (uint32_t id : WeddingDialogCallback::kIds)
    GetGuiEventTable().cases.Register(id, wedding_dialogs);
  static WhisperDialogCallback whisper_dialogs;
  for (uint32_t id : WhisperDialogCallback::kIds)
    GetGuiEventTable().cases.Register(id, whisper_dialogs);
  static SeanceAlbumAdapter seance_album;
  SetCardAlbumPort(&seance_album);
  static SeanceAlbumCase seance_album_case;
  // The album needs both halves: the port set above and this case, which is registered for a
  // single button id.
  GetGuiEventTable().cases.Register(SeanceAlbumCase::kAlbumButton, seance_album_case);
  static PocketItemTableAdapter pocket_table;
  SetGiftPocketPort(&pocket_table);
}

}  // namespace vaelmoor
