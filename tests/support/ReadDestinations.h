// Where a test's reads land: while a ReadDestinations lives, every read() and pread() that its
// thread makes (the file layer's, an engine's) is carried out as usual and noted with its
// destination and the bytes it brought. Linked only into the suites that ask where reads land (the library
// orrery_test_read_destinations), as it stands in for the C library's read and pread there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct ReadDestination {
  std::uintptr_t into = 0;
  std::size_t asked = 0;
  long got = 0;  // as read() returned it
};

class ReadDestinations {
public:
  ReadDestinations();
  ~ReadDestinations();
  ReadDestinations(const ReadDestinations&) = delete;
  ReadDestinations& operator=(const ReadDestinations&) = delete;

  const std::vector<ReadDestination>& Reads() const { return m_reads; }
  // The reads that brought bytes to a destination that is not a multiple of `alignment`, each
  // as the destination's distance past the boundary before it and the bytes it brought ("16
  // past, 131072 bytes"). A read that finds the end of a file brings none, wherever it lands.
  std::vector<std::string> NotAlignedTo(std::size_t alignment) const;

  // For the stand-ins of read and pread.
  static void Note(const void* into, std::size_t asked, long got);

private:
  std::vector<ReadDestination> m_reads;
};
