#pragma once

#include <memory>
#include <vector>

#include "objects/effect_object.h"
#include "objects/equip_npc_object.h"
#include "objects/npc_object.h"
#include "objects/quest_mark_port.h"
#include "objects/seance_object.h"

namespace vaelmoor::test {

// Attaches a bare effect of type id 1, motion 0, over the NPC with the motion set given, and
// records the mark kinds asked for (an equipment NPC's mark counts as kind 0). Installs itself
// for its lifetime.
class QuestMarkPortFake final : public QuestMarkPort {
 public:
  QuestMarkPortFake() { SetQuestMarkPort(this); }
  ~QuestMarkPortFake() override { SetQuestMarkPort(nullptr); }
  QuestMarkPortFake(const QuestMarkPortFake&) = delete;
  QuestMarkPortFake& operator=(const QuestMarkPortFake&) = delete;

  void AttachEffectToNpcA(jObject_NPC& npc, int32_t markKind) override {
    kinds.push_back(markKind);
    npc.questMark = MakeMark(npc, markKind);
  }
  void AttachEffectToNpcB(jObject_EquipNPC& npc) override {
    kinds.push_back(0);
    npc.questMark = MakeMark(npc, 0);
  }
  void AttachEffectToSeanceB(jObject_Seance& spirit, int32_t markKind) override {
    spirit_kinds.push_back(markKind);
    spirit.questMark = MakeMark(spirit, markKind);
  }

  std::unique_ptr<jObject_Effect> MakeMark(const jObject& npc, int32_t markKind) const {
    auto mark = std::make_unique<jObject_Effect>();
    mark->typeId = 1;
    mark->inUse = 1;
    mark->motionSet = motion_set;
    mark->SetAction(0);
    mark->SetPos(npc.GetX(), npc.GetY() - 90.0);
    mark->workD = markKind;  // which mark, for the tests
    return mark;
  }

  jMotionSet* motion_set = nullptr;
  std::vector<int32_t> kinds;
  std::vector<int32_t> spirit_kinds;
};

}  // namespace vaelmoor::test
