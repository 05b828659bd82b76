#pragma once

#include <cstdint>

#include "gui/shared_control_ids.h"

namespace vaelmoor {

// The control ids of the messenger window: the dialog, its page tabs and the controls of each
// page (the page code shows the ones of its page and makes some of them again), and the kinds
// of the questions its pages ask with their yes replies (kind + 1). Here rather than beside the
// builder because gui's drawing, the messenger server's handlers, the field handlers and the
// stage reach the window's controls too.
enum MessengerControlId : uint32_t {
  kMessengerDialogId = 71300,
  // The page tabs: friends (page 0), party (1), letters (2), block list (15), recruitment (16),
  // followers (19), couple (12) and chat rooms.
  kMessengerFriendsTab = 71301,
  kMessengerPartyTab = 71302,
  kMessengerLettersTab = 71303,
  kMessengerBlockTab = 71304,
  kMessengerRecruitTab = 71305,
  kMessengerFollowersTab = 71306,
  kMessengerCoupleTab = 71307,
  kMessengerChatRoomsTab = 71308,
  // The friend page: its buttons, the list and its sort radios (one per column, 0 to 5; the
  // last two only in the list's first view).
  kMessengerWhisperButton = 71310,
  kMessengerFriendDeleteButton = 71311,
  kMessengerFriendList = 71312,
  kMessengerFriendViewButton = 71313,
  kMessengerSortButtonA = 71314,
  kMessengerSortButtonB = 71315,
  kMessengerSortRadio0 = 71316,
  kMessengerSortRadio1 = 71317,
  kMessengerSortRadio2 = 71318,
  kMessengerSortRadio3 = 71319,
  kMessengerSortRadio4 = 71320,
  kMessengerSortRadio5 = 71321,
  kMessengerRoomCallButton = 71328,
  kMessengerRoomCallHelp = 71329,
  // The party page.
  kMessengerPartyMemberByIdButton = 71336,
  kMessengerPartyLeaveButton = 71337,
  kMessengerPartyList = 71338,
  kMessengerPartyAddButton = 71339,
  kMessengerPartyMemberButton = 71340,
  // The letter pages: the write, received and sent tabs, the writing boxes and buttons, the two
  // lists with their buttons, and the item buttons of the rows, received then sent.
  kMessengerLetterWriteTab = 71341,
  kMessengerReceivedLettersTab = 71342,
  kMessengerLetterSendButton = 71343,
  kMessengerLetterCancelButton = 71344,
  kMessengerLetterToEdit = 71345,
  kMessengerLetterTextEdit = 71346,
  kMessengerLetterDeleteAllButton = 71347,
  kMessengerLetterDeleteButton = 71348,
  kMessengerReceivedLetterList = 71349,
  kMessengerLetterText = 71351,
  kMessengerSentLettersTab = 71353,
  kMessengerLetterReplyButton = 71354,
  kMessengerSentLetterList = 71355,
  kMessengerLetterDeleteQuestion = 71361,
  kMessengerLetterDeleteYes = 71362,
  kMessengerLetterDeleteAllQuestion = 71363,
  kMessengerLetterDeleteAllYes = 71364,
  kMessengerReceivedItemRowFirst = 71378,
  kMessengerReceivedItemRowLast = 71388,
  kMessengerSentItemRowFirst = 71389,
  kMessengerSentItemRowLast = 71399,
  // The row list with a check box on each of its eleven visible rows.
  kMessengerCheckedList = 71402,
  kMessengerRowCheckFirst = 71403,
  kMessengerRowCheckLast = 71413,
  // The block page: its two lists, the block, add and remove buttons and the two questions.
  kMessengerBlockList = 71416,
  kMessengerBlockFriendButton = 71417,
  kMessengerBlockAddButton = 71418,
  kMessengerBlockRemoveButton = 71419,
  kMessengerBlockSecondList = 71423,
  kMessengerBlockFriendQuestion = 71424,
  kMessengerBlockFriendYes = 71425,
  kMessengerBlockNameQuestion = 71426,
  kMessengerBlockNameYes = 71427,
  // The couple page: its two buttons and its texts.
  kMessengerCoupleButton = 71430,
  kMessengerCouplePartnerName = 71431,
  kMessengerCoupleNumberText = 71432,
  kMessengerCoupleValueText = 71433,
  kMessengerCoupleJobText = 71434,
  kMessengerCoupleAttributeText = 71435,
  kMessengerCoupleOtherName = 71436,
  kMessengerCoupleStatusText = 71437,
  kMessengerCoupleTimeText = 71438,
  kMessengerCoupleChannelText = 71439,
  kMessengerCoupleMoveButton = 71442,
  kMessengerCoupleDateText = 71443,
  // The recruitment page: its three tabs, the form's buttons, combo boxes and texts, the found
  // list with its seven row buttons, and the field notice.
  kMessengerRecruitRegisterTab = 71446,
  kMessengerRecruitSearchTab = 71447,
  kMessengerRecruitThirdTab = 71448,
  kMessengerRecruitRegisterButton = 71449,
  kMessengerRecruitCloseButton = 71450,
  kMessengerRecruitSearchButton = 71451,
  kMessengerRecruitResetButton = 71452,
  kMessengerRecruitAnswerButton = 71453,
  kMessengerRecruitFoundList = 71455,
  kMessengerRecruitAreaCombo = 71456,
  kMessengerRecruitPlaceCombo = 71457,
  kMessengerRecruitSizeCombo = 71459,
  kMessengerRecruitSearchAreaCombo = 71460,
  kMessengerRecruitSearchPlaceCombo = 71461,
  kMessengerRecruitTextEdit = 71463,
  kMessengerRecruitRelationTexts = 71465,
  kMessengerRecruitRelationMarks = 71466,
  kMessengerRecruitLine = 71467,
  kMessengerRecruitRowFirst = 71468,
  kMessengerRecruitRowLast = 71474,
  kMessengerRecruitCancelButton = 71475,
  kMessengerRecruitOpenBox = 71476,
  kMessengerFieldRequestButton = 71477,
  kMessengerStatusNotice = 71478,
  kMessengerStatusTime = 71479,
  // The chat room page: the room list, the search box, its buttons and the lock buttons of the
  // list's eleven visible rows.
  kMessengerRoomList = 71483,
  kMessengerRoomSearchEdit = 71484,
  kMessengerRoomSearchButton = 71485,
  kMessengerRoomRefreshButton = 71486,
  kMessengerRoomCreateButton = 71487,
  kMessengerRoomJoinButton = 71488,
  kMessengerRoomPageButton = 71489,
  kMessengerRoomLockFirst = 71524,
  kMessengerRoomLockLast = 71534,
  // The follower page: the master's texts and counters, the follower and graduate tabs and
  // lists, the fee buttons of the follower rows, the invite, confirm and leave buttons with
  // their questions, and the fee change button.
  kMessengerMasterPoints = 71551,
  kMessengerMasterLevel = 71552,
  kMessengerMasterName = 71553,
  kMessengerMasterChannel = 71554,
  kMessengerMasterFee = 71555,
  kMessengerMasterCounterA = 71556,
  kMessengerMasterCounterB = 71557,
  kMessengerMasterValue = 71558,
  kMessengerFollowerTab = 71559,
  kMessengerFollowerList = 71560,
  kMessengerFeeReceiveFirst = 71561,
  kMessengerFeeReceiveLast = 71565,
  kMessengerGraduateTab = 71566,
  kMessengerGraduateList = 71567,
  kMessengerFollowerInviteButton = 71568,
  kMessengerFollowerConfirmButton = 71573,
  kMessengerFollowerConfirmQuestion = 71574,
  kMessengerFollowerConfirmYes = 71575,
  kMessengerFollowerLeaveButton = 71576,
  kMessengerFollowerLeaveQuestion = 71577,
  kMessengerFollowerLeaveYes = 71578,
  kMessengerChangeFeeButton = 71579,
};

// The follower invitation's name box, which the invite button fills: prompt, name and OK.
enum FollowerInviteControlId : uint32_t {
  kFollowerInviteDialogId = 71569,
  kFollowerInviteNameEdit = 71570,
  kFollowerInvitePrompt = 71571,
  kFollowerInviteOkButton = 71572,
};

// The fee-ratio window, which the change-fee button fills: its text, the ratio and confirm.
enum ChangeFeeRatioControlId : uint32_t {
  kChangeFeeRatioDialogId = 71580,
  kChangeFeeRatioText = 71581,
  kChangeFeeRatioCombo = 71582,
  kChangeFeeRatioConfirmButton = 71583,
};

// The master information window: the master's four texts, the follower and graduate tabs and
// their lists.
enum MasterInfoControlId : uint32_t {
  kMasterInfoDialogId = 71585,
  kMasterInfoFirstValue = 71586,
  kMasterInfoName = 71587,
  kMasterInfoSecondValue = 71588,
  kMasterInfoFee = 71589,
  kMasterInfoFollowerTab = 71590,
  kMasterInfoFollowerList = 71591,
  kMasterInfoGraduateTab = 71592,
  kMasterInfoGraduateList = 71593,
  kMasterInfoCloseButton = kSharedMasterInfoCloseButton,
};

// The block list's name box: the name, OK and the prompt.
enum BlockNameControlId : uint32_t {
  kBlockNameDialogId = 71418,
  kBlockNameEdit = 71420,
  kBlockNameOkButton = 71421,
  kBlockNamePrompt = 71422,
};

// The control ids of the menu on a friend: equipment view, letter, party request and guild
// information, in their order from the top.
enum FriendMenuControlId {
  kFriendMenuDialogId = 71322,
  kFriendMenuEquipInfoButton = 71323,
  kFriendMenuLetterButton = 71324,
  kFriendMenuPartyButton = 71325,
  kFriendMenuGuildInfoButton = 71326,
};

}  // namespace vaelmoor
