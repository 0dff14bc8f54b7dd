// How the editor takes a file by its name and bytes, and which names a save writes as RTF.
#include <gtest/gtest.h>

#include "engines/editor/PageFileKind.h"

namespace {

// By these cases, .asm, .pas, .c, .cpp, .h and .hpp names in any letter case are Source whatever
// they hold, even RTF-looking bytes. Any other name is Rtf only when its bytes begin with a
// lower-case "{\rtf1", and Plain otherwise.
TEST(PageFileKind, SourcesAreColouredWhateverTheyHoldAndOtherFilesByTheirFirstBytes) {
  struct Case {
    const char* name;
    const char* bytes;
    PageContentKind expected;
  };
  // "prog.asm.bak" and "dir.asm/noext" show that only the last extension of the final path part
  // decides.
  const Case cases[] = {
      {"prog.asm", "mov eax, 1 ; one\r\n", PageContentKind::Source},
      {"PROG.ASM", "mov eax, 1\r\n", PageContentKind::Source},
      {"unit.pas", "begin end.\r\n", PageContentKind::Source},
      {"x.c", "int main() { return 0; }\n", PageContentKind::Source},
      {"x.cpp", "", PageContentKind::Source},
      {"x.Hpp", "", PageContentKind::Source},
      {"X.H", "", PageContentKind::Source},
      {"src\\prog.asm", "{\\rtf1 a source that looks like RTF}", PageContentKind::Source},
      {"defs.inc", "mov eax, 1\r\n", PageContentKind::Plain},
      {"notes.txt", "mov eax, 1\r\n", PageContentKind::Plain},
      {"noext", "mov eax, 1\r\n", PageContentKind::Plain},
      {"prog.asm.bak", "mov eax, 1\r\n", PageContentKind::Plain},
      {"dir.asm/noext", "", PageContentKind::Plain},
      {"doc.rtf", "{\\rtf1\\ansi {\\b bold} plain\\par}", PageContentKind::Rtf},
      {"notes.txt", "{\\rtf1 RTF under another name}", PageContentKind::Rtf},
      {"doc.rtf", "plain text under an RTF name", PageContentKind::Plain},
      {"doc.rtf", " {\\rtf1 not at the start}", PageContentKind::Plain},
      {"doc.rtf", "{\\RTF1 in capitals}", PageContentKind::Plain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " holding " + c.bytes);
    EXPECT_EQ(PageContentKindOf(c.name, c.bytes), c.expected);
    // IsSourceFile sees only the name, yet it must agree with the Source result in every case.
    EXPECT_EQ(IsSourceFile(c.name), c.expected == PageContentKind::Source);
  }
}

// Only an "rtf" extension on the final part counts, in any letter case; "rtf" with no dot,
// "doc.rtfx" and an rtf folder do not.
TEST(PageFileKind, OnlyAnRtfNameInAnyLetterCaseIsSavedAsRtf) {
  struct Case {
    const char* name;
    bool rtf;
  };
  const Case cases[] = {
      {"doc.rtf", true},      {"copy.RTF", true}, {"C:\\docs\\main.Rtf", true}, {"prog.asm", false},
      {"doc.rtf.txt", false}, {"rtf", false},     {"docs.rtf/page", false},     {"doc.rtfx", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SavesAsRtf(c.name), c.rtf);
  }
}

}  // namespace
