// Windows-1252, the code page the system's 8-bit text is read in when it is not UTF-8: one table
// for the whole program. The five bytes the code page leaves unassigned (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) stand for the C1 controls of the same value, so every byte has a character and every
// such character comes back as the same byte.
#pragma once

// The Unicode code point of a byte.
char16_t Windows1252ToUnicode(unsigned char byte);
// The byte of a code point, or -1 when the code page cannot hold it.
int UnicodeToWindows1252(char32_t codePoint);
