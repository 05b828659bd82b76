/*
 * Creates scene objects for the stage and advances the shown map by one step. The Create functions
 * place an object through g_pProject and set its starting state, or return null when no map is
 * shown or the project gives no object. UpdateWorld clears last step's hover ids, counts and
 * castle-war marks, then runs the pools in a fixed order, refilling those shared records as it
 * goes. Later passes rely on that order: an NPC's hover replaces a player's, and the gate glow
 * needs the finished monster pass. UpdateCamera separately scrolls the view after the local player
 * or the mouse and adds the shake.
 */
#include <cmath>
#include <initializer_list>

#include "core/app_globals.h"
#include "core/screen_size.h"
#include "device/sound_front_ends.h"
#include "field/field_state.h"
#include "gui/captions_window_ids.h"
#include "gui/chat_ids.h"
#include "gui/edit_text_buffer.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/ime_input_state.h"
#include "gui/item_processing_ids.h"
#include "gui/look_change_ids.h"
#include "gui/npc_dialog_ids.h"
#include "gui/quest_call_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "objects/cursor_look.h"
#include "objects/effect_object.h"
#include "objects/equip_npc_object.h"
#include "objects/instant_item_object.h"
#include "objects/item_object.h"
#include "objects/map_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/npc_object.h"
#include "objects/objects_state.h"
#include "objects/other_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "objects/player_shadow_object.h"
#include "objects/seance_object.h"
#include "objects/shop_npc_object.h"
#include "objects/skill_effect_spawn_port.h"
#include "resources/resource_id_maps.h"
#include "stage/effect_update_port.h"
#include "stage/map_object_behaviour_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_spawning.h"
#include "stage/my_stage_war.h"
#include "stage/my_stage_windows_data.h"
#include "stage/my_stage_world_data.h"
#include "stage/stage_click_port.h"
#include "stage/stage_frame_event_port.h"
#include "stage/stage_state.h"
#include "world/map_view.h"
#include "world/object_hit_tests.h"
#include "world/scene_event_state_port.h"
#include "world/scene_map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kAttackSoundEffect = 3970;
// Tested on each axis by itself, so the reach is a square: an NPC 50 pixels to the side and 50
// below still counts as near.
constexpr int32_t kNearNpcPixels = 50;
// The first tutorial map's hints: the map objects put over the player and their reach.
constexpr int32_t kTutorialItemHint = 3009994;
constexpr int32_t kTutorialMonsterHint = 3009995;
constexpr double kTutorialItemReach = 300.0;
constexpr double kTutorialMonsterReach = 200.0;

// Rounds to one decimal, with halves going away from zero: 12.34 gives 12.3 and -0.25 gives -0.3.
double Tenth(double v) {
  return std::round(v * 10.0) / 10.0;
}

constexpr int32_t kAreaEventNpcA = 4318001;
constexpr int32_t kAreaEventNpcB = 4318026;

// The NPC within reach is looked for only while no conversation, shop or service window is
// shown and the chat line is not being typed in.
bool NpcNearCheckOpen() {
  // One visible window from this list is enough to stop the search. Having no active edit buffer
  // counts as not typing, and typing in a box other than the chat line does not block it.
  for (uint32_t id : std::initializer_list<uint32_t>{
           kNpcDialogId, kNpcShopDialogId, kSystemMessageDialogId, kCaptionsDialogId,
           kTorvaMixtureDialogId, kSexChangeDialogId, kHairChangeDialogId, kEyeChangeDialogId})
    if (IsDialogVisible(id)) return false;
  return ActiveEditBuffer == nullptr || ActiveEditBuffer->ownerId != kChatInputLine;
}

// A character's place for the castle-war records: record 0 plants its flag on the character it
// targets, record 1 follows the character it targets.
void MarkCastleWarTarget(std::array<CastleWarStatus, 2>& castle, int32_t id, double x, double y) {
  // The two tests are independent, so one character can be the target of both records. The mark
  // sits 30 pixels above the character's rounded position.
  if (castle[0].GetTargetId() == id) castle[0].SetFlag(Tenth(x), Tenth(y) - 30.0);
  if (castle[1].GetTargetId() == id) castle[1].SetTarget(Tenth(x), Tenth(y) - 30.0);
}

constexpr int32_t kCastleGuardian = 1000036;
constexpr int32_t kGuardedGate = 1000034;
constexpr int32_t kGuardianGlow = 3001;

// The last gate's glow while a guardian stands: it fades in on the first in-use gate of the last
// kind, and fades out once no guardian is left.
void GuardGateWithGuardian(MyStage& stage, bool guardian) {
  for (jObject_Monster& gate : g_pProject->monsters) {
    if (gate.inUse == 0 || gate.GetTypeId() != kGuardedGate) continue;
    // A gate may carry some other effect in this slot, so the type is compared as well as the
    // pointer.
    const bool glowing = gate.effectA != nullptr && gate.effectA->typeId == kGuardianGlow;
    if (guardian && !glowing) {
      // Whatever other effect held the slot is dropped first. If the attach then fails, the slot
      // does not hold the glow and the next call tries again.
      gate.effectA.reset();
      if (jObject_Effect* glow = AttachEffectToMonsterA(stage, gate, kGuardianGlow)) {
        // Starts fully transparent so that the positive step fades it in. Without this the glow
        // would not begin from nothing.
        glow->alpha = 0.0f;
        glow->fading = 1;
        glow->alphaStep = 10.0f;
      }
    } else if (!guardian && glowing) {
      gate.effectA->fading = 1;
      gate.effectA->alphaStep = -10.0f;
    }
    // Ends at the first gate in use, whether or not its glow changed, so later gates of this kind
    // are left as they are.
    return;
  }
}

// The castle-war gate gauges' monsters: (kind, stage or 0 for any) -> gauge index.
int32_t CastleWarGaugeIndex(int32_t kind, int32_t stage) {
  // This kind shares two gauges and the stage number picks one: stage 43 gives 0, stage 44 gives
  // 1, and a stage such as 35 falls through to -1. The kinds below ignore the stage.
  if (kind == 1000031 && (stage == 33 || stage == 43)) return 0;
  if (kind == 1000031 && (stage == 34 || stage == 44)) return 1;
  if (kind == 1000032) return 2;
  if (kind == 1000035) return 3;
  if (kind == 1000034) return 4;
  return -1;
}

// The right and bottom edges are outside: a dialog at x 100 with width 50 covers 100 to 149.
bool DialogContains(const CGUIDialog& dialog, int32_t x, int32_t y) {
  return x >= dialog.x && x < dialog.x + dialog.width && y >= dialog.y &&
         y < dialog.y + dialog.height;
}

// Whether a visible dialog of the GUI manager (other than 19400) covers the point.
bool DialogCovers(int32_t x, int32_t y) {
  for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0; --i) {
    const CGUIDialog* dialog = GUIManager.dialogList.GetAt(i);
    if (dialog == nullptr || dialog->visible == 0 || dialog->id == kGameInfoTabDialogId) continue;
    if (DialogContains(*dialog, x, y)) return true;
  }
  return false;
}

}  // namespace

// ---- spawning ----

jObject_Effect* CreateEffectObject(MyStage& stage, jSprite* sprite, jMotionSet* motions,
                                   int32_t typeId, int32_t motion, double x, double y, uint8_t flag,
                                   int8_t direction) {
  // Tested before g_pProject is used. Callers must be ready for null, both here and when the
  // project cannot supply an effect.
  if (!SceneMapShown()) return nullptr;
  jObject_Effect* effect = g_pProject->CreateEffect(sprite, motions, typeId, motion, x, y,
                                                    kDrawModeWorld, direction, 1.0f, flag);
  if (effect == nullptr) return nullptr;
  effect->active = 1;
  effect->SetVisible(0);
  // One-shot: a looping motion never reaches its end, and the kinds that end with their motion
  // would stay on screen for good.
  effect->SetLoop(0);
  effect->SetAction(motion);
  return effect;
}

jObject_Item* CreateDroppedItem(MyStage& stage, jSprite* sprite, jMotionSet* motions,
                                int32_t typeId, int32_t motion, double x, double y,
                                int8_t direction) {
  if (!SceneMapShown()) return nullptr;
  jObject_Item* item = g_pProject->CreateItem(sprite, motions, typeId, motion, x, y, kDrawModeWorld,
                                              direction, 1.0f);
  if (item == nullptr) return nullptr;
  item->active = 1;
  item->SetVisible(0);
  item->SetAction(motion);
  return item;
}

// Builds on CreateDroppedItem and then replaces part of what it set. The place is cut to whole
// pixels and raised by 30, so (120.9, 340.7) becomes (120, 310).
jObject_Item* CreateFloatingItem(MyStage& stage, int32_t typeId, double x, double y, int32_t link) {
  jObject_Item* item =
      CreateDroppedItem(stage, GetItemIconSprite(typeId), GetEffectSpriteOfItem(typeId), typeId, 0,
                        static_cast<int32_t>(x), static_cast<int32_t>(y) - 30.0, 1);
  if (item == nullptr) return nullptr;
  item->linkA = link;
  // Undoes the active mark CreateDroppedItem has just set, so these lines must stay after that
  // call.
  item->active = 0;
  item->workFlagC = 0;
  item->workFlagD = 0;
  item->SetSpeed(0.0f);
  // The move target is the item's own current position, so it is read back from the item after the
  // rounding and the lift above.
  item->MoveToward(item->GetX(), item->GetY(), 32);
  item->SetAction(2);
  item->SetScale(0.05f);
  item->moveSpeed = 4.0f;
  item->lifetime = 400;
  item->workA = 0;
  item->accel = 1.0f;
  return item;
}

jObject_Instantly_Item* CreateInstantItem(MyStage& stage, jSprite* sprite, jMotionSet* motions,
                                          int32_t typeId, int32_t motion, double x, double y,
                                          int8_t direction) {
  if (!SceneMapShown()) return nullptr;
  jObject_Instantly_Item* item = g_pProject->CreateInstantItem(sprite, motions, typeId, motion, x,
                                                               y, kDrawModeWorld, direction, 1.0f);
  if (item == nullptr) return nullptr;
  item->active = 1;
  item->SetVisible(0);
  item->SetAction(motion);
  return item;
}

jObject_Player* CreatePlayer(MyStage& stage, jSprite* sprite, jMotionSet* motions, int32_t typeId,
                             int32_t motion, double x, double y, int8_t direction) {
  if (!SceneMapShown()) return nullptr;
  jObject_Player* player = g_pProject->CreatePlayer(sprite, motions, typeId, motion, x, y,
                                                    kDrawModeWorld, direction, 1.0f);
  if (player == nullptr) return nullptr;
  player->active = 1;
  player->SetAction(motion);
  return player;
}

jObject_MyPlayer* CreateMyPlayer(MyStage& stage, jSprite* sprite, jMotionSet* motions,
                                 int32_t typeId, int32_t motion, double x, double y,
                                 int8_t direction) {
  if (!SceneMapShown()) return nullptr;
  jObject_MyPlayer* own = g_pProject->CreateMyPlayer(sprite, motions, typeId, motion, x, y,
                                                     kDrawModeWorld, direction, 1.0f);
  if (own == nullptr) return nullptr;
  own->active = 1;
  own->SetAction(motion);
  StageState& state = GetStageState();
  // The pending flags are used up here, so the timer is given to the first own character created
  // after they were set. Both may be set at once: the timer then gets the same 200 twice, and the
  // first flag also clears the status countdown.
  if (state.AppearTimerPendingA != 0) {
    state.AppearTimerPendingA = 0;
    own->SetTimer(200);
    state.StatusCountdownFlag = 0;
  }
  if (state.AppearTimerPendingB == 1) {
    state.AppearTimerPendingB = 0;
    own->SetTimer(200);
  }
  return own;
}

jObject_PlayerShadow* CreatePlayerShadow(MyStage& stage, jSprite* sprite, jMotionSet* motions,
                                         int32_t typeId, int32_t motion, double x, double y,
                                         int8_t direction, jObject* owner, uint8_t own) {
  if (!SceneMapShown()) return nullptr;
  jObject_PlayerShadow* shadow = g_pProject->CreatePlayerShadow(
      sprite, motions, typeId, motion, x, y, kDrawModeWorld, direction, 1.0f, own);
  if (shadow == nullptr) return nullptr;
  // UpdateWorld resets a shadow whose pOwner is null or has server id -1, so a shadow needs a live
  // owner to last beyond the next update.
  shadow->AttachToOwner(owner);
  // Starts transparent, with the fade state set below, so the shadow does not appear at full
  // strength.
  shadow->m_alpha = 0.0f;
  shadow->active = 1;
  shadow->nFadeState = 1;
  shadow->SetAction(motion);
  return shadow;
}

jObject_Object* CreateMapObject(MyStage& stage, int32_t typeId, int32_t motion, double x, double y,
                                uint8_t kind, int8_t direction) {
  if (!SceneMapShown()) return nullptr;
  ObjectTypeRecord* type = g_pProject->FindObjectType(typeId);
  // An unknown type id ends here, before an object is asked of the project.
  if (type == nullptr) return nullptr;
  jObject_Object* object =
      g_pProject->CreateMapObject(type, x, y, kDrawModeWorld, kind, direction, 1.0f);
  if (object == nullptr) return nullptr;
  object->active = 1;
  object->SetAction(motion);
  return object;
}

jObject_Monster* CreateMonster(MyStage& stage, int32_t typeId, int32_t motion, double x, double y,
                               uint8_t mode, int8_t direction) {
  if (!SceneMapShown()) return nullptr;
  MonsterTypeRecord* type = g_pProject->FindMonsterType(typeId);
  if (type == nullptr) return nullptr;
  jObject_Monster* monster = g_pProject->CreateMonster(type, x, y, kDrawModeWorld, mode, direction);
  if (monster == nullptr) return nullptr;
  monster->active = 1;
  monster->SetAction(motion);
  return monster;
}

void SpawnPetEffect(MyStage& stage, int32_t kind) {
  // Both ends belong to the range; a kind outside it is ignored silently. The effect is created at
  // (0, 0) and the result is dropped, so a failed creation goes unnoticed too.
  if (kind < 5001 || kind > 5200) return;
  CreateEffectObject(stage, LoadEffectSprite(kind), GetEffectSprite(kind), kind, 0, 0.0, 0.0, 0, 0);
}

// ---- per-frame world update ----

bool MyStage::Hovered(const jObject& object, bool quest_call_reaches) const {
  jMapView* view = g_pProject->GetMapView();
  const int32_t mx = MouseX.load(), my = MouseY.load();
  // While the key settings window is open nothing in the world counts as hovered, wherever the
  // mouse is.
  if (WindowsData().KeyConfigOpen != 0 || view == nullptr) return false;
  if (!object.IsInView(*view->GetViewRect())) return false;
  // The quest call window lets players and NPCs under it be picked through any dialog.
  const CGUIDialog* call = quest_call_reaches ? FindDialog(kQuestCallDialogId) : nullptr;
  // Only the area of the call window itself lets the mouse through. Over that area the test for
  // covering dialogs is skipped entirely, so another dialog lying there does not block the pick
  // either.
  const bool through_call = call != nullptr && call->visible != 0 && DialogContains(*call, mx, my);
  if (!through_call && DialogCovers(mx, my)) return false;
  return TestObjectBoxesInScene(view, &object, static_cast<float>(mx), static_cast<float>(my));
}

// Compares each axis separately and includes the limit: with a reach of 300, an object 300 across
// and 300 down is still within. False without a local player.
bool MyStage::WithinOfLocalPlayer(const jObject& object, double reach) const {
  return LocalPlayer != nullptr && std::fabs(object.x - LocalPlayer->x) <= reach &&
         std::fabs(object.y - LocalPlayer->y) <= reach;
}

// The tutorial's hint over the local player, while its first attached slot is empty.
void MyStage::ShowTutorialHint(int32_t type_id, int32_t motion) {
  // The callers ask again on each update while something is near, so the filled slot is what stops
  // a new hint being made every time.
  if (LocalPlayer == nullptr || LocalPlayer->m_attachedEffectA) return;
  GetSkillEffectSpawnPort().AttachMapObjectToMyPlayer(*LocalPlayer, type_id, motion);
}

// The sprite cursor takes `motion`, shown and from its first frame, unless its motion is one of
// `keep` (the idle animation, the hover look or the held button).
void MyStage::ShowHoverCursor(CursorMotion motion, std::initializer_list<CursorMotion> keep) {
  if (!CursorObject) return;
  jObject& cursor = *CursorObject;
  // The hover calls list kCursorHover itself here, so an already shown hover look is left alone
  // and its animation does not restart at frame 0 on each update.
  for (CursorMotion kept : keep)
    if (cursor.GetMotion() == kept) return;
  SetCursorLook(cursor, 1, motion);
  cursor.SetFrame(0);
}

void MyStage::UpdateWorld() {
  if (StageStarted == 0 || !SceneMapShown() || g_pProject->loaded == 0) return;
  jProject& world = *g_pProject;
  // A copy, so the passes that use it work with one rectangle even if the map view's own changes
  // meanwhile.
  const Rect view = *world.GetMapView()->GetViewRect();
  // The hover ids are found afresh in each update. Without this reset an object would stay hovered
  // after the mouse had left it, since the loops below only set ids on a hit.
  WorldData().HoverPlayerId = WorldData().HoverPlayerActivityId = WorldData().HoverShopNpcId =
      WorldData().HoverNpcId = WorldData().HoverSeanceId = -1;
  WorldData().NearNpcId = -1;
  WorldData().ClickedShopNpcId = -1;
  WorldData().PetCountA = WorldData().PetCountB = WorldData().SeanceCount = 0;
  // Nothing in the world is picked while the divination, the gamble or a busy step holds the
  // mouse, nor on the monster-whisper event's maps.
  StageClickPort& features = GetStageClickPort();
  const bool hover_open = !features.DivinationActive() && !features.GambleOpen() &&
                          BusyCounter <= 0 && !GetSceneEventStatePort().IsWhisperOfMonsterMap();

  // Slot 0 is the own spirit, the only one the mouse can pick; a spirit without an owner is put
  // back.
  if (jObject_Seance* own = world.seances.At(0)) {
    if (own->inUse != 0 && own->GetOwner() != nullptr && own->ownerId != -1) {
      own->ProcessInView(view);
      // Tested again because the processing just above may have put the spirit back.
      if (own->inUse != 0 && hover_open && Hovered(*own, false))
        WorldData().HoverSeanceId = own->GetTypeId();
    } else {
      own->Reset();
    }
  }
  // Starts at 1 because slot 0 was handled above; SeanceCount therefore leaves the own spirit out.
  for (int32_t i = 1; i < world.seances.Made(); ++i) {
    jObject_Seance& seance = world.seances[i];
    if (seance.inUse == 0) continue;
    if (seance.GetOwner() == nullptr || seance.ownerId == -1) {
      seance.Reset();
      continue;
    }
    ++WorldData().SeanceCount;
    seance.ProcessInView(view);
  }
  // Slot 0 of each pet pool is the own character's pet: it runs while it has an owner on the
  // map, and a slot left without one is put back.
  for (jObject_PET* own_pet : {world.pets.At(0), world.petsB.At(0)}) {
    if (own_pet == nullptr) continue;
    if (own_pet->inUse != 0 && own_pet->owner != nullptr && own_pet->owner->serverId != -1)
      own_pet->ProcessInView(view);
    else
      own_pet->Reset();
  }
  // The own pet in slot 0 is not counted. Unlike it, these pets must also be active, and one that
  // is not is skipped without being put back.
  for (int32_t i = 1; i < world.pets.Made(); ++i) {
    if (world.pets[i].inUse == 0 || world.pets[i].active == 0) continue;
    ++WorldData().PetCountA;
    world.pets[i].ProcessInView(view);
  }
  for (int32_t i = 1; i < world.petsB.Made(); ++i) {
    if (world.petsB[i].inUse == 0 || world.petsB[i].active == 0) continue;
    ++WorldData().PetCountB;
    world.petsB[i].ProcessInView(view);
  }
  std::array<CastleWarStatus, 2>& castle = War().CastleWarRecords;
  // Cleared before the local player, the other players, the items and the monsters are run,
  // because those passes write the targets again. A target that none of them sets stays at (-1,
  // -1).
  for (CastleWarStatus& record : castle) record.SetTarget(-1.0, -1.0);
  if (LocalPlayer != nullptr && LocalPlayer->inUse != 0) {
    LocalPlayer->ProcessInView(view);
    // Both records measure from the own character, 30 pixels above its rounded place: a y of
    // 412.37 becomes 412.4 and then 382.4.
    for (CastleWarStatus& record : castle)
      record.SetSource(Tenth(LocalPlayer->x), Tenth(LocalPlayer->y) - 30.0);
    MarkCastleWarTarget(castle, LocalPlayer->serverId, LocalPlayer->x, LocalPlayer->y);
  }

  WorldData().PlayerCount = 0;
  // On the duel stages of theme 102 only the opponent message 669 names is run; while the gt_
  // event runs on its map, only the own team.
  const StageState& s = GetStageState();
  const bool duel_stage = s.CurrentTheme == 102 && s.CurrentStage >= 1 && s.CurrentStage <= 32;
  const bool team_only = GetSceneEventStatePort().GtEventOnBattleMap();
  for (jObject_Player& player : world.players) {
    if (player.inUse == 0 || player.active == 0) continue;
    // A player skipped here or by the team test is neither run nor counted, and can be neither
    // hovered nor marked for the castle war.
    if (duel_stage && player.serverId != static_cast<int32_t>(Duel.BattleMatchPlayerB)) continue;
    // Without a local player there is no team to compare with, so everyone is skipped.
    if (team_only &&
        (LocalPlayer == nullptr || player.m_marks.teamNumber != LocalPlayer->m_marks.teamNumber))
      continue;
    ++WorldData().PlayerCount;
    player.ProcessInView(view);
    MarkCastleWarTarget(castle, player.serverId, player.x, player.y);
    // The loop does not stop at a hit, so where players overlap the last one in the pool gives
    // HoverPlayerId.
    if (hover_open && Hovered(player, true)) {
      WorldData().HoverPlayerId = player.serverId;
      if (player.m_marks.shopSignKind > 0) WorldData().HoverPlayerActivityId = player.serverId;
    }
  }
  // A first choice, made before the NPCs are known. The normal look spares the hover look here:
  // otherwise a cursor resting on an NPC would drop to normal and have its hover look restarted by
  // the second pass on each update.
  if (WorldData().HoverPlayerId == -1)
    ShowHoverCursor(kCursorNormal, {kCursorIdle, kCursorHover, kCursorHeld});
  else
    ShowHoverCursor(kCursorHover, {kCursorHover, kCursorHeld});

  // Shadows without an owner, or of an owner that has left (server id -1), are freed; on the
  // duel stages only the own one and the named opponent's run. The battle-match view's filter is
  // left out: no view flag and no players' match flag exist.
  for (jObject_PlayerShadow& shadow : world.playerShadows) {
    if (shadow.inUse == 0) continue;
    if (shadow.pOwner == nullptr || shadow.pOwner->serverId == -1) {
      shadow.Reset();
      continue;
    }
    if (duel_stage && shadow.serverId != MyCharacterId &&
        shadow.serverId != static_cast<int32_t>(Duel.BattleMatchPlayerB))
      continue;
    shadow.UpdateAI(view);
  }

  for (int32_t i = 0; i < world.effects.Made(); ++i) {
    jObject_Effect& effect = world.effects[i];
    if (effect.inUse == 0) {
      // Forgets the old state of a free slot, so that a new effect placed in it is not taken for
      // one that was already active.
      effect_active_[static_cast<size_t>(i)] = 0;
      continue;
    }
    // Read before Process, which may change it; the port is told the state from before the step.
    const bool was_waiting = effect.soundPending != 0;
    effect.Process();
    GetEffectUpdatePort().UpdateEffect(effect, was_waiting);
    const uint8_t was = effect_active_[static_cast<size_t>(i)];
    effect_active_[static_cast<size_t>(i)] = effect.active;
    // Compares the state of the previous update with the present one, so the sound plays once, at
    // the step where the effect goes from active to inactive. The local player is needed as the
    // listening point.
    if (effect.typeId == kAttackSoundEffect && was == 1 && effect.active == 0 &&
        LocalPlayer != nullptr) {
      PlaySound3D(243, "sound/Mob_Effect/70_Attack2.wav", static_cast<float>(effect.x),
                  static_cast<float>(effect.y), static_cast<float>(LocalPlayer->x),
                  static_cast<float>(LocalPlayer->y), 0);
    }
  }
  for (jObject_Instantly_Item& item : world.instantItems)
    if (item.inUse != 0) item.Process();
  // The first tutorial map points the new player at what lies near: an item on the ground, then
  // a monster.
  const bool tutorial = GetStageState().CurrentTheme == 0 && GetStageState().CurrentStage == 0;
  bool item_near = false;
  for (jObject_Item& item : world.items) {
    if (item.inUse == 0) continue;
    item.Process();
    const int32_t kind = item.GetTypeId();
    if ((kind == 8990078 || kind == 8990079 || kind == 8990081) && castle[1].GetTargetId() == -1)
      castle[1].SetTarget(Tenth(item.x), Tenth(item.y) - 16.0);
    if (tutorial && WithinOfLocalPlayer(item, kTutorialItemReach)) item_near = true;
  }
  // Asked for once after the loop, however many items are near. It comes before the monster hint,
  // so when both are due the item's gets the first chance at the slot.
  if (item_near) ShowTutorialHint(kTutorialItemHint, 30);
  MapObjectBehaviourPort& behaviours = GetMapObjectBehaviourPort();
  for (jObject_Object& object : world.mapObjects6) {
    if (object.inUse == 0) continue;
    // An object held by the behaviour port misses its own step, but the port's step below still
    // runs for it.
    if (!behaviours.HoldsMapObject(object)) object.Process();
    behaviours.ProcessMapObject(object, 6);
  }
  // Emptied before the monster pass, so a gate that is gone or has no hit points left reads as
  // zero instead of keeping its last value.
  for (CastleWarStatus& record : castle)
    for (int32_t i = 0; i < CastleWarStatus::kGates; ++i) record.SetGauge(i, 0, 0);
  WorldData().GuardianPresent = 0;
  const int32_t stage_number = GetStageState().CurrentStage;
  bool monster_near = false;
  for (jObject_Monster& monster : world.monsters) {
    // An invisible monster is passed over completely: it fills no gauge, does not count as a
    // guardian and brings up no hint.
    if (monster.inUse == 0 || monster.visible == 0) continue;
    monster.Process();
    if (tutorial && WithinOfLocalPlayer(monster, kTutorialMonsterReach)) monster_near = true;
    const int32_t kind = monster.GetTypeId();
    if (kind == 1000037) castle[0].SetTarget(Tenth(monster.x), Tenth(monster.y) - 30.0);
    if (kind == kCastleGuardian) WorldData().GuardianPresent = 1;
    const int32_t gauge = CastleWarGaugeIndex(kind, stage_number);
    // Both records receive the same gauge. If two living monsters share an index, the later one in
    // the pool is the one shown.
    if (gauge >= 0 && monster.hp > 0)
      for (CastleWarStatus& record : castle) record.SetGauge(gauge, monster.maxHp, monster.hp);
  }
  // Must follow the monster loop, since GuardianPresent is complete only after the last monster
  // has been seen.
  if (War().CastleWarStageValue > 1) GuardGateWithGuardian(*this, WorldData().GuardianPresent != 0);

  if (monster_near) ShowTutorialHint(kTutorialMonsterHint, 29);

  // Either of the two event states is enough to swap the pair of NPCs below.
  const bool area_event_three = Events().EventStateA == 3 || Events().EventStateB == 3;
  const bool near_check = NpcNearCheckOpen();
  for (jObject_NPC& npc : world.npcs) {
    if (npc.inUse == 0) continue;
    // Two NPCs stand in for each other: one while an area event is in its third state.
    if ((npc.GetTypeId() == kAreaEventNpcA && area_event_three) ||
        (npc.GetTypeId() == kAreaEventNpcB && !area_event_three))
      continue;
    npc.Process();
    behaviours.PlayNpcAmbientSound(npc);
    if (hover_open && Hovered(npc, true)) {
      WorldData().HoverNpcId = npc.GetTypeId();
      // An NPC under the mouse takes the pick away from a player found earlier, so the two are not
      // hovered together.
      WorldData().HoverPlayerId = WorldData().HoverPlayerActivityId = -1;
    }
    if (LocalPlayer == nullptr || !near_check) continue;
    // The last NPC in reach is the one remembered, not the closest.
    if (std::fabs(Tenth(npc.x) - Tenth(LocalPlayer->x)) <= kNearNpcPixels &&
        std::fabs(Tenth(npc.y) - Tenth(LocalPlayer->y)) <= kNearNpcPixels) {
      WorldData().NearNpcX = static_cast<int32_t>(npc.x);
      WorldData().NearNpcY = static_cast<int32_t>(npc.y);
      WorldData().NearNpcId = npc.GetTypeId();
      if (NpcIndex.count(npc.GetTypeId()) != 0) WorldData().NoNpcNearby = 0;
    } else if ((WorldData().NearNpcX != 0 || WorldData().NearNpcY != 0) &&
               (std::fabs(LocalPlayer->x - WorldData().NearNpcX) > kNearNpcPixels ||
                std::fabs(LocalPlayer->y - WorldData().NearNpcY) > kNearNpcPixels)) {
      // Reached only when this NPC is out of reach and the player has also left the remembered
      // place. With that place at x 400, standing at 451 closes the talk, while 450 keeps it open
      // as long as y is near too. A far NPC alone therefore changes nothing.
      WorldData().NpcTalkOpen = 0;
      WorldData().NoNpcNearby = 1;
      // Zero on both axes means that no place is remembered, which keeps this branch from running
      // again until another NPC comes near.
      WorldData().NearNpcX = WorldData().NearNpcY = 0;
    }
  }
  for (jObject_EquipNPC& npc : world.equipNpcs) {
    if (npc.inUse == 0) continue;
    npc.Process();
    if (hover_open && Hovered(npc, true)) {
      // Shares HoverNpcId with the ordinary NPCs and runs after them, so an equipment NPC under
      // the mouse wins over one of those.
      WorldData().HoverNpcId = npc.GetTypeId();
      WorldData().HoverPlayerId = WorldData().HoverPlayerActivityId = -1;
    }
  }
  for (jObject_SHOPNPC& npc : world.shopNpcs) {
    if (npc.inUse == 0) continue;
    npc.Process();
    // Keeps the server id, not the type id, and leaves a player's hover in place; the cursor
    // choice below looks at the two together.
    if (hover_open && Hovered(npc, false)) WorldData().HoverShopNpcId = npc.serverId;
  }
  // The cursor again, now that the summons and the NPCs are known (a summon's hover leaves it
  // alone on theme 101).
  const MyStageWorldData& hover = WorldData();
  const bool summon = hover.HoverSeanceId != -1 && GetStageState().CurrentTheme != 101;
  // Here the hover look is not spared, so it is dropped once nothing is hovered. A player hovered
  // alone matches neither branch and keeps the look from the first pass.
  if (hover.HoverSeanceId == -1 && hover.HoverNpcId == -1 && hover.HoverPlayerId == -1)
    ShowHoverCursor(kCursorNormal, {kCursorIdle, kCursorHeld});
  else if (summon || hover.HoverNpcId != -1 ||
           (hover.HoverPlayerId != -1 && hover.HoverShopNpcId != -1))
    ShowHoverCursor(kCursorHover, {kCursorHover, kCursorHeld});
  for (jObject_Other& other : world.others)
    if (other.inUse != 0) other.Process();
  for (int32_t kind : {7, 5, 4}) {
    for (jObject_Object& object : *world.MapObjectPool(kind)) {
      if (object.inUse == 0) continue;
      if (!behaviours.HoldsMapObject(object)) object.ProcessInView(view);
      behaviours.ProcessMapObject(object, kind);
    }
  }
  for (int32_t kind : {1, 2, 3, 8}) {
    ObjectPool<jObject_Object>* pool = world.MapObjectPool(kind);
    if (pool == nullptr) continue;
    Rect layer_view;
    // These kinds are drawn in layers with a view rectangle of their own, so the map's main view
    // would be the wrong area to test them against.
    world.GetLayerViewRect(&layer_view, kind);
    for (jObject_Object& object : *pool) {
      if (object.inUse == 0) continue;
      if (!behaviours.HoldsMapObject(object))
        object.ProcessInViewRect(layer_view.left, layer_view.top, layer_view.right,
                                 layer_view.bottom);
      behaviours.ProcessMapObject(object, kind);
    }
  }
}

// ---- camera ----

void UpdateCamera(MyStage& stage) {
  if (stage.StageStarted == 0 || !SceneMapShown() || stage.LocalPlayer == nullptr) return;
  // Whoever holds the camera stops the shake too, because this return comes before it; the shake
  // phase stays where it was.
  if (stage.War().CastleWarRecords[0].CentreIconOn != 0 || stage.WorldData().BossCameraOn != 0 ||
      GetStageFrameEventPort().WhisperOfMonsterHoldsCamera())
    return;
  jMapView& view = *g_pProject->GetMapView();
  const int32_t w = GetScreenWidth(), h = GetScreenHeight();
  const StageState& state = GetStageState();
  int32_t tx, ty, left, right, top, bottom;
  if (state.GmViewMode == 2) {
    const Rect* rect = view.GetViewRect();
    // The mouse is taken relative to the view's corner and shifted by the camera, and the view
    // moves once it is more than 80 pixels from the screen's centre on an axis.
    tx = static_cast<int32_t>(view.cameraX + MouseX.load() - rect->left);
    ty = static_cast<int32_t>(view.cameraY + MouseY.load() - rect->top);
    left = w / 2 - 80;
    right = w / 2 + 80;
    top = h / 2 - 80;
    bottom = h / 2 + 80;
  } else {
    // The player's place on the screen. The view rests while this stays inside the band below,
    // which lies under the centre: on a 1024 by 768 screen x runs from 462 to 562 and y from 434
    // to 474.
    tx = static_cast<int32_t>(stage.LocalPlayer->x - view.cameraX);
    ty = static_cast<int32_t>(stage.LocalPlayer->y - view.cameraY);
    left = w / 2 - 50;
    right = w / 2 + 50;
    top = h / 2 + 50;
    bottom = h / 2 + 90;
  }
  // A twentieth of the overshoot per step, and a pixel more when it is under ten.
  auto follow = [](int32_t t, int32_t lo, int32_t hi) {
    // Stays zero inside the band, limits included, and the callers then do not scroll. With lo
    // 462, a target of 400 is 62 short and gives -3.1.
    float step = 0.0f;
    if (t < lo) {
      const int32_t d = lo - t;
      step = -static_cast<float>(d) / 20.0f;
      // A twentieth alone would make the last pixels crawl: 5 short would give only -0.25, and
      // this makes it -1.25. At exactly 10 nothing is added and the step is -0.5.
      if (d < 10) step -= 1.0f;
    } else if (t > hi) {
      const int32_t d = t - hi;
      step = static_cast<float>(d) / 20.0f;
      if (d < 10) step += 1.0f;
    }
    return step;
  };
  const float sx = follow(tx, left, right);
  if (sx != 0.0f) view.ScrollX(sx);
  const float sy = follow(ty, top, bottom);
  if (sy != 0.0f) view.ScrollY(sy);
  if (stage.WorldData().ShakeOn == 0) return;
  StageState& shake = GetStageState();
  // Only the even phases move the view, so each jolt is followed by a still step. One round asks
  // for no net move sideways when it starts away from the left edge, but for 22 pixels up; the
  // follow step above pulls the view back once the player leaves the band.
  switch (shake.ShakePhase) {
    case 0:
      // Close to the map's left edge the first jolt goes right, as there is less than 10 pixels of
      // room on the left.
      view.Scroll(view.cameraX < 10.0f ? 10.0f : -10.0f, 0.0f);
      break;
    case 2:
      view.Scroll(10.0f, -32.0f);
      break;
    case 4:
      view.Scroll(10.0f, 10.0f);
      break;
    case 6:
      view.Scroll(-10.0f, 0.0f);
      break;
    default:
      break;
  }
  // Stays within 0 to 7, with 7 going back to 0. Nothing here resets it when the shake ends, so a
  // later shake goes on from the phase it finds.
  shake.ShakePhase = (shake.ShakePhase + 1) % 8;
}

}  // namespace vaelmoor
