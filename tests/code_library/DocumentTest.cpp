// The document model: line chains, entries, lookups, name lists and ownership.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/StuckFifo.h"
#include "code_library/Codevault.h"
#include "support/TempFolder.h"

namespace {

// Only casts away const, so literals can be passed to members taking char*.
char* Text(const char* s) { return const_cast<char*>(s); }

// The strings of a NameBuffer, which the caller owns.
std::vector<std::string> Names(char* buffer) {
  // Names takes ownership and frees the buffer with delete[] on return. The buffer is a run of
  // NUL-ended strings closed by an empty one; each step skips a string and its NUL, so "A\0B\0\0"
  // gives {"A", "B"}.
  std::unique_ptr<char[]> owned(buffer);
  std::vector<std::string> names;
  for (const char* at = buffer; *at; at += std::string(at).size() + 1) names.push_back(at);
  return names;
}

std::vector<std::string> CodeLines(TCodeElement& e) {
  std::vector<std::string> lines;
  // Lines count from 1; Next is null after the last.
  for (TCodeLine* line = e.Line(1); line; line = line->Next()) lines.push_back(line->Text());
  return lines;
}

// Every link of the chain agrees with its neighbour and the count is its length.
void ExpectConsistentChain(TCodeLine* head, unsigned long count) {
  // The head's Prev must be null, and every later Prev must be the line before it.
  unsigned long length = 0;
  TCodeLine* previous = nullptr;
  for (TCodeLine* line = head; line; previous = line, line = line->Next()) {
    EXPECT_EQ(line->Prev(), previous);
    ++length;
  }
  EXPECT_EQ(length, count);
}

class FiveLines : public ::testing::Test {
protected:
  FiveLines() : entry(Text("Open"), Text("WIN32")) {
    // With imAppend the position 0 is ignored and each line goes at the end, giving 1 to 5 in
    // order.
    for (const char* text : {"1", "2", "3", "4", "5"}) entry.InsertLine(0, Text(text), imAppend);
  }
  TCodeElement entry;
};

TEST_F(FiveLines, LineCountsFromOneAndStopsAtTheEnds) {
  // Positions are clamped: 0 gives the first line and 9 the last. The data and description chains
  // are empty, so both give null.
  EXPECT_STREQ(entry.Line(0)->Text(), "1");
  EXPECT_STREQ(entry.Line(1)->Text(), "1");
  EXPECT_STREQ(entry.Line(9)->Text(), "5");
  EXPECT_EQ(entry.Data(1), nullptr);
  EXPECT_EQ(entry.Desc(0), nullptr);
}

TEST_F(FiveLines, InsertLinePlacesTheLineByMode) {
  struct Case {
    const char* name;
    unsigned long n;
    int mode;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"before 3", 3, imBefore, {"1", "2", "t", "3", "4", "5"}},
      {"after 3", 3, imAfter, {"1", "2", "3", "t", "4", "5"}},
      {"before 1 is the new head", 1, imBefore, {"t", "1", "2", "3", "4", "5"}},
      {"before past the end", 9, imBefore, {"1", "2", "3", "4", "t", "5"}},
      {"after past the end", 9, imAfter, {"1", "2", "3", "4", "5", "t"}},
      {"append", 0, imAppend, {"1", "2", "3", "4", "5", "t"}},
      {"unknown mode", 1, 7, {"1", "2", "3", "4", "5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh entry per case, so inserts from earlier cases do not pile up.
    TCodeElement e(Text("x"), Text("y"));
    for (const char* text : {"1", "2", "3", "4", "5"}) e.InsertLine(0, Text(text), imAppend);
    e.InsertLine(c.n, Text("t"), c.mode);
    EXPECT_EQ(CodeLines(e), c.lines);
    EXPECT_EQ(e.numLines(), c.lines.size());
    ExpectConsistentChain(e.Line(1), e.numLines());
  }
}

TEST_F(FiveLines, DeleteLinesCutsTheChainAndRecounts) {
  entry.DeleteLines(entry.Line(3));
  EXPECT_EQ(CodeLines(entry), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(entry.numLines(), 2u);
  entry.InsertLine(0, Text("6"), imAppend);
  EXPECT_EQ(CodeLines(entry), (std::vector<std::string>{"1", "2", "6"}));
  ExpectConsistentChain(entry.Line(1), entry.numLines());

  entry.DeleteLines(entry.Line(1));
  EXPECT_EQ(entry.numLines(), 0u);
  EXPECT_EQ(entry.Line(1), nullptr);

  TCodeLine stranger(Text("not in this entry"));
  entry.AddData(Text("d"));
  // A line outside this entry, or null, changes nothing; the one data line stays.
  entry.DeleteLines(&stranger);
  entry.DeleteLines(nullptr);
  EXPECT_EQ(entry.dataLines(), 1u);
}  // the destructor then frees what is left, once

TEST(CodeLine, TextLosesTrailingBlanksControlsAndHighBytes) {
  // Trailing blanks, a tab, CRLF and a byte above 0x7F are all cut; leading whitespace stays.
  for (const char* text : {"mov eax, 1   ", "mov eax, 1\t", "mov eax, 1\r\n", "mov eax, 1\xE9"}) {
    SCOPED_TRACE(text);
    TCodeLine line(Text(text));
    EXPECT_STREQ(line.Text(), "mov eax, 1");
  }
  TCodeLine indented(Text("\t  push ebp"));
  EXPECT_STREQ(indented.Text(), "\t  push ebp");
}

TEST(CodeElement, StringsAreCopiesAndNullClearsTheCreators) {
  char name[] = "Open";
  char creator[] = "Bob";
  TCodeElement e(name, Text("win32"));
  e.Creator(creator);
  e.DCreator(creator);
  // The entry keeps copies: changing the source arrays afterwards leaves its values as they were,
  // and Creator's pointer differs from the argument.
  name[0] = 'X';
  creator[0] = 'R';
  EXPECT_STREQ(e.CodeName(), "Open");
  EXPECT_STREQ(e.Owner(), "win32");
  EXPECT_STREQ(e.Creator(), "Bob");
  EXPECT_NE(e.Creator(), creator);
  e.Creator(nullptr);
  e.DCreator(nullptr);
  EXPECT_EQ(e.Creator(), nullptr);
  EXPECT_EQ(e.DCreator(), nullptr);
  e.Type(5);
  EXPECT_EQ(e.Type(), 5);
}

// A document without a file, filled through Add: A (Code, WIN32), B (Unicode, WIN32),
// A (a second Code block), D (Code, 386).
class FourEntries : public ::testing::Test {
protected:
  // No file exists at this path, so the document starts empty and is filled only through Add.
  FourEntries() : doc(Text("/nonexistent/folder/none.scr"), Text("")) {
    Add("A", "WIN32", etCode);
    Add("B", "WIN32", etUnicode);
    Add("A", "WIN32", etCode);
    Add("D", "386", etCode);
  }
  // Each element is made with new and handed to doc; the test never deletes it.
  TCodeElement* Add(const char* name, const char* owner, int kind) {
    auto* e = new TCodeElement(Text(name), Text(owner));
    e->Type(kind);
    doc.Add(e);
    return e;
  }
  TSourceCode doc;
};

TEST_F(FourEntries, FunctionListWalksTheWholeListByKindAndOwner) {
  EXPECT_EQ(doc.numFunctions(), 0u);  // Add appends without counting
  EXPECT_EQ(Names(doc.FunctionList()), (std::vector<std::string>{"A", "A", "D"}));
  // "win32" finds the WIN32 entries, yet the next test shows "mixed" not finding an owner stored
  // as "mixed".
  EXPECT_EQ(Names(doc.FunctionList(Text("win32"))), (std::vector<std::string>{"A", "A"}));
  // An empty owner matches every owner, so only the kind filters.
  EXPECT_EQ(Names(doc.FunctionList(etUnicode, Text(""))), (std::vector<std::string>{"B"}));
  EXPECT_EQ(Names(doc.FunctionList(etAnsicode, Text(""))), (std::vector<std::string>{}));
  // Each owner is listed once, in the order first seen, though WIN32 appears three times.
  EXPECT_EQ(Names(doc.OwnerList()), (std::vector<std::string>{"WIN32", "386"}));
}

TEST_F(FourEntries, FunctionListFindsLowerCaseOwnersOnlyWithTheEmptyOwner) {
  Add("e", "mixed", etCode);
  EXPECT_EQ(Names(doc.FunctionList(Text("mixed"))), (std::vector<std::string>{}));
  EXPECT_EQ(Names(doc.FunctionList()).back(), "e");
}

TEST_F(FourEntries, BlockMatchesNameWithoutCaseOrTrailingBlanksAndKindExactly) {
  TCodeElement* later = Add("MOV", "WIN32", etUnicode);
  TCodeElement* code = Add("Mov", "WIN32", etCode);
  // Case and trailing blanks are ignored. With no kind given, the etCode "Mov" is returned, not
  // the earlier etUnicode "MOV".
  EXPECT_EQ(doc.Block(Text("mov  ")), code);
  EXPECT_EQ(doc.Block(Text("MOV"), etUnicode), later);
  EXPECT_EQ(doc.Block(Text("MOV"), etAnsicode), nullptr);
  // The list keeps Add order, so the first A is followed by B.
  EXPECT_EQ(doc.Block(Text("a"))->Next()->CodeName(), std::string("B"));
}

TEST_F(FourEntries, ListLinksAgreeAndNullIsNotAdded) {
  // A null is ignored: four entries remain.
  doc.Add(nullptr);
  TCodeElement* previous = nullptr;
  int count = 0;
  for (TCodeElement* e = doc.Block(Text("A")); e; previous = e, e = e->Next(), ++count) {
    EXPECT_EQ(e->Prev(), previous);
  }
  EXPECT_EQ(count, 4);
}

TEST(NameBuffer, FoundInBufferLooksOnlyAtStringsStartingWithinLen) {
  TSourceCode doc(Text(""), Text(""));
  char buffer[] = {'A', '\0', 'B', 'C', '\0', '\0'};
  // Only strings that start before index len are looked at. With len 2 that is just "A"; with 3
  // "BC" at index 2 is found; and "bc" never matches, because case counts.
  EXPECT_EQ(doc.FoundInBuffer(buffer, Text("BC"), 2), 0);
  EXPECT_EQ(doc.FoundInBuffer(buffer, Text("BC"), 3), 1);
  EXPECT_EQ(doc.FoundInBuffer(buffer, Text("bc"), 6), 0);
  EXPECT_EQ(Names(doc.FunctionList()), (std::vector<std::string>{}));
  // An empty document still returns a buffer, whose first byte ends it.
  std::unique_ptr<char[]> empty(doc.OwnerList());
  EXPECT_EQ(empty[0], '\0');
}

TEST(MissingFile, GivesAnEmptyDocumentWithoutAMessage) {
  // Nor does anything that is not a file: a folder, a device, a FIFO nothing writes to.
  TempFolder scratch{"codevault"};
  // A FIFO nobody writes to, where reading would wait forever. Blocked() below shows that the
  // document never waited on it.
  StuckFifo fifo(scratch / "opcodes.scr");
  ASSERT_TRUE(fifo.Made());
  for (const std::string& path : {std::string("/tmp"), std::string("/dev/null"), scratch / "opcodes.scr"}) {
    SCOPED_TRACE(path);
    TSourceCode notAFile(Text(path.c_str()), Text(""));
    EXPECT_EQ(notAFile.numFunctions(), 0u);
  }
  EXPECT_FALSE(fifo.Blocked());
  TSourceCode doc(Text("/nonexistent/folder/none.scr"), Text("386"));
  EXPECT_EQ(doc.numFunctions(), 0u);
  EXPECT_EQ(doc.Block(Text("mov")), nullptr);
  EXPECT_STREQ(doc.fileName(), "/nonexistent/folder/none.scr");
  // Adding from another owner on a missing file adds nothing.
  doc.AddFromOther(Text("WIN32"));
  EXPECT_EQ(doc.numFunctions(), 0u);
}

TEST(FieldContentsMember, CutsTheValueAt127Characters) {
  TSourceCode doc(Text(""), Text(""));
  std::string line = "// Function: " + std::string(300, 'x') + "\r\n";
  char value[128];
  // Of 300 x's, 127 are kept, so the value with its NUL fills the 128 bytes.
  doc.FieldContents(Text(line.c_str()), value);
  EXPECT_EQ(std::string(value), std::string(127, 'x'));
  // The label and the line end are both stripped, leaving "win32".
  doc.FieldContents(Text("// Owner: win32\r\n"), value);
  EXPECT_STREQ(value, "win32");
}

}  // namespace
