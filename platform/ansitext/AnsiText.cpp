// Conversion between the system's 8-bit strings and Qt's strings.
#include "ansitext/AnsiText.h"

#include <algorithm>

#include "rtl/Utf8.h"
#include "rtl/Windows1252.h"

// Walks the bytes one UTF-8 sequence at a time; the first zero length ends the walk and makes the
// whole text Windows-1252, so a single stray byte decodes everything by the 8-bit table.
TextEncoding DetectEncoding(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    std::size_t length = Utf8SequenceLength(bytes, i);
    if (length == 0) return TextEncoding::Windows1252;
    i += length;
  }
  return TextEncoding::Utf8;
}

QString DecodeText(std::string_view bytes, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8) return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  // Each byte becomes exactly one character, which is why the reserve uses the byte count.
  for (char c : bytes) text.append(QChar(Windows1252ToUnicode(static_cast<unsigned char>(c))));
  return text;
}

AnsiString EncodeText(const QString& text, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8) {
    QByteArray utf8 = text.toUtf8();
    return AnsiString(utf8.constData(), static_cast<std::size_t>(utf8.size()));
  }
  AnsiString bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (QChar c : text) {
    // A negative code means Windows-1252 has no byte for the character, so '?' takes its place.
    int code = UnicodeToWindows1252(c.unicode());
    bytes.push_back(code < 0 ? '?' : static_cast<char>(code));
  }
  return bytes;
}

bool CanEncode(const QString& text, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8) return true;
  // Uses the same negative-code test as EncodeText, so true means no character would turn into
  // '?'.
  return std::all_of(text.begin(), text.end(), [](QChar c) { return UnicodeToWindows1252(c.unicode()) >= 0; });
}

const char* EncodingName(TextEncoding encoding) { return encoding == TextEncoding::Utf8 ? "UTF-8" : "Windows-1252"; }
