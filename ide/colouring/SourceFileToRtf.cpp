// SourceFileToRtf: choose the parser by extension, then colour the file as it is read.
#include "colouring/SourceFileToRtf.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "colouring/ColouredRtfStyle.h"
#include "colouring/ColouredRtfWriter.h"
#include "colouring/SourceFileReader.h"
#include "colouring/SourceLineBreaks.h"
#include "colouring/TAsmParser.h"
#include "colouring/TCppParser.h"
#include "colouring/TParserCallBack.h"
#include "colouring/TPascalParser.h"
#include "rtl/AlignedBuffer.h"
#include "rtl/Exception.h"

namespace {

constexpr std::size_t kChunkSize = 64 * 1024;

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
  const RtfColour rgb = coloured_rtf::ColourOf(Colour);
  Entry = "\\red" + IntToStr(rgb.red) + "\\green" + IntToStr(rgb.green) + "\\blue" + IntToStr(rgb.blue) + ";";
}

void LoadSourceText(const AnsiString& FileName, AnsiString& Text) {
  Text.clear();
  SourceFileReader file(FileName);
  // Chunk by chunk, without holding a second copy of the file.
  Text.reserve(file.Size() + file.Size() / 16 + 2);
  SourceLineBreaks lines;
  AlignedBuffer chunk(kChunkSize);
  while (const std::size_t got = file.Read(chunk.Data(), chunk.Size())) lines.Append({chunk.Data(), got}, Text);
  lines.Finish(Text);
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
  using namespace coloured_rtf;
  AnsiString header = "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\f";
  header.append(kFontFamily).append(1, ' ').append(kFontName).append(";}}{\\colortbl");
  AnsiString entry;
  const std::size_t colours = Mono ? kMonoColours : kColourTable.size();
  for (std::size_t i = 0; i < colours; ++i) {
    RtfColorEntry(kColourTable[i], entry);
    header += entry;
  }
  header += "}\\deflang1031\\pard\\plain\\f0\\fs" + IntToStr(kHalfPoints);
  if (!Mono) header += "\\cf" + IntToStr(kTextColour);
  return header;
}

namespace {

// Asks for the large pages of memory the system offers for the reserved room of a large
// string: touching fresh memory page by page costs more than colouring the text that fills it.
void AdviseLargePages(AnsiString& text) {
#if defined(MADV_HUGEPAGE)
  constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
  const auto begin = reinterpret_cast<std::uintptr_t>(text.data());
  const std::uintptr_t from = (begin + kLargePage - 1) & ~(kLargePage - 1);
  const std::uintptr_t to = (begin + text.capacity()) & ~(kLargePage - 1);
  if (from < to) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
  (void)text;
#endif
}

// Writes to output what the parser's machine with the RTF handlers writes for the text that
// feed hands to the writer.
template <typename Output, typename Feed>
void Colour(const TParser& parser, Output& output, Feed feed) {
  KeywordIndex keywords;
  keywords.Rebuild(parser.FKeywords);
  ColouredRtfWriter<Output> writer(parser.Syntax(), keywords, output);
  feed(writer);
  writer.Finish();
}

// The RTF text; sizeHint is about the length of the text.
template <typename Feed>
AnsiString ColouredRtf(const TParser& parser, bool mono, bool withHeader, std::size_t sizeHint, Feed feed) {
  AnsiString rtf;
  // Marks and escapes make the RTF about a third longer than the text; room that is reserved
  // but never written costs nothing.
  rtf.reserve(sizeHint + sizeHint / 2 + 256);
  AdviseLargePages(rtf);
  // The blank ends the header's last control word, so a body that starts with a digit or a
  // blank is read as text.
  if (withHeader) rtf.append(RtfHeader(mono)).append(1, ' ');
  RtfTextOutput output(rtf, mono);
  Colour(parser, output, feed);
  if (withHeader) rtf += '}';
  return rtf;
}

// The document an RTF reader makes of that text.
template <typename Feed>
RtfDocument ColouredDocument(const TParser& parser, bool mono, std::size_t sizeHint, Feed feed) {
  RtfDocument document;
  RtfDocumentOutput output(document, mono, sizeHint);
  Colour(parser, output, feed);
  return document;
}

// Bytes already read, handed out in chunks as a file's are.
class BytesReader {
public:
  explicit BytesReader(std::string_view bytes) : m_bytes(bytes) {}
  std::size_t Size() const { return m_bytes.size(); }
  std::size_t Read(char* buffer, std::size_t size) {
    const std::size_t got = std::min(size, m_bytes.size() - m_taken);
    std::copy_n(m_bytes.data() + m_taken, got, buffer);
    m_taken += got;
    return got;
  }

private:
  std::string_view m_bytes;
  std::size_t m_taken = 0;
};

// Feeds the file to a writer as it is read, whole lines at a time, so it is never held whole.
template <typename Reader, typename Writer>
void FeedFile(Reader& file, Writer& writer) {
  SourceLineBreaks lines;
  AlignedBuffer chunk(kChunkSize);
  std::string text;
  // Room for the longest line there can be, so that one of many megabytes is not copied each
  // time it outgrows its room; room that is never written costs nothing.
  text.reserve(file.Size() + file.Size() / 16 + 2 * kChunkSize + 2);
  AdviseLargePages(text);
  while (const std::size_t got = file.Read(chunk.Data(), chunk.Size())) {
    // What is held back ends in no line feed, so only the bytes appended now are searched: a
    // file of one long line is not searched again for every chunk.
    const std::size_t heldBack = text.size();
    lines.Append({chunk.Data(), got}, text);
    const std::size_t lastFeed = std::string_view(text).substr(heldBack).rfind('\n');
    if (lastFeed == std::string_view::npos) continue;
    const std::size_t lineEnds = heldBack + lastFeed + 1;
    writer.Write(std::string_view(text).substr(0, lineEnds));
    text.erase(0, lineEnds);
  }
  lines.Finish(text);
  writer.Write(text);
}

}  // namespace

AnsiString SourceTextToRtf(TParser& parser, AnsiString text, bool Mono, bool WithHeader) {
  // The handlers the parser is left with write the same marks, character by character.
  parser.OnToken = Mono ? TParserCallBack::MonoToken : TParserCallBack::ColorToken;
  parser.OnChar = TParserCallBack::EscapeChar;
  return ColouredRtf(parser, Mono, WithHeader, text.size(), [&](auto& writer) { writer.Write(text); });
}

void SourceFileToRtf(const AnsiString& FileName, bool Mono, bool WithHeader, AnsiString& Text) {
  std::unique_ptr<TParser> parser = MakeSourceParser(FileName);
  Text.clear();
  SourceFileReader file(FileName);
  Text = ColouredRtf(*parser, Mono, WithHeader, file.Size(), [&](auto& writer) { FeedFile(file, writer); });
}

RtfDocument SourceTextToRtfDocument(TParser& parser, const AnsiString& text, bool Mono) {
  return ColouredDocument(parser, Mono, text.size(), [&](auto& writer) { writer.Write(text); });
}

RtfDocument SourceFileToRtfDocument(const AnsiString& FileName, bool Mono) {
  std::unique_ptr<TParser> parser = MakeSourceParser(FileName);
  SourceFileReader file(FileName);
  return ColouredDocument(*parser, Mono, file.Size(), [&](auto& writer) { FeedFile(file, writer); });
}

RtfDocument SourceBytesToRtfDocument(const AnsiString& FileName, std::string_view bytes, bool Mono) {
  std::unique_ptr<TParser> parser = MakeSourceParser(FileName);
  BytesReader file(bytes);
  return ColouredDocument(*parser, Mono, file.Size(), [&](auto& writer) { FeedFile(file, writer); });
}
