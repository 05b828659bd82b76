/*
 * Reads a tile set from disk and draws from its sheet. LoadSceneTileData builds a new object, Load
 * opens the file, and ReadBody fills in the lead word and image.
 */
#include "world/tile_data.h"

#include <string>

#include "device/jdib16.h"
#include "resources/fixed_string.h"
#include "tables/j_file.h"

namespace vaelmoor {

jTileData::jTileData() = default;
// Defined here, where jDib16 is a complete type, as the unique_ptr member needs to delete it.
jTileData::~jTileData() = default;

bool jTileData::Load(const char16_t* path) {
  if (path == nullptr) return false;
  jFile file;
  if (file.OpenChecked(path, jFile::kBinaryRead, false) == 0) return false;
  ReadBody(file);
  file.Close();
  return true;
}

bool jTileData::ReadBody(jFile& file) {
  int32_t lead = 0;
  uint32_t got = 0;
  // A short read also fails, and the earlier lead word and image are then kept.
  if (!file.Read(&lead, sizeof lead, &got) || got != sizeof lead) return false;
  leadWord_ = lead;
  // Dropped before the flag is read, so a later failure cannot leave the previous sheet showing.
  image_.reset();
  uint8_t flag = 0;
  if (!file.Read(&flag, 1, &got) || got != 1) return false;
  if (flag == 0) return true;
  auto image = std::make_unique<jDib16>();
  // A record that does not read leaves no image rather than half of one.
  if (!image->ReadImage(file, true)) return false;
  image_ = std::move(image);
  return true;
}

void jTileData::DrawTile(int32_t x, int32_t y, const Rect& source, uint32_t colour) {
  if (image_ == nullptr) return;
  image_->DrawSourceRect(x, y, source.left, source.top, source.right, source.bottom, colour);
}

jTileData* LoadSceneTileData(std::unique_ptr<jTileData>& current, const jString& baseFolder,
                             const char16_t* name, jString& storedName) {
  if (name == nullptr) name = u"";
  const std::u16string path = std::u16string(baseFolder.view()) + name;
  // Destroys the previous tile set before the new file is opened, so pointers returned earlier are
  // dead even when this load fails.
  current = std::make_unique<jTileData>();
  if (!current->Load(path.c_str())) {
    current.reset();
    return nullptr;
  }
  storedName.Assign(name);
  return current.get();
}

}  // namespace vaelmoor
