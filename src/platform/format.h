#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace vaelmoor {

namespace format_detail {
template <typename T, bool = std::is_enum_v<T>>
struct Underlying {
  using type = T;
};
template <typename T>
struct Underlying<T, true> {
  using type = std::underlying_type_t<T>;
};
}  // namespace format_detail

// One argument of the formatter, tagged with its type so every conversion can be checked.
class FormatArg {
 public:
  enum class Kind { Int32, UInt32, Int64, UInt64, Double, NarrowText, WideText, Pointer };

  // Integers keep their width (bool/char/short promote to 32 bits, as through "...").
  template <typename T>
  requires(std::is_integral_v<T> || std::is_enum_v<T>)
      FormatArg(T value) {  // NOLINT(google-explicit-constructor)
    using U = typename format_detail::Underlying<T>::type;
    const U v = static_cast<U>(value);
    if constexpr (sizeof(U) <= 4) {
      if constexpr (std::is_signed_v<U> || sizeof(U) < 4) {
        kind_ = Kind::Int32;
        i_ = static_cast<int32_t>(v);
      } else {
        kind_ = Kind::UInt32;
        i_ = static_cast<uint32_t>(v);
      }
    } else if constexpr (std::is_signed_v<U>) {
      kind_ = Kind::Int64;
      i_ = static_cast<int64_t>(v);
    } else {
      kind_ = Kind::UInt64;
      i_ = static_cast<int64_t>(v);
    }
  }
  FormatArg(float v) : kind_(Kind::Double), d_(v) {}   // NOLINT
  FormatArg(double v) : kind_(Kind::Double), d_(v) {}  // NOLINT
  // A null C string prints "(null)", as the C runtime does.
  FormatArg(const char* s) : kind_(Kind::NarrowText), narrow_(s ? s : ""), null_(!s) {}   // NOLINT
  FormatArg(char* s) : FormatArg(static_cast<const char*>(s)) {}                          // NOLINT
  FormatArg(const char16_t* s) : kind_(Kind::WideText), wide_(s ? s : u""), null_(!s) {}  // NOLINT
  FormatArg(char16_t* s) : FormatArg(static_cast<const char16_t*>(s)) {}                  // NOLINT
  FormatArg(std::string_view s) : kind_(Kind::NarrowText), narrow_(s) {}                  // NOLINT
  FormatArg(const std::string& s) : kind_(Kind::NarrowText), narrow_(s) {}                // NOLINT
  FormatArg(std::u16string_view s) : kind_(Kind::WideText), wide_(s) {}                   // NOLINT
  FormatArg(const std::u16string& s) : kind_(Kind::WideText), wide_(s) {}                 // NOLINT
  FormatArg(const void* p)                                                                // NOLINT
      : kind_(Kind::Pointer), i_(static_cast<int64_t>(reinterpret_cast<uintptr_t>(p))) {}
  FormatArg(std::nullptr_t) : kind_(Kind::Pointer), i_(0) {}  // NOLINT

  Kind kind() const { return kind_; }
  int64_t integer() const { return i_; }  // Int32/UInt32/Int64/UInt64/Pointer bits
  double real() const { return d_; }
  std::string_view narrow() const { return narrow_; }
  std::u16string_view wide() const { return wide_; }
  bool isNullText() const { return null_; }

 private:
  Kind kind_;
  int64_t i_ = 0;
  double d_ = 0.0;
  std::string_view narrow_;
  std::u16string_view wide_;
  bool null_ = false;
};

// The client's printf with MSVC meanings, for formats that may come from tables or servers:
//  - conversions d i u o x X c C s S f F e E g G a A p %%, flags - + space # 0, width,
//    precision, '*' for either, length prefixes h hh l ll I I32 I64 j z t L w;
//  - FormatA: %s and %hs take narrow text, %S, %ls and %ws UTF-16 (converted through the
//    service code page); FormatW the reverse (%s UTF-16, %S/%hs narrow);
//  - %d/%i/%u/%o/%x/%X take a 32-bit integer unless ll/I64 (64-bit) or I/z/t/j (either width)
//    is given; h and hh cut the value to 16/8 bits;
//  - every conversion is checked against its argument: a wrong type or a missing argument
//    writes the conversion's own text unchanged (the argument, if any, is passed over); %n and
//    unknown conversions are written as text too; so is a width or precision above 65535;
//  - %p prints the pointer as 16 upper-case hex digits; inf/nan print "inf", "nan",
//    "-nan(ind)" (upper-case for E, F, G, A).
// Extra arguments are ignored. Any thread.
std::string FormatAV(std::string_view format, std::span<const FormatArg> args);
std::u16string FormatWV(std::u16string_view format, std::span<const FormatArg> args);

template <typename... Args>
std::string FormatA(std::string_view format, const Args&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
  return FormatAV(format, std::span<const FormatArg>(list, sizeof...(Args)));
}

template <typename... Args>
std::u16string FormatW(std::u16string_view format, const Args&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
  return FormatWV(format, std::span<const FormatArg>(list, sizeof...(Args)));
}

// Fixed-buffer forms in the manner of _snprintf/_snwprintf: write at most `count` units into
// `buffer` and return the length written, or -1 when the text was cut. Unlike the C runtime
// the buffer is always NUL-terminated: a cut text keeps `count - 1` units (never splitting a
// surrogate pair in the UTF-16 form). Nothing is written when `count` is 0.
int FormatToBufferAV(char* buffer, size_t count, std::string_view format,
                     std::span<const FormatArg> args);
int FormatToBufferWV(char16_t* buffer, size_t count, std::u16string_view format,
                     std::span<const FormatArg> args);

template <typename... Args>
int FormatToBufferA(char* buffer, size_t count, std::string_view format, const Args&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
  return FormatToBufferAV(buffer, count, format, std::span<const FormatArg>(list, sizeof...(Args)));
}

template <typename... Args>
int FormatToBufferW(char16_t* buffer, size_t count, std::u16string_view format,
                    const Args&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
  return FormatToBufferWV(buffer, count, format, std::span<const FormatArg>(list, sizeof...(Args)));
}

}  // namespace vaelmoor
