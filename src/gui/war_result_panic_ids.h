#pragma once

namespace vaelmoor {

// The war result and panic windows name their ids here rather than beside the builders because
// gui's re-layout and check boxes and the field's world messages reach them too.

// The control ids of the faction war's result window: the outcome picture, three rows of scores
// (the first two zones, the other two, the totals) with one column per side starting at the
// row's id, the points, outcome and two bonus texts, the OK button and the closing line.
enum FactionWarResultControlId {
  kFactionWarResultDialogId = 70642,
  kFactionWarResultPicture = 70643,
  kFactionWarResultFirstScores = 70644,
  kFactionWarResultSecondScores = 70646,
  kFactionWarResultTotals = 70648,
  kFactionWarResultPoints = 70650,
  kFactionWarResultOutcome = 70651,
  kFactionWarResultBonus1 = 70652,
  kFactionWarResultBonus2 = 70653,
  kFactionWarResultOkButton = 70654,
  kFactionWarResultNote = 70655,
};

// The control ids of the war result and join windows: each dialog, then its controls.
enum WarResultControlId {
  // The chaos war result: the win or lose mark, the two sides' figures in two rows, the share,
  // the result numbers and the rank line that share one place, and the OK button.
  kChaosWarResultDialogId = 70909,
  kChaosWarResultMark = 70910,
  kChaosWarResultFirstLeft = 70911,
  kChaosWarResultFirstRight = 70912,
  kChaosWarResultSecondLeft = 70913,
  kChaosWarResultSecondRight = 70914,
  kChaosWarResultShare = 70915,
  kChaosWarResultOkButton = 70916,
  kChaosWarResultNumbers = 70917,
  kChaosWarResultRank = 70918,
  // The faction war join window: the message, the time picture and figure, the channel move and
  // the join (one place) and cancel.
  kFactionWarJoinDialogId = 70635,
  kFactionWarJoinMessage = 70636,
  kFactionWarJoinTimePicture = 70637,
  kFactionWarJoinTime = 70638,
  kFactionWarJoinChannelButton = 70639,
  kFactionWarJoinButton = 70640,
  kFactionWarJoinCancelButton = 70641,
  // The FR result board: the ranked list, the figures and OK.
  kFRResultDialogId = 24317,
  kFRResultRanking = 24318,
  kFRResultFigures = 24319,
  kFRResultOkButton = 24320,
};

// The control ids of the panic windows and the yangyak resurrection.
enum PanicControlId {
  // The panic window: three buttons, the two check boxes their buttons read, the help lines.
  kPanicDialogId = 70575,
  kPanicFirstButton = 70577,
  kPanicThirdButton = 70579,
  kPanicFourthButton = 70580,
  kPanicFirstCheckBox = 70586,
  kPanicSecondCheckBox = 70587,
  kPanicFirstHelp = 70599,
  kPanicSecondHelp = 70600,
  kPanicThirdHelp = 70601,
  // The panic effect window: its text, purchase button, the four choices, close and amounts.
  kPanicEffectDialogId = 70576,
  kPanicEffectText = 70591,
  kPanicEffectPurchaseButton = 70581,
  kPanicEffectFirstRadio = 70588,
  kPanicEffectSecondRadio = 70589,
  kPanicEffectThirdRadio = 70590,
  kPanicEffectFourthRadio = 70602,
  kPanicEffectCloseButton = 70598,
  kPanicEffectAmounts = 70603,
  // The message entry: its prompt, edit box and OK (cancel is id 1).
  kPanicMessageDialogId = 70593,
  kPanicMessagePrompt = 70594,
  kPanicMessageEdit = 70595,
  kPanicMessageOkButton = 70592,
  // The yangyak resurrection: its button, the count and the help lines.
  kYangyakResurrectionDialogId = 71070,
  kYangyakResurrectionButton = 71071,
  kYangyakResurrectionCount = 71072,
  kYangyakResurrectionHelp = 71073,
};

}  // namespace vaelmoor
