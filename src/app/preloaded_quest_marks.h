#pragma once

#include "objects/quest_mark_port.h"

namespace vaelmoor {

// The quest marks over NPCs and spirits, made from the three mark sprite sets the loading
// chapter preloads ("./Data/Obj/Other/Exclamation", "Progress", "Complete"). A mark whose set
// did not load is not made. Main thread.
class PreloadedQuestMarks final : public QuestMarkPort {
 public:
  void AttachEffectToNpcA(jObject_NPC& npc, int32_t markKind) override;
  void AttachEffectToNpcB(jObject_EquipNPC& npc) override;
  void AttachEffectToSeanceB(jObject_Seance& spirit, int32_t markKind) override;
};

}  // namespace vaelmoor
