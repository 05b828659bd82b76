#include "world/name_plate_text.h"

#include <algorithm>

#include "platform/wide_text.h"
#include "resources/text_codec.h"
#include "resources/text_renderer.h"
#include "tables/string_tbl.h"
#include "world/scene_draw_support.h"

namespace vaelmoor {
namespace {

// "[" + tag + "]" in 24 characters with the terminator.
constexpr size_t kLabelCapacity = 24;
// The renderer draws at most this many bytes of a text, and measures at most the second.
constexpr size_t kDrawnBytes = 511;
constexpr size_t kMeasuredBytes = 1023;

}  // namespace

bool NamePlateText::Matches(const SceneTextStamp& stamp, std::u16string_view name,
                            std::u16string_view tag, std::u16string_view guild) const {
  return built_ && stamp_ == stamp && sourceName_ == name && sourceTag_ == tag &&
         sourceGuild_ == guild;
}

void NamePlateText::Update(CTextRenderer& renderer, std::u16string_view name,
                           std::u16string_view tag, std::u16string_view guild) {
  const SceneTextStamp stamp = SceneTextStamp::Now(&renderer);
  if (Matches(stamp, name, tag, guild)) return;
  built_ = true;
  ++builds_;
  stamp_ = stamp;
  sourceName_.assign(name);
  sourceTag_.assign(tag);
  sourceGuild_.assign(guild);

  name_ = PlainSceneText(name);
  // The tag stays within its buffer: a longer tag is cut.
  std::u16string label = u"[" + std::u16string(tag) + u"]";
  if (label.size() > kLabelCapacity - 1) {
    label.resize(kLabelCapacity - 2);
    label += u"]";
  }
  label_ = PlainSceneText(label);
  labelShown_ = WcsICmp(label_, StringText(1012100)) != 0 && WcsICmp(label_, u"[]") != 0;
  guild_ = PlainSceneText(guild);
  nameBytes_ = EncodeText(name_, kDrawnBytes);
  labelBytes_ = EncodeText(label_, kDrawnBytes);
  guildBytes_ = EncodeText(guild_, kDrawnBytes);
  width_ = std::max(renderer.GetTextWidthA(EncodeText(name_, kMeasuredBytes)),
                    renderer.GetTextWidthA(EncodeText(label_, kMeasuredBytes)));
}

}  // namespace vaelmoor
