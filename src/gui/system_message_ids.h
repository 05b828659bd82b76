#pragma once

namespace vaelmoor {

// The control ids of the message popup (kSystemMessageDialogId): its one fixed text static and
// the buttons its own kinds add. Several of these numbers are also skill ids, so only a use that
// means the popup's control takes a name. Here because gui's popup, the select screens, the
// stage's keys and ui's answers all reach them.
enum SystemMessageControlId {
  kSystemMessageText = 31001,
  // A notice's OK; clears the dispatcher's pending request.
  kSystemMessageOkButton = 31002,
  // The usual negative answer; clears the pending request and answer.
  kSystemMessageNoButton = 31003,
  // Closes the popup and ends the client.
  kSystemMessageQuitButton = 31004,
  kSystemMessageCloseButton = 31005,
  // Moves back to the return point.
  kSystemMessageMoveBackButton = 31006,
  kSystemMessageDeleteYesButton = 31007,
  kSystemMessageEmoticonResetYesButton = 31008,
  kSystemMessageEventMapButton = 31009,
  kSystemMessageStartGameYesButton = 31010,
  kSystemMessageCancelDeletionYesButton = 31011,
  // Answers the field server's question (kServerQuestionKind).
  kSystemMessageServerQuestionYesButton = 31012,
  // The whisper-name box of the name question (kind 37620) and its OK; the box leaves the popup
  // again when the chat target is reset.
  kSystemMessageWhisperNameBox = 37065,
  kSystemMessageWhisperNameOkButton = 37066,
};

// The popup's own kinds; each picks a frame style and the buttons above. Callers pass other
// windows' kinds as well, which belong to those windows.
enum MessageBoxKind {
  kQuitQuestionKind = 31101,
  // The plain notice with one OK button, the usual kind.
  kPlainNoticeKind = 31102,
  // Logs "DsMsg EXIT" and ends the client when acknowledged.
  kQuitNoticeKind = 31103,
  kCloseNoticeKind = 31104,
  kMoveBackQuestionKind = 31105,
  kDeleteQuestionKind = 31106,
  kNoticeKind31107 = 31107,
  kNoticeKind31108 = 31108,
  kEmoticonResetQuestionKind = 31109,
  kEventMapNoticeKind = 31110,
  // Blocks every later message until its button moves the character back.
  kMoveBackNoticeKind = 31113,
  kLowNoticeKind = 31115,
  kStartGameQuestionKind = 31116,
  kCancelDeletionQuestionKind = 31117,
  kServerQuestionKind = 31118,
};

}  // namespace vaelmoor
