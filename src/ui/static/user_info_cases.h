#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The user information dialogs (kUserInfoDialogId and the messenger's kMessengerUserInfoDialogId,
// built with the same statics): the inspected figure, name, level and job lines, second text,
// couple mark, the hide picture and one icon per equipment slot with its socket and look-change
// marks. While kMessengerUserInfoDialogId shows, the equipment statics of both dialogs show the
// messenger's record. Main thread.
class UserInfoCases final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
