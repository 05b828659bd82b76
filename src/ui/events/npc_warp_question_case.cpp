#include "ui/events/npc_warp_question_case.h"

#include <string>

#include "tables/string_tbl.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

// The question is copied into a 128-character buffer with its terminator.
constexpr size_t kQuestionUnits = 127;

}  // namespace

void ShowNpcQuestion(int32_t text_id, int32_t kind) {
  std::u16string text = StringText(text_id);
  if (text.size() > kQuestionUnits) text.resize(kQuestionUnits);
  ShowReadyTextBox(text, kind);
}

bool NpcWarpQuestionCase::OnGuiEvent(GuiEvent& event) {
  for (const Question& q : kQuestions) {
    if (q.button != event.id) continue;
    ShowNpcQuestion(q.text, q.kind);
    break;
  }
  return true;
}

}  // namespace vaelmoor
