#include "app/preloaded_quest_marks.h"

#include <memory>
#include <string>

#include "app/resource_preloader.h"
#include "objects/attached_effect.h"
#include "objects/effect_object.h"
#include "objects/equip_npc_object.h"
#include "objects/npc_object.h"
#include "objects/seance_object.h"

namespace vaelmoor {
namespace {

constexpr int32_t kMarkTypeId = 1;
constexpr double kMarkRise = 90.0;

// The mark of kind 0 (exclamation), 1 (in progress) or 2 (completed) over the holder; null for
// another kind or a set that did not load.
std::unique_ptr<jObject_Effect> MakeMark(const jObject& holder, int32_t kind, double rise) {
  static constexpr const char* kNames[] = {"Exclamation", "Progress", "Complete"};
  if (kind < 0 || kind > 2) return nullptr;
  const std::string stem = std::string("./Data/Obj/Other/") + kNames[kind];
  const ResourcePreloader& preloaded = GetResourcePreloader();
  // The preload entry is named for its sprite file and holds the motion set beside it.
  const std::string entry = stem + ".spr";
  return MakeAttachedEffect(holder, preloaded.Sprite(entry), preloaded.Motion(entry), kMarkTypeId,
                            0, rise);
}

}  // namespace

void PreloadedQuestMarks::AttachEffectToNpcA(jObject_NPC& npc, int32_t markKind) {
  if (auto mark = MakeMark(npc, markKind, kMarkRise)) npc.questMark = std::move(mark);
}

void PreloadedQuestMarks::AttachEffectToNpcB(jObject_EquipNPC& npc) {
  if (auto mark = MakeMark(npc, 0, 0.0)) npc.questMark = std::move(mark);
}

void PreloadedQuestMarks::AttachEffectToSeanceB(jObject_Seance& spirit, int32_t markKind) {
  if (auto mark = MakeMark(spirit, markKind, kMarkRise)) spirit.questMark = std::move(mark);
}

}  // namespace vaelmoor
