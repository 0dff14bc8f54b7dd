// AnsiString helpers.
#include "rtl/AnsiString.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "rtl/Exception.h"

int Pos(std::string_view sub, std::string_view s) {
  if (sub.empty()) return 0;
  auto at = s.find(sub);
  // Adds 1 to turn the 0-based find result into the 1-based position.
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

// An index below 1 shortens count by the part before the string: SubString("abcdef", -1, 4) gives
// count 2 from index 1, "ab"; substr clips a count that runs past the end.
AnsiString SubString(std::string_view s, int index, int count) {
  if (index < 1) {
    count += index - 1;
    index = 1;
  }
  if (count <= 0 || index > Length(s)) return {};
  return AnsiString(s.substr(static_cast<size_t>(index - 1), static_cast<size_t>(count)));
}

void Insert(std::string_view sub, AnsiString& s, int index) {
  // Index 0 inserts at the front; an index past the end appends.
  index = std::clamp(index, 1, Length(s) + 1);
  s.insert(static_cast<size_t>(index - 1), sub);
}

void Delete(AnsiString& s, int index, int count) {
  if (index < 1 || index > Length(s) || count <= 0) return;
  // erase clips a count that runs past the end.
  s.erase(static_cast<size_t>(index - 1), static_cast<size_t>(count));
}

AnsiString TrimLeft(std::string_view s) { return AnsiString(TrimmedLeft(s)); }
AnsiString TrimRight(std::string_view s) { return AnsiString(TrimmedRight(s)); }
AnsiString Trim(std::string_view s) { return AnsiString(Trimmed(s)); }

AnsiString UpperCase(std::string_view s) {
  AnsiString out(s);
  std::transform(out.begin(), out.end(), out.begin(), UpCase);
  return out;
}

AnsiString LowerCase(std::string_view s) {
  AnsiString out(s);
  std::transform(out.begin(), out.end(), out.begin(), LowCase);
  return out;
}

// Compares uppercased bytes as unsigned, so bytes above 0x7F sort after ASCII: "abc" against "ABD"
// gives 'C' - 'D' = -1; when one is a prefix of the other, the shorter is less.
int CompareText(std::string_view a, std::string_view b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    int ca = static_cast<unsigned char>(UpCase(a[i]));
    int cb = static_cast<unsigned char>(UpCase(b[i]));
    if (ca != cb) return ca - cb;
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

bool SameText(std::string_view a, std::string_view b) { return CompareText(a, b) == 0; }

AnsiString ListedInText(const std::vector<AnsiString>& items) {
  AnsiString text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The separator goes before each item after the first, " and " before the last: {"a","b","c"}
    // gives "a, b and c"; no items give "".
    if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

AnsiString IntToStr(long long value) { return std::to_string(value); }

AnsiString IntToHex(unsigned long long value, int digits) {
  static const char kDigits[] = "0123456789ABCDEF";
  AnsiString out;
  // The do-while gives "0" for zero; digits is a minimum width that never truncates: IntToHex(255,
  // 4) gives "00FF".
  do {
    out.insert(out.begin(), kDigits[value & 0xF]);
    value >>= 4;
  } while (value != 0);
  while (Length(out) < digits) out.insert(out.begin(), '0');
  return out;
}

// A sign comes before the base prefix, so "-$10" gives -16; a sign or prefix with no digits after
// it is rejected.
static bool ParseInt(std::string_view text, int& result) {
  AnsiString s = Trim(text);
  if (s.empty()) return false;
  bool negative = false;
  size_t i = 0;
  if (s[i] == '-' || s[i] == '+') {
    negative = s[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < s.size() && s[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= s.size()) return false;
  long long value = 0;
  for (; i < s.size(); ++i) {
    char c = s[i];
    const int digit = base == 16 ? HexDigitValue(c) : IsAsciiDigit(c) ? c - '0' : -1;
    if (digit < 0) return false;
    value = value * base + digit;
    // Checked after each digit, so the long long never overflows however many digits follow.
    if (value > 0xFFFFFFFFLL) return false;
  }
  if (negative) value = -value;
  // Hexadecimal values wrap into the signed range as the class library's conversion does.
  if (base == 16 && value > 0x7FFFFFFFLL) value -= 0x100000000LL;
  if (value < INT32_MIN || value > INT32_MAX) return false;
  result = static_cast<int>(value);
  return true;
}

int StrToInt(std::string_view s) {
  int value = 0;
  if (!ParseInt(s, value)) throw EConvertError("'" + AnsiString(s) + "' is not a valid integer value");
  return value;
}

int StrToIntDef(std::string_view s, int fallback) {
  int value = 0;
  return ParseInt(s, value) ? value : fallback;
}

namespace {

// precision -1 means none was given; conversion holds the letter that ends the spec.
struct FormatSpec {
  bool leftAlign = false;
  bool zeroPad = false;
  int width = 0;
  int precision = -1;
  bool longLong = false;
  char conversion = 0;
};

// Reads the spec after a "%" at `i`; false when the pattern is not one this Format knows.
bool ParseSpec(std::string_view format, size_t& i, FormatSpec& spec) {
  // The "-" and "0" flags may come in any order and may repeat.
  for (; i < format.size() && (format[i] == '-' || format[i] == '0'); ++i) {
    (format[i] == '-' ? spec.leftAlign : spec.zeroPad) = true;
  }
  auto digits = [&](int& value) {
    value = 0;
    for (; i < format.size() && IsAsciiDigit(format[i]); ++i) {
      // Checked before each digit, so a width or precision stays far below the int limit.
      if (value > 100000) return false;
      value = value * 10 + (format[i] - '0');
    }
    return true;
  };
  if (!digits(spec.width)) return false;
  if (i < format.size() && format[i] == '.') {
    ++i;
    if (!digits(spec.precision)) return false;
  }
  // "h" and a single "l" are accepted and ignored; only "ll" sets longLong.
  for (; i < format.size() && (format[i] == 'l' || format[i] == 'h'); ++i) {
    if (format[i] == 'l' && i + 1 < format.size() && format[i + 1] == 'l') spec.longLong = true;
  }
  if (i >= format.size()) return false;
  spec.conversion = format[i++];
  return std::string_view("sdiuxXc").find(spec.conversion) != std::string_view::npos;
}

void PadLeft(AnsiString& text, int width, char fill) {
  if (Length(text) < width) text.insert(0, static_cast<size_t>(width - Length(text)), fill);
}

AnsiString Digits(unsigned long long value, int base, bool upper) {
  const char* set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  AnsiString out;
  do {
    out.insert(out.begin(), set[value % static_cast<unsigned>(base)]);
    value /= static_cast<unsigned>(base);
  } while (value != 0);
  return out;
}

// The number as a C library's printf shows it: an int is 32 bits unless "ll" says otherwise.
AnsiString FormatNumber(const FormatSpec& spec, const FormatArg& arg) {
  bool isSigned = arg.kind == FormatArg::Kind::Signed;
  bool negative = false;
  unsigned long long magnitude = isSigned ? static_cast<unsigned long long>(arg.signedValue) : arg.unsignedValue;
  bool decimal = spec.conversion == 'd' || spec.conversion == 'i';
  if (decimal && isSigned && arg.signedValue < 0) {
    negative = true;
    magnitude = 0ULL - magnitude;
  } else if (!spec.longLong && isSigned && arg.signedValue < 0) {
    magnitude &= 0xFFFFFFFFULL;
  }
  int base = (spec.conversion == 'x' || spec.conversion == 'X') ? 16 : 10;
  AnsiString digits = Digits(magnitude, base, spec.conversion == 'X');
  // A precision pads the digits with zeros ("%.3d" of 7 gives "007"), and a precision turns the
  // "0" flag off.
  PadLeft(digits, spec.precision, '0');
  // One place is left for the sign: "%05d" of -42 pads to "0042" and gives "-0042".
  if (spec.zeroPad && !spec.leftAlign && spec.precision < 0) PadLeft(digits, spec.width - (negative ? 1 : 0), '0');
  return negative ? "-" + digits : digits;
}

}  // namespace

AnsiString FormatArgs(std::string_view format, const FormatArg* args, size_t count) {
  AnsiString out;
  size_t next = 0;
  auto invalid = [&]() {
    return EConvertError("Format '" + AnsiString(format) + "' invalid or incompatible with argument");
  };
  for (size_t i = 0; i < format.size();) {
    if (format[i] != '%') {
      out += format[i++];
      continue;
    }
    ++i;
    // "%%" writes one "%" and uses no argument.
    if (i < format.size() && format[i] == '%') {
      out += format[i++];
      continue;
    }
    FormatSpec spec;
    // Each spec takes the next argument in turn.
    if (!ParseSpec(format, i, spec) || next >= count) throw invalid();
    const FormatArg& arg = args[next++];
    bool isText = arg.kind == FormatArg::Kind::Text;
    // %s must meet text and every other conversion an integer, so %c with text throws.
    if ((spec.conversion == 's') != isText) throw invalid();
    AnsiString field;
    if (spec.conversion == 's') {
      // A precision cuts the text: "%.2s" of "abc" gives "ab".
      field = AnsiString(spec.precision >= 0 ? arg.text.substr(0, static_cast<size_t>(spec.precision)) : arg.text);
    } else if (spec.conversion == 'c') {
      bool isSigned = arg.kind == FormatArg::Kind::Signed;
      // Only the low byte of the integer becomes the character.
      field = AnsiString(1, static_cast<char>(isSigned ? arg.signedValue : static_cast<long long>(arg.unsignedValue)));
    } else {
      field = FormatNumber(spec, arg);
    }
    // Left alignment pads with spaces on the right, which leaves PadLeft nothing to do; otherwise
    // the spaces go on the left.
    if (spec.leftAlign && Length(field) < spec.width)
      field.append(static_cast<size_t>(spec.width - Length(field)), ' ');
    PadLeft(field, spec.width, ' ');
    out += field;
  }
  return out;
}
