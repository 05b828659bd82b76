/*
 * Takes the in-game windows from the once-only check through the system dialogs and the shared
 * pictures to the table's game pass. The pictures load before that pass because a block that
 * measures an unloaded frame gets 0.
 */
#include "ui/dialogs/game_dialogs.h"

#include "core/message_pump.h"
#include "core/process_owned.h"
#include "gamedata/item_id_rules.h"
#include "gamedata/text_routines.h"
#include "gui/feature_window_port.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/quest_sprite_array.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/ui_state.h"

namespace vaelmoor {

jSprite& SkillIconSprite() {
  return ProcessOwned<jSprite, struct SkillIconSpriteSlot>();
}

void InitFeatureWindows() {
  PumpOneMessage();
  LoadGuiSpriteFiles(GameDialogSpriteFiles());
  LoadHelperTabSprites();
  // The charge window's first close button has the service's own picture under code 1012.
  if (IsCode1012()) LoadGlobalUISprite(kChargeCloseSlot, u"cash_close1_qrn.spr");
  LoadMusaWindowSprites();
  LoadQuestSprites();
  LoadSpriteInto(SkillIconSprite(), u"./Image/Icon/Icon_Skill.spr");
  GetBuiltinIdTable().iconSprite = &SkillIconSprite();
  GetFeatureWindowPort().CreateScreenEffect();
  PumpOneMessage();
}

void BuildGameDialogs() {
  UiState& ui = GetUiState();
  if (ui.gameDialogsBuilt) return;
  // Raised before the work starts, so a call that arrives during the build, for instance while
  // InitFeatureWindows pumps a message, returns at once and builds nothing twice.
  ui.gameDialogsBuilt = true;
  BuildSystemDialogs();
  InitFeatureWindows();
  BuildDialogPass(DialogPass::kGame);
}

}  // namespace vaelmoor
