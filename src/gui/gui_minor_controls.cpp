#include "gui/gui_minor_controls.h"

#include <algorithm>

#include "core/code_page_fonts.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_services.h"
#include "gui/window_input_port.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/virtual_keys.h"
#include "platform/window_messages.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"

namespace vaelmoor {

void CGUIInvenListBox::OnInit() {
  if (dialog != nullptr) dialog->InitControl(&scrollBar);
}

uint8_t CGUIInvenListBox::GetSelectedBagTab() const {
  if (dialog == nullptr) return 255;
  for (uint8_t tab = 0; tab < 5; ++tab)
    if (CGUIRadioButton* radio = dialog->GetRadioButton(11001 + tab);
        radio != nullptr && radio->checked)
      return tab;
  return 255;
}

int8_t CGUIInvenListBox::GetTabLevel(int32_t tab) const {
  if (tab < 0 || tab > 8) return -1;
  return tabLevels[tab];
}

}  // namespace vaelmoor
