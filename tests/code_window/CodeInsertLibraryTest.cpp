// The opcode list's names and an entry's lines, read from libraries on disk.
#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "LibraryFixture.h"
#include "engines/code_window/CodeInsertLibrary.h"
#include "rtl/Exception.h"

namespace {

using Lines = std::vector<AnsiString>;

// Before each test, the fixture writes a library of eight entries for three owners into a fresh
// temporary folder. Each entry gives its owner, name, kind, data lines and code lines, in that
// order.
class CodeInsertLibrary : public ::testing::Test {
protected:
  void SetUp() override {
    // Owner 386 opens with a non-code entry (NOTE), has two MOV variants, and has an ansicode
    // entry (TEXT) after its first code entry. XOR is the only entry with a data line.
    WriteLibrary(m_folder / "opcodes.scr", {
                                               {"386", "NOTE", etUnicode, {}, {"; not code"}},
                                               {"386", "MOV", etCode, {}, {"mov eax, ebx"}},
                                               {"386", "MOV", etCode, {}, {"mov eax, [x]", "mov [y], eax"}},
                                               {"386", "TEXT", etAnsicode, {}, {"; ansi"}},
                                               {"386", "XOR", etCode, {"zero dd 0"}, {"xor eax, eax"}},
                                               {"486", "BSWAP", etCode, {}, {"bswap eax"}},
                                               {"486", "MOV", etCode, {}, {"mov eax, ebx"}},
                                               {"586", "CPUID", etCode, {}, {"cpuid"}},
                                           });
  }
  std::string Path() const { return m_folder / "opcodes.scr"; }

  TempFolder m_folder{"code_library_reading"};
};

TEST_F(CodeInsertLibrary, ListsTheOwnersEntriesFromTheFirstCodeEntryOn) {
  struct Case {
    const char* owner;
    Lines names;
  };
  // Trace for 386: NOTE comes before the first code entry and is dropped, so the list starts at
  // MOV. It then keeps MOV, MOV, TEXT and XOR in file order. Owner 686 has no entries, so its list
  // is empty.
  const Case cases[] = {
      // Entries of other kinds after the first code entry stay; variants show twice.
      {"386", {"MOV", "MOV", "TEXT", "XOR"}},
      {"486", {"BSWAP", "MOV"}},
      {"586", {"CPUID"}},
      {"686", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.owner);
    auto library = OpenCodeLibrary(Path(), c.owner);
    EXPECT_EQ(CodeEntryNames(*library), c.names);
  }
}

TEST_F(CodeInsertLibrary, AnEntrysLinesComeFromTheFirstCodeEntryOfItsNameInAnyCase) {
  auto library = OpenCodeLibrary(Path(), "386");
  // Lower-case "mov" matches MOV and gives the first variant's single line, not the second
  // variant's two lines.
  EXPECT_EQ(CodeLinesOfEntry(*library, "mov"), (Lines{"mov eax, ebx"}));
  // TEXT is not a code entry, so it yields no lines, and neither does an empty name.
  EXPECT_TRUE(CodeLinesOfEntry(*library, "TEXT").empty());
  EXPECT_TRUE(CodeLinesOfEntry(*library, "").empty());
  // Block takes a non-const char pointer, hence the cast on the literal.
  TCodeElement* xorEntry = library->Block(const_cast<char*>("XOR"));
  ASSERT_NE(xorEntry, nullptr);
  EXPECT_EQ(DataLinesOf(*xorEntry), (Lines{"zero dd 0"}));
  // The first code entry is MOV, because NOTE before it is of another kind.
  EXPECT_EQ(FirstCodeEntryName(*library), "MOV");
}

TEST_F(CodeInsertLibrary, AMissingLibraryIsEmptyAndACorruptOneRaises) {
  // A missing file raises nothing; it reads as a library with no entries and an empty first name.
  auto missing = OpenCodeLibrary(m_folder / "none.scr", "386");
  EXPECT_TRUE(CodeEntryNames(*missing).empty());
  EXPECT_EQ(FirstCodeEntryName(*missing), "");

  struct Case {
    const char* name;
    std::string bytes;
    const char* message;
  } cases[] = {
      {"not a library", "this is not a code library at all", "Not a valid SCR file."},
      {"header cut short", "SCR\x05", "Read Error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case overwrites the same file, and the expected message is the path, ": ", then the
    // reason.
    m_folder.Put("corrupt.scr", c.bytes);
    try {
      OpenCodeLibrary(m_folder / "corrupt.scr", "386");
      // Reached only when opening did not throw.
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, m_folder / "corrupt.scr" + ": " + c.message);
    }
  }
}

}  // namespace
