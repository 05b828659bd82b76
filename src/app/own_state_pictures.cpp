/*
 * Copies borrowed pointers from the preloader into the shared state, so it must run after the
 * preload and again whenever an entry is reloaded.
 */
#include "app/own_state_pictures.h"

#include "app/resource_preloader.h"
#include "state/state_state.h"

namespace vaelmoor {

void BindOwnStatePictures(const ResourcePreloader& preloader) {
  OwnStatePictures& p = g_StateState.pictures;
  p.helpMessage = preloader.Sprite("SystemHelpMessage.spr");
  p.helpTitle = preloader.Sprite("SystemHelpMessageTitle.spr");
  p.refineSlot = preloader.Sprite("Img_Equip_Refine_Slot.spr");
  // EffectObject gives null for entries loaded as plain sprites, without a motion set.
  p.refineBasic = preloader.EffectObject("EF_Equip_Refine_Basic.spr");
  p.refineCatalyst = preloader.EffectObject("EF_Equip_Refine_Catalyst.spr");
  p.refineResult = preloader.EffectObject("EF_Equip_Refine_Result.spr");
}

}  // namespace vaelmoor
