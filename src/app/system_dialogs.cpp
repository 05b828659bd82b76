#include "app/system_dialogs.h"

#include <mutex>

#include "app/login_screen.h"
#include "charselect/my_char_select.h"
#include "gui/system_message.h"
#include "platform/message_queue.h"
#include "platform/window_messages.h"
#include "resources/ui_sprite_loaders.h"
#include "ui/dialogs/system_dialogs.h"

namespace vaelmoor {

namespace {
constexpr int32_t kChatBackgroundSlot = 2;
}  // namespace

void BuildMessagePopup() {
  // Rebuilding a shown popup would take its text and buttons away under the player.
  if (SystemMessageDialog.visible) return;
  // The chat window's background, which the game dialogs' build sizes the chat area by.
  LoadGlobalUISprite(kChatBackgroundSlot, u"Dialog_Chat_ReS3.spr");
  LoadGlobalUISprite(kCancelButtonSlot, u"btn_Cancel.spr");
  LoadGlobalUISprite(kMessageBackgroundSlot, u"Dialog_Message.spr");
  LoadGlobalUISprite(kOkButtonSlot, u"btn_ok.spr");
  // The speech balloons the scene draws over talking figures.
  LoadGlobalUISprite(kChatBalloonSlot, u"chatBalloon_Renewal.spr");
  BuildSystemMessageDialog(&OnLoginGUIEvent);
  SystemMessageDialog.Refresh();
}

void BuildMessagePopupOnMainThread() {
  if (OnMessageQueueThread()) {
    BuildMessagePopup();
    return;
  }
  // The popup's controls and pictures are the main thread's: its next message peek builds it.
  static std::mutex mutex;
  static int pump = 0;
  std::lock_guard lock(mutex);
  if (pump != 0) RemoveMessagePump(pump);
  pump = AddMessagePump([] {
    {
      std::lock_guard inner(mutex);
      RemoveMessagePump(pump);
      pump = 0;
    }
    BuildMessagePopup();
  });
  PostWindowMessage(WM_NULL);
}

void AppSystemDialogs::BuildSystemDialogs() {
  BuildMessagePopup();
  vaelmoor::BuildSystemDialogs();
}

void AppSystemDialogs::OpenSecondPasswordDialog(int32_t text_id) {
  GetMyCharSelect().OpenSecondPasswordDialog(text_id);
}

}  // namespace vaelmoor
