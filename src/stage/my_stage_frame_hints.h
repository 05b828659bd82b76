#pragma once

#include <cstdint>

namespace vaelmoor {

class MyStage;

// The frame's hint overlays: tooltips over the HUD and its windows, the band texts of the
// special stages and the castle-war state icon. Each draws nothing while its condition is off.

// Step 46: the money slot (control 29005 of dialog 29000) while the mouse is on it: the wait in
// seconds while the money wait counter runs, else the money held with its thousands marked.
void DrawMoneySlotTooltip(MyStage& stage);
// Step 54: the wedding shout with the partners' avatars, rings and names; true when it ends the
// frame (current theme 101).
bool DrawWeddingShout(MyStage& stage);
// Step 54: the buff bar's delete button over its buff icon, pressed (2), hovered (1) or not (0);
// armed no more once its buff icon is gone.
void DrawBuffHighlight(MyStage& stage);
// Step 54: dialog 50400's hovered control chooses one of four title and body pairs (0-3); -1 for
// none.
int32_t Dialog50400HintKind();
void DrawDialog50400Hint(MyStage& stage);
// Step 54: the castle-war state icon (states 1-4) in the HUD strip, with its tooltip.
void DrawCastleWarStateIcon(MyStage& stage);
// Step 63: the guide texts of theme 99's stages 1 and 2.
// The text of the guide band for (stage, tutorial step, milliseconds since the start); 0: none.
int32_t SpecialStageBandText(int32_t stage, int32_t tutorial_step, uint32_t elapsed_ms);
void DrawSpecialStageGuideTexts(MyStage& stage);
// Step 65: the action-10 band, and the cut-scene picture's fade (one step per frame).
void DrawStateTenBanner(MyStage& stage);
void FadeCutScenePicture(MyStage& stage);
// Step 67: the two hints over the HUD window 28000.
void DrawHudHints(MyStage& stage);
// Step 69: the game master's duel indexes on the battle-match maps (theme 102), levels 1-3.
void DrawPvpIndexTexts(MyStage& stage);

}  // namespace vaelmoor
