/*
 * Keeps the one guide of the special stages alive exactly as long as the local character is on
 * such a map. Entering one makes the guide if needed and starts it again, and entering another map
 * deletes it. A start needs its order: the preview character must exist before it is reset and
 * published, and the region table is copied in for the per-frame step to test against. The static
 * content state holds a bare pointer to the guide's shown character, so the release takes that
 * pointer back before the preview character is freed.
 */
#include "features/minigame/tutorial/tutorial_guide.h"

#include <algorithm>

#include "core/process_owned.h"
#include "core/screen_size.h"
#include "field/field_state.h"
#include "gamedata/startup_data.h"
#include "objects/game_object.h"
#include "objects/my_player_object.h"
#include "objects/object_finder_port.h"
#include "objects/player_object.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/my_stage.h"
#include "stage/my_stage_characters.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "ui/static/static_content_state.h"
#include "world/scene_map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

std::unique_ptr<TutorialGuide>& GuideSlot() {
  return ProcessOwned<std::unique_ptr<TutorialGuide>, struct TutorialGuideSlot>();
}

bool IsGuideMap(int32_t theme, int32_t stage) {
  return (theme == 1 && stage >= 91 && stage <= 96) || (theme == 64 && stage == 91);
}

// The maps where other characters wear the costume too.
bool GuideDressesOthers(int32_t theme, int32_t stage) {
  return (theme == 1 && stage == 96) || (theme == 64 && stage == 91);
}

// Another player's gender byte: the list entry's, else the one its body type was made from.
int32_t GuideGenderOf(const jObject_Player& player) {
  if (player.m_stageRecord.bodyKind != 0) return player.m_stageRecord.bodyKind;
  // The type ids are the ones CreateTutorialPlayer pairs with genders 1 and 2. A player with
  // neither id gives 0, which TutorialCostume dresses like a girl, since only 1 picks the boy's
  // set.
  if (player.typeId == 1001) return 1;
  if (player.typeId == 1002) return 2;
  return 0;
}

// The object only borrows the sprite and the motion set, so whoever owns them has to keep them
// while the object is processed or drawn. It starts visible but inactive; for the head marker,
// CheckRegions switches active on later.
std::unique_ptr<jObject> MakeGuideObject(jSprite* sprite, jMotionSet* motions, int32_t typeId,
                                         double x, double y) {
  auto object = std::make_unique<jObject>();
  object->sprite = sprite;
  object->motionSet = motions;
  object->SetMotion(0);
  object->SetFrame(0);
  object->typeId = typeId;
  object->inUse = 1;
  object->active = 0;
  object->SetVisible(1);
  object->SetPos(x, y);
  return object;
}

void ReleaseGuideMotions(std::unique_ptr<jMotionSet>& motions) {
  if (motions) motions->Release();
  motions.reset();
}

}  // namespace

int32_t OwnGenderByte() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Character().sex : 0;
}

PlayerEquipIds TutorialCostume(int32_t gender) {
  const bool boy = gender == 1;
  PlayerEquipIds ids;
  ids.weapon = boy ? 8092001 : 8092002;
  ids.dress = boy ? 8192001 : 8192002;
  ids.dress2 = 0;
  ids.mantle = boy ? 8492001 : 8492002;
  ids.hair = boy ? 9092001 : 9092002;
  ids.hat = 0;
  ids.eye = boy ? 9192001 : 9192002;
  ids.face = 8792001;
  ids.face2 = 0;
  ids.hairAccessory = 0;
  ids.weaponAccessory = -1;
  return ids;
}

TutorialGuide::TutorialGuide() {
  // No preview character exists yet at this point, so this call sets only the player flags and the
  // quick slots.
  Reset();
  regions = {};
  demoCharacter = nullptr;
  demoRunning = 0;
  demoRegion = -1;
}

TutorialGuide::~TutorialGuide() {
  ReleaseSprites();
}

void TutorialGuide::Start() {
  // On a repeated start this frees the earlier preview character while shownCharacter.avatar still
  // holds its address. The publish at the end of Start replaces that address, so it has to stay in
  // the same call.
  previewCharacter = std::make_unique<jObject_Player>();
  Reset();
  LoadSprites();
  PrepareStage();
  PublishShownCharacter();
}

void TutorialGuide::PublishShownCharacter() {
  // The count comes from the destination, so the practice equipment's 25 entries must never be
  // fewer than the shown record has.
  std::copy_n(practiceEquipment.begin(), shownCharacter.equipment.size(),
              shownCharacter.equipment.begin());
  shownCharacter.avatar = previewCharacter.get();
  GetStaticContentState().events.SpecialStageCharacter = &shownCharacter;
}

void TutorialGuide::Reset() {
  playerLock = 0;
  playerMirror = 0;
  previewRunning = 0;
  practiceQuickSlots.fill(TutorialQuickSlot{});
  if (previewCharacter) previewCharacter->Reset();
}

void TutorialGuide::DropGuideSprites() {
  ReleaseGuideMotions(arrowMotions);
  arrowObject.reset();
  // The cursor's sprite and motion set are shared with the rest of the program, so only the object
  // made from them goes.
  cursorObject.reset();
  roundSprite.reset();
  ReleaseGuideMotions(roundMotions);
  roundObject.reset();
  markerSprite.reset();
  ReleaseGuideMotions(markerMotions);
  markerObject.reset();
}

void TutorialGuide::LoadSprites() {
  DropGuideSprites();

  arrowMotions = std::make_unique<jMotionSet>();
  // A failed load leaves the pointer null rather than keeping an empty motion set.
  if (!arrowMotions->Load(std::u16string(u"./Image/Ui/Motion/Tutorial_ExplainArrow.mot")))
    ReleaseGuideMotions(arrowMotions);

  if (CursorSprite && CursorMotionSet)
    cursorObject = MakeGuideObject(CursorSprite.get(), CursorMotionSet.get(), 100001,
                                   GetScreenWidth() / 2, GetScreenHeight() / 2);

  LoadUISpriteFolder(roundSprite, u"tutorial_round.spr", roundMotions, u"tutorial_round.mot");
  if (roundMotions)
    roundObject = MakeGuideObject(roundSprite.get(), roundMotions.get(), 100002, 0, 0);

  LoadUISpriteFolder(markerSprite, u"opening.spr", markerMotions, u"opening.mot");
  // CheckRegions takes a null marker object as the sign that the files are absent, so the object
  // is made only when both halves loaded.
  if (markerSprite && markerMotions)
    markerObject = MakeGuideObject(markerSprite.get(), markerMotions.get(), 0, 0, 0);
}

void TutorialGuide::PrepareStage() {
  if (!SceneMapShown()) return;
  if (g_pMyStage != nullptr && g_pMyStage->LocalPlayer != nullptr)
    ApplyMyPlayerEquipLook(*g_pMyStage, g_pMyStage->LocalPlayer, TutorialCostume(OwnGenderByte()));
  const auto& table = TutorialRegionTable();
  // The array has 15 entries and the table 14, so the last entry stays all zero; CheckRegions
  // scans only the first 14.
  for (int32_t i = 0; i < kTutorialTableRegions; ++i) regions[i] = table[i];
}

void TutorialGuide::DressPlayer(int32_t id) {
  const StageState& state = GetStageState();
  if (!GuideDressesOthers(state.CurrentTheme, state.CurrentStage)) return;
  if (g_pMyStage == nullptr || !SceneMapShown()) return;
  if (id == MyCharacterId) {
    if (g_pMyStage->LocalPlayer != nullptr)
      ApplyMyPlayerEquipLook(*g_pMyStage, g_pMyStage->LocalPlayer,
                             TutorialCostume(OwnGenderByte()));
    return;
  }
  // The own character was handled above because it needs the other equip call. The loop goes on
  // after a match, so a further pool player with the same server id would be dressed too.
  for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
    jObject_Player& player = g_pProject->players[i];
    if (player.serverId != id) continue;
    ApplyPlayerEquipLook(*g_pMyStage, &player, TutorialCostume(GuideGenderOf(player)));
  }
}

void TutorialGuide::ReleaseSprites() {
  DropGuideSprites();
  EventWindowFigures& figures = GetStaticContentState().events;
  // The pointer is cleared only while it is still this guide's, so a record published by someone
  // else stays in place.
  if (figures.SpecialStageCharacter == &shownCharacter) figures.SpecialStageCharacter = nullptr;
  shownCharacter.avatar = nullptr;
  previewCharacter.reset();
  if (g_pProject != nullptr && g_pProject->clickHint != nullptr) g_pProject->clickHint->active = 0;
  regions = {};
  demoCharacter = nullptr;
  demoRunning = 0;
  demoRegion = -1;
}

jObject_Player* TutorialGuide::FindPlayer(int32_t id, uint8_t filter) {
  // The finder answers the own character for the own id; that one is no pool player.
  if (id == MyCharacterId) return nullptr;
  return static_cast<jObject_Player*>(GetObjectFinderPort().FindPlayerById(id, filter));
}

TutorialGuide* GetTutorialGuide() {
  return GuideSlot().get();
}

void OnTutorialMapEntry(int32_t theme, int32_t stage) {
  std::unique_ptr<TutorialGuide>& guide = GuideSlot();
  if (IsGuideMap(theme, stage)) {
    if (!guide) guide = std::make_unique<TutorialGuide>();
    // Going from stage 91 to 92 keeps the same guide object but runs Start again, so the sprites
    // and the preview character are made anew.
    guide->Start();
    return;
  }
  if (!guide) return;
  guide->Reset();
  guide.reset();
}

void DestroyTutorialGuide() {
  GuideSlot().reset();
}

}  // namespace vaelmoor
