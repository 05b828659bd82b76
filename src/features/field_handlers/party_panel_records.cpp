/*
 * Mirrors the feature state's party table into the party window's records by index, stopping at
 * the shorter of the two.
 */
#include "features/field_handlers/party_panel_records.h"

#include <algorithm>

#include "features/features_state.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor {

void CopyPartyTableToPanel() {
  const auto& table = GetFeaturesState().Party.members;
  auto& panel = GetStaticContentState().PartyMemberList;
  for (size_t i = 0; i < panel.size() && i < table.size(); ++i) {
    const PartyTableMember& from = table[i];
    PartyMemberRecord& to = panel[i];
    // Tested before the id is overwritten below; a slot that changes member loses its assigned
    // item.
    if (to.characterId != from.id) {
      to.itemSlot = -1;
      to.itemPocket = 0;
    }
    to.characterId = from.id;
    // Cleared first so that a shorter name leaves no tail of the longer one before it.
    to.name.fill(u'\0');
    std::copy_n(from.name.begin(), std::min(from.name.size(), to.name.size()), to.name.begin());
    // Maximum and current of the hit points, then of the skill points.
    to.maxHp = static_cast<int32_t>(from.gauges[0]);
    to.hp = static_cast<int32_t>(from.gauges[1]);
    to.maxSp = static_cast<int32_t>(from.gauges[2]);
    to.sp = static_cast<int32_t>(from.gauges[3]);
  }
}

}  // namespace vaelmoor
