// Prints the rows the benchmarks of one `make bench` run recorded as one aligned table, under a
// line that says where the run took place: the processor, how many processors, and the load
// average when the run started (figures from two machines, or from an idle and a busy one, are
// not to be compared without knowing it).
//   bench_summary_table --start SUMMARY-FILE   begins the run's file with that line
//   bench_summary_table SUMMARY-FILE           prints the table
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const kMachineTag = "#machine\t";

std::string ProcessorModel() {
  std::ifstream in("/proc/cpuinfo");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("model name", 0) != 0) continue;
    const size_t colon = line.find(':');
    if (colon != std::string::npos) return line.substr(line.find_first_not_of(" \t", colon + 1));
  }
  return "processor model unknown";
}

std::string Machine() {
  double load[3] = {0, 0, 0};
  const int got = ::getloadavg(load, 3);
  char text[160];
  std::snprintf(text, sizeof text, "%ld processors, load average %.2f %.2f %.2f at the start of the run",
                ::sysconf(_SC_NPROCESSORS_ONLN), got > 0 ? load[0] : 0.0, got > 1 ? load[1] : 0.0,
                got > 2 ? load[2] : 0.0);
  return ProcessorModel() + ", " + text;
}

int Start(const char* path) {
  std::ofstream out(path, std::ios::trunc);
  out << kMachineTag << Machine() << '\n';
  return out ? 0 : 1;
}

int Print(const char* path) {
  std::vector<std::vector<std::string>> rows = {{"measure", "product", "reference", "unit", "ratio", "target", "met"}};
  std::string machine = "(where this run took place was not recorded)";
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(kMachineTag, 0) == 0) {
      machine = line.substr(std::strlen(kMachineTag));
      continue;
    }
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
  std::printf("Machine: %s\n", machine.c_str());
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

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--start") == 0) return Start(argv[2]);
  if (argc == 2) return Print(argv[1]);
  std::fprintf(stderr, "usage: %s [--start] SUMMARY-FILE\n", argv[0]);
  return 2;
}
