/*
 * Answers text checks from one set of allowed characters and one filtered word, both chosen by the
 * test. Each check first logs a short tag, so a test can also see which checks ran and in what
 * order.
 */
#pragma once

// Installed while it lives; records the calls and answers what the test sets.

#include <cstdint>
#include <string>
#include <vector>

#include <string>

#include "gui/text_check_port.h"

namespace vaelmoor::test {

class TextCheckPortFake final : public TextCheckPort {
 public:
  TextCheckPortFake() { SetTextCheckPort(this); }
  ~TextCheckPortFake() override { SetTextCheckPort(nullptr); }
  TextCheckPortFake(const TextCheckPortFake&) = delete;
  TextCheckPortFake& operator=(const TextCheckPortFake&) = delete;

  bool IsNameCharacter(char16_t c) override {
    calls.push_back("name-char");
    // With the set left empty, every character is refused.
    return nameCharacters.find(c) != std::u16string::npos;
  }
  bool ContainsFilteredWord(const std::u16string& text) override {
    calls.push_back("filter");
    // An empty word is found in any text, so the second condition makes "no word set" mean
    // "nothing filtered".
    return text.find(filteredWord) != std::u16string::npos && !filteredWord.empty();
  }
  // Every filtered word becomes asterisks.
  std::u16string FilterChatText(const std::u16string& text, int32_t) override {
    calls.push_back("replace");
    // Works on a copy. With the word "bad", "a bad badge" becomes "a *** ***ge"; an empty word
    // returns early, since the loop would never move past it.
    std::u16string out = text;
    if (filteredWord.empty()) return out;
    for (size_t at = out.find(filteredWord); at != std::u16string::npos;
         at = out.find(filteredWord, at + filteredWord.size()))
      out.replace(at, filteredWord.size(), std::u16string(filteredWord.size(), u'*'));
    return out;
  }

  std::u16string nameCharacters;
  std::u16string filteredWord;
  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
