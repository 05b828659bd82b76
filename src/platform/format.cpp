/*
 * Formats text in the manner of the MSVC printf, in narrow and UTF-16 form, from arguments that
 * carry their own type. Run copies plain text and hands each '%' to Conversion, which parses it
 * into a Spec, takes its arguments in order and passes the value to the Emit methods. When the
 * Spec or the argument does not fit, the conversion's own text is written instead. Numbers are
 * printed by the host's snprintf through a rebuilt format string, while text, characters, pointers
 * and non-finite reals are built and padded here. The fixed-buffer forms build the whole text
 * first and then cut it to fit.
 */
#include "platform/format.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/code_page.h"

namespace vaelmoor {
namespace {

// Widths and precisions beyond this are refused: a format from a table or a server must not
// be able to ask for gigabytes of padding.
constexpr int kMaxFieldSize = 65535;

// The names match the prefixes as spelled in a format. None means no prefix was given.
enum class Length { None, hh, h, l, ll, I64, I32, I, j, z, t, L, w };

// One parsed conversion. A width or precision of -1 means not given, which differs from 0: "%.0f"
// and "%.f" both ask for precision 0, while "%f" leaves the default to snprintf.
struct Spec {
  bool left = false, plus = false, space = false, alt = false, zero = false;
  int width = -1;
  int precision = -1;
  Length length = Length::None;
  char conv = 0;
};

// Char is char or char16_t, told apart by size through kWide. An object serves one Run, since that
// moves the output away and uses up the arguments. The format and arguments are only borrowed and
// must outlive it.
template <typename Char>
class Formatter {
 public:
  using View = std::basic_string_view<Char>;
  using String = std::basic_string<Char>;

  Formatter(View format, std::span<const FormatArg> args) : format_(format), args_(args) {}

  String Run() {
    size_t i = 0;
    while (i < format_.size()) {
      const Char c = format_[i];
      if (c != '%') {
        out_.push_back(c);
        ++i;
        continue;
      }
      i = Conversion(i);
    }
    return std::move(out_);
  }

 private:
  static constexpr bool kWide = sizeof(Char) == 2;

  // Gives null once the arguments run out, and then leaves the position where it is.
  const FormatArg* Next() { return next_ < args_.size() ? &args_[next_++] : nullptr; }

  void AppendAscii(std::string_view s) {
    for (char ch : s) out_.push_back(static_cast<Char>(static_cast<unsigned char>(ch)));
  }

  // Width counts output units, not characters. Left alignment wins over zero padding: "ab" in
  // width 5 becomes "000ab" with the zero flag, but "ab" and three spaces when the left flag is
  // set too.
  void AppendPadded(View body, const Spec& fmt, bool zeroAllowed) {
    const size_t width = fmt.width > 0 ? static_cast<size_t>(fmt.width) : 0;
    const size_t pad = body.size() < width ? width - body.size() : 0;
    if (fmt.left) {
      out_.append(body);
      out_.append(pad, static_cast<Char>(' '));
    } else {
      out_.append(pad, static_cast<Char>(zeroAllowed && fmt.zero ? '0' : ' '));
      out_.append(body);
    }
  }

  // Parses the conversion at `start` (a '%'); returns the index after it.
  size_t Conversion(size_t start) {
    size_t i = start + 1;
    const size_t n = format_.size();
    Spec fmt;
    // Flags may come in any order and repeat. A leading 0 is taken here, so "%05d" parses as the
    // zero flag and width 5.
    for (; i < n; ++i) {
      const Char c = format_[i];
      if (c == '-')
        fmt.left = true;
      else if (c == '+')
        fmt.plus = true;
      else if (c == ' ')
        fmt.space = true;
      else if (c == '#')
        fmt.alt = true;
      else if (c == '0')
        fmt.zero = true;
      else
        break;
    }
    bool widthStar = false, precisionStar = false, tooBig = false;
    if (i < n && format_[i] == '*') {
      widthStar = true;
      ++i;
    } else {
      i = Number(i, fmt.width, tooBig);
    }
    if (i < n && format_[i] == '.') {
      ++i;
      if (i < n && format_[i] == '*') {
        precisionStar = true;
        ++i;
      } else {
        // A point without digits means precision 0, because Number leaves the value alone when it
        // finds none.
        fmt.precision = 0;
        i = Number(i, fmt.precision, tooBig);
      }
    }
    i = LengthPrefix(i, fmt.length);
    if (i >= n) {  // the format ends inside the conversion
      out_.append(format_.substr(start));
      return n;
    }
    const Char conv = format_[i++];
    const View text = format_.substr(start, i - start);
    // A unit outside ASCII becomes '?', which is no known conversion, so narrowing it cannot turn
    // it into a valid letter by accident.
    fmt.conv = conv < 0x80 ? static_cast<char>(conv) : '?';

    // Take the arguments this conversion would read, then check them.
    bool ok = !tooBig;
    // Arguments are read in the order width, precision, value. Reading goes on after a failure so
    // that later conversions stay in step: "%70000d %d" with 1 and 2 writes "%70000d 2".
    if (widthStar) {
      const FormatArg* a = Next();
      if (a == nullptr || !IsInt32(*a)) {
        ok = false;
      } else {
        const int32_t w = static_cast<int32_t>(a->integer());
        if (w < 0) fmt.left = true;
        // Negated in 64 bits, since the lowest 32-bit value has no positive counterpart. A width
        // of -5 acts as left alignment in width 5.
        const int64_t abs = w < 0 ? -static_cast<int64_t>(w) : w;
        if (abs > kMaxFieldSize) ok = false;
        fmt.width = static_cast<int>(abs);
      }
    }
    if (precisionStar) {
      const FormatArg* a = Next();
      if (a == nullptr || !IsInt32(*a)) {
        ok = false;
      } else {
        const int32_t p = static_cast<int32_t>(a->integer());
        if (p > kMaxFieldSize) ok = false;
        // A negative precision from an argument counts as not given.
        fmt.precision = p < 0 ? -1 : p;
      }
    }
    // "%%" takes no argument, and flags or a width written in digits have no effect on it. With
    // '*' or a length prefix it falls through and is written as text.
    if (fmt.conv == '%' && !widthStar && !precisionStar && fmt.length == Length::None) {
      if (ok) {
        out_.push_back('%');
      } else {
        out_.append(text);
      }
      return i;
    }
    // strchr also matches the terminating NUL, hence the separate test for 0. An unknown
    // conversion takes no value argument, though any '*' arguments are already used up.
    const bool known = std::strchr("diuoxXcCsSfFeEgGaAp", fmt.conv) != nullptr && fmt.conv != 0;
    const FormatArg* arg = known ? Next() : nullptr;
    if (!ok || !known || arg == nullptr || !Emit(fmt, *arg)) out_.append(text);
    return i;
  }

  // Reads decimal digits from i and returns the index after them. Past the limit the value is
  // clamped, and tooBig makes the caller refuse the conversion.
  size_t Number(size_t i, int& value, bool& tooBig) {
    if (i >= format_.size() || format_[i] < '0' || format_[i] > '9') return i;
    int64_t v = 0;
    for (; i < format_.size() && format_[i] >= '0' && format_[i] <= '9'; ++i) {
      // Growth stops once the limit is passed, so v stays at or below 655359 and cannot overflow,
      // while the remaining digits are still skipped.
      if (v <= kMaxFieldSize) v = v * 10 + (format_[i] - '0');
    }
    if (v > kMaxFieldSize) tooBig = true;
    value = static_cast<int>(std::min<int64_t>(v, kMaxFieldSize));
    return i;
  }

  size_t LengthPrefix(size_t i, Length& length) {
    const View rest = format_.substr(i);
    const auto starts = [&](std::string_view p) {
      if (rest.size() < p.size()) return false;
      for (size_t k = 0; k < p.size(); ++k)
        if (rest[k] != static_cast<Char>(p[k])) return false;
      return true;
    };
    struct Prefix {
      std::string_view text;
      Length length;
    };
    // The first match wins, so longer prefixes must stand before their own beginnings. With "I"
    // ahead of "I64", "%I64d" would leave '6' as the conversion letter.
    static constexpr Prefix kPrefixes[] = {
        {"I64", Length::I64}, {"I32", Length::I32}, {"hh", Length::hh}, {"ll", Length::ll},
        {"h", Length::h},     {"l", Length::l},     {"I", Length::I},   {"j", Length::j},
        {"z", Length::z},     {"t", Length::t},     {"L", Length::L},   {"w", Length::w},
    };
    for (const Prefix& p : kPrefixes) {
      if (starts(p.text)) {
        length = p.length;
        return i + p.text.size();
      }
    }
    return i;
  }

  // Signedness is not checked, only width: an unsigned argument is accepted by %d and a signed one
  // by %u, and the bits are reinterpreted.
  static bool IsInt32(const FormatArg& a) {
    return a.kind() == FormatArg::Kind::Int32 || a.kind() == FormatArg::Kind::UInt32;
  }
  static bool IsInt64(const FormatArg& a) {
    return a.kind() == FormatArg::Kind::Int64 || a.kind() == FormatArg::Kind::UInt64;
  }

  // Writes the conversion; false when the argument does not fit it.
  bool Emit(const Spec& fmt, const FormatArg& arg) {
    switch (fmt.conv) {
      case 'd':
      case 'i':
      case 'u':
      case 'o':
      case 'x':
      case 'X':
        return EmitInteger(fmt, arg);
      case 'f':
      case 'F':
      case 'e':
      case 'E':
      case 'g':
      case 'G':
      case 'a':
      case 'A':
        return EmitReal(fmt, arg);
      case 'c':
      case 'C':
        return EmitChar(fmt, arg);
      case 's':
      case 'S':
        return EmitText(fmt, arg);
      case 'p':
        return EmitPointer(fmt, arg);
      default:
        return false;
    }
  }

  // Checks the argument's width against the prefix, cuts the value to the size the prefix names,
  // then prints it as a 64-bit number whatever its origin.
  bool EmitInteger(const Spec& fmt, const FormatArg& arg) {
    bool wide64;
    switch (fmt.length) {
      case Length::None:
      case Length::h:
      case Length::hh:
      case Length::l:
      case Length::I32:
        if (!IsInt32(arg)) return false;
        wide64 = false;
        break;
      case Length::ll:
      case Length::I64:
        if (!IsInt64(arg)) return false;
        wide64 = true;
        break;
      // These prefixes accept either width and follow the argument.
      case Length::I:
      case Length::j:
      case Length::z:
      case Length::t:
        if (!IsInt32(arg) && !IsInt64(arg)) return false;
        wide64 = IsInt64(arg);
        break;
      default:
        return false;
    }
    const bool isSigned = fmt.conv == 'd' || fmt.conv == 'i';
    const int64_t raw = arg.integer();
    long long sv = 0;
    unsigned long long uv = 0;
    // Only the low 16 bits count: 70000 prints as 4464 with %hd, and -1 as 65535 with %hu.
    if (fmt.length == Length::h) {
      sv = static_cast<int16_t>(raw);
      uv = static_cast<uint16_t>(raw);
    } else if (fmt.length == Length::hh) {
      sv = static_cast<int8_t>(raw);
      uv = static_cast<uint8_t>(raw);
    } else if (!wide64) {
      sv = static_cast<int32_t>(raw);
      // Going through 32 bits keeps the sign extension out of unsigned output: -1 with %x gives
      // ffffffff, not sixteen f digits.
      uv = static_cast<uint32_t>(raw);
    } else {
      sv = raw;
      uv = static_cast<uint64_t>(raw);
    }
    std::string f = "%";
    AppendFlags(f, fmt);
    // The value was widened above, so the rebuilt format needs "ll" to match what is passed, not
    // the caller's prefix.
    f += "ll";
    f += fmt.conv;
    if (isSigned) {
      AppendAscii(Snprintf(f.c_str(), sv));
    } else {
      AppendAscii(Snprintf(f.c_str(), uv));
    }
    return true;
  }

  // The l and L prefixes are accepted but change nothing, as the argument is a double either way.
  bool EmitReal(const Spec& fmt, const FormatArg& arg) {
    if (arg.kind() != FormatArg::Kind::Double) return false;
    if (fmt.length != Length::None && fmt.length != Length::l && fmt.length != Length::L)
      return false;
    const double v = arg.real();
    const bool upper = fmt.conv >= 'A' && fmt.conv <= 'Z';
    // Infinities and NaNs are spelled out here because the host's snprintf may word them
    // differently.
    if (!std::isfinite(v)) {
      std::string body;
      if (std::signbit(v))
        body = "-";
      else if (fmt.plus)
        body = "+";
      else if (fmt.space)
        body = " ";
      if (std::isinf(v)) {
        body += "inf";
      } else {
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        // Bit 51 is the top fraction bit, set in a quiet NaN. A negative quiet NaN with no other
        // fraction bits is the "ind" form; a clear bit 51 marks a signaling one.
        const bool quiet = (bits >> 51) & 1;
        const uint64_t payload = bits & ((uint64_t{1} << 51) - 1);
        if (!quiet)
          body += "nan(snan)";
        else if (std::signbit(v) && payload == 0)
          body += "nan(ind)";
        else
          body += "nan";
      }
      if (upper)
        for (char& ch : body) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      String wide;
      for (char ch : body) wide.push_back(static_cast<Char>(ch));
      // Zero padding is off for these words, so "%06f" of infinity gives three spaces and "inf".
      AppendPadded(wide, fmt, false);
      return true;
    }
    Spec s = fmt;
    // The MSVC runtime prints all 13 hex digits of a double unless told otherwise.
    if ((s.conv == 'a' || s.conv == 'A') && s.precision < 0) s.precision = 13;
    std::string f = "%";
    AppendFlags(f, s);
    f += s.conv;
    AppendAscii(Snprintf(f.c_str(), v));
    return true;
  }

  bool EmitChar(const Spec& fmt, const FormatArg& arg) {
    if (!IsInt32(arg)) return false;
    // Which kind of character the argument is: the runtime's own width unless h/l/w say else.
    bool wideChar;
    if (fmt.length == Length::h) {
      wideChar = false;
    } else if (fmt.length == Length::l || fmt.length == Length::w) {
      wideChar = true;
    } else if (fmt.length == Length::None) {
      // Without a prefix, %c means the formatter's own character width and %C the other one: in
      // the narrow form 'C' makes both sides false, so the argument is taken as UTF-16.
      wideChar = (fmt.conv == 'c') == kWide;
    } else {
      return false;
    }
    String body;
    if constexpr (kWide) {
      if (wideChar) {
        body.push_back(static_cast<char16_t>(arg.integer() & 0xFFFF));
      } else {
        const char byte = static_cast<char>(arg.integer() & 0xFF);
        body = MultiByteToWide(ServiceCodePage(), std::string_view(&byte, 1));
      }
    } else {
      if (wideChar) {
        const char16_t unit = static_cast<char16_t>(arg.integer() & 0xFFFF);
        body = WideToMultiByte(ServiceCodePage(), std::u16string_view(&unit, 1));
      } else {
        body.push_back(static_cast<char>(arg.integer() & 0xFF));
      }
    }
    // Padding follows the conversion, so a character that becomes two bytes fills two columns of
    // the width.
    AppendPadded(body, fmt, true);
    return true;
  }

  // Settles which kind of text the conversion wants, requires the argument to be of that kind, and
  // converts it to the output's form before precision and width are applied.
  bool EmitText(const Spec& fmt, const FormatArg& arg) {
    bool wideText;
    if (fmt.length == Length::h) {
      wideText = false;
    } else if (fmt.length == Length::l || fmt.length == Length::w) {
      wideText = true;
    } else if (fmt.length == Length::None) {
      wideText = (fmt.conv == 's') == kWide;
    } else {
      return false;
    }
    const auto want = wideText ? FormatArg::Kind::WideText : FormatArg::Kind::NarrowText;
    if (arg.kind() != want) return false;
    String body;
    // The placeholder is subject to precision like other text: "%.3s" of a null string gives
    // "(nu".
    if (arg.isNullText()) {
      for (char ch : std::string_view("(null)")) body.push_back(static_cast<Char>(ch));
    } else if constexpr (kWide) {
      body = wideText ? String(arg.wide()) : MultiByteToWide(ServiceCodePage(), arg.narrow());
    } else {
      body = wideText ? WideToMultiByte(ServiceCodePage(), arg.wide()) : String(arg.narrow());
    }
    // Precision limits output units after conversion, not the units of the source text.
    if (fmt.precision >= 0 && body.size() > static_cast<size_t>(fmt.precision)) {
      if constexpr (kWide) {
        size_t cut = static_cast<size_t>(fmt.precision);
        // Never leave half a surrogate pair.
        if (cut > 0 && body[cut - 1] >= 0xD800 && body[cut - 1] <= 0xDBFF) --cut;
        body.resize(cut);
      } else if (wideText) {
        // Converted text: cut on a whole character of the code page.
        body = String(CutToByteLimit(ServiceCodePage(), body, static_cast<size_t>(fmt.precision)));
      } else {
        body.resize(static_cast<size_t>(fmt.precision));
      }
    }
    AppendPadded(body, fmt, true);
    return true;
  }

  // Precision and the zero flag have no effect here, and a length prefix makes the conversion
  // fail.
  bool EmitPointer(const Spec& fmt, const FormatArg& arg) {
    if (arg.kind() != FormatArg::Kind::Pointer || fmt.length != Length::None) return false;
    // Sixteen digits and the NUL.
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llX",
                  static_cast<unsigned long long>(static_cast<uint64_t>(arg.integer())));
    String body;
    for (char ch : std::string_view(digits)) body.push_back(static_cast<Char>(ch));
    AppendPadded(body, fmt, false);
    return true;
  }

  // Writes the flags, width and precision back as snprintf syntax. Widths and precisions from '*'
  // are plain numbers by now, so the rebuilt format needs no extra arguments. The caller adds the
  // length and the letter.
  static void AppendFlags(std::string& f, const Spec& fmt) {
    if (fmt.left) f += '-';
    if (fmt.plus) f += '+';
    if (fmt.space) f += ' ';
    if (fmt.alt) f += '#';
    if (fmt.zero) f += '0';
    if (fmt.width >= 0) f += std::to_string(fmt.width);
    if (fmt.precision >= 0) {
      f += '.';
      f += std::to_string(fmt.precision);
    }
  }

  // T must be the exact type the rebuilt format names: long long, unsigned long long or double. An
  // encoding error gives an empty string.
  template <typename T>
  static std::string Snprintf(const char* f, T value) {
    char small[128];
    const int len = std::snprintf(small, sizeof small, f, value);
    if (len < 0) return {};
    if (static_cast<size_t>(len) < sizeof small)
      return std::string(small, static_cast<size_t>(len));
    // The first call has already measured the text, so one retry with room for the NUL is enough.
    // 1e300 with "%f" takes this path, needing 308 characters.
    std::vector<char> big(static_cast<size_t>(len) + 1);
    std::snprintf(big.data(), big.size(), f, value);
    return std::string(big.data(), static_cast<size_t>(len));
  }

  View format_;
  std::span<const FormatArg> args_;
  size_t next_ = 0;
  String out_;
};

// Copies the text with its NUL, or as much as fits, and returns -1 on a cut. A null buffer or zero
// count also gives -1 and writes nothing.
template <typename Char>
int ToBuffer(Char* buffer, size_t count, const std::basic_string<Char>& text) {
  if (buffer == nullptr || count == 0) return -1;
  // Strictly less, to leave room for the NUL: "hello" fits a count of 6 and returns 5, while a
  // count of 5 keeps "hell" and returns -1.
  if (text.size() < count) {
    std::memcpy(buffer, text.data(), text.size() * sizeof(Char));
    buffer[text.size()] = 0;
    return static_cast<int>(text.size());
  }
  size_t keep = count - 1;
  if constexpr (sizeof(Char) == 2) {
    if (keep > 0 && text[keep - 1] >= 0xD800 && text[keep - 1] <= 0xDBFF) --keep;
  }
  std::memcpy(buffer, text.data(), keep * sizeof(Char));
  buffer[keep] = 0;
  return -1;
}

}  // namespace

// The text arguments are views, so the strings behind them must stay alive until this returns.
std::string FormatAV(std::string_view format, std::span<const FormatArg> args) {
  return Formatter<char>(format, args).Run();
}

std::u16string FormatWV(std::u16string_view format, std::span<const FormatArg> args) {
  return Formatter<char16_t>(format, args).Run();
}

// The whole text is built in memory before the copy, so a small buffer does not reduce the
// formatting work.
int FormatToBufferAV(char* buffer, size_t count, std::string_view format,
                     std::span<const FormatArg> args) {
  return ToBuffer(buffer, count, FormatAV(format, args));
}

// The count is in char16_t units, not bytes.
int FormatToBufferWV(char16_t* buffer, size_t count, std::u16string_view format,
                     std::span<const FormatArg> args) {
  return ToBuffer(buffer, count, FormatWV(format, args));
}

}  // namespace vaelmoor
