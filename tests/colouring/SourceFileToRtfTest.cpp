// SourceFileToRtf: the exact RTF for each language, the extension rules, file errors, golden
// files, and what the RTF reader makes of the result.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "colouring/SourceFileToRtf.h"
#include "colouring/SourceLineBreaks.h"
#include "colouring/TAsmParser.h"
#include "colouring/TCppParser.h"
#include "colouring/TParserCallBack.h"
#include "colouring/TPascalParser.h"
#include "rtl/Exception.h"
#include "rtl/TStringList.h"
#include "rtf/RtfReader.h"
#include "support/FileBytes.h"
#include "support/GoldenFile.h"
#include "support/StuckFifo.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Two-colour header: Courier New as font 0 at 20 half-points, and a table of black and white that
// the two-colour cases never select from.
const std::string kMonoHeader =
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fmodern Courier New;}}{\\colortbl"
    "\\red0\\green0\\blue0;\\red255\\green255\\blue255;}\\deflang1031\\pard\\plain\\f0\\fs20";
// Four-colour header: colour indices count from 0, so \cf1 (white) marks keywords, \cf2 (yellow),
// set at the start, is plain text and \cf3 (silver) is comments, as the four-colour case and the
// reader test below expect.
const std::string kColourHeader =
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fmodern Courier New;}}{\\colortbl"
    "\\red0\\green0\\blue0;\\red255\\green255\\blue255;\\red255\\green255\\blue0;"
    "\\red192\\green192\\blue192;}\\deflang1031\\pard\\plain\\f0\\fs20\\cf2";

class SourceFileToRtfTest : public ::testing::Test {
protected:
  // Writes the content into the temporary folder and returns its full path, so each case reads a
  // real file.
  std::string File(const std::string& name, std::string_view content) {
    m_folder.Put(name, std::string(content));
    return m_folder / name;
  }

  std::string Rtf(const std::string& name, std::string_view content, bool mono = true, bool withHeader = true) {
    std::string text;
    SourceFileToRtf(File(name, content), mono, withHeader, text);
    return text;
  }

  TempFolder m_folder{"colouring"};
};

TEST_F(SourceFileToRtfTest, WritesTheHeaderABlankAndTheMarkedBody) {
  struct Case {
    const char* name;
    const char* file;
    std::string source;
    bool mono;
    std::string expected;
  };
  // Every case shows the same layout: header, one blank, then each line with its marks followed by
  // "\r\par \n", then the closing brace; an empty file gives no paragraph at all. A lone CR, a CR
  // LF and a missing final break each end one line, and numbers and plain words stay unmarked.
  const Case cases[] = {
      {"Pascal line", "a.pas", "begin {x} end", true, kMonoHeader + " {\\b begin} {\\i \\{x\\}} {\\b end}\r\\par \n}"},
      {"brace right after a keyword", "a.pas", "begin{x}", true, kMonoHeader + " {\\b begin}{\\i \\{x\\}}\r\\par \n}"},
      {"keyword keeps its case", "a.pas", "Begin", true, kMonoHeader + " {\\b Begin}\r\\par \n}"},
      {"four colours", "a.asm", "mov ax,1 ; set", false,
       kColourHeader + " {\\cf1\\b mov} ax,1 {\\cf3\\i ; set}\r\\par \n}"},
      {"comment right after an operand", "a.asm", "mov ax,bx;note", true,
       kMonoHeader + " {\\b mov} ax,bx{\\i ;note}\r\\par \n}"},
      {"C keyword before a brace", "a.c", "else{\n}", true, kMonoHeader + " {\\b else}\\{\r\\par \n\\}\r\\par \n}"},
      {"backslash doubled", "a.c", "a\\b // c\\d", true, kMonoHeader + " a\\\\b {\\i // c\\\\d}\r\\par \n}"},
      {"leading digit stays text", "a.asm", "5 dup", true, kMonoHeader + " 5 dup\r\\par \n}"},
      {"leading blank stays text", "a.asm", " nop", true, kMonoHeader + "  {\\b nop}\r\\par \n}"},
      {"every line becomes a paragraph", "a.cpp", "int\rx\r\nvoid", true,
       kMonoHeader + " {\\b int}\r\\par \nx\r\\par \n{\\b void}\r\\par \n}"},
      {"empty file", "a.h", "", true, kMonoHeader + " }"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Rtf(c.file, c.source, c.mono), c.expected);
  }
}

TEST_F(SourceFileToRtfTest, BodyAloneWithoutHeader) {
  // Without the header there is neither the leading blank nor the closing brace, only the body.
  EXPECT_EQ(Rtf("a.pas", "end.", true, false), "{\\b end}.\r\\par \n");
}

TEST_F(SourceFileToRtfTest, KeepsEveryByteAfterANul) {
  // The explicit length 14 makes the string keep its NUL; the RTF must carry that byte through
  // unchanged and go on to the next line.
  const std::string source("mov\0al, 1\r\nret", 14);
  const std::string rtf = Rtf("nul.asm", source);
  EXPECT_EQ(rtf, kMonoHeader + " {\\b mov}" + std::string(1, '\0') + "al, 1\r\\par \n{\\b ret}\r\\par \n}");
}

TEST_F(SourceFileToRtfTest, LoadSourceTextEndsEveryLineWithCrLf) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string text;
  };
  // LoadSourceText replaces the old text rather than appending; a break at the very end adds no
  // empty line, while LF followed by CR counts as two breaks, leaving an empty line between a and
  // b.
  const Case cases[] = {
      {"empty file", "", ""},
      {"no final break", "a", "a\r\n"},
      {"final break adds no line", "a\r\n", "a\r\n"},
      {"lone CR and lone LF", "a\rb\nc", "a\r\nb\r\nc\r\n"},
      {"LF CR is two breaks", "a\n\rb", "a\r\n\r\nb\r\n"},
      {"empty lines kept", "\r\n\n\r", "\r\n\r\n\r\n"},
      {"NUL and 8-bit bytes kept", std::string("\0\xff\n\0", 4), std::string("\0\xff\r\n\0\r\n", 7)},
      // A CR LF split across the reader's chunks is still one break.
      {"long line", std::string(64 * 1024 - 1, 'x') + "\r\ny", std::string(64 * 1024 - 1, 'x') + "\r\ny\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = "old";
    LoadSourceText(File("lines.txt", c.bytes), text);
    EXPECT_EQ(text, c.text);
  }
}

// However the bytes are cut into chunks, the lines come out as a string list splits them.
TEST(SourceLineBreaks, GivesTheLinesOfAStringListWhateverTheChunks) {
  // Fixed seed; 2000 rounds of up to 23 bytes drawn from a, b, CR, LF and NUL, fed in chunks of 1
  // to 4 bytes, so CR LF pairs are often cut between two Append calls; the reference is the text a
  // TStringList gives back after SetText.
  std::mt19937 random(13);
  for (int round = 0; round < 2000; ++round) {
    std::string bytes;
    for (size_t i = 0, n = random() % 24; i < n; ++i) bytes += "ab\r\n\0"[random() % 5];
    TStringList list;
    list.SetText(bytes);
    std::string text;
    SourceLineBreaks lines;
    for (size_t at = 0; at < bytes.size();) {
      const size_t chunk = 1 + random() % 4;
      lines.Append(std::string_view(bytes).substr(at, chunk), text);
      at += chunk;
    }
    lines.Finish(text);
    ASSERT_EQ(text, list.Text()) << "bytes: " << bytes;
  }
}

// As the cases show, the extension picks the parser when it is a non-empty prefix of pas, dpr, int
// or inc (Pascal), of asm (assembler) or of cpp or hpp (C/C++), in any case; a bare trailing dot
// also gives Pascal. Longer extensions such as asm1, a name with no dot, and a dot only in a
// folder name are unknown.
TEST_F(SourceFileToRtfTest, ChoosesTheParserByExtension) {
  enum Kind { Pascal, Asm, Cpp, Unknown };
  struct Case {
    const char* name;
    Kind kind;
  };
  // clang-format off
  const Case cases[] = {
      {"X.PAS", Pascal},     {"a.dpr", Pascal},        {"a.i", Pascal},
      {"a.in", Pascal},      {"a.int", Pascal},        {"a.inc", Pascal},
      {"a.d", Pascal},       {"a.p", Pascal},          {"a.pa", Pascal},
      {"a.", Pascal},        {"x.Asm", Asm},           {"a.a", Asm},
      {"a.as", Asm},         {"a.c", Cpp},             {"a.cp", Cpp},
      {"a.CPP", Cpp},        {"a.h", Cpp},             {"a.hp", Cpp},
      {"a.hpp", Cpp},        {"a.s", Unknown},         {"a.txt", Unknown},
      {"a.asm1", Unknown},   {"Makefile", Unknown},    {"a.pascalfile", Unknown},
      {"C:\\src.asm\\readme", Unknown}, {"/home/src.asm/readme", Unknown},
      {"C:\\dir\\x.asm", Asm}, {"c:x", Unknown},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.kind == Unknown) {
      // An unknown name must throw Exception with this exact message; reaching ADD_FAILURE means
      // the call returned instead.
      try {
        MakeSourceParser(c.name);
        ADD_FAILURE() << "no exception";
      } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "Unknown source yet !");
      }
      continue;
    }
    auto parser = MakeSourceParser(c.name);
    // Exactly one of the three casts must succeed, and it must be the one the case names.
    EXPECT_EQ(dynamic_cast<TPascalParser*>(parser.get()) != nullptr, c.kind == Pascal);
    EXPECT_EQ(dynamic_cast<TAsmParser*>(parser.get()) != nullptr, c.kind == Asm);
    EXPECT_EQ(dynamic_cast<TCppParser*>(parser.get()) != nullptr, c.kind == Cpp);
  }
}

// The file does not exist, yet the error is the unknown-source one and text stays as it was: the
// extension is checked before the file is opened or the output touched.
TEST_F(SourceFileToRtfTest, UnknownExtensionRaisesBeforeOpeningAndLeavesTextAlone) {
  std::string text = "kept";
  try {
    SourceFileToRtf(m_folder / "missing.txt", true, true, text);
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, "Unknown source yet !");
  }
  EXPECT_EQ(text, "kept");
}

// A missing file, a folder, a fifo and a link to /dev/null all end in EInOutError naming the path,
// with the output emptied rather than kept.
TEST_F(SourceFileToRtfTest, UnreadableFileRaisesWithTextEmptied) {
  std::filesystem::create_directories(m_folder.Path() / "folder.asm");
  std::filesystem::create_symlink("/dev/null", m_folder.Path() / "device.asm");
  StuckFifo fifo(m_folder / "fifo.asm");
  ASSERT_TRUE(fifo.Made());
  for (const char* name : {"missing.asm", "folder.asm", "fifo.asm", "device.asm"}) {
    SCOPED_TRACE(name);
    const std::string path = m_folder / name;
    std::string text = "old";
    try {
      SourceFileToRtf(path, true, true, text);
      ADD_FAILURE() << "no exception";
    } catch (const EInOutError& e) {
      EXPECT_EQ(e.Message, "Cannot open file " + path);
    }
    EXPECT_EQ(text, "");
  }
  EXPECT_FALSE(fifo.Blocked());
}

// The colour holds red in its low byte, then green, then blue: 0x123456 gives red 0x56 = 86, green
// 0x34 = 52 and blue 0x12 = 18.
TEST(RtfColorEntry, WritesRedGreenBlueFromTheLowByteUp) {
  struct Case {
    const char* name;
    std::int32_t colour;
    const char* entry;
  };
  const Case cases[] = {{"black", 0x000000, "\\red0\\green0\\blue0;"},
                        {"yellow", 0x00FFFF, "\\red255\\green255\\blue0;"},
                        {"dark blue", 0x800000, "\\red0\\green0\\blue128;"},
                        {"mixed", 0x123456, "\\red86\\green52\\blue18;"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string entry;
    RtfColorEntry(c.colour, entry);
    EXPECT_EQ(entry, c.entry);
  }
}

// Each source in golden/ beside the RTF it must give (two colours, with header). A mismatch
// leaves the actual result in <name>.rtf.new for review.
TEST(SourceFileToRtfGolden, EachLanguageMatchesItsGoldenFile) {
  // Only sources are run: .rtf goldens, .new results and hidden files are skipped, and each
  // source's golden is its full name plus .rtf. At least three comparisons guard against a folder
  // that yields none.
  int compared = 0;
  for (const auto& entry : fs::directory_iterator(COLOURING_GOLDEN_DIR)) {
    const fs::path source = entry.path();
    const std::string ext = source.extension().string();
    if (ext == ".rtf" || ext == ".new" || source.filename().string().front() == '.') continue;
    SCOPED_TRACE(source.filename().string());
    const fs::path golden = source.string() + ".rtf";
    const fs::path fresh = source.string() + ".rtf.new";
    std::string rtf;
    SourceFileToRtf(source.string(), true, true, rtf);
    ExpectGolden(rtf, ReadBytes(golden), fresh);
    ++compared;
  }
  EXPECT_GE(compared, 3);
}

// The editor loads this RTF with the platform's reader: it must give back every source line and
// show exactly the keywords bold and the comments italic.
TEST_F(SourceFileToRtfTest, ReaderGivesBackTheLinesAndTheMarkedRanges) {
  struct Case {
    const char* name;
    const char* file;
    std::string source;
    std::string text;
    std::vector<std::string> bold;
    std::vector<std::string> italic;
  };
  // Line breaks of any kind come back as LF, with one after the last line. A Pascal brace comment
  // ends at its first closing brace, so only "{ {x}" is italic; in assembler a leading digit stays
  // plain and a semicolon inside a string opens no comment; a C block comment stays one italic run
  // across its break.
  const Case cases[] = {
      {"Pascal",
       "a.pas",
       "begin{ {x} }\r\n  x := 1; // c:\\\nend.",
       "begin{ {x} }\n  x := 1; // c:\\\nend.\n",
       {"begin", "end"},
       {"{ {x}", "// c:\\"}},
      {"assembler", "a.asm", "5 mov ax,bx;a}\n\n\"s;\" nop", "5 mov ax,bx;a}\n\n\"s;\" nop\n", {"mov", "nop"}, {";a}"}},
      {"C", "a.c", "else{/*\n*/}", "else{/*\n*/}\n", {"else"}, {"/*\n*/"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool mono : {true, false}) {
      SCOPED_TRACE(mono ? "two colours" : "four colours");
      const RtfDocument doc = RtfReader::Read(Rtf(c.file, c.source, mono));
      EXPECT_EQ(doc.text, c.text);
      std::vector<std::string> bold;
      std::vector<std::string> italic;
      // Every run, marked or not, must be font 0 at 20 half-points; in two colours no run carries
      // a colour, in four colours bold runs are white, italic ones silver and the rest yellow.
      for (const RtfRun& run : doc.runs) {
        const std::string piece = doc.text.substr(run.start, run.length);
        if (run.format.bold) bold.push_back(piece);
        if (run.format.italic) italic.push_back(piece);
        EXPECT_EQ(run.format.halfPoints, 20);
        ASSERT_EQ(run.format.font, 0);
        EXPECT_EQ(doc.fonts[0].name, "Courier New");
        if (!mono) {
          const RtfColour expected = run.format.bold     ? RtfColour{255, 255, 255}
                                     : run.format.italic ? RtfColour{192, 192, 192}
                                                         : RtfColour{255, 255, 0};
          EXPECT_EQ(run.format.colour, expected) << piece;
        } else {
          EXPECT_FALSE(run.format.colour.has_value()) << piece;
        }
      }
      EXPECT_EQ(bold, c.bold);
      EXPECT_EQ(italic, c.italic);
    }
  }
}

}  // namespace

// Text made of pieces that start, end and nest every kind of token, lines broken every way.
std::string RandomSource(std::mt19937& random, size_t pieces) {
  // clang-format off
  const std::string_view kPieces[] = {"mov", "Begin", "end", "int", "while", "x1", "_a", "E", "e", "1", "07",
                                      ".", "#", "$", "\"", "'", "''", ";", "{", "}", "(", ")", "*", "/", "\\",
                                      "\r", "\n", "\r\n", " ", "\t", std::string_view("\0", 1), "\xe9"};
  // clang-format on
  std::string text;
  // Pieces are drawn uniformly; the NUL piece needs its explicit length, since a string_view made
  // from a plain "\0" would be empty.
  for (size_t i = 0; i < pieces; ++i) text += kPieces[random() % std::size(kPieces)];
  return text;
}

// What a parser's character machine writes with the RTF handlers.
std::string ByCharacter(TParser& parser, const std::string& text, bool mono) {
  // The handler chosen by mono marks tokens and EscapeChar escapes each character, so the output
  // is the RTF body alone; wrapping it as header, blank, body and brace gives the whole document.
  std::string body;
  parser.OnToken = mono ? TParserCallBack::MonoToken : TParserCallBack::ColorToken;
  parser.OnChar = TParserCallBack::EscapeChar;
  parser.Parse(text, body);
  return body;
}

// The colouring scans spans of the text; whatever the text, it must write exactly what each
// parser's character machine writes with the RTF handlers. The editor opens a source as the
// document the reader makes of that RTF, made without the RTF text: it must be that document.
TEST(SourceTextToRtf, WritesWhatTheCharacterMachineWrites) {
  // Fixed seed; 3000 rounds of 0 to 39 pieces, each run through all three parsers in both modes.
  // The same parser objects serve every round, which relies on each parse starting afresh.
  std::mt19937 random(11);
  TPascalParser pascal;
  TAsmParser assembler;
  TCppParser cpp;
  for (int round = 0; round < 3000; ++round) {
    const std::string text = RandomSource(random, random() % 40);
    for (TParser* parser :
         {static_cast<TParser*>(&pascal), static_cast<TParser*>(&assembler), static_cast<TParser*>(&cpp)}) {
      for (bool mono : {true, false}) {
        const std::string body = ByCharacter(*parser, text, mono);
        // With false as its last argument SourceTextToRtf must give the bare body, byte for byte.
        ASSERT_EQ(SourceTextToRtf(*parser, text, mono, false), body) << "text: " << text;
        // The document built directly must equal what the RTF reader makes of the complete text.
        ASSERT_TRUE(SourceTextToRtfDocument(*parser, text, mono) == RtfReader::Read(RtfHeader(mono) + " " + body + "}"))
            << "text: " << text;
      }
    }
  }
}

// A file is coloured as it is read, in chunks cut at line ends; strings and comments open
// across many chunks, and one the file leaves open at its end, must come out as from the
// whole text.
TEST_F(SourceFileToRtfTest, FileReadInChunksIsColouredAsItsWholeText) {
  std::mt19937 random(12);
  for (const char* name : {"big.pas", "big.asm", "big.c"}) {
    SCOPED_TRACE(name);
    const std::string path = File(name, RandomSource(random, 200000) + "{(*/*\"" + std::string(70000, 'x'));
    std::string text;
    // The reference text comes from LoadSourceText, with its CR LF line ends.
    LoadSourceText(path, text);
    for (bool mono : {true, false}) {
      std::string rtf;
      SourceFileToRtf(path, mono, true, rtf);
      auto parser = MakeSourceParser(name);
      // Compared with EXPECT_TRUE so a mismatch does not print the very long strings on both
      // sides.
      EXPECT_TRUE(rtf == RtfHeader(mono) + " " + ByCharacter(*parser, text, mono) + "}");
      EXPECT_TRUE(SourceFileToRtfDocument(path, mono) == RtfReader::Read(rtf));
    }
  }
}
