#pragma once

namespace vaelmoor {

// The control ids of the character window's buttons, page tabs and text statics. Each stat row
// has a button of each run, the four rows in their order. Here rather than beside the builder
// because gui's buttons and special cases, the soul form's layout, the link page and the stage's
// Esc reach them too.
enum CharacterControlId {
  kCharacterDialogId = 10000,
  kCharacterFirstStatUpButton = 10001,
  kCharacterLastStatUpButton = 10004,
  kCharacterFirstStatUp10Button = 10052,
  kCharacterLastStatUp10Button = 10055,
  kCharacterFirstStatDownButton = 10101,
  kCharacterLastStatDownButton = 10104,
  kCharacterAutoButton = 10106,
  kCharacterTitleButton = 10047,
  kCharacterInfoPageTab = 10031,
  kCharacterRarodaLinkPageTab = 10057,
  kCharacterRarodaLinkBuffButton = 10063,
  // The character page's texts, which the static renderer fills by id.
  kCharacterNameText = 10005,
  kCharacterSecondNameText = 10006,
  kCharacterLevelText = 10007,
  kCharacterJobNameText = 10008,
  kCharacterJobLineText = 10009,
  kCharacterMaxHpText = 10010,
  kCharacterHpText = 10011,
  kCharacterMaxMpText = 10012,
  kCharacterMpText = 10013,
  kCharacterExpText = 10015,
  kCharacterFameText = 10016,
  // The four base stats, in the stat buttons' row order.
  kCharacterFirstStatText = 10017,
  kCharacterSecondStatText = 10018,
  kCharacterThirdStatText = 10019,
  kCharacterFourthStatText = 10020,
  kCharacterFirstAttackText = 10021,
  kCharacterSecondAttackText = 10022,
  kCharacterDefenceText = 10023,
  kCharacterStatPointsText = 10024,
  // The stat names' hover texts, one per stat row.
  kCharacterFirstStatTip = 10026,
  kCharacterSecondStatTip = 10027,
  kCharacterThirdStatTip = 10028,
  kCharacterFourthStatTip = 10029,
  kCharacterPvpScoreText = 10042,
  kCharacterAttackRangesArea = 10045,
  kCharacterTitleText = 10048,
  // The side panel's tab and the soul-warrior page's values.
  kCharacterPanelTab = 10030,
  kCharacterSoulLevelText = 10032,
  kCharacterFirstSoulBonusText = 10033,
  kCharacterSecondSoulBonusText = 10034,
  kCharacterSoulExpBar = 10035,
  kCharacterThirdSoulBonusText = 10036,
  kCharacterFourthSoulBonusText = 10037,
  kCharacterFifthSoulBonusText = 10038,
  kCharacterSoulPointBar = 10039,
  kCharacterSoulPageHoverArea = 10040,
  // The link page's five values, in the soul bonuses' places.
  kCharacterFirstLinkValueText = 10058,
  kCharacterSecondLinkValueText = 10059,
  kCharacterThirdLinkValueText = 10060,
  kCharacterFourthLinkValueText = 10061,
  kCharacterFifthLinkValueText = 10062,
};

}  // namespace vaelmoor
