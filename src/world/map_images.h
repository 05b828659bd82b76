#pragma once

// The scene's background image list: room for exactly one image, created on first use. Entry
// names are file name parts (after the last '/' or '\') of the path the image came from.

#include <cstdint>
#include <memory>

namespace vaelmoor {

class jDib16;
class jString;

class SceneImageList {
 public:
  static constexpr int32_t kCapacity = 1;

  SceneImageList();
  ~SceneImageList();
  SceneImageList(const SceneImageList&) = delete;
  SceneImageList& operator=(const SceneImageList&) = delete;

  // The entry of that name, ignoring case; null when the list does not exist, is empty or has
  // no such entry.
  jDib16* FindImage(const char16_t* name);
  // Creates the list when missing; null when it is full or base folder + name does not load.
  // On success the count grows and the entry is returned; the caller adds the name to the
  // scene's image name list.
  jDib16* LoadImage(const jString& baseFolder, const char16_t* name);
  // The entry found by name releases its texture and returns to its initial state.
  void UnloadImage(const char16_t* name);
  // Frees the list (the scene's clear).
  void Free();

  bool Exists() const { return images_ != nullptr; }
  int32_t GetCount() const { return count_; }
  jDib16* GetEntry(int32_t index);

 private:
  std::unique_ptr<jDib16[]> images_;
  int32_t count_ = 0;
};

}  // namespace vaelmoor
