#pragma once

#include <string>
#include <vector>

#include "gui/relayout_feature_port.h"

namespace vaelmoor::test {

// Records which feature objects were asked to lay out ("album", "ie", "soulwarriors",
// "stagegroup", "whisper", "noticebox", "autohunt", "fatewarboard") in `calls`, or in `log` when
// the test shares one log among fakes. Installs itself while it lives.
class RelayoutFeaturePortFake : public RelayoutFeaturePort {
 public:
  RelayoutFeaturePortFake() { SetRelayoutFeaturePort(this); }
  ~RelayoutFeaturePortFake() override { SetRelayoutFeaturePort(nullptr); }
  RelayoutFeaturePortFake(const RelayoutFeaturePortFake&) = delete;
  RelayoutFeaturePortFake& operator=(const RelayoutFeaturePortFake&) = delete;

  void RelayoutCardAlbum() override { Log().push_back("album"); }
  void BuildIeDialog() override { Log().push_back("ie"); }
  void RelayoutSoulWarriorWindows() override { Log().push_back("soulwarriors"); }
  void RelayoutStageDialogGroup() override { Log().push_back("stagegroup"); }
  void RelayoutWhisperOfMonster() override { Log().push_back("whisper"); }
  void RelayoutAutoHunt() override { Log().push_back("autohunt"); }
  void RelayoutNoticeBox() override { Log().push_back("noticebox"); }
  void RelayoutFateWarBoard() override { Log().push_back("fatewarboard"); }

  std::vector<std::string> calls;
  std::vector<std::string>* log = nullptr;

 private:
  std::vector<std::string>& Log() { return log != nullptr ? *log : calls; }
};

}  // namespace vaelmoor::test
