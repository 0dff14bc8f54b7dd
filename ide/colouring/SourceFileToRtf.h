// SourceFileToRtf: a Pascal, assembler or C/C++ source file as RTF, keywords bold and comments
// italic, in a monospaced font.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "colouring/TParser.h"
#include "rtl/AnsiString.h"
#include "rtf/RtfDocument.h"

// Mono: two colours (styles only) or four colours. WithHeader: a complete RTF document or the
// body alone. Raises Exception "Unknown source yet !" for an extension none of the parsers
// handles (before the file is opened, Text untouched) and the file errors of LoadSourceText.
void SourceFileToRtf(const AnsiString& FileName, bool Mono, bool WithHeader, AnsiString& Text);

// "\redR\greenG\blueB;" for a colour value $00BBGGRR.
void RtfColorEntry(std::int32_t Colour, AnsiString& Entry);

// Every line of the file followed by CR LF; lines end at CR, LF or CR LF, and a final line
// break adds no empty line. Every byte of the file is kept, NUL included. Text is emptied
// first; a file that cannot be read raises EFOpenError "Cannot open file %s".
void LoadSourceText(const AnsiString& FileName, AnsiString& Text);

// The pieces SourceFileToRtf is made of, for callers that colour text held in memory.
// The parser for FileName's extension; raises "Unknown source yet !".
std::unique_ptr<TParser> MakeSourceParser(const AnsiString& FileName);
AnsiString RtfHeader(bool Mono);
// Runs parser over text with the RTF handlers; the body alone, or a whole document.
AnsiString SourceTextToRtf(TParser& parser, AnsiString text, bool Mono, bool WithHeader);

// The document an RTF reader makes of the whole RTF document SourceTextToRtf and
// SourceFileToRtf write, made without writing and reading the RTF text; the same errors.
RtfDocument SourceTextToRtfDocument(TParser& parser, const AnsiString& text, bool Mono);
RtfDocument SourceFileToRtfDocument(const AnsiString& FileName, bool Mono);
// The same for the file's bytes already read: FileName chooses the parser, and the bytes are
// coloured as the file's would be, so a file is read from disk once.
RtfDocument SourceBytesToRtfDocument(const AnsiString& FileName, std::string_view bytes, bool Mono);
