#include "app/system_dialogs.h"

#include "app/login_screen.h"
#include "gui/system_message.h"
#include "resources/ui_sprite_loaders.h"

namespace vaelmoor {

void BuildMessagePopup() {
  // Rebuilding a shown popup would take its text and buttons away under the player.
  if (SystemMessageDialog.visible) return;
  LoadGlobalUISprite(kOkButtonSlot, u"btn_ok.spr");
  LoadGlobalUISprite(kCancelButtonSlot, u"btn_Cancel.spr");
  LoadGlobalUISprite(kMessageBackgroundSlot, u"Dialog_Message.spr");
  BuildSystemMessageDialog(&OnLoginGUIEvent);
  SystemMessageDialog.Refresh();
}

void AppSystemDialogs::BuildSystemDialogs() {
  BuildMessagePopup();
}

void AppSystemDialogs::OpenSecondPasswordDialog(int32_t) {}

}  // namespace vaelmoor
