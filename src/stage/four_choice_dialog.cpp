/*
 * Builds a centred dialog with four texts, four radio buttons of which the first starts chosen,
 * and two buttons, then lists it with the GUI manager, shows it and gives it the focus; the
 * destructor takes it off that list again.
 */
#include "stage/four_choice_dialog.h"

#include "core/screen_size.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/system_message.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kDialogId = 50501;
constexpr int32_t kTextYs[4] = {39, 62, 85, 108};
constexpr int32_t kRadioYs[4] = {42, 65, 88, 111};

}  // namespace

FourChoiceDialog::~FourChoiceDialog() {
  // The manager's list holds the address of this member, so the entry has to go before the member
  // does.
  const int32_t at = GUIManager.dialogList.IndexOf(&dialog);
  if (at >= 0) GUIManager.dialogList.Remove(at);
}

void FourChoiceDialog::Init() {
  if (dialog.visible != 0) {
    // When Init runs on a visible dialog, the old controls are removed first; otherwise each would
    // be added a second time under the same id.
    dialog.SetVisible(0);
    dialog.RemoveAllControls();
  }
  for (int32_t i = 0; i < 4; ++i) texts[i] = StringText(1112080 + i);
  choice = 0;
  dialog.id = kDialogId;
  // The common GUI event callback is the one the toolkit's message box was built with.
  dialog.callback = SystemMessageDialog.callback;
  if (!background) LoadUISprite(background, u"Dialog_jomiyang.spr");
  dialog.sprite = background.get();
  // Without a background image the size stays 0, which puts the dialog's top-left corner at the
  // screen centre.
  dialog.width = dialog.height = 0;
  if (background)
    if (jSpriteFrame* frame = background->Frame(0); frame != nullptr && frame->image) {
      dialog.width = frame->image->displayWidth;
      dialog.height = frame->image->displayHeight;
    }
  dialog.SetLocation((GetScreenWidth() - dialog.width) / 2,
                     (GetScreenHeight() - dialog.height) / 2);
  for (int32_t i = 0; i < 4; ++i) {
    CGUIStatic* text = nullptr;
    dialog.AddStatic(50508 + i, 40, kTextYs[i], nullptr, 0, 0, &text);
    if (text != nullptr) text->SetTextNoResize(texts[i].c_str());
  }
  dialog.AddButton(50502, 50, 143, nullptr, 0, 0, nullptr);
  dialog.AddButton(50503, 106, 143, nullptr, 0, 0, nullptr);
  for (int32_t i = 0; i < 4; ++i)
    dialog.AddRadioButton(50504 + i, 1, 17, kRadioYs[i], nullptr, 0, 0, i == 0 ? 1 : 0, nullptr);
  // The lookup keeps a repeated Init from listing the dialog twice.
  if (GUIManager.dialogList.IndexOf(&dialog) < 0) GUIManager.dialogList.Add(&dialog);
  if (CGUIDialog* top = GUIManager.TopDialog(); top != nullptr && top != &dialog) top->OnFocusOut();
  dialog.SetVisible(1);
  dialog.OnFocusIn();
}

}  // namespace vaelmoor
