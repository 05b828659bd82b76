/*
 * Names the key codes that input code compares against, as plain constants with no logic. The
 * names are also macros in windows.h, so that header must not come before this one in a source
 * file: the macros would replace the names being declared here.
 */
#pragma once

#include <cstdint>

namespace vaelmoor {

// Virtual-key codes with the Windows values. Letters and digits are their ASCII upper-case
// codes ('A' 0x41 .. 'Z' 0x5A, '0' 0x30 .. '9' 0x39).
inline constexpr uint32_t VK_LBUTTON = 0x01;
inline constexpr uint32_t VK_RBUTTON = 0x02;
// Ctrl+Break, a key code in the middle of the mouse buttons, so the range 0x01 to 0x04 is not
// buttons alone.
inline constexpr uint32_t VK_CANCEL = 0x03;
inline constexpr uint32_t VK_MBUTTON = 0x04;
inline constexpr uint32_t VK_BACK = 0x08;
inline constexpr uint32_t VK_TAB = 0x09;
inline constexpr uint32_t VK_CLEAR = 0x0C;
inline constexpr uint32_t VK_RETURN = 0x0D;
// Shift, Ctrl and Alt (VK_MENU) without a side; the codes that tell left from right begin at
// VK_LSHIFT.
inline constexpr uint32_t VK_SHIFT = 0x10;
inline constexpr uint32_t VK_CONTROL = 0x11;
inline constexpr uint32_t VK_MENU = 0x12;
inline constexpr uint32_t VK_PAUSE = 0x13;
// Caps Lock.
inline constexpr uint32_t VK_CAPITAL = 0x14;
inline constexpr uint32_t VK_KANA = 0x15;
// Same value as VK_KANA, so a switch cannot have a case for both; the keyboard language tells them
// apart.
inline constexpr uint32_t VK_HANGUL = 0x15;
inline constexpr uint32_t VK_JUNJA = 0x17;
inline constexpr uint32_t VK_FINAL = 0x18;
inline constexpr uint32_t VK_HANJA = 0x19;
// Shares its value with VK_HANJA in the same way.
inline constexpr uint32_t VK_KANJI = 0x19;
inline constexpr uint32_t VK_ESCAPE = 0x1B;
inline constexpr uint32_t VK_CONVERT = 0x1C;
inline constexpr uint32_t VK_NONCONVERT = 0x1D;
inline constexpr uint32_t VK_SPACE = 0x20;
// Page Up; VK_NEXT is Page Down.
inline constexpr uint32_t VK_PRIOR = 0x21;
inline constexpr uint32_t VK_NEXT = 0x22;
inline constexpr uint32_t VK_END = 0x23;
inline constexpr uint32_t VK_HOME = 0x24;
inline constexpr uint32_t VK_LEFT = 0x25;
inline constexpr uint32_t VK_UP = 0x26;
inline constexpr uint32_t VK_RIGHT = 0x27;
inline constexpr uint32_t VK_DOWN = 0x28;
inline constexpr uint32_t VK_SELECT = 0x29;
inline constexpr uint32_t VK_PRINT = 0x2A;
inline constexpr uint32_t VK_EXECUTE = 0x2B;
// The Print Screen key; VK_PRINT is a different key.
inline constexpr uint32_t VK_SNAPSHOT = 0x2C;
inline constexpr uint32_t VK_INSERT = 0x2D;
inline constexpr uint32_t VK_DELETE = 0x2E;
inline constexpr uint32_t VK_HELP = 0x2F;
inline constexpr uint32_t VK_LWIN = 0x5B;
inline constexpr uint32_t VK_RWIN = 0x5C;
inline constexpr uint32_t VK_APPS = 0x5D;
// The keypad digits run without a gap, so code - VK_NUMPAD0 is the digit: 0x67 - 0x60 = 7. They
// differ from the digits of the main row, where 7 is 0x37. They also overlap lower-case ASCII ('a'
// is 0x61, VK_NUMPAD1), so a letter must be made upper-case before it is used as a key code.
inline constexpr uint32_t VK_NUMPAD0 = 0x60;
inline constexpr uint32_t VK_NUMPAD1 = 0x61;
inline constexpr uint32_t VK_NUMPAD2 = 0x62;
inline constexpr uint32_t VK_NUMPAD3 = 0x63;
inline constexpr uint32_t VK_NUMPAD4 = 0x64;
inline constexpr uint32_t VK_NUMPAD5 = 0x65;
inline constexpr uint32_t VK_NUMPAD6 = 0x66;
inline constexpr uint32_t VK_NUMPAD7 = 0x67;
inline constexpr uint32_t VK_NUMPAD8 = 0x68;
inline constexpr uint32_t VK_NUMPAD9 = 0x69;
inline constexpr uint32_t VK_MULTIPLY = 0x6A;
inline constexpr uint32_t VK_ADD = 0x6B;
inline constexpr uint32_t VK_SEPARATOR = 0x6C;
inline constexpr uint32_t VK_SUBTRACT = 0x6D;
inline constexpr uint32_t VK_DECIMAL = 0x6E;
inline constexpr uint32_t VK_DIVIDE = 0x6F;
// Function key n is VK_F1 + n - 1, so F5 is 0x70 + 4 = 0x74.
inline constexpr uint32_t VK_F1 = 0x70;
inline constexpr uint32_t VK_F2 = 0x71;
inline constexpr uint32_t VK_F3 = 0x72;
inline constexpr uint32_t VK_F4 = 0x73;
inline constexpr uint32_t VK_F5 = 0x74;
inline constexpr uint32_t VK_F6 = 0x75;
inline constexpr uint32_t VK_F7 = 0x76;
inline constexpr uint32_t VK_F8 = 0x77;
inline constexpr uint32_t VK_F9 = 0x78;
inline constexpr uint32_t VK_F10 = 0x79;
inline constexpr uint32_t VK_F11 = 0x7A;
inline constexpr uint32_t VK_F12 = 0x7B;
inline constexpr uint32_t VK_NUMLOCK = 0x90;
inline constexpr uint32_t VK_SCROLL = 0x91;
inline constexpr uint32_t VK_LSHIFT = 0xA0;
inline constexpr uint32_t VK_RSHIFT = 0xA1;
inline constexpr uint32_t VK_LCONTROL = 0xA2;
inline constexpr uint32_t VK_RCONTROL = 0xA3;
inline constexpr uint32_t VK_LMENU = 0xA4;
inline constexpr uint32_t VK_RMENU = 0xA5;
// The characters noted beside the numbered OEM keys are those of a US keyboard; other layouts put
// other characters on them.
inline constexpr uint32_t VK_OEM_1 = 0xBA;       // ';:'
inline constexpr uint32_t VK_OEM_PLUS = 0xBB;    // '=+'
inline constexpr uint32_t VK_OEM_COMMA = 0xBC;   // ',<'
inline constexpr uint32_t VK_OEM_MINUS = 0xBD;   // '-_'
inline constexpr uint32_t VK_OEM_PERIOD = 0xBE;  // '.>'
inline constexpr uint32_t VK_OEM_2 = 0xBF;       // '/?'
inline constexpr uint32_t VK_OEM_3 = 0xC0;       // '`~'
// Not next to VK_OEM_3: the codes jump from 0xC0 to 0xDB, so an OEM key cannot be worked out by
// counting on from VK_OEM_1.
inline constexpr uint32_t VK_OEM_4 = 0xDB;       // '[{'
inline constexpr uint32_t VK_OEM_5 = 0xDC;       // '\|'
inline constexpr uint32_t VK_OEM_6 = 0xDD;       // ']}'
inline constexpr uint32_t VK_OEM_7 = 0xDE;       // quote
// Reported in place of the real key when an input method has taken the key press.
inline constexpr uint32_t VK_PROCESSKEY = 0xE5;

}  // namespace vaelmoor
