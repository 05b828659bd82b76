#include "ui/events/skill_windows_adapter.h"

#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/musa_window_dialogs.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kSoulSkillWindow = kSoulWindowDialogId;

// Window 1 is the skill window, window 2 the soul skill window.
CGUIDialog* SkillWindow(int32_t window) {
  return window == 1 ? &GetInventoryDialogs().SkillDialog : FindDialog(kSoulSkillWindow);
}

// The tab radios' pictures by id.
const char16_t* TabSprite(uint32_t id) {
  switch (id) {
    case kSkillTab0Radio:
      return u"radio_3a.spr";
    case kSkillTab1Radio:
      return u"radio_3b.spr";
    case kSkillTab2Radio:
      return u"radio_3c.spr";
    case kSkillTab3Radio:
      return u"radio_3d.spr";
    case kSkillTab4Radio:
      return u"radio_3e.spr";
    case kSkillSoulTab6Button:
      return u"radio_3h.spr";
    case kSkillSoulTab5Button:
      return u"radio_3g.spr";
    case kSkillTab11Radio:
      return u"radio_3i.spr";
    case kSkillTab12Radio:
      return u"radio_3j.spr";
    default:
      return u"radio_3a.spr";
  }
}

}  // namespace

void SkillWindowsAdapter::SwitchOffActiveSkills() {
  if (g_pMyStage != nullptr) vaelmoor::SwitchOffActiveSkills(*g_pMyStage, 0);
}

// Waits for: the HUD dialog of skills 8 to 10 and the two further HUD dialogs placed beside it;
// the skill list's step names neither their ids nor their offsets.
void SkillWindowsAdapter::ShowSelectedSkillHud(int32_t) {}

void SkillWindowsAdapter::ClearSkillWindows() {
  for (int32_t window : {1, 2})
    if (CGUIDialog* d = SkillWindow(window)) d->RemoveNonFixedControls();
}

void SkillWindowsAdapter::AddTabButton(int32_t window, uint32_t id, int32_t x, int32_t y,
                                       bool selected) {
  CGUIDialog* d = SkillWindow(window);
  if (d == nullptr || d->GetControlById(id) != nullptr) return;
  CGUIRadioButton* radio = nullptr;
  d->AddRadioButton(id, 3, x, y, GuiSprite(TabSprite(id)), 0, 0, selected ? 1 : 0, &radio);
  // Its place was taken before its picture sized it: without this its hit box stays empty
  // until something refreshes the whole window, and a click on the tab does nothing.
  if (radio != nullptr) radio->UpdateRects();
}

void SkillWindowsAdapter::SendRadioChanged(uint32_t id) {
  for (int32_t window : {1, 2}) {
    CGUIDialog* d = SkillWindow(window);
    if (d == nullptr) continue;
    if (CGUIRadioButton* radio = d->GetRadioButton(id)) {
      d->SendEvent(kGuiEventRadioChanged, 1, radio);
      return;
    }
  }
}

void SkillWindowsAdapter::UpdateSkillWindowRects() {
  for (int32_t window : {1, 2}) {
    CGUIDialog* d = SkillWindow(window);
    if (d == nullptr) continue;
    for (int32_t i = 0; i < d->controls.GetSize(); ++i)
      if (CGUIControl* c = d->controls.GetAt(i)) c->UpdateRects();
  }
}

// Waits for: the skill slot lists' refresh operation, which the skill list's step leaves to the
// inventory services where nothing gives it; the rows draw from the skill records each frame
// and the tab radio's event refills their ids.
void SkillWindowsAdapter::RefreshSkillSlots() {}

}  // namespace vaelmoor
