#pragma once

namespace vaelmoor {

// The control ids of the integrated event window: the close button and the seven tabs, each
// page's main picture, then each page's controls. Here rather than beside the builder because
// the stage fills and shows the window's pages too.
enum EventIntegrationControlId {
  kEventIntegrationDialogId = 73001,
  kEventIntegrationCloseButton = 73002,
  kEventAttendanceTab = 73003,
  kEventComebackTab = 73004,
  kEventSpecialAttendanceTab = 73005,
  kEventLevelUpTab = 73008,
  kEventBingoTab = 73012,
  kEventDonationTab = 73014,
  kEventTagTab = 73015,
  kEventAttendancePicture = 73901,
  kEventComebackPicture = 73902,
  kEventSpecialAttendancePicture = 73903,
  kEventDonationPicture = 73904,
  kEventBingoPicture = 73905,
  kEventLevelUpPicture = 73906,
  kEventTagPicture = 73907,
  // The donation page: the stone count, the donate button, the stage's progress and the date.
  kEventDonationCount = 73921,
  kEventDonateButton = 73922,
  kEventDonationProgress = 73923,
  kEventDonationDate = 73924,
  // The attendance and comeback pages: the claim button, a text, the seven reward cells, the
  // comeback's end date, the attend button with its question and yes, and the calendar.
  kEventClaimButton = 71106,
  kEventAttendanceText = 71107,
  kEventRewardCell1 = 71108,
  kEventRewardCell2 = 71109,
  kEventRewardCell3 = 71110,
  kEventRewardCell4 = 71111,
  kEventRewardCell5 = 71112,
  kEventRewardCell6 = 71113,
  kEventRewardCell7 = 71114,
  kEventComebackDate = 71149,
  kEventAttendButton = 71736,
  kEventAttendQuestion = 71737,
  kEventAttendYesButton = 71738,
  kEventCalendar = 71682,
  // The bingo page: four side buttons, three texts, the twelve line buttons and the 5 x 5 board.
  kEventBingoSideButton1 = 71920,
  kEventBingoSideButton2 = 71921,
  kEventBingoSideButton3 = 71922,
  kEventBingoSideButton4 = 71923,
  kEventBingoText1 = 71925,
  kEventBingoText2 = 71926,
  kEventBingoText3 = 71927,
  kEventBingoFirstLine = 71928,
  kEventBingoLastLine = 71939,
  kEventBingoFirstCell = 71940,
  kEventBingoLastCell = 71964,
  // The level-up page: the ten reward buttons (grades 1 to 10, five a row), the level and the
  // two icon strips.
  kEventFirstGradeButton = 73925,
  kEventSecondRowGradeButton = 73930,
  kEventLastGradeButton = 73934,
  kEventLevel = 73935,
  kEventFirstIconStrip = 73936,
  kEventSecondIconStrip = 73937,
  // The tag page: the points gauge, the stage arrow, the up and open
  // buttons with their questions and yes buttons, and the stamp.
  kEventTagGauge = 73938,
  // The reward cells of stages 1 to 3.
  kEventTagCell1 = 73939,
  kEventTagCell2 = 73940,
  kEventTagCell3 = 73941,
  kEventTagArrow = 73942,
  kEventTagUpButton = 73943,
  kEventTagUpQuestion = 73944,
  kEventTagUpYesButton = 73945,
  kEventTagOpenButton = 73946,
  kEventTagOpenQuestion = 73947,
  kEventTagOpenYesButton = 73948,
  kEventTagStamp = 73949,
};

}  // namespace vaelmoor
