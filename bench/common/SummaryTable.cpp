// Prints the rows the benchmarks of one `make bench` run recorded as one aligned table.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s SUMMARY-FILE\n", argv[0]);
    return 2;
  }
  std::vector<std::vector<std::string>> rows = {{"measure", "product", "reference", "unit", "ratio", "target", "met"}};
  std::ifstream in(argv[1]);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> cells;
    std::stringstream fields(line);
    for (std::string cell; std::getline(fields, cell, '\t');) cells.push_back(cell);
    rows.push_back(cells);
  }
  std::vector<size_t> widths;
  for (const auto& row : rows) {
    widths.resize(std::max(widths.size(), row.size()));
    for (size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
  }
  std::printf("\nSummary of this run (each measure against its reference in the same run)\n");
  for (size_t r = 0; r < rows.size(); ++r) {
    std::string text;
    for (size_t i = 0; i < rows[r].size(); ++i) {
      std::string cell = rows[r][i];
      // The measure reads from the left, the figures from the right.
      const size_t pad = widths[i] - cell.size();
      text += (i == 0 || i >= 5) ? cell + std::string(pad, ' ') : std::string(pad, ' ') + cell;
      text += "  ";
    }
    std::printf("%s\n", text.c_str());
    if (r == 0) {
      size_t total = 0;
      for (size_t w : widths) total += w + 2;
      std::printf("%s\n", std::string(total, '-').c_str());
    }
  }
  if (rows.size() == 1) std::printf("(no rows were recorded)\n");
  return 0;
}
