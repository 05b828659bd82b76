/*
 * Owns the process-wide table of pack groups, fills its slots and takes sprite frames back. The
 * loaders all end in LoadGroup, which reads into a local group and moves it into the table only
 * after its files have been read. ReleaseUnworn asks the scene port which frame arrays are in use
 * and clears the loaded sprites outside that list. The release steps run just on the thread that
 * created the table; other threads raise an atomic flag, which that thread consumes through
 * RunRequestedResourceRelease. CreateEffectResources must come before the loaders, which otherwise
 * read their files and then fail.
 */
#include "resources/effect_resources.h"

#include <algorithm>
#include <atomic>
#include <memory>

#include "core/app_globals.h"
#include "core/client_log.h"
#include "core/message_pump.h"
#include "resources/resource_services.h"
#include "resources/scene_users_port.h"
#include "resources/ui_sprite_loaders.h"

namespace vaelmoor {

CEffectResources* g_pEffectResources = nullptr;

namespace {

// The owner of the one table; g_pEffectResources points into it.
std::unique_ptr<CEffectResources>& EffectResourcesOwner() {
  // A function-local static is built on first use, so it does not depend on the initialisation
  // order of other globals.
  static std::unique_ptr<CEffectResources> owner;
  return owner;
}

bool ShownToGameMasters() {
  const int32_t level = AccountLevel.load();
  return level == 1 || level == 2;
}

void ShowPackLoadFail(const std::u16string& path) {
  // The account check comes first, so FirstLoadFailReport is not asked for ordinary players.
  if (ShownToGameMasters() && FirstLoadFailReport(path)) ShowResourceMessageBox(path, u"LoadFail");
}

// Selects LoadGroup's motion reader: none for a sprite pack alone, OpenMotionPack for the first
// kind, OpenMotionPack2 for the second.
enum class MotionKind { kNone, kFirst, kSecond };

// The group loaders' common steps. `quiet` shows nothing at all; `sprite_fail_as_file` reports
// a missing sprite pack with the file-load box instead of the "LoadFail" box.
bool LoadGroup(int32_t index, const std::u16string& sprite_pack, const std::u16string& motion_pack,
               MotionKind motion_kind, bool read_images_now, bool quiet, bool sprite_fail_as_file) {
  // Filled apart from the table: when a read fails, the half-read group is destroyed on return and
  // the slot is untouched.
  EffectGroup group;
  if (!group.OpenSpritePack(sprite_pack, read_images_now)) {
    if (!quiet) {
      if (sprite_fail_as_file) {
        ShowLoadFailMessage(sprite_pack);
      } else {
        ShowPackLoadFail(sprite_pack);
      }
    }
    return false;
  }
  if (motion_kind != MotionKind::kNone) {
    const bool motions = motion_kind == MotionKind::kFirst ? group.OpenMotionPack(motion_pack)
                                                           : group.OpenMotionPack2(motion_pack);
    if (!motions) {
      if (!quiet) ShowPackLoadFail(motion_pack);
      return false;
    }
  }
  if (g_pEffectResources == nullptr) {
    if (!quiet) ShowLoadFailMessage(sprite_pack);
    return false;
  }
  // A bad index is refused only here, after the files were read, and no message is shown for it.
  return g_pEffectResources->SetGroup(index, std::move(group));
}

template <typename Loader>
bool Pumped(Loader loader) {
  // The result is kept first, so a message is pumped after a failed load as well.
  const bool loaded = loader();
  PumpOneMessage();
  return loaded;
}

// A flag and not a count: several requests made before the next run collapse into one.
std::atomic<bool> g_release_requested{false};

// The groups are read by every draw without a lock: only their owner thread may clear sprites.
bool ReleaseAllowedHere() {
  // A missing table means there is nothing to release and is not logged; a call from the wrong
  // thread is.
  if (g_pEffectResources == nullptr) return false;
  if (g_pEffectResources->OnOwnerThread()) return true;
  g_ClientLog.WriteLine("resource release refused off the main thread");
  return false;
}

// Clears every loaded sprite of the group whose frame array no visible object wears. A group
// the port leaves alone (no own character, no part) stays unchanged.
void ReleaseUnworn(ReleaseStep step, int32_t index) {
  if (!ReleaseAllowedHere()) return;
  // The steps pass 48 to 75, so narrowing to 16 bits loses nothing.
  EffectGroup* group = g_pEffectResources->GetGroup(static_cast<int16_t>(index));
  if (group == nullptr) return;
  std::vector<const jSpriteFrame*> in_use;
  // A refusal must end the step here: with an empty list, each loaded sprite would count as unworn
  // and be cleared.
  if (!GetSceneUsersPort().SpritesInUse(step, index, in_use)) return;
  for (const auto& entry : group->spriteEntries) {
    if (!entry->HasFrames()) continue;
    // Use is matched by the address of the frame array, not by id, so the port must report the
    // very arrays these entries hold.
    const jSpriteFrame* frames = entry->sprite.frames.get();
    if (std::find(in_use.begin(), in_use.end(), frames) == in_use.end()) entry->sprite.Clear();
  }
}

}  // namespace

// The slots exist from the start as empty groups; SetGroup replaces their content and never grows
// the table.
CEffectResources::CEffectResources() : groups_(kGroupCount) {}

CEffectResources::~CEffectResources() {
  Clear();
}

// The pointer refers into the vector. It survives a SetGroup on the same slot, though the entries
// behind it are replaced, and it ends with Clear.
EffectGroup* CEffectResources::GetGroup(int16_t index) {
  if (index < 0 || index >= GroupCount()) return nullptr;
  return &groups_[static_cast<size_t>(index)];
}

bool CEffectResources::SetGroup(int32_t index, EffectGroup&& group) {
  // After Clear the vector is empty, so GroupCount is 0 and no index passes, even one below
  // kGroupCount.
  if (index < 0 || index >= kGroupCount || index >= GroupCount()) return false;
  // Moving in the new group destroys the slot's former entries, so pointers to their sprites must
  // not be used afterwards.
  groups_[static_cast<size_t>(index)] = std::move(group);
  return true;
}

// Unlike ReleaseUnworn this checks neither the thread nor what visible objects still wear: the
// caller must know that nothing draws with these frames.
void CEffectResources::ReleaseGroupSprites(int32_t index) {
  if (index < 0 || index >= GroupCount()) return;
  for (const auto& entry : groups_[static_cast<size_t>(index)].spriteEntries)
    entry->sprite.DeleteFrames();
}

void CEffectResources::ReleaseSkillGroups() {
  // Covers 48 to 75 except 61, then six single groups between 37 and 44; 40 and 41 keep their
  // frames.
  for (int32_t g = 48; g <= 60; ++g) ReleaseGroupSprites(g);
  for (int32_t g = 62; g <= 75; ++g) ReleaseGroupSprites(g);
  for (int32_t g : {42, 37, 38, 39, 43, 44}) ReleaseGroupSprites(g);
}

void CEffectResources::Clear() {
  // The item icon index points into the process table's entries: it goes with them.
  if (this == g_pEffectResources) GetResourcesState().item_icons.clear();
  groups_.clear();
}

// A second call does nothing, so loaded groups survive it. The constructor records the calling
// thread as owner, so the first call must come from the thread that draws.
void CreateEffectResources() {
  if (g_pEffectResources != nullptr) return;
  std::unique_ptr<CEffectResources>& owner = EffectResourcesOwner();
  owner = std::make_unique<CEffectResources>();
  g_pEffectResources = owner.get();
}

void ReleaseEffectResources() {
  g_release_requested = false;
  // The icon index points into the table's entries, so it goes before them. It is cleared here
  // because the global pointer is null by the time the destructor calls Clear, which then no
  // longer takes itself for the process table.
  GetResourcesState().item_icons.clear();
  g_pEffectResources = nullptr;
  EffectResourcesOwner().reset();
}

bool LoadSpritePackGroup(int32_t index, const std::u16string& spritePack, bool readImagesNow) {
  // The only loader that reports a failed sprite pack with the file-load box. The empty motion
  // path is never opened, since kNone skips that step.
  return LoadGroup(index, spritePack, {}, MotionKind::kNone, readImagesNow, false, true);
}

bool LoadSpriteIntoEx(int32_t index, const std::u16string& spritePack,
                      const std::u16string& motionPack, bool readImagesNow) {
  return LoadGroup(index, spritePack, motionPack, MotionKind::kFirst, readImagesNow, false, false);
}

bool LoadSpritePackGroup2(int32_t index, const std::u16string& spritePack,
                          const std::u16string& motionPack, bool readImagesNow) {
  return LoadGroup(index, spritePack, motionPack, MotionKind::kSecond, readImagesNow, false, false);
}

bool LoadUiPackGroup(int32_t index, const std::u16string& spritePackName,
                     const std::u16string& motionPackName, bool readImagesNow) {
  const std::u16string dir = ResourceDir(spritePackName);
  return LoadSpriteIntoEx(index, ResourceLocalePath(u"Ui/" + dir + u"/" + spritePackName),
                          ResourceLocalePath(u"Ui/" + dir + u"/" + motionPackName), readImagesNow);
}

bool LoadSpriteIntoExQuiet(int32_t index, const std::u16string& spritePack,
                           const std::u16string& motionPack, bool readImagesNow) {
  return LoadGroup(index, spritePack, motionPack, MotionKind::kFirst, readImagesNow, true, false);
}

bool LoadSpritePackGroupPumped(int32_t index, const std::u16string& spritePack,
                               bool readImagesNow) {
  return Pumped([&] { return LoadSpritePackGroup(index, spritePack, readImagesNow); });
}

bool LoadSpriteIntoExPumped(int32_t index, const std::u16string& spritePack,
                            const std::u16string& motionPack, bool readImagesNow) {
  return Pumped([&] { return LoadSpriteIntoEx(index, spritePack, motionPack, readImagesNow); });
}

bool LoadSpritePackGroup2Pumped(int32_t index, const std::u16string& spritePack,
                                const std::u16string& motionPack, bool readImagesNow) {
  return Pumped([&] { return LoadSpritePackGroup2(index, spritePack, motionPack, readImagesNow); });
}

bool LoadUiPackGroupPumped(int32_t index, const std::u16string& spritePackName,
                           const std::u16string& motionPackName, bool readImagesNow) {
  return Pumped(
      [&] { return LoadUiPackGroup(index, spritePackName, motionPackName, readImagesNow); });
}

void ReloadEffectGroups() {
  // Nothing is loaded here. As in ReleaseSkillGroups, 61 is left out.
  for (int32_t g = 48; g <= 60; ++g) ReleaseUnworn(ReleaseStep::kAvatarParts, g);
  for (int32_t g = 62; g <= 65; ++g) ReleaseUnworn(ReleaseStep::kAvatarParts, g);
}

void ReleaseUnusedSecondFormGroups() {
  for (int32_t g = 66; g <= 72; ++g) ReleaseUnworn(ReleaseStep::kSecondFormParts, g);
}

void ReleaseUnusedUnitedLists() {
  // The port does the work of this step, so the thread check that ReleaseUnworn makes for the
  // others is made here.
  if (ReleaseAllowedHere()) GetSceneUsersPort().ReleaseUnusedUnitedLists();
}

void ReleaseUnusedPetDecorations() {
  ReleaseUnworn(ReleaseStep::kPetDecorations, 75);
}

void ReleaseUnusedVaelDress() {
  ReleaseUnworn(ReleaseStep::kVaelDress, 73);
  ReleaseUnworn(ReleaseStep::kVaelDress, 74);
}

void RunResourceReleaseSteps() {
  // Checked once up front so that a call from the wrong thread logs one refusal; otherwise the 28
  // checks in the steps below would each log their own.
  if (!ReleaseAllowedHere()) return;
  ReloadEffectGroups();
  ReleaseUnusedSecondFormGroups();
  ReleaseUnusedUnitedLists();
  ReleaseUnusedPetDecorations();
  ReleaseUnusedVaelDress();
}

void RequestResourceRelease() {
  g_release_requested = true;
}

bool ResourceReleaseRequested() {
  return g_release_requested.load();
}

bool RunRequestedResourceRelease() {
  // When the steps cannot run here the flag stays set, so the request waits for a later call on
  // the owner thread.
  if (!g_release_requested.load() || g_pEffectResources == nullptr ||
      !g_pEffectResources->OnOwnerThread())
    return false;
  // Cleared before the steps, so a request that arrives while they run is kept for the next call
  // instead of being wiped.
  g_release_requested = false;
  RunResourceReleaseSteps();
  return true;
}

}  // namespace vaelmoor
