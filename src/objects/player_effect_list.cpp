// The players' own effect lists: one effect of each kind, owned by the list, in the order added.

#include <memory>
#include <vector>

#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"

namespace vaelmoor {
namespace {

// Takes ownership in every case: a null result means the effect was null or its type is already
// listed, and a refused duplicate is destroyed on return. The list and its draw flag then stay
// unchanged. The returned pointer is only borrowed from the list.
jObject_Effect* AddUnique(std::vector<std::unique_ptr<jObject_Effect>>& list,
                          std::unique_ptr<jObject_Effect> effect, uint8_t drawFlag,
                          uint8_t& listDrawFlag) {
  if (effect == nullptr) return nullptr;
  for (const auto& entry : list)
    if (entry != nullptr && entry->GetTypeId() == effect->GetTypeId()) return nullptr;
  list.push_back(std::move(effect));
  // One flag serves the whole list, so the effect added last decides it for all of them.
  listDrawFlag = drawFlag;
  return list.back().get();
}

}  // namespace

jObject_Effect* jObject_Player::AddEffectUnique(std::unique_ptr<jObject_Effect> effect,
                                                uint8_t drawFlag) {
  return AddUnique(m_auraEffects, std::move(effect), drawFlag, m_marks.effectsBehind);
}

jObject_Effect* jObject_MyPlayer::AddEffectUnique(std::unique_ptr<jObject_Effect> effect,
                                                  uint8_t drawFlag) {
  return AddUnique(m_auraEffects, std::move(effect), drawFlag, m_marks.effectsBehind);
}

}  // namespace vaelmoor
