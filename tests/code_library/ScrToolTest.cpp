// scrtool, the build-time maker of the shipped SCR libraries.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "code_library/LZAri.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace {

int RunScrTool(const std::string& arguments) {
  // Runs the tool through the shell with its error output discarded; a run ended by a signal gives
  // -1 instead of an exit status.
  int status = std::system((std::string("'" SCRTOOL "' ") + arguments + " 2>/dev/null").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ScrTool, WritesTheLibraryTheWriterMakesForTheText) {
  TempFolder folder{"codevault"};
  // Already in the writer's layout, so the output must equal its direct encoding.
  std::string canonical = "// Owner: WIN32\r\n// Function: MessageBox\r\n// Code\r\n  push MB_OK\r\n// End\r\n";
  WriteBytes(folder / "in.txt", canonical);
  ASSERT_EQ(RunScrTool((folder / "in.txt") + " " + (folder / "out.scr")), 0);
  EXPECT_TRUE(ReadBytes(folder / "out.scr") == LZAri::Encode(canonical));

  // Line feeds alone and a lower-case owner are read as the library reads them.
  WriteBytes(folder / "lf.txt", "// Owner: win32\n// Function: MessageBox\n// Code\n  push MB_OK\n");
  // Without CR, without an End line and with owner "win32", the tool still writes the canonical
  // bytes.
  ASSERT_EQ(RunScrTool((folder / "lf.txt") + " " + (folder / "lf.scr")), 0);
  EXPECT_TRUE(ReadBytes(folder / "lf.scr") == LZAri::Encode(canonical));
}

TEST(ScrTool, FailsWithoutAnInputOrAWritableOutput) {
  TempFolder folder{"codevault"};
  // Exit status 1 for a missing input or an output that cannot be made, 2 when the output argument
  // is missing.
  EXPECT_EQ(RunScrTool((folder / "missing.txt") + " " + (folder / "out.scr")), 1);
  WriteBytes(folder / "in.txt", "// End\r\n");
  EXPECT_EQ(RunScrTool((folder / "in.txt") + " " + (folder / "no/such/folder/out.scr")), 1);
  EXPECT_EQ(RunScrTool(folder / "in.txt"), 2);
}

TEST(ScrTool, TheBuildGeneratesLibrariesFromTheirText) {
  // The shipped library built from its text must equal that text's direct encoding, so the text
  // must already be in the writer's layout.
  EXPECT_TRUE(ReadBytes(SAMPLE_SCR) == LZAri::Encode(ReadBytes(SAMPLE_TEXT)));
}

}  // namespace
