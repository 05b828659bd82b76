#pragma once

namespace vaelmoor {

class CGUIDialog;

// The per-id drawing rules that CGUIDialog::OnRender hands the caption window, its two followers
// and the dialogs of the game's features: extras drawn before or after the control walk, and
// whole drawings. A whole drawing returns false when the dialog's final text flush must not run.
// Main thread.

// The caption window (800000), the window under it (70891) and the recommended items (800018).
bool RenderCaptionWindow(CGUIDialog& dialog);
bool RenderCaptionFollower70891(CGUIDialog& dialog);
bool RenderRecommendedItems800018(CGUIDialog& dialog);

// Between the background and the control walk.
void DrawInventoryOverlay(CGUIDialog& dialog);  // 11000
void DrawDialog100001Overlay(CGUIDialog& dialog);
void UpdateSkillSwitchButtons(CGUIDialog& dialog);  // 12000
void DrawDonationOverlay(CGUIDialog& dialog);       // 71668
void FollowDialog70575(CGUIDialog& dialog);         // 71070

// After the control walk.
void DrawChatRoomButton(CGUIDialog& dialog);       // 28000
void DrawSkillLearningIcon(CGUIDialog& dialog);    // 30032
void DrawBeautyShopPreview(CGUIDialog& dialog);    // 71605
void DrawSummonWindowPreview(CGUIDialog& dialog);  // 800118
void DrawEventPageExtras(CGUIDialog& dialog);      // 73001

// Whole drawings.
bool RenderSoulWindow(CGUIDialog& dialog);     // 18029
bool RenderEventDialog(CGUIDialog& dialog);    // 24100
bool RenderHelperBalloon(CGUIDialog& dialog);  // 29526

}  // namespace vaelmoor
