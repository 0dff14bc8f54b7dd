// ParserKeywords: the keyword sets of the three source tokenizers, in one table.
#pragma once

#include <cstddef>
#include <span>

// Entries 0-69 Pascal (upper case), 70-184 assembler mnemonics (lower case), 185-291 C/C++
// (upper case). The lookup ignores case, so the spelling here only fixes the table.
extern const char* const ParserKeywords[292];

inline std::span<const char* const> PascalKeywords() { return {ParserKeywords + 0, 70}; }
inline std::span<const char* const> AsmKeywords() { return {ParserKeywords + 70, 115}; }
inline std::span<const char* const> CppKeywords() { return {ParserKeywords + 185, 107}; }
