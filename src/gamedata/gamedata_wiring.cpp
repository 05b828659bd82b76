#include "gamedata/gamedata_wiring.h"

#include "gamedata/database_gate_items.h"
#include "gamedata/gui_item_rules.h"
#include "gamedata/gui_text_checks.h"

namespace vaelmoor {

void InstallGamedata() {
  static GuiTextChecks text_checks;
  SetTextCheckPort(&text_checks);
  static GuiItemRules item_rules;
  SetItemRulesPort(&item_rules);
  static DatabaseGateItems gate_items;
  SetGateItemPort(&gate_items);
}

}  // namespace vaelmoor
