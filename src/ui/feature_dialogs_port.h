#pragma once

namespace vaelmoor {

// The feature windows whose dialogs the game dialogs' build makes among and after its own last
// blocks: the infinity dungeon, the TraGr event, the AD raid ranking, the CW_ATT ranking (whose
// object may be absent) and the auto-hunt windows. Each builder registers its dialogs with the
// GUI manager. Main thread, inside the game dialogs' build.
// Implemented by: features/
class FeatureDialogsPort {
 public:
  virtual ~FeatureDialogsPort() = default;
  virtual void BuildInfinityDungeonDialogs() = 0;
  virtual void BuildTraGrEventDialogs() = 0;
  virtual void BuildAdRaidRankDialog() = 0;
  // Whether the CW_ATT ranking object exists (its pointer is not null).
  virtual bool CwAttRankingExists() = 0;
  virtual void BuildCwAttRankingDialog() = 0;
  virtual void BuildAutoHuntDialogs() = 0;
  // The feature-window initialisation: the screen effect holder makes its object.
  virtual void CreateScreenEffect() = 0;
  // The NPC scene window (IEDialog): its sprites and its dialog 49218.
  virtual void BuildNpcSceneDialog() = 0;
  // The seance card album: its sprites, its start values, its trade table and its windows.
  virtual void BuildSeanceCardAlbum() = 0;
};

// No feature windows yet: nothing is built, and no CW_ATT ranking object exists.
class NullFeatureDialogsPort final : public FeatureDialogsPort {
 public:
  void BuildInfinityDungeonDialogs() override {}
  void BuildTraGrEventDialogs() override {}
  void BuildAdRaidRankDialog() override {}
  bool CwAttRankingExists() override { return false; }
  void BuildCwAttRankingDialog() override {}
  void BuildAutoHuntDialogs() override {}
  void CreateScreenEffect() override {}
  void BuildNpcSceneDialog() override {}
  void BuildSeanceCardAlbum() override {}
};

// Not owned; null restores the null port.
void SetFeatureDialogsPort(FeatureDialogsPort* port);
FeatureDialogsPort& GetFeatureDialogsPort();

}  // namespace vaelmoor
