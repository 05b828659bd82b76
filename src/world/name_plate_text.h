#pragma once

// The texts of another player's name plate as the plate draws them: the name, the "[tag]" label
// and the guild line made safe to draw, in the code page's bytes, with the width the plate is
// sized by. They are worked out again only when a text, the renderer, its current font, the code
// page or the string table changes, so that a plate drawn every frame copies and measures
// nothing. Main thread.

#include <cstdint>
#include <string>
#include <string_view>

#include "world/scene_text_stamp.h"

namespace vaelmoor {

class CTextRenderer;

class NamePlateText {
 public:
  // Brings the texts up to date for `renderer` as it stands (its current font measures them).
  void Update(CTextRenderer& renderer, std::u16string_view name, std::u16string_view tag,
              std::u16string_view guild);

  // The name and the label as drawn, and the bytes the renderer draws of them.
  const std::u16string& Name() const { return name_; }
  const std::string& NameBytes() const { return nameBytes_; }
  const std::u16string& Label() const { return label_; }
  const std::string& LabelBytes() const { return labelBytes_; }
  // Whether the label is drawn beside the name: it is neither the string table's empty label
  // (text 1012100) nor "[]", ignoring case.
  bool LabelShown() const { return labelShown_; }
  // The wider of the name and the label in the font current at the update.
  int32_t Width() const { return width_; }
  const std::u16string& Guild() const { return guild_; }
  const std::string& GuildBytes() const { return guildBytes_; }
  // How often the texts were worked out.
  uint32_t Builds() const { return builds_; }

 private:
  bool Matches(const SceneTextStamp& stamp, std::u16string_view name, std::u16string_view tag,
               std::u16string_view guild) const;

  bool built_ = false;
  SceneTextStamp stamp_;
  std::u16string sourceName_;
  std::u16string sourceTag_;
  std::u16string sourceGuild_;
  std::u16string name_;
  std::string nameBytes_;
  std::u16string label_;
  std::string labelBytes_;
  bool labelShown_ = false;
  int32_t width_ = 0;
  std::u16string guild_;
  std::string guildBytes_;
  uint32_t builds_ = 0;
};

}  // namespace vaelmoor
