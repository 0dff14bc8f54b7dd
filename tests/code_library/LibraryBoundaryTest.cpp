// libcodevault.so as the IDE program meets it: what it exports, exceptions and memory crossing
// the boundary, and the reading calls in the IDE's order.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "code_library/Codevault.h"
#include "rtl/Exception.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace {

// Hands a std::string's buffer to library calls whose parameters are char*; the pointer lives only
// as long as the string, so a temporary such as folder / "x" stays valid just until the end of the
// full expression holding the call.
char* Text(const std::string& s) { return const_cast<char*>(s.c_str()); }

std::string Output(const std::string& command) {
  // pclose is the deleter, so the pipe is closed on every return; if popen fails the pointer is
  // null, the read loop never runs and the empty result trips the test's first assertion.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  char chunk[4096];
  while (pipe && std::fgets(chunk, sizeof chunk, pipe.get())) output += chunk;
  return output;
}

TEST(LibraryExports, OnlyTheThreeDocumentClassesAreExported) {
  // CODEVAULT_LIBRARY is a string literal pasted into the command; nm lists only the symbols the
  // library defines in its dynamic table, demangled, so they compare as C++ signatures.
  std::string listing = Output("nm -D --defined-only -C '" CODEVAULT_LIBRARY "'");
  ASSERT_FALSE(listing.empty());
  std::set<std::string> exported;
  size_t start = 0;
  while (start < listing.size()) {
    size_t end = listing.find('\n', start);
    std::string line = listing.substr(start, end - start);
    // With no newline left, end is npos: substr takes the rest and start jumps to the size, which
    // ends the loop.
    start = end == std::string::npos ? listing.size() : end + 1;
    // "<address> <type> <name>"
    size_t nameAt = line.find(' ', line.find(' ') + 1);
    // The name starts after the second space; a line with fewer than two spaces has no name and is
    // skipped.
    if (nameAt == std::string::npos) continue;
    std::string name = line.substr(nameAt + 1);
    SCOPED_TRACE(name);
    // Any defined symbol outside these three classes fails here, with its name shown by the trace.
    EXPECT_TRUE(name.starts_with("TSourceCode::") || name.starts_with("TCodeElement::") ||
                name.starts_with("TCodeLine::"));
    exported.insert(name);
  }
  // Each member the IDE calls must be exported under exactly this demangled signature; changing a
  // parameter type changes the name and fails here.
  for (const char* used :
       {"TSourceCode::TSourceCode(char*, char*)", "TSourceCode::~TSourceCode()", "TSourceCode::Block(char*)",
        "TSourceCode::FunctionList()", "TSourceCode::numFunctions()", "TCodeElement::CodeName()",
        "TCodeElement::Next()", "TCodeElement::numLines()", "TCodeElement::Line(unsigned long)",
        "TCodeElement::dataLines()", "TCodeElement::Data(unsigned long)", "TCodeLine::Text()",
        "TSourceCode::OutputSCR(char*)", "TCodeElement::InsertLine(unsigned long, char*, int)"}) {
    EXPECT_EQ(exported.count(used), 1u) << used;
  }
}

TEST(LibraryBoundary, ACorruptFileRaisesAnExceptionTheCallerCatches) {
  TempFolder folder{"codevault"};
  struct Case {
    const char* name;
    std::string bytes;
    const char* message;
  };
  // Each case must stop the constructor with an Exception carrying exactly this Message: magic in
  // the wrong case, a file too short for its header, a header with no stream after it, and a huge
  // declared size over junk.
  const Case cases[] = {
      {"lower-case magic", std::string("scr\x05\0\0\0ab", 9), "Not a valid SCR file."},
      {"three bytes", "SCR", "Read Error"},
      {"stream missing", std::string("SCR\x40\0\0\0", 7), "Read Error"},
      // Once froze the start for 40 s and took 2 GB before it said so.
      {"4 GB declared over 4 MiB of 0xFF", std::string("SCR\xFF\xFF\xFF\xFF", 7) + std::string(4 << 20, '\xFF'),
       "Read Error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = folder / "bad.scr";
    WriteBytes(path, c.bytes);
    std::string caught = "(nothing raised)";
    // Catching by the Exception type here checks that what the library raises reaches the caller
    // as that type.
    try {
      auto* doc = new TSourceCode(Text(path), Text("386"));
      // Reached only when nothing is raised; caught then keeps its placeholder and the comparison
      // fails showing it.
      delete doc;
    } catch (Exception& e) {
      caught = e.Message;
    }
    EXPECT_EQ(caught, c.message);
  }
}

TEST(LibraryBoundary, TheIdeReadsAWrittenLibraryInItsOrder) {
  TempFolder folder{"codevault"};
  std::string path = folder / "opcodes.scr";
  {
    // No application object in this program: the library writes without a progress window.
    TSourceCode doc(Text(folder / "none.scr"), Text(""));
    // Two entries of owner 386, each with one code line ending in CR LF and one data line.
    for (const char* name : {"MOV", "ADD"}) {
      auto* e = new TCodeElement(Text(name), Text("386"));
      e->InsertLine(0, Text(std::string("  ") + name + " eax, ebx\r\n"), imAppend);
      e->AddData(Text("operands dd 2"));
      doc.Add(e);
    }
    // The document is destroyed at the closing brace, before the file is read back below.
    doc.OutputSCR(Text(path));
  }
  // The owner filter 386 matches the entries' owner, so both are read.
  auto* doc = new TSourceCode(Text(path), Text("386"));
  EXPECT_EQ(doc->numFunctions(), 2u);
  // The names come back as one buffer of NUL-terminated strings laid end to end: "MOV" takes four
  // bytes, so "ADD" starts at offset 4.
  char* names = doc->FunctionList();
  EXPECT_STREQ(names, "MOV");
  EXPECT_STREQ(names + 4, "ADD");
  delete[] names;  // the caller's to free, from the allocator both sides share
  // The lower-case "mov" finds "MOV", so this lookup ignores case.
  TCodeElement* mov = doc->Block(Text("mov"));
  ASSERT_NE(mov, nullptr);
  ASSERT_EQ(mov->numLines(), 1u);
  // Line and Data count from 1, and the CR LF written with the code line is not part of the text
  // read back.
  EXPECT_STREQ(mov->Line(1)->Text(), "  MOV eax, ebx");
  ASSERT_EQ(mov->dataLines(), 1u);
  EXPECT_STREQ(mov->Data(1)->Text(), "operands dd 2");
  // Next follows the entries in file order and is null after the last.
  EXPECT_STREQ(mov->Next()->CodeName(), "ADD");
  EXPECT_EQ(mov->Next()->Next(), nullptr);
  delete doc;
}

}  // namespace
