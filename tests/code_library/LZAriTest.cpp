// The SCR container and its LZARI codec: reference vectors both ways, damaged files, the line
// reader's timing, round trips at the window edges and the progress steps of the encoder.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <filesystem>
#include <random>
#include <vector>

#include "code_library/LZAri.h"
#include "code_library/LZAriDecoder.h"
#include "code_library/LZAriEncoder.h"
#include "code_library/LZAriModel.h"
#include "rtl/Exception.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace {

const std::filesystem::path kVectors = std::filesystem::path(ORRERY_TESTDATA_DIR) / "lzari";

std::vector<std::string> VectorNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kVectors)) {
    if (entry.path().extension() == ".scr") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string DecodeByLines(std::string_view container) {
  LZAri reader(container);
  std::string text;
  std::string line;
  for (reader.ReadLine(line); !line.empty(); reader.ReadLine(line)) text += line;
  return text;
}

std::string DecodeByTokens(std::string_view container) {
  LZAri reader(container);
  std::string text;
  uint8_t token[64];
  while (int count = reader.DecodeToken(token)) text.append(reinterpret_cast<char*>(token), count);
  return text;
}

std::string Container(std::string_view magic, uint32_t length, std::string_view stream) {
  std::string bytes(magic);
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(length >> shift);
  return bytes += stream;
}

std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Exception& e) {
    return e.Message;
  }
  return "(nothing raised)";
}

std::string RandomText(size_t size, unsigned seed, int alphabet) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> pick(0, alphabet - 1);
  std::string text(size, ' ');
  for (char& c : text) c = static_cast<char>(alphabet == 256 ? pick(random) : 'a' + pick(random));
  return text;
}

TEST(LZAriReference, EveryVectorDecodesToItsTextAndEveryTextEncodesToItsVector) {
  std::vector<std::string> names = VectorNames();
  ASSERT_GE(names.size(), 10u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    std::string container = ReadBytes(kVectors / (name + ".scr"));
    std::string text = ReadBytes(kVectors / (name + ".txt"));
    EXPECT_TRUE(DecodeByLines(container) == text);
    EXPECT_TRUE(DecodeByTokens(container) == text);
    EXPECT_TRUE(LZAri::Encode(text) == container);
  }
}

TEST(LZAriContainer, DamagedHeadersRaiseTheirMessages) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* message;
  };
  const Case cases[] = {
      {"two bytes", "SC", "Not a valid SCR file."},
      {"nothing", "", "Not a valid SCR file."},
      {"lower-case magic", Container("scr", 5, "abc"), "Not a valid SCR file."},
      {"magic only", "SCR", "Read Error"},
      {"short length", "SCR\x05\x00", "Read Error"},
      {"length but no stream", Container("SCR", 5, ""), "Read Error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MessageOf([&] { LZAri reader(c.bytes); }), c.message);
  }
}

TEST(LZAriContainer, LengthZeroIsAnEmptyTextWithoutAStream) {
  std::string bytes = Container("SCR", 0, "");
  EXPECT_EQ(LZAri::Encode(""), bytes);
  LZAri reader(bytes);
  EXPECT_TRUE(reader.AtEnd());
  std::string line = "x";
  reader.ReadLine(line);
  EXPECT_EQ(line, "");
}

TEST(LZAriContainer, StreamsThatCannotMakeTheDeclaredTextStopWithReadError) {
  std::string prose = ReadBytes(kVectors / "prose_large.scr");
  std::string runs = LZAri::Encode(std::string(200, 'a'));
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"4 GB declared over 9 stream bytes", Container("SCR", 0xFFFFFFFFu, prose.substr(7, 9))},
      {"stream cut in half", prose.substr(0, prose.size() / 2)},
      {"declared length beyond the stream", Container("SCR", 300000 + 5000, prose.substr(7))},
      // The second token is a long match of the first 'a', which overruns a text of 5.
      {"match past the declared length", Container("SCR", 5, runs.substr(7))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MessageOf([&] { DecodeByLines(c.bytes); }), "Read Error");
  }
}

// A run of 0xFF bytes decodes to its likeliest symbol over and over, a NUL character at some 500
// characters a byte: the most text a stream gives, on one line without end.
std::string FFRunContainer(uint32_t length, size_t streamBytes) {
  return Container("SCR", length, std::string(streamBytes, '\xFF'));
}

TEST(LZAriContainer, ADeclaredLengthBeyondWhatTheStreamCanMakeIsRefusedBeforeDecoding) {
  const size_t streamBytes = 4096;
  const uint64_t most = LZAriDecoder::MostTextFrom(streamBytes);
  // What the run really makes before it runs dry stays below what is allowed for its size.
  uint64_t made = 0;
  const std::string allowed = FFRunContainer(static_cast<uint32_t>(most), streamBytes);
  EXPECT_EQ(MessageOf([&] {
              LZAri reader(allowed);
              uint8_t token[64];
              while (int count = reader.DecodeToken(token)) made += static_cast<uint64_t>(count);
            }),
            "Read Error");
  EXPECT_GT(made, streamBytes * 100);
  EXPECT_LT(made, most);
  // One character more than allowed, or the declared 4 GB of the file that froze the start, is
  // refused by the header check, before a single token is decoded.
  EXPECT_EQ(MessageOf([&] { LZAri reader(FFRunContainer(static_cast<uint32_t>(most + 1), streamBytes)); }),
            "Read Error");
  EXPECT_EQ(MessageOf([&] { LZAri reader(FFRunContainer(0xFFFFFFFFu, 4 << 20)); }), "Read Error");
}

TEST(LZAriReader, ALineLongerThanTheLayoutHoldsEndsTheReadWhenItGetsThatLong) {
  // A length the run can make, so only the line's length can stop it.
  const size_t streamBytes = 64 << 10;
  const std::string container = FFRunContainer(30'000'000, streamBytes);
  LZAri reader(container);
  std::string line;
  EXPECT_EQ(MessageOf([&] { reader.ReadLine(line); }), "Read Error");
  EXPECT_LE(line.size(), kLongestScrLine + lzari::kLongestMatch);
  EXPECT_LE(reader.Decoded(), kLongestScrLine + lzari::kLongestMatch);
  EXPECT_LT(reader.BytesTaken(), streamBytes / 16);
}

// One stream read with its own length and with one less: its last token, a match, then ends
// exactly at the declared length or one byte past it.
TEST(LZAriContainer, ALastMatchMayEndAtTheDeclaredLengthButNotOneBytePastIt) {
  const std::string text = "mov eax, ebx\r\nmov eax, ebx\r\n";
  const std::string whole = LZAri::Encode(text);
  const std::string stream = whole.substr(7);
  {
    LZAri reader(whole);
    uint8_t token[64];
    int last = 0;
    while (int count = reader.DecodeToken(token)) last = count;
    ASSERT_GT(last, 1) << "the text must end in a match";
  }
  struct Case {
    const char* name;
    uint32_t length;
    const char* message;
    std::string decoded;
  };
  const Case cases[] = {
      {"match ending at the declared length", static_cast<uint32_t>(text.size()), "(nothing raised)", text},
      {"match one byte past the declared length", static_cast<uint32_t>(text.size() - 1), "Read Error", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string container = Container("SCR", c.length, stream);
    std::string byLines;
    std::string byTokens;
    EXPECT_EQ(MessageOf([&] { byLines = DecodeByLines(container); }), c.message);
    EXPECT_EQ(MessageOf([&] { byTokens = DecodeByTokens(container); }), c.message);
    EXPECT_EQ(byLines, c.decoded);
    EXPECT_EQ(byTokens, c.decoded);
  }
}

TEST(LZAriReader, HandsOutLinesWithTheirLineFeedsAndSetsTheEndFlagWithTheLastToken) {
  std::string container = LZAri::Encode("ab\r\ncd");
  LZAri reader(container);
  std::string line;
  reader.ReadLine(line);
  EXPECT_EQ(line, "ab\r\n");
  EXPECT_FALSE(reader.AtEnd());
  reader.ReadLine(line);
  EXPECT_EQ(line, "cd");
  EXPECT_TRUE(reader.AtEnd());
  reader.ReadLine(line);
  EXPECT_EQ(line, "");
}

TEST(LZAriReader, KeepsLinesLongerThanAnyFieldWhole) {
  std::string longLine = RandomText(5000, 7, 26) + "\r\n";
  std::string text = "first\r\n" + longLine + "last";
  std::string container = LZAri::Encode(text);
  LZAri reader(container);
  std::string line;
  reader.ReadLine(line);
  reader.ReadLine(line);
  EXPECT_EQ(line, longLine);
}

TEST(LZAriReader, KeepsLinesUpToTheLongestTheLayoutHolds) {
  struct Case {
    const char* name;
    size_t length;  // line feed included
    const char* message;
  };
  const Case cases[] = {
      {"the longest line", kLongestScrLine, "(nothing raised)"},
      {"one byte longer", kLongestScrLine + 1, "Read Error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string longLine = RandomText(c.length - 2, 11, 26) + "\r\n";
    const std::string container = LZAri::Encode("first\r\n" + longLine + "last");
    LZAri reader(container);
    std::string line;
    reader.ReadLine(line);
    EXPECT_EQ(MessageOf([&] { reader.ReadLine(line); }), c.message);
    if (c.length <= kLongestScrLine) {
      EXPECT_EQ(line, longLine);
    }
  }
}

// Where the decoder's final token begins in the text.
size_t FinalTokenStart(std::string_view container) {
  LZAri reader(container);
  uint8_t token[64];
  size_t start = 0, decoded = 0;
  while (int count = reader.DecodeToken(token)) {
    start = decoded;
    decoded += static_cast<size_t>(count);
  }
  return start;
}

// A line begins in an earlier token and ends in the final one, after which the decoder is done
// and the rest of the text is handed out from what it decoded last.
TEST(LZAriReader, HandsOutTheLastLinesWholeWhenTheyEndInTheFinalToken) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
  };
  std::vector<std::string> repeated(30, "abcde\r\n");
  repeated.push_back("abc");
  const Case cases[] = {
      {"a last line of many tokens", {"first\r\n", RandomText(300, 3, 26)}},
      {"a last line with its line feed", {"first\r\n", RandomText(300, 5, 26) + "\n"}},
      {"several lines in the final token", repeated},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text;
    for (const std::string& line : c.lines) text += line;
    const std::string container = LZAri::Encode(text);
    const size_t finalStart = FinalTokenStart(container);
    ASSERT_GT(finalStart, 0u);
    ASSERT_NE(text[finalStart - 1], '\n') << "a line spans the final step";
    LZAri reader(container);
    std::vector<std::string> lines;
    std::string line;
    for (reader.ReadLine(line); !line.empty() && lines.size() <= c.lines.size(); reader.ReadLine(line)) {
      lines.push_back(line);
    }
    EXPECT_EQ(lines, c.lines);
    EXPECT_TRUE(reader.AtEnd());
  }
}

TEST(LZAriCodec, RoundTripsAtTheWindowEdgesAndOnRandomBytes) {
  struct Case {
    const char* name;
    size_t size;
    int alphabet;
  };
  // clang-format off
  const Case cases[] = {
      {"one byte", 1, 26},       {"59", 59, 26},        {"60", 60, 26},
      {"61", 61, 26},            {"4035", 4035, 3},     {"4036", 4036, 3},
      {"4096", 4096, 3},         {"4097", 4097, 3},     {"8192 two letters", 8192, 2},
      {"64 KB all bytes", 65536, 256}, {"200 KB few letters", 200000, 5},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = RandomText(c.size, static_cast<unsigned>(c.size), c.alphabet);
    std::string container = LZAri::Encode(text);
    EXPECT_TRUE(DecodeByTokens(container) == text);
    // The text is one line; the line reader takes it while the layout holds a line that long.
    if (c.alphabet != 256 && c.size <= kLongestScrLine) {
      EXPECT_TRUE(DecodeByLines(container) == text);
    }
  }
}

TEST(LZAriEncoder, StepsTheProgressOncePerHundredthOfTheTextAfterItsFirst60Characters) {
  struct Case {
    const char* name;
    size_t size;
    int steps;
  };
  // Every character taken after the first 60 counts; a step falls due every size / 100 of them.
  const Case cases[] = {{"250 characters", 250, 95}, {"99 characters", 99, 39}, {"60", 60, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes;
    int steps = 0;
    LZAriEncoder encoder(bytes, [&steps] { ++steps; });
    encoder.Compress(RandomText(c.size, 3, 26));
    EXPECT_EQ(steps, c.steps);
  }
}

TEST(LZAriModel, OffsetLookupAgreesWithASearchOfTheCumulativeTable) {
  uint32_t total = LZAriModel::PosCum(0);
  ASSERT_EQ(total, 28568u);
  for (uint32_t x = 0; x < total + 16; ++x) {
    int i = 1;
    int j = 4096;
    while (i < j) {
      int k = (i + j) / 2;
      if (LZAriModel::PosCum(k) > x)
        i = k + 1;
      else
        j = k;
    }
    ASSERT_EQ(LZAriModel::FindOffset(x), i - 1) << x;
  }
}

TEST(LZAriContainer, FileWritingRaisesWriteErrorWhenTheFileCannotBeMade) {
  TempFolder folder{"codevault"};
  std::string inMissingFolder = folder / "missing/x.scr";
  EXPECT_EQ(MessageOf([&] { LZAri::WriteFile(inMissingFolder, "text"); }), "Write Error");
  EXPECT_FALSE(std::filesystem::exists(inMissingFolder));
}

TEST(LZAriContainer, OnlyLinesTheReaderTakesBackAreWritten) {
  TempFolder folder{"codevault"};
  const std::string path = folder / "lines.scr";
  const std::string oldFile = LZAri::Encode("old library\r\n");
  struct Case {
    const char* name;
    size_t length;      // of the long line without what follows it
    const char* after;  // the long line's end and the text after it
    const char* message;
  };
  const Case cases[] = {
      {"the longest line", kLongestScrLine - 2, "\r\nlast", "(nothing raised)"},
      {"one byte longer", kLongestScrLine - 1, "\r\nlast", "Write Error"},
      {"one byte longer, ending the text", kLongestScrLine + 1, "", "Write Error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(path, oldFile);
    const std::string longLine = RandomText(c.length, 11, 26);
    EXPECT_EQ(MessageOf([&] { LZAri::WriteFile(path, "first\r\n" + longLine + c.after); }), c.message);
    if (std::string_view(c.message) == "Write Error") {
      EXPECT_TRUE(ReadBytes(path) == oldFile) << "the old library was replaced";
    } else {
      const std::string written = ReadBytes(path);
      LZAri reader(written);
      std::string line;
      reader.ReadLine(line);
      reader.ReadLine(line);
      EXPECT_EQ(line, longLine + "\r\n");
    }
  }
}

TEST(LZAriContainer, AFailedWriteLeavesNoPartFileAndTheOldFileWhole) {
  TempFolder folder{"codevault"};
  std::string path = folder / "big.scr";
  // A file-size limit makes the writes fail part way, as a full disk would.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  small.rlim_cur = 1000;
  ::setrlimit(RLIMIT_FSIZE, &small);
  std::string message = MessageOf([&] { LZAri::WriteFile(path, RandomText(400000, 1, 256)); });
  std::string oldFile = LZAri::Encode("old library\r\n");
  WriteBytes(path, oldFile);
  std::string overOld = MessageOf([&] { LZAri::WriteFile(path, RandomText(400000, 1, 256)); });
  ::setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_EQ(message, "Write Error");
  EXPECT_EQ(overOld, "Write Error");
  EXPECT_EQ(ReadBytes(path), oldFile);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / ""), {}), 1);
}

}  // namespace
