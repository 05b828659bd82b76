#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "app/loading_chapter.h"

namespace vaelmoor {

class jSprite;
class jMotionSet;
class jObject;

// The loading chapter's step runner: each preload entry is loaded by its kind into objects held
// here (sprites, motion sets, the effect objects on them) or into its effect group. Held objects
// live until shutdown releases the global objects. Main thread.
class ResourcePreloader {
 public:
  ResourcePreloader();
  ~ResourcePreloader();
  ResourcePreloader(const ResourcePreloader&) = delete;
  ResourcePreloader& operator=(const ResourcePreloader&) = delete;

  // One entry; false when its load failed (the loaders have shown their own messages). A step
  // whose object nothing describes succeeds without doing anything.
  bool RunStep(const PreloadEntry& entry);

  // What an entry loaded, by its name in the preload list; null when it did not load.
  jSprite* Sprite(const std::string& name) const;
  jMotionSet* Motion(const std::string& name) const;
  jObject* EffectObject(const std::string& name) const;
  size_t HeldCount() const { return held_.size(); }
  // An interface sprite beyond the preload list, loaded on the first ask and held like the
  // list's until Release; null when it did not load (it is not tried again).
  jSprite* HoldInterfaceSprite(const std::string& name);

  // Deletes every held object (effect objects before the sprites they draw).
  void Release();

 private:
  struct Held;
  bool LoadHeld(const PreloadEntry& entry);
  // The "build game dialogs" step: the in-game dialogs built once while the resources load.
  void BuildGameDialogs();
  bool LoadPack(const PreloadEntry& entry);

  std::map<std::string, std::unique_ptr<Held>> held_;
};

ResourcePreloader& GetResourcePreloader();

}  // namespace vaelmoor
