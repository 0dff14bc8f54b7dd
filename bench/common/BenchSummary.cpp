// BenchSummary: rows kept until the program ends, then printed and appended to the run's file.
#include "BenchSummary.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <vector>

namespace bench {

namespace {

// One comparison as Record was given it, kept unchanged until the program ends; Line formats it
// into the tab-separated columns of the header.
struct Row {
  std::string measure;
  double product;
  double reference;
  std::string unit;
  Goal goal;
  double target;
};

double RatioOf(const Row& row) {
  switch (row.goal) {
    case Goal::TimeAtMost: return row.product / row.reference;
    case Goal::SpeedUpAtLeast: return row.reference / row.product;
    case Goal::RateAtLeast: return row.product;
  }
  return NAN;
}

bool Met(const Row& row) {
  const double ratio = RatioOf(row);
  // A NaN ratio fails both comparisons, so such a row is marked NO.
  return row.goal == Goal::TimeAtMost ? ratio <= row.target : ratio >= row.target;
}

// value with at most `digits` significant digits, as %g writes it.
std::string Number(double value, int digits) {
  // Without std::fixed, setprecision counts significant digits: 1234.567 with 4 becomes "1235",
  // and 0.000123456 becomes "0.0001235".
  std::ostringstream text;
  text << std::setprecision(digits) << value;
  return text.str();
}

std::string Line(const Row& row) {
  const char* goal = row.goal == Goal::TimeAtMost ? "<=" : ">=";
  const char* of = row.goal == Goal::TimeAtMost       ? "product/ref"
                   : row.goal == Goal::SpeedUpAtLeast ? "ref/product"
                                                      : "rate";
  const std::string reference = std::isnan(row.reference) ? "-" : Number(row.reference, 4);  // a rate has none
  // The columns follow the header that ~Rows prints, split by tabs so the summary table can read
  // them back one cell at a time.
  return row.measure + '\t' + Number(row.product, 4) + '\t' + reference + '\t' + row.unit + '\t' +
         Number(RatioOf(row), 3) + '\t' + of + ' ' + goal + ' ' + Number(row.target, 3) + '\t' +
         (Met(row) ? "yes" : "NO");
}

// Prints this program's rows at its end and hands them to the run's file.
struct Rows {
  std::vector<Row> rows;
  // Runs when static objects are destroyed, after main returns. The file is opened for appending,
  // so each benchmark program of a run adds its rows after those of the programs before it.
  ~Rows() {
    if (rows.empty()) return;
    const char* file = std::getenv("ORRERY_BENCH_SUMMARY");
    std::ofstream out;
    if (file && *file) out.open(file, std::ios::app);
    std::printf("\nmeasure\tproduct\treference\tunit\tratio\ttarget\tmet\n");
    for (const Row& row : rows) {
      std::printf("%s\n", Line(row).c_str());
      if (out) out << Line(row) << '\n';
    }
  }
};

Rows& AllRows() {
  // A function-local static, built on the first Record, whose destructor then prints the rows at
  // exit.
  static Rows rows;
  return rows;
}

// Takes the values by copy, so sorting leaves the caller's vector as it was. With an even count it
// takes the upper of the two middle values: four values give index 2.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? NAN : values[values.size() / 2];
}

}  // namespace

void Record(const std::string& measure, double product, double reference, const std::string& unit, Goal goal,
            double target) {
  AllRows().rows.push_back({measure, product, reference, unit, goal, target});
}

// Even rounds run the product first and odd rounds the reference first, so neither side always
// follows the other. It needs at least one round, because the minimums are read through
// min_element.
Timings TimeAlternately(int rounds, const std::function<double()>& product, const std::function<double()>& reference) {
  std::vector<double> products, references;
  for (int round = 0; round < rounds; ++round) {
    if (round % 2 == 0) {
      products.push_back(product());
      references.push_back(reference());
    } else {
      references.push_back(reference());
      products.push_back(product());
    }
  }
  return {.product = *std::min_element(products.begin(), products.end()),
          .reference = *std::min_element(references.begin(), references.end()),
          .productMedian = Median(products),
          .referenceMedian = Median(references)};
}

double BestSeconds(int rounds, const std::function<double()>& run) {
  // Starting at infinity lets the first run become the best; zero rounds return infinity.
  double best = INFINITY;
  for (int round = 0; round < rounds; ++round) best = std::min(best, run());
  return best;
}

double Seconds(const std::function<void()>& action) {
  // steady_clock is used so that a change to the system clock during the action does not enter the
  // measure.
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string DataFolder() {
  // create_directories does nothing when the folder already exists. ORRERY_BENCH_DATA_DIR is a
  // macro supplied at compile time.
  std::filesystem::create_directories(ORRERY_BENCH_DATA_DIR);
  return ORRERY_BENCH_DATA_DIR;
}

}  // namespace bench
