#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_EquipNPC;
class jObject_NPC;
class jObject_Seance;

// Makes the quest-mark effects that stand above NPCs and spirits, from the mark sprites the
// loading chapter preloads; without them the null twin attaches nothing. Main thread.
// Implemented by: app/
class QuestMarkPort {
 public:
  virtual ~QuestMarkPort() = default;
  // Makes a heap effect of type id 1 in motion 0, 90 pixels above the NPC, with the mark of the
  // kind (0 exclamation, 1 in progress, 2 completed), and stores it as the NPC's questMark.
  virtual void AttachEffectToNpcA(jObject_NPC& npc, int32_t markKind) = 0;
  // Makes the quest-mark effect (kind 1, motion 0) of an equipment NPC and stores it as its
  // questMark.
  virtual void AttachEffectToNpcB(jObject_EquipNPC& npc) = 0;
  // MyStage::AttachEffectToSeanceB: the mark of the kind (0..2) 90 pixels above the spirit, with
  // its draw mode and layer 1, stored as its questMark.
  virtual void AttachEffectToSeanceB(jObject_Seance& spirit, int32_t markKind) = 0;
};

class NullQuestMarkPort final : public QuestMarkPort {
 public:
  void AttachEffectToNpcA(jObject_NPC&, int32_t) override {}
  void AttachEffectToNpcB(jObject_EquipNPC&) override {}
  void AttachEffectToSeanceB(jObject_Seance&, int32_t) override {}
};

// The installed port (main thread); null restores NullQuestMarkPort. Not owned.
void SetQuestMarkPort(QuestMarkPort* port);
QuestMarkPort& GetQuestMarkPort();

}  // namespace vaelmoor
