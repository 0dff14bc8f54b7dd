// RtfReader and RtfWriter: what the reader makes of common RTF, its limits on hostile input, and
// reading back what the writer wrote.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "rtf/RtfReader.h"
#include "rtf/RtfWriter.h"

namespace {

// The document's text with every run shown as [flags|text], flags b i u s and c<r,g,b> f<font>.
std::string Describe(const RtfDocument& doc) {
  // Each run is written as its flags, a bar and its slice of doc.text. A font appears as f(name)
  // only when its index is 0 or more, and a size appears as z<half-points> only when it differs
  // from the default. So a bold red run "b" in the default font and size reads [bc255,0,0|b].
  std::string out;
  for (const RtfRun& run : doc.runs) {
    out += '[';
    const RtfCharFormat& f = run.format;
    if (f.bold) out += 'b';
    if (f.italic) out += 'i';
    if (f.underline) out += 'u';
    if (f.strike) out += 's';
    if (f.colour) {
      out += "c" + std::to_string(f.colour->red) + "," + std::to_string(f.colour->green) + "," +
             std::to_string(f.colour->blue);
    }
    if (f.font >= 0) out += "f(" + doc.fonts[static_cast<size_t>(f.font)].name + ")";
    if (f.halfPoints != RtfCharFormat::kDefaultHalfPoints) out += "z" + std::to_string(f.halfPoints);
    out += '|' + doc.text.substr(run.start, run.length) + ']';
  }
  return out;
}

TEST(RtfReader, ReadsTextAndFormatting) {
  struct Case {
    const char* name;
    std::string rtf;
    std::string described;
  };
  const Case cases[] = {
      {"groups restore the format", "{\\rtf1 a{\\b b{\\i c}}d}", "[|a][b|b][bi|c][|d]"},
      {"switches off and plain", "{\\rtf1\\b\\ul a\\b0 b\\ulnone c\\i\\strike d\\plain e}",
       "[bu|a][u|b][|c][is|d][|e]"},
      {"paragraphs, lines, tabs; raw breaks ignored", "{\\rtf1 a\\par\r\nb\\line c\\tab d\r\ne}", "[|a\nb\nc\tde]"},
      {"escapes and hex bytes", "{\\rtf1 \\\\ \\{\\} \\'e9\\'4A\\~x}", "[|\\ {} \xe9J\xa0x]"},
      {"the delimiter blank is part of the word", "{\\rtf1\\b  x\\b0 5}", "[b| x][|5]"},
      {"colour table with an automatic entry", "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}a\\cf1 b\\cf0 c\\cf9 d}",
       "[|a][c255,0,0|b][|cd]"},
      {"font table and sizes",
       "{\\rtf1\\deff1{\\fonttbl{\\f0\\froman Times;}{\\f1\\fmodern{\\*\\panose 0}Courier New;}}"
       "a\\f0\\fs20 b\\plain c}",
       "[f(Courier New)|a][f(Times)z20|b][f(Courier New)|c]"},
      {"unicode with fallback", "{\\rtf1 \\u233?\\uc2\\u8364\\'80x\\u12354\\'82\\'a0y}",
       "[|\xc3\xa9\xe2\x82\xac\xe3\x81\x82y]"},
      {"unicode without fallback", "{\\rtf1\\uc0\\u-3901 \\u8211 }", "[|\xef\x83\x83\xe2\x80\x93]"},
      {"code points of the bytes the code page leaves unassigned", "{\\rtf1\\uc0\\u129 \\u141 \\u143 \\u144 \\u157 }",
       "[|\x81\x8d\x8f\x90\x9d]"},
      {"skipped destinations",
       "{\\rtf1{\\*\\generator x;}{\\info{\\title t}}{\\pict\\bin2 {}}a"
       "{\\stylesheet{s}}}b",
       "[|a]"},
      {"binary data may hold braces", "{\\rtf1{\\*\\blip\\bin4 }}{\\x}b}", "[|b]"},
      {"special characters", "{\\rtf1\\lquote x\\rquote\\emdash\\bullet}", "[|\x91x\x92\x97\x95]"},
      {"raw 8-bit bytes and NUL kept", std::string("{\\rtf1 \xe4\0z}", 11), std::string("[|\xe4\0z]", 6)},
      {"missing closing braces tolerated", "{\\rtf1{\\b x", "[b|x]"},
      {"over-long words and numbers", "{\\rtf1\\" + std::string(100, 'q') + "99999999999999 x\\fs99999999999 y}",
       "[|x][z2147483647|y]"},
      {"backslash at the end", "{\\rtf1 x\\", "[|x]"},
      {"hex escape cut short", "{\\rtf1 x\\'4", "[|x\x04]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Describe(RtfReader::Read(c.rtf)), c.described);
  }
}

// Exactly kMaxDepth open groups are read even though none is closed, while one more throws
// ERtfError.
TEST(RtfReader, RefusesGroupsNestedTooDeeply) {
  const std::string ok = std::string(RtfReader::kMaxDepth, '{') + "x";
  EXPECT_EQ(RtfReader::Read(ok).text, "x");
  EXPECT_THROW(RtfReader::Read(std::string(RtfReader::kMaxDepth + 1, '{')), ERtfError);
}

TEST(RtfReader, NamesTheContentItLeavesOut) {
  struct Case {
    const char* name;
    std::string rtf;
    std::vector<std::string> leftOut;
    std::string text;
  };
  // leftOut names each kind of lost content once. Font tables, the generator and the stylesheet
  // count as formatting and are not named. The picture held in both \shppict and \nonshppict is
  // named once, and table cells keep their text with nothing between them.
  const Case cases[] = {
      {"formatting alone loses nothing",
       "{\\rtf1{\\fonttbl{\\f0 A;}}{\\*\\generator g;}{\\stylesheet{s}}\\b a\\par}",
       {},
       "a\n"},
      {"a picture", "{\\rtf1 a{\\pict\\pngblip 89504e47}b}", {"pictures"}, "ab"},
      {"a picture as a word processor writes it, counted once",
       "{\\rtf1{\\*\\shppict{\\pict\\bin2 {}}}{\\nonshppict{\\pict 00}}x}",
       {"pictures"},
       "x"},
      {"a table keeps its cells' text", "{\\rtf1\\trowd\\cellx100\\cellx200 a\\cell b\\cell\\row}", {"tables"}, "ab"},
      {"a footnote, a link and the document's information",
       "{\\rtf1{\\info{\\title t}}x{\\footnote n}{\\field{\\*\\fldinst HYPERLINK \"u\"}{\\fldrslt y}}}",
       {"document information", "footnotes", "fields (links)"},
       "xy"},
      {"headers, comments and objects",
       "{\\rtf1{\\header h}{\\*\\annotation c}{\\object{\\*\\objdata 00}}z}",
       {"headers and footers", "comments", "objects"},
       "z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RtfDocument doc = RtfReader::Read(c.rtf);
    EXPECT_EQ(doc.leftOut, c.leftOut);
    EXPECT_EQ(doc.text, c.text);
  }
}

TEST(RtfReader, WordPadStyleDocument) {
  const std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset0 "
      "Calibri;}}\r\n{\\colortbl ;\\red0\\green77\\blue187;}\r\n{\\*\\generator Riched20 "
      "10.0.19041}\\viewkind4\\uc1 \r\n\\pard\\sa200\\sl276\\slmult1\\cf1\\b\\f0\\fs22\\lang9 "
      "Title\\cf0\\b0\\par\r\nIt\\rquote s \\i fine\\i0 .\\par\r\n}\r\n\0";
  // The file ends with a NUL after the last brace. \deff0 gives every run Calibri and \fs22 sets
  // the size. \cf0\b0 come before \par, so each paragraph break opens the next run, and \rquote
  // becomes byte 0x92.
  const RtfDocument doc = RtfReader::Read(rtf);
  EXPECT_EQ(Describe(doc),
            "[bc0,77,187f(Calibri)z22|Title][f(Calibri)z22|\nIt\x92s ][if(Calibri)z22|fine]"
            "[f(Calibri)z22|.\n]");
  EXPECT_EQ(doc.fonts[0].family, "nil");
}

// Font names hold ";", braces and byte 0xE9, so the writer must escape them. Each run picks a font
// index from -1 (none) to fontCount - 1, a red of 0, 100 or 200, a size of 20, 24 or 28
// half-points, and 1 to 8 arbitrary bytes, NUL and braces included.
RtfDocument RandomDocument(std::mt19937& random) {
  RtfDocument doc;
  const int fontCount = static_cast<int>(random() % 3);
  for (int i = 0; i < fontCount; ++i) {
    doc.fonts.push_back(RtfFont{"Font;{" + std::to_string(i) + "}\xe9", i % 2 ? "modern" : ""});
  }
  const int runCount = static_cast<int>(random() % 12);
  for (int i = 0; i < runCount; ++i) {
    RtfCharFormat f;
    f.bold = random() % 2;
    f.italic = random() % 2;
    f.underline = random() % 4 == 0;
    f.strike = random() % 4 == 0;
    if (random() % 2) f.colour = RtfColour{static_cast<uint8_t>(random() % 3 * 100), 7, 255};
    f.font = static_cast<int>(random() % (fontCount + 1)) - 1;
    f.halfPoints = static_cast<int>(random() % 3) * 4 + 20;
    std::string piece;
    const size_t length = 1 + random() % 8;
    for (size_t k = 0; k < length; ++k) piece += static_cast<char>(random() % 256);
    doc.Append(piece, f);
  }
  return doc;
}

TEST(RtfWriter, ReaderGivesBackWhatTheWriterWrote) {
  // The fixed seed makes the 500 documents the same on every run, and the traced round number
  // points to the one that fails.
  std::mt19937 random(12345);
  for (int round = 0; round < 500; ++round) {
    SCOPED_TRACE(round);
    const RtfDocument doc = RandomDocument(random);
    const std::string rtf = RtfWriter::Write(doc);
    // Every output byte must be below 0x80, so high bytes in text and font names have to be
    // escaped.
    for (char c : rtf) ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "7-bit output";
    const RtfDocument back = RtfReader::Read(rtf);
    ASSERT_EQ(back.text, doc.text);
    ASSERT_EQ(Describe(back), Describe(doc));
    // Describe shows neither font families nor the utf8 flag, so the documents are also compared
    // whole.
    ASSERT_TRUE(back == doc);
  }
}

// Characters outside Windows-1252 go as \uN with a "?" fallback, two surrogates above U+FFFF,
// and read back as themselves; a reader that knows no \uN shows the "?".
TEST(RtfWriter, KeepsCharactersWindows1252Lacks) {
  RtfDocument doc;
  doc.utf8 = true;
  RtfCharFormat bold;
  bold.bold = true;
  doc.Append("caf\xc3\xa9 \xe2\x86\x92 ", RtfCharFormat{});
  doc.Append("\xe2\x9c\x93\xe2\x82\xac", bold);
  doc.Append(" \xf0\x9f\x98\x80\xe6\x97\xa5\n", RtfCharFormat{});
  const std::string rtf = RtfWriter::Write(doc);
  EXPECT_EQ(rtf,
            "{\\rtf1\\ansi\\ansicpg1252\\uc1{\\fonttbl}{\\colortbl;}\r\n"
            "\\plain\\fs24 caf\\'e9 \\u8594? \\plain\\fs24\\b \\u10003?\\'80"
            "\\plain\\fs24  \\u-10179?\\u-8704?\\u26085?\\par\r\n}");
  const RtfDocument back = RtfReader::Read(rtf);
  EXPECT_EQ(Describe(back), Describe(doc));
  EXPECT_TRUE(back == doc);
}

// Once any character outside Windows-1252 is read, the cases expect the whole text in UTF-8,
// earlier bytes included (\'e9 becomes C3 A9), with utf8 set to match. A high surrogate with no
// partner leaves only its fallback "?", and characters the code page holds stay single bytes.
TEST(RtfReader, ReadsUnicodeCharactersAndSkipsTheirFallback) {
  // clang-format off
  struct Case {
    const char* name;
    std::string rtf;
    std::string text;
    bool utf8;
  } cases[] = {
      {"fallback of \\uc2 skipped", "{\\rtf1 a\\uc2\\u8594 ->b}", "a\xe2\x86\x92" "b", true},
      {"hex fallback skipped", "{\\rtf1 \\'e9\\u10003\\'3fx}", "\xc3\xa9\xe2\x9c\x93x", true},
      {"surrogate pair", "{\\rtf1 \\u-10179?\\u-8704?}", "\xf0\x9f\x98\x80", true},
      {"lone surrogate", "{\\rtf1 \\u-10179?x}", "?x", false},
      {"code page character stays a byte", "{\\rtf1 \\u233?\\u8364?}", "\xe9\x80", false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RtfDocument doc = RtfReader::Read(c.rtf);
    EXPECT_EQ(doc.text, c.text);
    EXPECT_EQ(doc.utf8, c.utf8);
  }
}

// The colour table opens with an empty automatic entry, so red is \cf1. Each run restarts from
// \plain and then gives font, size, flags and colour. The newline becomes \par plus a line break,
// braces and the backslash are escaped, and \tab is followed by its delimiting blank.
TEST(RtfWriter, WritesReadableRtf) {
  RtfDocument doc;
  doc.fonts.push_back(RtfFont{"Courier New", "modern"});
  RtfCharFormat plain;
  plain.font = 0;
  RtfCharFormat bold = plain;
  bold.bold = true;
  bold.colour = RtfColour{255, 0, 0};
  doc.Append("x ", plain);
  doc.Append("mov", bold);
  doc.Append("\n{1}\t\\", plain);
  EXPECT_EQ(RtfWriter::Write(doc),
            "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fmodern Courier New;}}"
            "{\\colortbl;\\red255\\green0\\blue0;}\r\n"
            "\\plain\\f0\\fs24 x \\plain\\f0\\fs24\\b\\cf1 mov\\plain\\f0\\fs24 \\par\r\n"
            "\\{1\\}\\tab \\\\}");
}

}  // namespace
