#pragma once

// The tile set: the tile sheet image that tile numbers are drawn from. Tile n is the 32 x 32
// square at (32 (n mod 32), 32 (n div 32)) of the sheet. Tile data file: little-endian i32 lead
// word (kept, unused), u8 image flag, then, when the flag is not 0, one image record.

#include <cstdint>
#include <memory>

#include "platform/rect.h"

namespace vaelmoor {

class jDib16;
class jFile;
class jString;

class jTileData {
 public:
  jTileData();
  ~jTileData();
  jTileData(const jTileData&) = delete;
  jTileData& operator=(const jTileData&) = delete;

  // False only when the file cannot be opened; a body that does not read still loads (a file
  // without its image yields a tile set that draws nothing).
  bool Load(const char16_t* path);
  // The body at the file's position: lead word, flag, image record.
  bool ReadBody(jFile& file);
  // Draws a source rectangle of the sheet at a screen position; nothing without an image.
  void DrawTile(int32_t x, int32_t y, const Rect& source, uint32_t colour);

  int32_t GetLeadWord() const { return leadWord_; }
  jDib16* GetImage() const { return image_.get(); }

 private:
  int32_t leadWord_ = 0;
  std::unique_ptr<jDib16> image_;
};

// The scene's tile set load (jProject::LoadTileData): always reads base folder + name anew into
// `current`; on success stores the name in `storedName` and returns the tile set, on failure
// leaves `current` null and returns null.
jTileData* LoadSceneTileData(std::unique_ptr<jTileData>& current, const jString& baseFolder,
                             const char16_t* name, jString& storedName);

}  // namespace vaelmoor
