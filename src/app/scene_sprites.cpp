/*
 * Points the scene's sprite and effect-object members at what the preloader holds, plus two shared
 * base sprites that come from elsewhere. The loading chapter calls it after each preload step, so
 * a member whose file is still to come is null at first and gets its pointer on a later call. The
 * preloader keeps ownership of what it hands out, so those pointers must not be used after its
 * Release.
 */
#include "app/scene_sprites.h"

#include "app/process_objects.h"
#include "app/resource_preloader.h"
#include "resources/ui_sprite_loaders.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

struct SceneSpriteSlot {
  const char* file;
  jSprite* jProject::*member;
};

constexpr SceneSpriteSlot kSlots[] = {
    {"miniicon.spr", &jProject::miniIconSprite},
    {"BloodGate_Mark.spr", &jProject::gateMarkSprite},
    {"pshop.spr", &jProject::shopSignSprite},
    {"cpshop.spr", &jProject::stallSignSprite},
    {"eballoon.spr", &jProject::effectBalloonSprite},
    {"omok_signboard.spr", &jProject::omokSignSprite},
    {"omok_badukboard.spr", &jProject::omokBoardSprite},
};

// Needs at least as many names as scene.emblemSprites has elements, because that array's size
// bounds the binding loop.
constexpr const char* kEmblems[] = {"nameboard3.spr", "nameboard5.spr", "nameboard7.spr",
                                    "nameboard9.spr"};

}  // namespace

void BindSceneSprites(jProject& scene, ResourcePreloader& preloader) {
  scene.nameBoxSprite = &BaseWhiteSprite();
  scene.gaugeSprite = preloader.HoldInterfaceSprite(kGaugeSpriteFile);
  scene.interfaceSprite = &GlobalSpriteTable()[kChatBalloonSlot];
  for (const SceneSpriteSlot& slot : kSlots) scene.*slot.member = preloader.Sprite(slot.file);
  for (size_t i = 0; i < scene.emblemSprites.size(); ++i)
    scene.emblemSprites[i] = preloader.Sprite(kEmblems[i]);
  scene.workAnimation = preloader.EffectObject("other_work.spr");
  scene.eventMarker = preloader.EffectObject("GM_Event.spr");
  scene.clickHint = preloader.EffectObject("mouseclick.spr");
  scene.ShopButtonObject = preloader.EffectObject("btn_soulshop_ReS3.spr");
  scene.BellLetter = preloader.EffectObject("BellLetter.spr");
  scene.BellLetterSprite = preloader.Sprite("BellLetter.spr");
  scene.SelectBoxObject = preloader.EffectObject("img_RarodaSlot_Selectbox.spr");
  if (jObject* box = scene.SelectBoxObject) {
    box->inUse = 1;
    box->SetVisible(0);
  }
  // Each bind puts the button back to motion 0, frame 0, so its animation restarts with every
  // preload step.
  if (jObject* shop = scene.ShopButtonObject) {
    shop->inUse = 1;
    shop->SetVisible(1);
    shop->SetMotion(0);
    shop->frame = 0;
  }
}

}  // namespace vaelmoor
