/*
 * Loads sprites and motion sets into owned slots, existing objects or the shared numbered table,
 * and passes failures to one message function. The UI forms only turn a name into a path and call
 * the plain loaders, which hold the rules for replacement and failure. The pumped forms finish the
 * load, then handle one window message whether or not it succeeded. A log writer at the end
 * appends text to a file.
 */
#include "resources/ui_sprite_loaders.h"

#include "core/app_globals.h"
#include "core/message_pump.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "resources/resource_file.h"

namespace vaelmoor {

GlobalSpriteSlots& GlobalSpriteTable() {
  static GlobalSpriteSlots table;
  return table;
}

void ShowLoadFailMessage(const std::u16string& path) {
  const int32_t level = AccountLevel.load();
  // The level is tested first, so for other accounts FirstLoadFailReport is not called at all.
  if ((level != 1 && level != 2) || !FirstLoadFailReport(path)) return;
  ShowResourceMessageBox(u"FileLoadFail [" + path + u"]", u"Error");
}

bool LoadSprite(std::unique_ptr<jSprite>& slot, const std::u16string& path) {
  slot.reset();
  // Loaded apart from the slot and moved in only on success, so the slot never holds a partly
  // loaded sprite.
  auto sprite = std::make_unique<jSprite>();
  if (!sprite->Load(path)) {
    ShowLoadFailMessage(path);
    return false;
  }
  slot = std::move(sprite);
  return true;
}

bool LoadMotionSet(std::unique_ptr<jMotionSet>& slot, const std::u16string& path) {
  slot.reset();
  auto set = std::make_unique<jMotionSet>();
  if (!set->Load(path)) {
    ShowLoadFailMessage(path);
    return false;
  }
  slot = std::move(set);
  return true;
}

// The object is filled in place, so pointers to it, such as those from GlobalSpriteAt, stay valid.
bool LoadSpriteInto(jSprite& sprite, const std::u16string& path) {
  ResourceFile file;
  if (!file.Open(path)) {
    ShowLoadFailMessage(path);
    return false;
  }
  sprite.Read(file, true);
  return true;
}

bool LoadMotionSetInto(jMotionSet& set, const std::u16string& path) {
  ResourceFile file;
  if (!file.Open(path)) {
    ShowLoadFailMessage(path);
    return false;
  }
  set.Read(file);
  return true;
}

std::unique_ptr<jSprite> NewSpriteFromFile(const std::u16string& path, bool secondFolder) {
  auto sprite = std::make_unique<jSprite>();
  // The folder is tried only when the plain path fails, and the message comes only after both have
  // failed.
  if (sprite->Load(path) || sprite->LoadFromFolder(path, secondFolder)) return sprite;
  ShowLoadFailMessage(path);
  return nullptr;
}

bool LoadGlobalSprite(int32_t index, const std::u16string& path) {
  // Tested before the table is touched, since indexing a slot creates its sprite.
  if (index < 0 || index >= kGlobalSpriteCount) return false;
  return LoadSpriteInto(GlobalSpriteTable()[index], path);
}

bool LoadUISprite(std::unique_ptr<jSprite>& slot, const std::u16string& name) {
  return LoadSprite(slot, ResourceUiPath(name));
}

bool LoadUISpriteInto(jSprite& sprite, const std::u16string& name) {
  return LoadSpriteInto(sprite, ResourceUiPath(name));
}

std::unique_ptr<jSprite> LoadUISpriteNew(const std::u16string& name, bool secondFolder) {
  return NewSpriteFromFile(ResourceUiPath(name), secondFolder);
}

bool LoadGlobalUISprite(int32_t index, const std::u16string& name) {
  const bool loaded = LoadGlobalSprite(index, ResourceUiPath(name));
  if (loaded) PumpOneMessage();
  return loaded;
}

bool LoadUISpriteFolder(std::unique_ptr<jSprite>& spriteSlot, const std::u16string& spriteName,
                        std::unique_ptr<jMotionSet>& motionSlot, const std::u16string& motionName) {
  const std::u16string folder = u"Ui/" + ResourceDir(spriteName) + u"/";
  // If the sprite fails, the motion slot is not touched and keeps its old object; if only the
  // motion set fails, the new sprite stays in its slot.
  if (!LoadSprite(spriteSlot, ResourceLocalePath(folder + spriteName))) return false;
  return LoadMotionSet(motionSlot, ResourceLocalePath(folder + motionName));
}

namespace {
// The load is this function's argument, so it has finished before the message is pumped.
bool Pumped(bool result) {
  PumpOneMessage();
  return result;
}
}  // namespace

bool LoadSpritePumped(std::unique_ptr<jSprite>& slot, const std::u16string& path) {
  return Pumped(LoadSprite(slot, path));
}
bool LoadUISpritePumped(std::unique_ptr<jSprite>& slot, const std::u16string& name) {
  return Pumped(LoadUISprite(slot, name));
}
bool LoadUISpriteFolderPumped(std::unique_ptr<jSprite>& spriteSlot,
                              const std::u16string& spriteName,
                              std::unique_ptr<jMotionSet>& motionSlot,
                              const std::u16string& motionName) {
  return Pumped(LoadUISpriteFolder(spriteSlot, spriteName, motionSlot, motionName));
}
bool LoadSpriteIntoPumped(jSprite& sprite, const std::u16string& path) {
  return Pumped(LoadSpriteInto(sprite, path));
}
bool LoadUISpriteIntoPumped(jSprite& sprite, const std::u16string& name) {
  return Pumped(LoadUISpriteInto(sprite, name));
}

// The account level is tested in AppendGmLog, not here, so a direct call writes for any level.
void AppendGmLogText(const std::u16string& path, std::string_view text) {
  const auto resolved = ResolveDataPath(std::u16string_view(path));
  if (!resolved) return;
  TextFile file;
  if (!file.Open(*resolved, TextFile::Mode::Append, TextFile::LineEnds::CrLf)) return;
  file.Write(text);
  file.Close();
}

}  // namespace vaelmoor
