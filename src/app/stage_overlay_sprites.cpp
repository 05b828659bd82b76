/*
 * Fills the stage's overlay data with sprite pointers from the preloader, the base opening sprite
 * and the interface sprite table. The preloader keeps ownership of its sprites, so the overlays
 * must not draw them after its Release.
 */
#include "app/stage_overlay_sprites.h"

#include "app/process_objects.h"
#include "app/resource_preloader.h"
#include "stage/castle_war_status.h"
#include "stage/encyclopedia.h"
#include "stage/my_stage.h"
#include "stage/my_stage_overlays_data.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {

void BindStageOverlaySprites(const ResourcePreloader& preloader) {
  // The overlay data belongs to the stage, so an early call changes nothing, not even the two
  // class-wide sprites at the end, and binding has to be repeated once the stage exists.
  if (g_pMyStage == nullptr) return;
  MyStageOverlaysData& o = g_pMyStage->OverlaysData();
  o.TitleSprite = preloader.Sprite("title.spr");
  o.ThemeMarkSprite = preloader.Sprite("ThemeAttribute.spr");
  o.ComboDigitSprites = {preloader.Sprite("img_CNumber1.spr"),
                         preloader.Sprite("img_CNumber2.spr")};
  o.ComboBackSprites = {preloader.Sprite("img_ComboBack1.spr"),
                        preloader.Sprite("img_ComboBack2.spr")};
  o.OpeningSprite = OpeningSprite();
  o.CastleWarStateSprite = preloader.Sprite("cwstate.spr");
  o.WeddingShoutSprite = preloader.Sprite("Dialog_WeddingShout.spr");
  o.TalkPanelSprite = preloader.Sprite("range_talk.spr");
  o.TalkClickSprite = preloader.Sprite("sangin_talk_Click.spr");
  o.MiniIconSprite = preloader.Sprite("miniicon.spr");
  // The castle-war gate gauges share the party window's bar.
  CastleWarStatus::GaugeSprite = GuiSprite(u"PartyHpSp.spr");
  CEncyclopedia::StartButtonSprite = GuiSprite(u"btn_KeyConfig.spr");
}

}  // namespace vaelmoor
