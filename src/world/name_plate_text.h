#pragma once

// The texts of another player's name plate as the plate draws them: the name, the "[tag]" label
// and the guild line made safe to draw, in the code page's bytes, with the width the plate is
// sized by. They are worked out again only when a text, the renderer, its current font, the code
// page or the string table changes, so that a plate drawn every frame copies and measures
// nothing. Main thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "resources/fixed_string.h"
#include "resources/text_renderer.h"
#include "world/scene_text_stamp.h"

namespace vaelmoor {

// A plate's source text read where it stands: up to its first 0, at most `max` units (a view is
// its whole text). Compared with the text a plate was built from in one walk, without taking
// its length first.
struct PlateSource {
  PlateSource(std::u16string_view text) : data(text.data()), max(text.size()) {}
  PlateSource(const std::u16string& text) : PlateSource(std::u16string_view(text)) {}
  PlateSource(const char16_t* text) : PlateSource(std::u16string_view(text)) {}
  PlateSource(const jString& text) : data(text.text), max(jString::kMaxLength) {}
  template <std::size_t N>
  PlateSource(const std::array<char16_t, N>& text) : data(text.data()), max(N) {}
  // Whether the source's text is `text` (which holds no 0).
  bool Holds(std::u16string_view text) const;
  std::u16string_view View() const;

  const char16_t* data;
  std::size_t max;
};

class NamePlateText {
 public:
  // Brings the texts up to date for `renderer` as it stands (its current font measures them).
  void Update(CTextRenderer& renderer, PlateSource name, PlateSource tag, PlateSource guild);

  // The cached lines of the drawn name, label and guild line, kept from draw to draw (for
  // CTextRenderer::DrawText of a kept line); dropped whenever the texts are worked out again.
  KeptTextLine& NameLine() { return nameLine_; }
  KeptTextLine& LabelLine() { return labelLine_; }
  KeptTextLine& GuildLine() { return guildLine_; }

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
  bool Matches(const SceneTextStamp& stamp, PlateSource name, PlateSource tag,
               PlateSource guild) const;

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
  KeptTextLine nameLine_;
  KeptTextLine labelLine_;
  KeptTextLine guildLine_;
};

}  // namespace vaelmoor
