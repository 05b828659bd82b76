/*
 * Creates the adapters as function-local statics and hands the address of each to its port setter,
 * so calls made through those ports reach the dialog code. They are built on the first call and
 * last until the process exits, so plain pointers are enough. A second call builds nothing new and
 * passes the same addresses again.
 */
#include "ui/dialog_handlers_wiring.h"

#include "ui/chat_target_adapter.h"
#include "ui/dialogs/quest_alarm_place_adapter.h"
#include "ui/effect_volume_adapter.h"
#include "ui/equip_look_adapter.h"
#include "ui/gate_dialog_adapter.h"
#include "ui/gui_dispatch_adapter.h"
#include "ui/gui_handlers_adapter.h"
#include "ui/interface_settings_adapter.h"
#include "ui/scene_notice_adapter.h"
#include "ui/server_text_adapter.h"
#include "ui/titled_own_state_draw.h"
#include "ui/ui_messenger_own_state.h"
#include "ui/ui_own_state.h"

namespace vaelmoor {

void InstallDialogHandlerPorts() {
  // Static storage matters: an automatic object would be gone on return while its port could still
  // point at it.
  static GuiDispatchAdapter gui_dispatch;
  SetGuiDispatchPort(&gui_dispatch);
  static GuiHandlersAdapter gui_handlers;
  SetGuiHandlersPort(&gui_handlers);
  static EffectVolumeAdapter effect_volume;
  SetEffectVolumePort(&effect_volume);
  static ChatTargetAdapter chat_target;
  SetChatTargetPort(&chat_target);
  static QuestAlarmPlaceAdapter quest_alarm_place;
  SetQuestAlarmPlacePort(&quest_alarm_place);
  static EquipLookAdapter equip_look;
  SetEquipLookPort(&equip_look);
  static SceneNoticeAdapter scene_notice;
  SetSceneNoticePort(&scene_notice);
  static InterfaceSettingsAdapter interface_settings;
  SetInterfaceSettingsPort(&interface_settings);
  static ServerTextAdapter server_text;
  SetServerTextPort(&server_text);
  static GateDialogAdapter gate_dialog;
  SetGateDialogPort(&gate_dialog);
  static TitledOwnStateDraw own_state_draw;
  SetOwnStateDrawPort(&own_state_draw);
  static UiMessengerOwnState messenger_own_state;
  SetMessengerOwnStatePort(&messenger_own_state);
  static UiOwnState own_state;
  SetOwnStatePort(&own_state);
}

}  // namespace vaelmoor
