/*
 * Turns the three source texts of a name plate into the strings, bytes and width its draw uses.
 * Update compares the sources in place with copies kept from the last build and returns early when
 * they and the stamp are unchanged. Otherwise it replaces the copies and all results together.
 */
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

bool PlateSource::Holds(std::u16string_view text) const {
  const std::size_t n = text.size();
  // The length test comes first so that the comparison stays within the source.
  if (n > max || std::char_traits<char16_t>::compare(data, text.data(), n) != 0) return false;
  // The source must also end here: "Bob" does not hold "Bo". At n == max there is no unit left to
  // read.
  return n == max || data[n] == 0;
}

std::u16string_view PlateSource::View() const {
  std::size_t n = 0;
  while (n < max && data[n] != 0) ++n;
  return std::u16string_view(data, n);
}

bool NamePlateText::Matches(const SceneTextStamp& stamp, PlateSource name, PlateSource tag,
                            PlateSource guild) const {
  return built_ && stamp_ == stamp && name.Holds(sourceName_) && tag.Holds(sourceTag_) &&
         guild.Holds(sourceGuild_);
}

void NamePlateText::Update(CTextRenderer& renderer, PlateSource nameSource, PlateSource tagSource,
                           PlateSource guildSource) {
  const SceneTextStamp stamp = SceneTextStamp::Now(&renderer);
  if (Matches(stamp, nameSource, tagSource, guildSource)) return;
  built_ = true;
  ++builds_;
  stamp_ = stamp;
  nameLine_ = labelLine_ = guildLine_ = {};
  const std::u16string_view name = nameSource.View();
  const std::u16string_view tag = tagSource.View();
  const std::u16string_view guild = guildSource.View();
  sourceName_.assign(name);
  sourceTag_.assign(tag);
  sourceGuild_.assign(guild);

  name_ = PlainSceneText(name);
  // The tag stays within its buffer: a longer tag is cut.
  std::u16string label = u"[" + std::u16string(tag) + u"]";
  // A tag of 30 makes a label of 32, which is cut to 22 and closed again, leaving 23 with 21 units
  // of the tag.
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
  // Encoded anew because measuring takes more bytes than drawing. The label counts even when it is
  // not shown; the guild line does not.
  width_ = std::max(renderer.GetTextWidthA(EncodeText(name_, kMeasuredBytes)),
                    renderer.GetTextWidthA(EncodeText(label_, kMeasuredBytes)));
}

}  // namespace vaelmoor
