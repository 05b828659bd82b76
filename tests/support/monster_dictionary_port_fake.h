#pragma once

#include <string>
#include <vector>

#include "ui/monster_dictionary_port.h"

namespace vaelmoor::test {

// Records the dictionary's page calls in order ("show 31 60", "prev", "next", "clear",
// "reset", "draw"); holds no piece. Installs itself for its lifetime.
class MonsterDictionaryPortFake final : public MonsterDictionaryPort {
 public:
  MonsterDictionaryPortFake() { SetMonsterDictionaryPort(this); }
  ~MonsterDictionaryPortFake() override { SetMonsterDictionaryPort(nullptr); }
  MonsterDictionaryPortFake(const MonsterDictionaryPortFake&) = delete;
  MonsterDictionaryPortFake& operator=(const MonsterDictionaryPortFake&) = delete;

  bool HasPiece(int32_t) override { return false; }
  void ShowPage(int32_t first, int32_t last) override {
    calls.push_back("show " + std::to_string(first) + " " + std::to_string(last));
  }
  void PrevPage() override { calls.push_back("prev"); }
  void NextPage() override { calls.push_back("next"); }
  void ClearSelection() override { calls.push_back("clear"); }
  void LoadImages() override { calls.push_back("load"); }
  void Reset() override { calls.push_back("reset"); }
  void DrawOpenPages() override { calls.push_back("draw"); }

  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
