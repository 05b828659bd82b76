#include "world/monster_label_text.h"

#include "resources/text_renderer.h"
#include "world/monster_dictionary_port.h"
#include "world/monster_labels.h"

namespace vaelmoor {
namespace {

// The dictionary's buffer holds 63 characters and the terminator.
constexpr size_t kLabelLength = 63;

}  // namespace

bool MonsterLabelText::Matches(const SceneTextStamp& stamp, MonsterDictionaryPort& names,
                               int32_t kind) const {
  return built_ && kind_ == kind && stamp_ == stamp && namesVersion_ == names.NamesVersion();
}

void MonsterLabelText::Update(CTextRenderer* renderer, MonsterDictionaryPort& names, int32_t kind) {
  const SceneTextStamp stamp = SceneTextStamp::Now(renderer);
  if (Matches(stamp, names, kind)) return;
  built_ = true;
  ++builds_;
  kind_ = kind;
  stamp_ = stamp;
  namesVersion_ = names.NamesVersion();
  // The label's name is written over the entry name's buffer, cut to it both times.
  text_ = names.EntryName(kind);
  if (text_.size() > kLabelLength) text_.resize(kLabelLength);
  box_ = MonsterLabelBoxWidth(renderer != nullptr ? renderer->GetTextWidth(text_) : 0);
  shown_ = names.LabelText(kind, text_) != 0;
  if (text_.size() > kLabelLength) text_.resize(kLabelLength);
}

}  // namespace vaelmoor
