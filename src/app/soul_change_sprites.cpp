/*
 * Copies the sprite and motion pointers of three preloaded files into the shared soul-change
 * looks. Each path is the key for both lookups and must match the file's name in the preload list.
 */
#include "app/soul_change_sprites.h"

#include "app/resource_preloader.h"
#include "skills/skills_state.h"

namespace vaelmoor {

void BindSoulChangeSprites(const ResourcePreloader& preloader) {
  SoulChangeLooks& looks = GetSkillsState().SoulLooks;
  const char* kChange = "./Data/Obj/Effect/JqvTransEffect.spr";
  const char* kRelease = "./Data/Obj/Effect/JqvTransReleaseEffect.spr";
  const char* kBody = "./data/OBJ/JQV_body.spr";
  looks.changeSprite = preloader.Sprite(kChange);
  looks.changeMotions = preloader.Motion(kChange);
  looks.releaseSprite = preloader.Sprite(kRelease);
  looks.releaseMotions = preloader.Motion(kRelease);
  looks.bodySprite = preloader.Sprite(kBody);
  looks.bodyMotions = preloader.Motion(kBody);
}

}  // namespace vaelmoor
