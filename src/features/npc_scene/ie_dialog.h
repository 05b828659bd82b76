#pragma once

#include <cstdint>
#include <string>

#include "gui/gui_dialog.h"
#include "gui/npc_scene_ids.h"

namespace vaelmoor {

class jObject_Player;

// The NPC scene window: two dark bands over the lower screen with a character's illustration,
// name plate and text, chosen by a scene id. Scene 4314050 plays the wedding ceremony in five
// server-driven steps with fading lines, close-ups of the answering partner and the turn
// questions. One object for the run (TheIEDialog); main thread.
class IEDialog {
 public:
  static constexpr int32_t kCeremonyScene = 4314050;
  static constexpr int32_t kGuideScene = 4314023;

  void LoadSprites();
  void Create();
  int32_t Reset();
  void Build();
  void Update();
  void Draw();
  void DrawAnswerCutIn();
  // Message 666: the window goes and the ceremony is reset.
  void Close();
  // The ceremony message's step (1 to 5): the window shows that step of scene 4314050.
  void OnCeremonyStep(int32_t step);
  // The texts of the ceremony lines 1 to 3 for the current step (empty for none).
  std::u16string CeremonyLine(int32_t line) const;

  int32_t textX = 0;
  int32_t textY = 0;
  int32_t textWidth = 0;
  int32_t sceneId = 0;
  int32_t ceremonyStep = 0;
  int32_t revealPhase = 0;
  int32_t firstAnswers = 0;
  int32_t secondAnswers = 0;
  int32_t firstAnswer = 0;
  int32_t secondAnswer = 0;
  CGUIDialog dialog;
  int32_t line1Alpha = 0;
  int32_t line2Alpha = 0;
  int32_t line3Alpha = 0;
  int32_t frameCounter = 0;
  // The close-ups' values shared by the update and the drawing.
  int32_t cutInCounter1 = 0;
  int32_t cutInCounter2 = 0;
  int32_t cutInAlpha = 0;
  int32_t plateAlpha = 255;
  int32_t cutInFlag = 0;
  bool created = false;

 private:
  void Reveal();
  void TurnPrompt();
  void EndCeremony();
  void DrawCutIn(int32_t partner, int32_t& counter, int32_t& answer, int32_t limit);
};

IEDialog& TheIEDialog();
// The game dialogs' build: its sprites and its dialog 49218, once.
void BuildNpcSceneDialog();
void ReleaseIEDialog();
// The ceremony's partner 0 or 1 as the wedding keeps it; null when absent.
jObject_Player* CeremonyPartner(int32_t partner);

}  // namespace vaelmoor
