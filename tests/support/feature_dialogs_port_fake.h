#pragma once

#include <string>
#include <vector>

#include "ui/feature_dialogs_port.h"

namespace vaelmoor::test {

// Records the feature builders in call order; `cwAttRanking` says whether that object exists.
// Installs itself while it lives.
class FeatureDialogsPortFake final : public FeatureDialogsPort {
 public:
  FeatureDialogsPortFake() { SetFeatureDialogsPort(this); }
  ~FeatureDialogsPortFake() override { SetFeatureDialogsPort(nullptr); }
  FeatureDialogsPortFake(const FeatureDialogsPortFake&) = delete;
  FeatureDialogsPortFake& operator=(const FeatureDialogsPortFake&) = delete;

  void BuildInfinityDungeonDialogs() override { calls.push_back("infinity"); }
  void BuildTraGrEventDialogs() override { calls.push_back("tragr"); }
  void BuildAdRaidRankDialog() override { calls.push_back("adraid"); }
  bool CwAttRankingExists() override { return cwAttRanking; }
  void BuildCwAttRankingDialog() override { calls.push_back("cwatt"); }
  void BuildAutoHuntDialogs() override { calls.push_back("autohunt"); }
  // Not a builder: the initialisation before the builds.
  void CreateScreenEffect() override {}
  void BuildNpcSceneDialog() override { calls.push_back("npcscene"); }
  void BuildSeanceCardAlbum() override { calls.push_back("seance"); }

  bool cwAttRanking = false;
  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
