// UTF-8 sequences: checked, decoded and encoded one character at a time.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Length of the UTF-8 sequence starting at s[i], 0 when it is not a valid one (overlong forms,
// surrogates and code points above U+10FFFF are not).
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i);
// The code point of the valid sequence of the given length at s[i].
char32_t Utf8CodePoint(std::string_view s, std::size_t i, std::size_t length);
void AppendUtf8(std::string& out, char32_t codePoint);
