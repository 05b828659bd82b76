#include "ui/dialog_handlers_wiring.h"

#include "ui/effect_volume_adapter.h"
#include "ui/gui_dispatch_adapter.h"
#include "ui/gui_handlers_adapter.h"

namespace vaelmoor {

void InstallDialogHandlerPorts() {
  static GuiDispatchAdapter gui_dispatch;
  SetGuiDispatchPort(&gui_dispatch);
  static GuiHandlersAdapter gui_handlers;
  SetGuiHandlersPort(&gui_handlers);
  static EffectVolumeAdapter effect_volume;
  SetEffectVolumePort(&effect_volume);
}

}  // namespace vaelmoor
