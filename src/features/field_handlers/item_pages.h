#pragma once

#include "field/field_msg_layouts.h"

namespace vaelmoor {

class MyStage;

// MyStage::OnStoragePage: one of the five item pages of dialog 24000 (message 170, pages 0 to 4)
// with its page word; the dialog is refreshed. Other pages and a scene without a map are
// ignored.
void OnStoragePage(MyStage& stage, const FieldMsg170& message);

}  // namespace vaelmoor
