#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace vaelmoor {

class jMotionSet;

// The n-th word (from 1) of a line, words being runs of characters other than space and tab;
// its length, or 0 with `out` empty when the line has fewer words.
int32_t GetNthWord(std::u16string_view text, std::u16string& out, int32_t n);

// True for a non-null, non-empty text of '0'..'9' only.
bool IsDigitsOnly(const char16_t* text);
bool IsDigitsOnlyA(const char* text);

// Upper-cases ASCII letters in place; the text's length (0 for null or empty).
int32_t ToUpperAsciiW(char16_t* text);

// Dialogs 27000, 16053 and 16060 and the flags beside them.
extern uint8_t& ViewFlagDialogsHidden;
extern uint8_t& DialogHidePending;
bool HideDialogAndSetPending();
void ToggleViewFlagDialogs(bool hide);
bool IsViewFlagOn();

bool IsStatePair3And4();  // character selection, running
bool IsStateFive();       // server index 5
bool IsCode1012();        // the numeric launch parameter

// Replaces the owner's motion set with one read from `path`; the owner is left empty when the
// file cannot be read.
void ReloadMotionSet(std::unique_ptr<jMotionSet>& owner, const std::u16string& path);

// Low and high words of the total and the available physical memory, then the memory load in
// percent. True; zeros when the figures cannot be read.
bool GetMemoryStatus(uint32_t out[5]);

// Messenger list rows and their order for the current sort column (0..5).
struct MessengerRow {
  std::string name;
  int32_t number = 0;
  uint8_t level = 255;  // 255: none
  int8_t state = 0;
};
struct MessengerRow2 {
  std::string name;
  std::u16string text;
};
extern int32_t& MessengerSortColumn;
extern bool& MessengerSortDescending;
bool MessengerRowLess(const MessengerRow& a, const MessengerRow& b);
bool MessengerRowLess2(const MessengerRow2& a, const MessengerRow2& b);

}  // namespace vaelmoor
