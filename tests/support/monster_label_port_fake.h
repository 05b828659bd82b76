#pragma once

// A MonsterLabelPort for tests: a dictionary of names by kind; installed while it lives.

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "world/monster_label_port.h"

namespace vaelmoor::test {

class MonsterLabelPortFake : public MonsterLabelPort {
 public:
  MonsterLabelPortFake() { SetMonsterLabelPort(this); }
  ~MonsterLabelPortFake() override { SetMonsterLabelPort(nullptr); }
  MonsterLabelPortFake(const MonsterLabelPortFake&) = delete;
  MonsterLabelPortFake& operator=(const MonsterLabelPortFake&) = delete;

  std::u16string EntryName(int32_t kind) override {
    const auto it = names.find(kind);
    return it != names.end() ? it->second : std::u16string();
  }
  // The label is the entry name as it stands; kinds without a name have none.
  int32_t LabelText(int32_t kind, std::u16string& label) override {
    ++labelAsks;
    return names.count(kind) != 0 && !label.empty() ? 1 : 0;
  }
  bool IsInfinityDungeonMap() override { return infinityDungeon; }
  bool IsMonsterLabelMap() override { return labelMap; }
  bool IsRestrictedViewMonster(int32_t kind) override { return restrictedSeen.count(kind) != 0; }

  std::map<int32_t, std::u16string> names;
  bool infinityDungeon = false;
  bool labelMap = true;
  std::set<int32_t> restrictedSeen;
  int32_t labelAsks = 0;
};

}  // namespace vaelmoor::test
