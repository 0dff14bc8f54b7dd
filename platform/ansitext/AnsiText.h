// Text at the Qt boundary: the system's 8-bit strings shown as UTF-8 when they are valid UTF-8,
// as Windows-1252 otherwise, and turned back into the same bytes.
#pragma once

#include <QString>
#include <string_view>

#include "rtl/AnsiString.h"

enum class TextEncoding { Utf8, Windows1252 };

TextEncoding DetectEncoding(std::string_view bytes);
QString DecodeText(std::string_view bytes, TextEncoding encoding);
// Characters the encoding cannot hold become '?'.
AnsiString EncodeText(const QString& text, TextEncoding encoding);
// Whether EncodeText keeps every character of text.
bool CanEncode(const QString& text, TextEncoding encoding);
// The encoding's name as the user knows it ("UTF-8", "Windows-1252").
const char* EncodingName(TextEncoding encoding);

// The usual pair: decode by detection, encode as UTF-8.
inline QString ToQString(std::string_view bytes) { return DecodeText(bytes, DetectEncoding(bytes)); }
inline AnsiString FromQString(const QString& text) { return EncodeText(text, TextEncoding::Utf8); }
