// The find and the compare as a program of their own, so the benchmark can time them as whole
// processes the way it times grep, find and cmp:
//   find_compare_tool find FOLDER MASK [TEXT]   the find window's result lines, one a line
//   find_compare_tool compare FIRST SECOND      the compare window's rows and its summary
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "engines/find_compare/FileCompareEngine.h"
#include "engines/find_compare/FileFindEngine.h"

namespace {

void PutLine(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}

int Find(const char* folder, const char* mask, std::optional<std::string> text) {
  FileFindEngine engine({PutLine, nullptr, nullptr});
  engine.Run({folder, mask, true, std::move(text)});
  return 0;
}

int Compare(const char* first, const char* second) {
  FileCompareEngine engine;
  if (const Result<void> opened = engine.Open(first, second); !opened) {
    std::fprintf(stderr, "%s\n", opened.error().message.c_str());
    return 1;
  }
  const Result<FileCompareEngine::Comparison> result =
      engine.Compare({[](const FileCompareRow& row) {
                        PutLine(row.decimalOffset + " " + row.hexOffset + " " + row.first + " " + row.second);
                      },
                      nullptr, nullptr});
  if (!result || result->end != WorkEnd::Completed) return 1;
  PutLine(engine.Summary(*result, first, second));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  static char buffer[1 << 16];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
  if (argc >= 4 && argc <= 5 && std::strcmp(argv[1], "find") == 0) {
    return Find(argv[2], argv[3], argc == 5 ? std::optional<std::string>(argv[4]) : std::nullopt);
  }
  if (argc == 4 && std::strcmp(argv[1], "compare") == 0) return Compare(argv[2], argv[3]);
  std::fprintf(stderr, "usage: %s find FOLDER MASK [TEXT] | compare FIRST SECOND\n", argv[0]);
  return 2;
}
