// The largest file a page opens, and the refusal that names the file and its size.
#include <gtest/gtest.h>

#include "engines/editor/PageSizeLimit.h"

namespace {

// 2^30 = 1073741824 bytes.
constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;

// The cases fit memory / 16 capped at 1 GiB: 8 GiB gives 512 MiB, 12 GiB gives 768 MiB, and 24 GiB
// gives 1.5 GiB, cut to 1 GiB. A memory of 0 is treated as 4 GiB, giving 256 MiB.
TEST(PageSizeLimit, AShareOfTheMemoryAndNeverMorePositionsThanAPageHas) {
  struct Case {
    const char* name;
    std::uint64_t memory, largest;
  };
  const Case cases[] = {
      {"a machine of 8 GB", 8 * kGiB, kGiB / 2},
      {"a machine of 12 GB", 12 * kGiB, 12 * kGiB / 16},
      {"a machine of 24 GB: the positions bound it", 24 * kGiB, kGiB},
      {"a system that does not say: a small machine's share", 0, 4 * kGiB / 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LargestPageFile(c.memory), c.largest);
  }
  // The test machine must report some memory.
  EXPECT_GT(PhysicalMemory(), 0u);
}

// Sizes are shown to one decimal in units of 1024: 2 GiB = 2147483648 bytes reads "2.0 GB", and
// 300 << 20 = 314572800 bytes reads "300.0 MB".
TEST(PageSizeLimit, TheRefusalNamesTheFileAndItsSize) {
  EXPECT_EQ(TooLargeToOpenText("/data/dump.bin", 2 * kGiB, 3 * kGiB / 2),
            "Cannot open file /data/dump.bin: it holds 2.0 GB (2147483648 bytes), more than the 1.5 GB a page "
            "can hold safely on this machine.");
  EXPECT_EQ(TooLargeToOpenText("a.txt", 300 << 20, 256 << 20),
            "Cannot open file a.txt: it holds 300.0 MB (314572800 bytes), more than the 256.0 MB a page can hold "
            "safely on this machine.");
}

}  // namespace
