#include "ui/events/chat_whisper_start.h"

#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_mouse_data.h"
#include "ui/events/chat_shop_controls_case.h"

namespace vaelmoor {
namespace {

constexpr int32_t kWhisperTab = 3;

}  // namespace

void StartWhisperToName(MyStage& stage, const std::u16string& name) {
  // The release's start cuts the caption, takes the whisper tab and focuses the chat line; its
  // target is the cut caption and its filter every box off, which these buttons replace.
  StartWhisperFromRelease(stage, name, false);
  MyStageChat& chat = stage.Chat();
  chat.WhisperTarget = name;
  chat.ChatTabFilterPresets[kWhisperTab][kWhisperTab] = 1;
  ApplyChatTabFilter(kWhisperTab);
}

}  // namespace vaelmoor
