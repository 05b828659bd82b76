#pragma once

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "resources/effect_group.h"

namespace vaelmoor {

// The process-wide table of 83 pack groups (0 to 82) that effects, avatar parts, item icons,
// emoticons, notices, numbers and monster signs draw from. Main thread; the release steps too.
class CEffectResources {
 public:
  static constexpr int32_t kGroupCount = 83;

  CEffectResources();
  ~CEffectResources();
  CEffectResources(const CEffectResources&) = delete;
  CEffectResources& operator=(const CEffectResources&) = delete;

  // Null when index is below 0 or not below the number of groups.
  EffectGroup* GetGroup(int16_t index);
  // The slot takes over the group's entries; only 0 to 82 are taken (false otherwise).
  bool SetGroup(int32_t index, EffectGroup&& group);
  // Every sprite entry of the group loses its frames; ids and motion sets stay.
  void ReleaseGroupSprites(int32_t index);
  // The avatar, second-form and attack groups the scene clear gives back.
  void ReleaseSkillGroups();
  // Deletes every entry of every group and empties the table.
  void Clear();
  int32_t GroupCount() const { return static_cast<int32_t>(groups_.size()); }
  // The thread that made the table: the main thread, which draws with its sprites.
  bool OnOwnerThread() const { return std::this_thread::get_id() == owner_; }

 private:
  std::vector<EffectGroup> groups_;
  std::thread::id owner_ = std::this_thread::get_id();
};

// Null until the data start-up creates it; released with the global objects at exit.
extern CEffectResources* g_pEffectResources;
// Creates the table with 83 empty groups when it does not exist yet.
void CreateEffectResources();
void ReleaseEffectResources();

// Group loaders: each builds the group from its files and stores it at index. A failure leaves
// the slot as it was and is shown only to game masters of levels 1 and 2.
bool LoadSpritePackGroup(int32_t index, const std::u16string& spritePack, bool readImagesNow);
bool LoadSpriteIntoEx(int32_t index, const std::u16string& spritePack,
                      const std::u16string& motionPack, bool readImagesNow);
// The motion pack is of the second kind (the mantle layout).
bool LoadSpritePackGroup2(int32_t index, const std::u16string& spritePack,
                          const std::u16string& motionPack, bool readImagesNow);
// Both names in the interface folder of the sprite pack's name.
bool LoadUiPackGroup(int32_t index, const std::u16string& spritePackName,
                     const std::u16string& motionPackName, bool readImagesNow);
// LoadSpriteIntoEx without any message, for the loading chapter's number group.
bool LoadSpriteIntoExQuiet(int32_t index, const std::u16string& spritePack,
                           const std::u16string& motionPack, bool readImagesNow);

// The pumping forms: the loader, then one pending window message let through.
bool LoadSpritePackGroupPumped(int32_t index, const std::u16string& spritePack, bool readImagesNow);
bool LoadSpriteIntoExPumped(int32_t index, const std::u16string& spritePack,
                            const std::u16string& motionPack, bool readImagesNow);
bool LoadSpritePackGroup2Pumped(int32_t index, const std::u16string& spritePack,
                                const std::u16string& motionPack, bool readImagesNow);
bool LoadUiPackGroupPumped(int32_t index, const std::u16string& spritePackName,
                           const std::u16string& motionPackName, bool readImagesNow);

// The release steps of the resource reset: pack sprites that no visible object wears give back
// their frames (their entries keep the ids, so the next lookup reads them again). Nothing locks
// the groups, so the steps run only on the thread that made the table (the main thread), between
// frames: called from any other thread they change nothing and log the refusal.
void ReloadEffectGroups();
void ReleaseUnusedSecondFormGroups();
void ReleaseUnusedUnitedLists();
void ReleaseUnusedPetDecorations();
void ReleaseUnusedVaelDress();
// Steps 1 to 5 in order.
void RunResourceReleaseSteps();
// The resource reset asks for the steps from any thread; the frame loop runs them once on the
// main thread before its next update (true when it ran them).
void RequestResourceRelease();
bool ResourceReleaseRequested();
bool RunRequestedResourceRelease();

}  // namespace vaelmoor
