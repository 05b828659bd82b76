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

void CGUIListControl::OnInit() {
  if (dialog != nullptr) dialog->InitControl(&scrollBar);
}
void CGUIInvenListBox::OnInit() {
  if (dialog != nullptr) dialog->InitControl(&scrollBar);
}

int32_t CGUIListControl::AddRow(const std::u16string& text, uint32_t colour, uint32_t value,
                                uint8_t checkFlag) {
  auto row = std::make_unique<ListControlRow>();
  row->cells.push_back(text);
  if (columnCount > 1) row->cells.resize(static_cast<size_t>(columnCount));
  row->colour = colour;
  row->value = value;
  row->checkFlag = checkFlag;
  rows.push_back(std::move(row));
  scrollBar.SetTrackRange(0, static_cast<int32_t>(rows.size()));
  return 0;
}

ListControlRow* CGUIListControl::GetRow(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= rows.size()) return nullptr;
  return rows[static_cast<size_t>(index)].get();
}

int32_t CGUIListControl::GetNextSelectedIndex(int32_t previous) const {
  if (previous < -1) return -1;
  if ((style & 1) == 0) return selectedRow;
  for (size_t i = static_cast<size_t>(previous + 1); i < rows.size(); ++i)
    if (rows[i]->selectedFlag != 0) return static_cast<int32_t>(i);
  return -1;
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
