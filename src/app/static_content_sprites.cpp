/*
 * Looks up ten preloaded sprites by file name and stores each result in the sprite set of the
 * shared static content state. A repeated call overwrites the same ten fields, so binding again
 * after another preload replaces the earlier results.
 */
#include "app/static_content_sprites.h"

#include "app/resource_preloader.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor {

void BindStaticContentSprites(const ResourcePreloader& preloader) {
  StaticContentSprites& s = GetStaticContentState().sprites;
  s.miniIcon = preloader.Sprite("miniicon.spr");
  s.partyCrown = preloader.Sprite("Party_King_My.spr");
  s.partyKingOther = preloader.Sprite("Party_King_Other.spr");
  s.cooltime = preloader.Sprite("cooltime.spr");
  s.questNumber = preloader.Sprite("quest_number.spr");
  s.questPaper = preloader.Sprite("quest_new_paper.spr");
  s.questPaper2 = preloader.Sprite("quest_new_paper2.spr");
  s.emblem = preloader.Sprite("Munjang.spr");
  s.premiumTick = preloader.Sprite("premiumTick.spr");
  s.guildStone = preloader.Sprite("munpa_stone.spr");
}

}  // namespace vaelmoor
