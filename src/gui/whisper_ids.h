#pragma once

#include <cstdint>

namespace vaelmoor {

// The whisper of monster event's five dialogs and their controls. Here rather than beside the
// event because gui's lists and the stage's Esc reach them too.
enum WhisperControl : uint32_t {
  kWhisperItemJoinDialog = 70660,
  kWhisperItemSlot = 70661,
  kWhisperJoinButton = 70662,
  kWhisperJoinCancelButton = 70663,
  kWhisperChannelDialog = 70664,
  kWhisperChannelOkButton = 70665,
  kWhisperChannelCancelButton = 70666,
  kWhisperHostResultDialog = 70667,
  kWhisperHostResultStatic = 70668,
  kWhisperHostResultOkButton = 70669,
  kWhisperHostResultCheckBox = 70672,
  kWhisperResultDialog = 70673,
  kWhisperResultCheckBox = 70674,
  kWhisperResultStatic = 70675,
  kWhisperResultList = 70676,
  kWhisperResultOkButton = 70677,
  kWhisperExplanationDialog = 70680,
  kWhisperExplanationCloseButton = 70681,
};

}  // namespace vaelmoor
