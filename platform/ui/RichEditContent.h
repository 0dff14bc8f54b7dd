// RichEditContent: a rich edit's document as bytes and as RTF. A plain file keeps its bytes: its
// encoding and the line break after each line are remembered, so saving unchanged text gives the
// file back byte for byte; lines typed later end the way most lines of the file end.
#pragma once

#include <string_view>

#include "rtl/AnsiString.h"
#include "ansitext/AnsiText.h"
#include "richtext/RichEditText.h"
#include "rtf/RtfDocument.h"

class QTextDocument;
class QTextCharFormat;

enum class TLineBreak { CrLf, Lf, Cr };

// What a page remembers of the bytes it was read from.
struct TPageBytes {
  TextEncoding Encoding = TextEncoding::Utf8;
  TLineBreak UsualBreak = TLineBreak::CrLf;
  bool ByteOrderMark = false;  // UTF-8 text that began with one
};

// Replaces the document's text with the file's bytes (no formats, nothing to undo).
TPageBytes LoadPlainBytes(QTextDocument& document, std::string_view bytes);
// The document's text in the page's encoding, each line followed by the break it was read with
// (the usual break for new lines); the last line has none.
AnsiString SavePlainBytes(const QTextDocument& document, const TPageBytes& page);
// Whether SavePlainBytes keeps every character: the page's encoding can hold them all.
bool PlainBytesKeepText(const QTextDocument& document, const TPageBytes& page);

// Replaces the document's text with an RTF document's text and formats.
TPageBytes LoadRtfDocument(QTextDocument& document, const RtfDocument& rtf);
// The character format a run of the document is shown in.
QTextCharFormat FormatOfRun(const RtfCharFormat& run, const std::vector<RtfFont>& fonts);
// Gives a document read from RTF the line breaks of the plain file it was made from, when the
// lines agree (the RTF may end with one more line break than the file).
void AdoptLineBreaks(QTextDocument& document, std::string_view bytes, TPageBytes& page);
RtfDocument ToRtfDocument(const QTextDocument& document, int start, int end);

// The class library's view of a character format (Colouring set when the format carries one),
// and the properties that attributes set (a colouring is not among them).
TTextAttributes AttributesOf(const QTextCharFormat& format);
QTextCharFormat FormatOf(TTextAttributes attributes);
// A character's format given attributes: a colouring is laid over its own attributes, which the
// format keeps underneath; own attributes replace its own and take any colouring off. Every
// other property (font, size) stays.
QTextCharFormat WithAttributes(const QTextCharFormat& format, TTextAttributes attributes);
// A character's format with its colouring taken off: its own attributes show again.
QTextCharFormat WithoutColouring(const QTextCharFormat& format);
