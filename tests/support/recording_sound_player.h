#pragma once

// The process's sound player (g_pMSound) on the recording output, for tests that check which
// sounds the game asked for. The sound files it is given are written into the working directory
// (the player plays only files it can read), so make it after the scratch directory.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "device/sound_player.h"
#include "platform/audio_recording.h"

namespace vaelmoor::test {

class RecordingSoundPlayer {
 public:
  struct Sound {
    int32_t id = 0;
    std::string path;
  };

  // The interface sounds of the GUI toolkit.
  static constexpr std::string_view kErrorSound = "sound/Ui_Effect/UI_error.wav";
  static constexpr std::string_view kSelectSound = "sound/Ui_Effect/UI_buttonselect.wav";

  explicit RecordingSoundPlayer(std::initializer_list<std::string_view> files = {kErrorSound,
                                                                                 kSelectSound}) {
    for (std::string_view file : files) {
      const std::filesystem::path path{std::string(file)};
      std::filesystem::create_directories(path.parent_path());
      std::ofstream(path, std::ios::binary) << std::string(64, 'x');
    }
    SoundOnFlag = true;
    CreateSoundSystem([this] {
      auto output = std::make_unique<RecordingAudioOutput>();
      output_ = output.get();
      return output;
    });
  }
  ~RecordingSoundPlayer() { ReleaseSoundSystem(); }
  RecordingSoundPlayer(const RecordingSoundPlayer&) = delete;
  RecordingSoundPlayer& operator=(const RecordingSoundPlayer&) = delete;

  // Every effect started so far, oldest first (the player labels a start "<id> <path>").
  std::vector<Sound> Started() const {
    std::vector<Sound> sounds;
    if (output_ == nullptr) return sounds;
    for (const RecordingAudioOutput::Play& play : output_->plays()) {
      const size_t space = play.label.find(' ');
      if (space == std::string::npos) continue;
      sounds.push_back(
          {std::atoi(play.label.substr(0, space).c_str()), play.label.substr(space + 1)});
    }
    return sounds;
  }

  RecordingAudioOutput* output() const { return output_; }

 private:
  RecordingAudioOutput* output_ = nullptr;
};

}  // namespace vaelmoor::test
