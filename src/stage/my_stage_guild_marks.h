#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "device/jdib16.h"

namespace vaelmoor {

class MyStage;

// A guild mark: 256 RGB565 values, column by column (value x * 16 + y is column x, row y).
using GuildMarkPixels = std::array<uint16_t, 256>;

// The stage's guild marks: the mark last received or picked, the name part of the file last
// saved, the mark last loaded from a file, the picked mark's pixels for the guild window to
// send and the picture file the player chose. Main thread.
struct MyStageGuildMarks {
  std::unique_ptr<jDib16> ReceivedGuildMark;
  std::array<char16_t, 20> GuildMarkName{};
  std::unique_ptr<jDib16> LoadedGuildMark;
  std::array<uint8_t, 512> PendingGuildMarkPixels{};
  std::u16string GuildMarkFilePath;
};

// MyStage::StoreGuildMark: the mark of a guild (512 bytes, little-endian values) saved as
// "UserData/GuildMark/<key>_<server>.bmp" after an older file of the guild is moved to that
// name, and kept as ReceivedGuildMark; false when its texture cannot be made.
bool StoreGuildMark(MyStage& stage, const uint8_t* pixels, uint32_t guildId);
// MyStage::LoadGuildMark: the key's mark file into LoadedGuildMark; a missing file asks the
// messenger for the mark (3110) and gives false, as do a closed messenger and an empty key.
bool LoadGuildMark(MyStage& stage, const std::u16string& key);
// MyStage::ImportGuildMark, run by the file worker: decodes the picked picture into a mark and
// hands it to the main thread, which takes it over (ApplyImportedGuildMark). False when the
// file is no picture.
bool ImportGuildMark(const std::filesystem::path& path);
// The main thread's half of an import: the mark becomes ReceivedGuildMark and the pending
// pixels, the guild window shows it, and "Guild/Test.bmp" is written.
void ApplyImportedGuildMark(MyStage& stage, const GuildMarkPixels& mark);
// The picture file as a mark: scaled to 16 x 16 and cut to RGB565; none when it does not
// decode.
std::optional<GuildMarkPixels> DecodeGuildMarkPicture(const std::filesystem::path& path);

}  // namespace vaelmoor
