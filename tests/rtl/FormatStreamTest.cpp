// Format's patterns and TMemoryStream's positions.
#include <gtest/gtest.h>

#include "rtl/AnsiString.h"
#include "rtl/Exception.h"
#include "rtl/TMemoryStream.h"

namespace {

// "%0.2X" pads to two hex digits. A negative int under %X prints its 32-bit pattern. A mismatched
// type, too few arguments or an unknown conversion raises EConvertError instead of formatting.
TEST(Format, ThePatternsTheSystemUses) {
  struct Case {
    const char* name;
    AnsiString got;
    const char* expected;
  } cases[] = {
      {"text", Format("Cannot open file %s", AnsiString("C:\\a.asm")), "Cannot open file C:\\a.asm"},
      {"decimal", Format("%d lines, %d", 12, -3), "12 lines, -3"},
      {"unsigned long", Format("%lu bytes", 4000000000UL), "4000000000 bytes"},
      {"hex offset", Format("    Found at: %Xh", 0x1A2Bu), "    Found at: 1A2Bh"},
      {"hex byte", Format("%0.2X %0.2X", 0x0A, 0xFF), "0A FF"},
      {"negative hex is 32 bits", Format("%X", -1), "FFFFFFFF"},
      {"width and flags", Format("[%5s|%-3d|%04d]", "ab", 7, -7), "[   ab|7  |-007]"},
      {"percent", Format("100%%"), "100%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.got, c.expected);
  }
  EXPECT_THROW(Format("%d", "text"), EConvertError);
  EXPECT_THROW(Format("%s", 5), EConvertError);
  EXPECT_THROW(Format("%s %s", "one"), EConvertError);
  EXPECT_THROW(Format("%q", 1), EConvertError);
}

// After nine bytes, Seek(-2, soFromEnd) gives 7. Writing three bytes there overwrites "x}" and
// grows the stream to 10. A seek past the end stops at 10, and SetSize(4) pulls the position back
// to the new end.
TEST(MemoryStream, ReadsStopAtTheEndAndWritesGrow) {
  TMemoryStream stream;
  EXPECT_EQ(stream.Write("{\\rtf1 x}", 9), 9);
  EXPECT_EQ(stream.Position(), 9);
  stream.SetPosition(0);
  char buffer[16] = {};
  EXPECT_EQ(stream.Read(buffer, sizeof buffer), 9);
  EXPECT_EQ(std::string(buffer, 9), "{\\rtf1 x}");
  EXPECT_EQ(stream.Read(buffer, 4), 0);
  EXPECT_EQ(stream.Seek(-2, soFromEnd), 7);
  stream.Write("y}z", 3);
  EXPECT_EQ(stream.Bytes(), "{\\rtf1 y}z");
  EXPECT_EQ(stream.Seek(100, soFromBeginning), 10);
  stream.SetSize(4);
  EXPECT_EQ(stream.Position(), 4);
  EXPECT_THROW(stream.LoadFromFile("/nonexistent/orrery.rtf"), EFOpenError);
}

}  // namespace
