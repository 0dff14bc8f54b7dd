// SourceFileToRtf: choose the parser by extension, load the file, parse with the RTF handlers.
#include "colouring/SourceFileToRtf.h"

#include <string>

#include "colouring/SourceFileReader.h"
#include "colouring/TAsmParser.h"
#include "colouring/TCppParser.h"
#include "colouring/TParserCallBack.h"
#include "colouring/TPascalParser.h"
#include "rtl/Exception.h"

namespace {

constexpr std::int32_t clBlack = 0x000000;
constexpr std::int32_t clWhite = 0xFFFFFF;
constexpr std::int32_t clYellow = 0x00FFFF;
constexpr std::int32_t clSilver = 0xC0C0C0;

// The extension runs from the last dot to the end of the name, unless a folder separator or a
// drive colon follows that dot. Compared lower-cased and cut to 10 characters.
AnsiString SourceExtension(const AnsiString& fileName) {
  const std::size_t dot = fileName.find_last_of('.');
  if (dot == AnsiString::npos) return {};
  if (fileName.find_first_of("\\/:", dot) != AnsiString::npos) return {};
  return LowerCase(fileName.substr(dot, 10));
}

}  // namespace

void RtfColorEntry(std::int32_t Colour, AnsiString& Entry) {
  const auto rgb = static_cast<std::uint32_t>(Colour);
  Entry = "\\red" + IntToStr(rgb & 0xFF) + "\\green" + IntToStr((rgb >> 8) & 0xFF) + "\\blue" +
          IntToStr((rgb >> 16) & 0xFF) + ";";
}

void LoadSourceText(const AnsiString& FileName, AnsiString& Text) {
  Text.clear();
  SourceFileReader file(FileName);
  // Splits the lines as a string list does (at CR, LF or CR LF) and ends each with CR LF,
  // chunk by chunk, without holding a second copy of the file.
  Text.reserve(file.Size() + file.Size() / 16 + 2);
  std::string chunk(64 * 1024, '\0');
  bool afterCarriageReturn = false;
  bool lineOpen = false;
  while (const std::size_t got = file.Read(chunk.data(), chunk.size())) {
    for (std::size_t i = 0; i < got;) {
      const char c = chunk[i];
      if (c == '\n' && afterCarriageReturn) {
        afterCarriageReturn = false;
        ++i;
        continue;
      }
      afterCarriageReturn = false;
      if (c == '\r' || c == '\n') {
        Text += "\r\n";
        afterCarriageReturn = c == '\r';
        lineOpen = false;
        ++i;
        continue;
      }
      const char* begin = chunk.data() + i;
      const char* stop = begin;
      const char* limit = chunk.data() + got;
      while (stop < limit && *stop != '\r' && *stop != '\n') ++stop;
      Text.append(begin, stop);
      lineOpen = true;
      i += static_cast<std::size_t>(stop - begin);
    }
  }
  if (lineOpen) Text += "\r\n";
}

std::unique_ptr<TParser> MakeSourceParser(const AnsiString& FileName) {
  const AnsiString extension = SourceExtension(FileName);
  // The extension is looked for anywhere inside each pattern, so ".in" also selects Pascal.
  if (Pos(extension, "*.pas;*.dpr;*.int;*.inc") > 0) return std::make_unique<TPascalParser>();
  if (Pos(extension, "*.asm") > 0) return std::make_unique<TAsmParser>();
  if (Pos(extension, "*.c;*.cpp;*.h;*.hpp") > 0) return std::make_unique<TCppParser>();
  throw Exception("Unknown source yet !");
}

AnsiString RtfHeader(bool Mono) {
  AnsiString header =
      "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fmodern Courier New;}}{\\colortbl";
  AnsiString entry;
  for (std::int32_t colour : {clBlack, clWhite, clYellow, clSilver}) {
    if (Mono && (colour == clYellow || colour == clSilver)) continue;
    RtfColorEntry(colour, entry);
    header += entry;
  }
  header += "}\\deflang1031\\pard\\plain\\f0\\fs20";
  if (!Mono) header += "\\cf2";
  return header;
}

AnsiString SourceTextToRtf(TParser& parser, AnsiString text, bool Mono, bool WithHeader) {
  parser.OnToken = Mono ? TParserCallBack::MonoToken : TParserCallBack::ColorToken;
  parser.OnChar = TParserCallBack::EscapeChar;
  AnsiString body;
  parser.Parse(std::move(text), body);
  if (!WithHeader) return body;
  // The blank ends the header's last control word, so a body that starts with a digit or a
  // blank is read as text.
  // Inserted in place: the body was given room to grow, and a copy of many megabytes into
  // fresh memory costs more than moving them.
  body.insert(0, RtfHeader(Mono) + ' ');
  body += '}';
  return body;
}

void SourceFileToRtf(const AnsiString& FileName, bool Mono, bool WithHeader, AnsiString& Text) {
  std::unique_ptr<TParser> parser = MakeSourceParser(FileName);
  LoadSourceText(FileName, Text);
  Text = SourceTextToRtf(*parser, std::move(Text), Mono, WithHeader);
}
