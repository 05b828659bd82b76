/*
 * Runs a banner as a small state machine: Show resets it above the screen, AddMessage fills the
 * queue, and Tick moves it step by step down, along and back up. Show has to come before
 * AddMessage, since it empties the queue and texts for a hidden box are dropped. Place sets the
 * geometry that scrolling and drawing share, and Count is raised with each push so that it matches
 * Messages. Once the repeats are used up, Tick slides the box out and clears the queue.
 */
#include "features/notice_box/notice_box.h"

#include <cwctype>

#include "core/process_owned.h"
#include "device/jdib16.h"
#include "device/render_device.h"
#include "gui/chat_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "platform/format.h"
#include "resources/text_renderer.h"
#include "resources/text_wrap.h"
#include "resources/ui_sprite_loaders.h"
#include "tables/string_tbl.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {

namespace {

constexpr int32_t kChatWrapWidth = 371;
constexpr uint32_t kChatColour = 0xFFFFFF00u;
constexpr size_t kKeyParts = 4;
constexpr size_t kPartUnits = 1023;

// The units count the terminator, so a limit of 256 keeps 255 characters; units must be at least
// 1.
std::u16string Cut(std::u16string text, size_t units) {
  if (text.size() > units - 1) text.resize(units - 1);
  return text;
}

// `_wtoi`: optional sign, then the leading decimal digits.
int32_t LeadingNumber(std::u16string_view text) {
  size_t at = 0;
  bool negative = false;
  if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) negative = text[at++] == u'-';
  int64_t value = 0;
  for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at) {
    value = value * 10 + (text[at] - u'0');
    // Stops before more digits could overflow the 64-bit value.
    if (value > INT32_MAX) break;
  }
  return static_cast<int32_t>(negative ? -value : value);
}

}  // namespace

std::span<const char16_t* const> NoticeBox::SpriteFiles() {
  static constexpr const char16_t* kFiles[] = {u"noticebox.spr", u"NoticeBox_Back.spr"};
  return kFiles;
}

bool NoticeBox::LoadSprites() {
  ReleaseSprites();
  if (!LoadUISprite(BoxSprite, SpriteFiles()[0]) || !LoadUISprite(BackSprite, SpriteFiles()[1])) {
    ReleaseSprites();
    return false;
  }
  Loaded = 1;
  return true;
}

void NoticeBox::ReleaseSprites() {
  BoxSprite.reset();
  BackSprite.reset();
  Loaded = 0;
}

// With a box 600 wide on a 1024 screen X becomes 212. Y is set to minus the height, which puts the
// box just above the top edge.
void NoticeBox::Place(int32_t screenWidth) {
  Frame = screenWidth > 800 ? 1 : 0;
  Width = FrameWidth(BoxSprite.get(), Frame);
  Height = FrameHeight(BoxSprite.get(), Frame);
  X = (screenWidth - Width) / 2 + (Frame == 0 ? 23 : 0);
  Y = -Height;
}

bool NoticeBox::Show(int32_t screenWidth, int32_t repeats) {
  if (Loaded == 0 && !LoadSprites()) return false;
  Place(screenWidth);
  TextY = 26;
  Step = 1;
  Shown = 1;
  Hiding = 0;
  Messages.clear();
  Count = 0;
  Index = 0;
  Repeats = repeats;
  return true;
}

void NoticeBox::SetCurrentLength() {
  const bool valid = Index >= 0 && static_cast<size_t>(Index) < Messages.size();
  TextLength = valid ? static_cast<int32_t>(Messages[static_cast<size_t>(Index)].size()) : 0;
}

void NoticeBox::AddMessage(std::u16string_view text) {
  if (Shown == 0) return;
  Messages.push_back(ExpandMessageKey(text));
  ++Count;
  SetCurrentLength();
  // Only the first text starts scrolling here; later ones wait until ScrollStep reaches them.
  if (Count == 1) {
    TextX = Width + X - 32;
    EchoToChat();
  }
}

void NoticeBox::Tick() {
  // Hiding is tested first, because a box on its way out also has Y below 0 and would otherwise be
  // moved down again.
  if (Hiding != 0) {
    if (Y > -Height) Y -= Step;
    if (Y <= -Height) {
      Shown = 0;
      Messages.clear();
      Count = 0;
      Index = 0;
    }
    return;
  }
  if (Y < 0) {
    Y += Step;
    return;
  }
  if (Repeats > 0) {
    ScrollStep();
    return;
  }
  Hiding = 1;
}

void NoticeBox::ScrollStep() {
  // A character is taken as 7.5 pixels wide, an estimate instead of a measured width. With X 212
  // and 40 characters the end is 249 - 300 = -51, so the text runs to -52 before the next one
  // starts.
  const auto end = static_cast<int32_t>((X + 37) - TextLength * 7.5);
  if (TextX >= end) {
    --TextX;
    return;
  }
  if (Index != Count - 1) {
    ++Index;
  } else {
    // A repeat is a pass over the whole queue, so it is counted only after the last text.
    --Repeats;
    Index = 0;
  }
  SetCurrentLength();
  if (Repeats < 1) return;
  TextX = Width + X - 32;
  EchoToChat();
}

void NoticeBox::EchoToChat() const {
  if (Index < 0 || static_cast<size_t>(Index) >= Messages.size()) return;
  const std::u16string line = Cut(Messages[static_cast<size_t>(Index)], kChatLineUnits);
  CGUIDialog* chat = FindDialog(kChatWindowDialogId);
  auto* list = chat != nullptr ? static_cast<CGUIListBox*>(chat->GetControl(kChatList, kGuiListBox))
                               : nullptr;
  if (list == nullptr) return;
  if (list->GetItemCount() > 1 && list->GetItem(0) != nullptr && list->GetItem(0)->text[0] == 0)
    list->RemoveItem(0);
  for (const std::u16string& piece :
       WrapTextPieces(GetGuiServices().textRenderer, line, kChatWrapWidth))
    list->AddItem(piece.c_str(), kChatColour, 0);
  list->UpdateRects();
  list->scrollBar.ScrollToEnd();
}

void NoticeBox::Draw() {
  if (Shown == 0 || BoxSprite == nullptr || BackSprite == nullptr) return;
  BoxSprite->DrawFrame(Frame, X, Y);
  CRenderDevice* device = g_pRenderDevice;
  // The panel marks its pixels at depth 0; the text then shows only on them.
  SetQuadDepth(0.0f);
  if (device != nullptr) {
    device->SetZEnable(true);
    device->SetZFunc(CompareFunc::kAlways);
  }
  BackSprite->DrawFrame(Frame, X + 37, Y + 26);
  if (device != nullptr) device->SetZFunc(CompareFunc::kEqual);
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (Y >= 0 && text != nullptr && Index >= 0 && static_cast<size_t>(Index) < Messages.size()) {
    SelectGuiFontSlot(1);
    text->DrawText(TextX, TextY, Messages[static_cast<size_t>(Index)], 1, 0.75f, TextColour, 255,
                   0xFF000000u);
    // The flush has to come before the depth test is put back, or text still waiting in the
    // renderer would be drawn without the clipping to the panel.
    text->Flush();
    SelectGuiFontSlot(0);
  }
  if (device != nullptr) {
    device->SetZFunc(CompareFunc::kLessEqual);
    device->SetZEnable(false);
  }
  SetQuadDepth(1.0f);
}

void NoticeBox::Relayout(int32_t screenWidth) {
  if (Loaded == 0) return;
  Place(screenWidth);
  TextX = Width + X + 32;
}

NoticeBox& GetNoticeBox() {
  return ProcessOwned<NoticeBox>();
}

// A key needs a digit right after the #, so "#hello" stays plain text. "#7#ab#c" gives the parts
// 7, ab and c, and formats string 7 with ab, c and an empty third argument.
std::u16string ExpandMessageKey(std::u16string_view text) {
  if (text.size() < 2 || text[0] != u'#' || text[1] < u'0' || text[1] > u'9')
    return Cut(std::u16string(text), NoticeBox::kTextUnits);
  std::vector<std::u16string> parts;
  std::u16string_view rest = text.substr(1);
  while (!rest.empty()) {
    const size_t mark = rest.find(u'#');
    parts.emplace_back(rest.substr(0, std::min(mark, kPartUnits)));
    if (mark == std::u16string_view::npos) break;
    rest = rest.substr(mark + 1);
    if (parts.size() > kKeyParts) break;
  }
  if (parts.size() > kKeyParts) return {};
  const char16_t* format = StringText(LeadingNumber(parts[0]));
  const std::u16string table = format != nullptr ? format : u"";
  // A lone id skips the formatter, so a percent sign in its text stays as it is.
  if (parts.size() == 1) return Cut(table, NoticeBox::kTextUnits);
  // A format with more conversions than parts gets empty ones.
  parts.resize(kKeyParts);
  return Cut(FormatW(table, parts[1], parts[2], parts[3]), NoticeBox::kTextUnits);
}

}  // namespace vaelmoor
