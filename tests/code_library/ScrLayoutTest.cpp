// The SCR text layout: what the reader makes of a text and what the writer makes of a document.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "code_library/Codevault.h"
#include "code_library/LZAri.h"
#include "rtl/Exception.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace {

char* Text(const std::string& s) { return const_cast<char*>(s.c_str()); }

// One entry as the tests compare it.
struct Entry {
  // The fields of one TCodeElement; kind holds its Type value and the three vectors hold its
  // description, data and code blocks line by line, and defaulted equality lets whole vectors of
  // entries be compared in one check.
  std::string name;
  std::string owner;
  int kind;
  std::string creator;   // "(null)" for none
  std::string dcreator;  // "(null)" for none
  std::vector<std::string> desc;
  std::vector<std::string> data;
  std::vector<std::string> code;
  bool operator==(const Entry&) const = default;
};

// Lets gtest print a differing entry; code lines are bracketed so leading and trailing blanks
// show.
std::ostream& operator<<(std::ostream& out, const Entry& e) {
  out << e.name << "/" << e.owner << "/" << e.kind << " creator " << e.creator << " default " << e.dcreator << " desc "
      << e.desc.size() << " data " << e.data.size() << " code";
  for (const auto& line : e.code) out << " [" << line << "]";
  return out;
}

// Follows Next from the first line of a block, so Desc(1), Data(1) or Line(1) yield the whole
// block; a null head gives an empty list.
std::vector<std::string> ChainOf(TCodeLine* head) {
  std::vector<std::string> lines;
  for (TCodeLine* line = head; line; line = line->Next()) lines.push_back(line->Text());
  return lines;
}

// Keeps a missing value apart from an empty one, which the "//code" variant case relies on.
std::string OrNull(const char* s) { return s ? s : "(null)"; }

// The entries of a document from its first one on; the first is found through the name list.
std::vector<Entry> Entries(TSourceCode& doc) {
  std::vector<Entry> entries;
  TCodeElement* e = nullptr;
  // Asks each kind from 0 to 15 for its name list until one is non-empty, then fetches that kind's
  // first named element; unique_ptr<char[]> frees each list with delete[].
  for (int kind = 0; kind < 16 && !e; ++kind) {
    std::unique_ptr<char[]> names(doc.FunctionList(kind, Text("")));
    if (names[0]) e = doc.Block(names.get(), kind);
  }
  while (e && e->Prev()) e = e->Prev();
  for (; e; e = e->Next()) {
    entries.push_back({e->CodeName(), e->Owner(), e->Type(), OrNull(e->Creator()), OrNull(e->DCreator()),
                       ChainOf(e->Desc(1)), ChainOf(e->Data(1)), ChainOf(e->Line(1))});
  }
  return entries;
}

// Lines joined with CR LF, the last one too.
std::string Lines(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += std::string(line) + "\r\n";
  return text;
}

class ScrLayout : public ::testing::Test {
protected:
  // Writes text as an SCR file and reads it into a document with the owner filter.
  std::unique_ptr<TSourceCode> Read(const std::string& text, const std::string& owner = "") {
    // Every call writes the same library.scr, replacing the text of an earlier call.
    LZAri::WriteFile(path, text);
    return std::make_unique<TSourceCode>(Text(path), Text(owner));
  }
  TempFolder folder{"codevault"};
  std::string path = folder / "library.scr";
};

// One WIN32 entry with a description, a code block and a Unicode block; the owner "win32" is
// upper-cased when read.
const std::string kTenLines =
    Lines({"// Owner: win32", "// Creator: Bob", "// Function: Open", "// Description", "Opens a file.", "// Code",
           "  call Open", "// Unicode", "  call OpenW", "// End"});

TEST_F(ScrLayout, AnEntryWithTwoCodeBlocksGivesTheEntryAndAVariant) {
  auto doc = Read(kTenLines);
  // The Unicode block becomes a second element with the same name, owner and description; only the
  // first carries the default creator.
  std::vector<Entry> expected = {
      {"Open", "WIN32", etCode, "Bob", "Bob", {"Opens a file."}, {}, {"  call Open"}},
      {"Open", "WIN32", etUnicode, "Bob", "(null)", {"Opens a file."}, {}, {"  call OpenW"}},
  };
  EXPECT_EQ(Entries(*doc), expected);
  EXPECT_EQ(doc->numFunctions(), 2u);
  // With the owner filter 386 the file's single WIN32 section is skipped and nothing is read.
  EXPECT_EQ(Entries(*Read(kTenLines, "386")), std::vector<Entry>{});
}

TEST_F(ScrLayout, TheOwnerFilterTakesEverySectionOfItsOwner) {
  std::string text =
      Lines({"before any owner", "// Owner: WIN32", "// Function: A", "// Code", "a", "// Owner: 386", "// Function: B",
             "// Code", "b", "// End", "// Owner: Win32", "// Function: C", "// Code", "c", "// End"});
  // The filter "win32" matches both WIN32 and Win32 regardless of case and keeps the section that
  // follows an End line, while the line before any Owner and the 386 section are left out.
  auto doc = Read(text, "win32");
  std::vector<std::string> names;
  for (const Entry& e : Entries(*doc)) names.push_back(e.name + "/" + e.owner);
  EXPECT_EQ(names, (std::vector<std::string>{"A/WIN32", "C/WIN32"}));
}

TEST_F(ScrLayout, AddFromOtherAppendsOnlyTheNamedEntriesWithTheirVariants) {
  std::string text =
      Lines({"// Owner: 386", "// Function: Open", "// Code", "x", "// Owner: WIN32", "// Function: open", "// Code",
             "y", "// Function: Open", "// Code", "z", "// Ansicode", "w", "// End"});
  auto doc = Read(text, "386");
  // Entries of the named owner and name are appended from the document's file: lower-case "open"
  // is left out, and "Open" brings its Ansicode variant along.
  doc->AddFromOther(Text("win32"), Text("Open"));
  std::vector<std::string> got;
  for (const Entry& e : Entries(*doc)) got.push_back(e.owner + ":" + e.code[0]);
  EXPECT_EQ(got, (std::vector<std::string>{"386:x", "WIN32:z", "WIN32:w"}));
  // Each variant counts as one function.
  EXPECT_EQ(doc->numFunctions(), 3u);
}

TEST_F(ScrLayout, StrayLinesGoWhereTheLayoutPutsThem) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<Entry> entries;
  };
  // Case 1: a Creator line after the code still sets the entry's creator, not its default creator.
  // Case 2: a Description met before a new section's first Function goes to the last entry read,
  // F. Case 3: only a keyword in column 0 counts, and the variant opened by "//code" has kind 0
  // and an empty, not missing, creator. Case 4: F has no code block and is dropped with its
  // description, while G keeps its data. Case 5: blank and comment lines inside a block are kept
  // as written.
  const Case cases[] = {
      {"a Creator line after the code block is the entry's creator",
       Lines({"// Owner: A", "// Function: F", "// Code", "f", "// Creator: Late", "// End"}),
       {{"F", "A", 0, "Late", "(null)", {}, {}, {"f"}}}},
      {"a Description before a later section's first Function goes to the last entry",
       Lines({"// Owner: A", "// Function: F", "// Code", "f", "// Owner: B", "// Description", "stray",
              "// Function: G", "// Code", "g", "// End"}),
       {{"F", "A", 0, "(null)", "(null)", {"stray"}, {}, {"f"}}, {"G", "B", 0, "(null)", "(null)", {}, {}, {"g"}}}},
      {"an indented // Code stays a code line, //code in column 0 opens a variant",
       Lines({"// Owner: A", "// Function: F", "// Code", "  // Code", "//code", "v", "// End"}),
       {{"F", "A", 0, "(null)", "(null)", {}, {}, {"  // Code"}}, {"F", "A", 0, "", "(null)", {}, {}, {"v"}}}},
      {"a Function without a code block is dropped",
       Lines({"// Owner: A", "// Function: F", "// Description", "d", "// Function: G", "// Data", "x", "// Code", "g",
              "// End"}),
       {{"G", "A", 0, "(null)", "(null)", {}, {"x"}, {"g"}}}},
      {"blank and comment lines are content",
       Lines({"// Owner: A", "// Function: F", "// Code", "", "// just a comment", "\tret", "// End"}),
       {{"F", "A", 0, "(null)", "(null)", {}, {}, {"", "// just a comment", "\tret"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Entries(*Read(c.text)), c.entries);
  }
}

TEST_F(ScrLayout, EntriesNearTheEndOfAFileWithoutAnEndLineAreKept) {
  // The last tokens of the text carry several whole lines; every one of them is read.
  std::string text = Lines({"// Owner: A", "// Function: First", "// Code", "one"}) +
                     "// Function: F2\r\n// Code\r\nx\r\n// Function: F3\r\n// Code\r\ny";
  auto doc = Read(text);
  std::vector<std::string> got;
  for (const Entry& e : Entries(*doc)) got.push_back(e.name + ":" + e.code.back());
  EXPECT_EQ(got, (std::vector<std::string>{"First:one", "F2:x", "F3:y"}));
  EXPECT_EQ(doc->numFunctions(), 3u);
}

TEST_F(ScrLayout, LongNamesAndLinesAreKeptWhole) {
  // A 400-byte name and a 1005-byte line check that neither is cut short on reading.
  std::string name(400, 'N');
  std::string line = "  db " + std::string(1000, '7');
  auto doc = Read(Lines({"// Owner: A", ("// Function: " + name).c_str(), "// Code", line.c_str(), "// End"}));
  TCodeElement* e = doc->Block(Text(name));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(std::string(e->Line(1)->Text()), line);
}

TEST_F(ScrLayout, ACorruptFileRaisesAndAFailedAddFromOtherKeepsTheDocument) {
  // Lower-case magic: the constructor raises before any document exists.
  WriteBytes(path, "scr\x05\0\0\0abc");
  try {
    TSourceCode doc(Text(path), Text(""));
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, "Not a valid SCR file.");
  }

  auto doc = Read(kTenLines);
  // good holds the compressed file of kTenLines, written by Read just above.
  std::string good = ReadBytes(path);
  // The same header with a stream cut short: the read fails after entries were made.
  WriteBytes(path, good.substr(0, 7) + good.substr(7, (good.size() - 7) / 2));
  try {
    doc->AddFromOther(Text(""));
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, "Read Error");
  }
  // The two entries read before the failure are still all the document holds.
  EXPECT_EQ(doc->numFunctions(), 2u);
  EXPECT_EQ(Entries(*doc).size(), 2u);
}

TEST_F(ScrLayout, AnEmptyDocumentWritesTheEndLineOnly) {
  TSourceCode doc(Text(folder / "none.scr"), Text(""));
  // The empty document's text is "// End\r\n", eight bytes, and the closing NUL makes 9.
  EXPECT_EQ(doc.CreateBuffer(nullptr), 9u);
  doc.OutputSCR(Text(path));
  EXPECT_EQ(ReadBytes(path), LZAri::Encode("// End\r\n"));
  // The header is "SCR" followed by the text length 8 in the next four bytes.
  EXPECT_EQ(ReadBytes(path).substr(0, 7), std::string("SCR\x08\0\0\0", 7));
  EXPECT_EQ(Entries(*std::make_unique<TSourceCode>(Text(path), Text(""))), std::vector<Entry>{});
}

TEST_F(ScrLayout, WriterLayout) {
  struct Made {
    const char* name;
    const char* owner;
    int kind;
    const char* creator;
    const char* dcreator;
  };
  struct Case {
    const char* name;
    std::vector<Made> entries;
    std::string text;
  };
  // Case 1: B's creator is written as "// Creator: Sam" before its Function line, while A, with
  // none, gets no Creator line. Case 2: an empty owner still opens its own "// Owner: " section.
  // Case 3: kind 5 gets no Code line, and its creator follows the Function line. Case 4: entries
  // are grouped by owner in the order owners first appear; the same name right after its entry
  // becomes a bare Unicode block, while the kind-2 A behind C gets a new Function line with an
  // Ansicode block.
  const Case cases[] = {
      {"the section creator goes before the first entry that has a default creator",
       {{"A", "O", 0, nullptr, nullptr}, {"B", "O", 0, "Sam", "Sam"}},
       Lines({"// Owner: O", "// Function: A", "// Code", "A", "// Creator: Sam", "// Function: B", "// Code", "B",
              "// End"})},
      {"an empty owner is a section like any other",
       {{"A", "O", 0, nullptr, nullptr}, {"B", "", 0, nullptr, nullptr}, {"C", "P", 0, nullptr, nullptr}},
       Lines({"// Owner: O", "// Function: A", "// Code", "A", "// Owner: ", "// Function: B", "// Code", "B",
              "// Owner: P", "// Function: C", "// Code", "C", "// End"})},
      {"a kind outside the three has no block line",
       {{"A", "O", 5, "Me", nullptr}},
       Lines({"// Owner: O", "// Function: A", "// Creator: Me", "A", "// End"})},
      {"a repeated name right after its entry is a bare block, one further away a full entry",
       {{"A", "O", 0, nullptr, nullptr},
        {"A", "O", 1, nullptr, nullptr},
        {"B", "P", 0, nullptr, nullptr},
        {"C", "O", 0, nullptr, nullptr},
        {"A", "O", 2, nullptr, nullptr}},
       Lines({"// Owner: O", "// Function: A", "// Code", "A", "// Unicode", "A", "// Function: C", "// Code", "C",
              "// Function: A", "// Ansicode", "A", "// Owner: P", "// Function: B", "// Code", "B", "// End"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TSourceCode doc(Text(folder / "none.scr"), Text(""));
    for (const Made& m : c.entries) {
      auto* e = new TCodeElement(Text(m.name), Text(m.owner));
      e->Type(m.kind);
      if (m.creator) e->Creator(Text(m.creator));
      if (m.dcreator) e->DCreator(Text(m.dcreator));
      e->InsertLine(0, Text(m.name), imAppend);
      doc.Add(e);
    }
    // The first call only measures; the second fills the buffer, returns the same size and ends it
    // with a NUL, which is dropped before comparing.
    unsigned long size = doc.CreateBuffer(nullptr);
    std::string text(size, '?');
    EXPECT_EQ(doc.CreateBuffer(text.data()), size);
    EXPECT_EQ(text.back(), '\0');
    text.pop_back();
    EXPECT_EQ(text, c.text);
  }
}

TEST_F(ScrLayout, AnEntryOfANameUsedEarlierComesBackUnderItsOwnName) {
  TSourceCode doc(Text(folder / "none.scr"), Text(""));
  // The second A follows B, so it is written as a full entry and read back as a third element, not
  // merged with the first.
  for (const char* name : {"A", "B", "A"}) {
    auto* e = new TCodeElement(Text(name), Text("O"));
    e->InsertLine(0, Text(std::string("code of ") + name), imAppend);
    doc.Add(e);
  }
  doc.OutputSCR(Text(path));
  TSourceCode back(Text(path), Text(""));
  std::vector<std::string> got;
  for (const Entry& e : Entries(back)) got.push_back(e.name + ":" + e.code[0]);
  EXPECT_EQ(got, (std::vector<std::string>{"A:code of A", "B:code of B", "A:code of A"}));
}

TEST_F(ScrLayout, AFileInTheWritersLayoutIsWrittenBackByteForByte) {
  // The text is already in the writer's layout, so reading and writing it again gives the same
  // bytes, and those equal a direct encoding of the text.
  std::string text = Lines({"// Owner: WIN32",
                            "// Creator: Bob",
                            "// Function: Open",
                            "// Description",
                            "Opens a file.",
                            "  Second line.",
                            "// Data",
                            "hFile dd 0",
                            "// Code",
                            "  push ebp",
                            "",
                            "  call CreateFileA",
                            "// Unicode",
                            "  call CreateFileW",
                            "// Function: Close",
                            "// Creator: Ann",
                            "// Code",
                            "  call CloseHandle",
                            "// Owner: 386",
                            "// Function: mov",
                            "// Code",
                            "  mov eax, ebx",
                            "// Ansicode",
                            "  mov al, bl",
                            "// End"});
  Read(text)->OutputSCR(Text(folder / "again.scr"));
  EXPECT_TRUE(ReadBytes(folder / "again.scr") == ReadBytes(path));
  EXPECT_TRUE(ReadBytes(path) == LZAri::Encode(text));
}

TEST_F(ScrLayout, WindowsStylePathsFindTheFileToReadAndToReplace) {
  LZAri::WriteFile(path, kTenLines);
  std::string windowsStyle = path;
  std::replace(windowsStyle.begin(), windowsStyle.end(), '/', '\\');
  // The last 11 characters are "library.scr"; backslashes and an upper-case name still find the
  // file.
  windowsStyle.replace(windowsStyle.size() - 11, 11, "LIBRARY.SCR");
  TSourceCode doc(Text(windowsStyle), Text(""));
  EXPECT_EQ(doc.numFunctions(), 2u);
  auto* added = new TCodeElement(Text("Close"), Text("win32"));
  added->InsertLine(0, Text("  call Close"), imAppend);
  // Owner "win32" is stored as WIN32 and joins the existing section.
  doc.Add(added);
  doc.OutputSCR(Text(windowsStyle));
  EXPECT_EQ(TSourceCode(Text(path), Text("")).numFunctions(), 3u);
  const std::filesystem::directory_iterator files(std::filesystem::path(path).parent_path());
  // Writing through the Windows-style name replaced library.scr instead of making a second file.
  EXPECT_EQ(std::distance(begin(files), end(files)), 1);  // the file was replaced, no other made
}

}  // namespace
