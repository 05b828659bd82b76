/*
 * Reads the select screen's state from GetMyCharSelect() on each call, so those values are never
 * stale; only converted slot names are kept here.
 */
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

// Converts again only if the slot, code page or raw bytes changed. Slots share three entries by
// remainder, so 1 and 4 displace each other, and the slot check keeps one from getting the other's
// name.
std::u16string SelectFadeAdapter::SlotName(int32_t slot) {
  const CharListEntry& e = GetMyCharSelect().Entry(slot);
  static_assert(sizeof e.name == sizeof(ConvertedName::bytes));
  const uint32_t code_page = ServiceCodePage();
  ConvertedName& kept = names_[static_cast<size_t>(slot < 0 ? 0 : slot % 3)];
  if (kept.slot != slot || kept.code_page != code_page ||
      std::memcmp(kept.bytes.data(), e.name, sizeof e.name) != 0) {
    kept.slot = slot;
    kept.code_page = code_page;
    std::memcpy(kept.bytes.data(), e.name, sizeof e.name);
    // strnlen stops at 20 bytes, so a name without a terminator is not read past that.
    kept.name = MultiByteToWide(code_page, std::string_view(e.name, strnlen(e.name, 20)));
  }
  return kept.name;
}

}  // namespace vaelmoor
