#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "world/monster_dictionary_port.h"

namespace vaelmoor::test {

// Records the dictionary's page calls in order ("show 31 60", "prev", "next", "clear",
// "reset", "draw", "card 1100105", "tab 1"); holds the pieces in `pieces` and answers the page
// counts in `counts` (-1 for a page not listed); names monster kinds from `names`, whose labels
// are the entry names as they stand. Installs itself for its lifetime.
class MonsterDictionaryPortFake final : public MonsterDictionaryPort {
 public:
  MonsterDictionaryPortFake() { SetMonsterDictionaryPort(this); }
  ~MonsterDictionaryPortFake() override { SetMonsterDictionaryPort(nullptr); }
  MonsterDictionaryPortFake(const MonsterDictionaryPortFake&) = delete;
  MonsterDictionaryPortFake& operator=(const MonsterDictionaryPortFake&) = delete;

  bool HasPiece(int32_t itemId) override {
    return std::find(pieces.begin(), pieces.end(), itemId) != pieces.end();
  }
  int32_t CountPieces(int32_t pageKey) override {
    const auto it = counts.find(pageKey);
    return it == counts.end() ? -1 : it->second;
  }
  void SelectCard(int32_t cardId) override { calls.push_back("card " + std::to_string(cardId)); }
  void SelectPageTab(int32_t page) override { calls.push_back("tab " + std::to_string(page)); }
  void ShowPage(int32_t first, int32_t last) override {
    calls.push_back("show " + std::to_string(first) + " " + std::to_string(last));
  }
  void PrevPage() override { calls.push_back("prev"); }
  void NextPage() override { calls.push_back("next"); }
  void ClearSelection() override { calls.push_back("clear"); }
  void LoadImages() override { calls.push_back("load"); }
  void Reset() override { calls.push_back("reset"); }
  void DrawOpenPages() override { calls.push_back("draw"); }
  std::u16string EntryName(int32_t kind) override {
    const auto it = names.find(kind);
    return it != names.end() ? it->second : std::u16string();
  }
  // Kinds without a name have no label.
  int32_t LabelText(int32_t kind, std::u16string& label) override {
    ++labelAsks;
    return names.count(kind) != 0 && !label.empty() ? 1 : 0;
  }
  // Any change of `names` moves it, as the dictionary's table loaded again does.
  uint32_t NamesVersion() override {
    uint32_t h = 2166136261u;
    auto mix = [&h](uint32_t v) { h = (h ^ v) * 16777619u; };
    for (const auto& [kind, name] : names) {
      mix(static_cast<uint32_t>(kind));
      for (const char16_t c : name) mix(c);
      mix(0x10000u);
    }
    return h;
  }
  bool IsInfinityDungeonMap() override { return infinityDungeon; }
  bool IsMonsterLabelMap() override { return labelMap; }
  bool IsRestrictedViewMonster(int32_t kind) override { return restrictedSeen.count(kind) != 0; }

  std::vector<std::string> calls;
  std::vector<int32_t> pieces;
  std::map<int32_t, int32_t> counts;
  std::map<int32_t, std::u16string> names;
  bool infinityDungeon = false;
  bool labelMap = true;
  std::set<int32_t> restrictedSeen;
  int32_t labelAsks = 0;
};

}  // namespace vaelmoor::test
