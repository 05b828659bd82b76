/*
 * Reads the fixed-width names of a war message and keeps a slot list of character ids in which a
 * negative entry is free.
 */
#include "features/events/war_status_shared.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/code_page_fonts.h"
#include "platform/code_page.h"
#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {

// The caller has to make sure that the message holds all the name fields; no size is checked here.
void ReadWarTopNames(const uint8_t* message, size_t namesAt,
                     std::array<std::u16string, kWarTopNames>& names) {
  for (size_t i = 0; i < kWarTopNames; ++i) {
    const auto* field = reinterpret_cast<const char*>(message + namesAt + kWarNameBytes * i);
    // A name may fill its whole field without a terminating zero, hence the bounded length.
    const std::string_view narrow(field, strnlen(field, kWarNameBytes));
    if (narrow.empty()) {
      names[i] = StringText(1015249);
      continue;
    }
    std::u16string name = MultiByteToWide(ClientCodePage, narrow);
    if (name.size() > kWarNameBytes - 1) name.resize(kWarNameBytes - 1);
    names[i] = std::move(name);
  }
}

void UpdateWarPunishList(std::array<int32_t, kWarPunishSlots>& list, const jObject* punishIcon,
                         int32_t mode, int32_t characterId) {
  if (g_pProject == nullptr || !g_pProject->mapView || punishIcon == nullptr) return;
  if (mode == 1) {
    auto free = std::find_if(list.begin(), list.end(), [](int32_t v) { return v < 0; });
    // With no free slot the id is dropped. Modes other than 1 free the first slot holding the id.
    if (free != list.end()) *free = characterId;
    return;
  }
  auto held = std::find(list.begin(), list.end(), characterId);
  if (held != list.end()) *held = -1;
}

}  // namespace vaelmoor
