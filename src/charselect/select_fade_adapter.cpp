#include "charselect/select_fade_adapter.h"

#include <cstring>

#include "charselect/my_char_select.h"
#include "platform/code_page.h"

namespace vaelmoor {

int32_t SelectFadeAdapter::SelectScreenState() {
  return GetMyCharSelect().current_panel();
}

bool SelectFadeAdapter::OverlayFlag() {
  return GetMyCharSelect().previews_loaded();
}

float SelectFadeAdapter::FadeValue() {
  return GetMyCharSelect().panel_alpha();
}

int32_t SelectFadeAdapter::Page() {
  return GetMyCharSelect().character_page();
}

int32_t SelectFadeAdapter::SelectedSlot() {
  return GetMyCharSelect().selected_slot();
}

bool SelectFadeAdapter::SlotShown(int32_t slot) {
  const MyCharSelect& c = GetMyCharSelect();
  const CharListEntry& e = c.Entry(slot);
  return e.gender != 0 && c.list_received();
}

std::u16string SelectFadeAdapter::SlotName(int32_t slot) {
  const CharListEntry& e = GetMyCharSelect().Entry(slot);
  return MultiByteToWide(ServiceCodePage(), std::string_view(e.name, strnlen(e.name, 20)));
}

}  // namespace vaelmoor
