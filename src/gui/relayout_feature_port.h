#pragma once

namespace vaelmoor {

// The feature objects that lay out their own dialogs when the screen size changes. Implemented
// by their owner; main thread.
// Implemented by: features/
class RelayoutFeaturePort {
 public:
  virtual ~RelayoutFeaturePort() = default;
  virtual void RelayoutCardAlbum() = 0;
  virtual void BuildIeDialog() = 0;
  virtual void RelayoutSoulWarriorWindows() = 0;
  virtual void RelayoutStageDialogGroup() = 0;
  virtual void RelayoutWhisperOfMonster() = 0;
  virtual void RelayoutAutoHunt() = 0;
  // The notice box, while it shows, places itself for the new screen width.
  virtual void RelayoutNoticeBox() = 0;
  // The faction-war score board moves to its wide-screen column while the war shows it.
  virtual void RelayoutFateWarBoard() = 0;
};

// No feature objects: nothing to lay out.
class NullRelayoutFeaturePort : public RelayoutFeaturePort {
 public:
  void RelayoutCardAlbum() override {}
  void BuildIeDialog() override {}
  void RelayoutSoulWarriorWindows() override {}
  void RelayoutStageDialogGroup() override {}
  void RelayoutWhisperOfMonster() override {}
  void RelayoutAutoHunt() override {}
  void RelayoutNoticeBox() override {}
  void RelayoutFateWarBoard() override {}
};

// Not owned; null puts the null port back.
void SetRelayoutFeaturePort(RelayoutFeaturePort* port);
RelayoutFeaturePort& GetRelayoutFeaturePort();

}  // namespace vaelmoor
