// Block-wise byte compare of two files.
#include "engines/find_compare/FileCompareEngine.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <tuple>
#include <vector>

#include "engines/find_compare/LongWorkPacer.h"
#include "rtl/FileContent.h"
#include "rtl/HostPath.h"

namespace {

class InputFile {
public:
  // Regular files only; non-blocking, so a FIFO given by name cannot hang the window.
  bool Open(std::string_view systemPath, uint64_t& size) {
    ReadResult result;
    uint64_t openedSize = 0;
    m_file = OpenRegularFile(HostPath(systemPath), result, openedSize);
    if (!m_file) return false;
    size = openedSize;
    ::posix_fadvise(m_file.Get(), 0, 0, POSIX_FADV_SEQUENTIAL);
    return true;
  }

  // Fills `into` up to `size` bytes unless the file ends first; -1 on a read error.
  ssize_t ReadBlock(char* into, size_t size) {
    size_t filled = 0;
    while (filled < size) {
      const ssize_t got = ::read(m_file.Get(), into + filled, size - filled);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return -1;
      if (got == 0) break;
      filled += static_cast<size_t>(got);
    }
    return static_cast<ssize_t>(filled);
  }

private:
  FileHandle m_file;
};

}  // namespace

struct FileCompareEngine::OpenFiles {
  InputFile first;
  InputFile second;
};

FileCompareEngine::FileCompareEngine(FileCompareTuning tuning) : m_tuning(tuning) {
  if (m_tuning.blockSize == 0) m_tuning.blockSize = 1;
}

FileCompareEngine::~FileCompareEngine() = default;

std::string FileCompareEngine::Open(std::string_view firstPath, std::string_view secondPath) {
  Close();
  if (firstPath == secondPath) return "Please select two different files.";
  auto files = std::make_unique<OpenFiles>();
  if (!files->first.Open(firstPath, m_firstSize))
    return "Unable to open first file. Please select a valid path/filename.";
  if (!files->second.Open(secondPath, m_secondSize))
    return "Unable to open second file. Please select a valid path/filename.";
  m_files = std::move(files);
  return {};
}

void FileCompareEngine::Close() { m_files.reset(); }

std::string FileCompareEngine::Summary(uint64_t differences) {
  if (differences == 0) return "No differences encountered.";
  if (differences == 1) return "1 difference encountered.";
  return std::to_string(differences) + " differences encountered.";
}

FileCompareEngine::Result FileCompareEngine::Compare(const FileCompareCallbacks& callbacks) {
  Result result;
  if (!m_files) return result;
  const std::unique_ptr<OpenFiles> files = std::move(m_files);
  LongWorkPacer pacer(callbacks.keepResponsive, m_tuning.responsiveInterval);
  const size_t blockSize = m_tuning.blockSize;
  std::vector<char> first(blockSize), second(blockSize);
  uint64_t blockStart = 0;

  auto record = [&](size_t at) {
    ++result.differences;
    if (result.differences <= m_tuning.rowLimit && callbacks.addRow) {
      callbacks.addRow(FileCompareRow::For(blockStart + at, static_cast<unsigned char>(first[at]),
                                           static_cast<unsigned char>(second[at])));
    } else if (result.differences == m_tuning.rowLimit + 1 && callbacks.addRow) {
      callbacks.addRow(FileCompareRow::CutNote(m_tuning.rowLimit));
    }
  };

  auto stopRequested = [&] {
    if (!callbacks.stopRequested || !callbacks.stopRequested()) return false;
    result.outcome = Outcome::Stopped;
    return true;
  };

  while (true) {
    if (stopRequested()) return result;
    const ssize_t gotFirst = files->first.ReadBlock(first.data(), blockSize);
    const ssize_t gotSecond = gotFirst < 0 ? 0 : files->second.ReadBlock(second.data(), blockSize);
    if (gotFirst < 0 || gotSecond < 0) {
      result.outcome = Outcome::ReadError;
      result.error = gotFirst < 0 ? "Unable to read first file." : "Unable to read second file.";
      return result;
    }
    const size_t common = static_cast<size_t>(std::min(gotFirst, gotSecond));
    if (std::memcmp(first.data(), second.data(), common) != 0) {
      const char* a = first.data();
      const char* b = second.data();
      for (auto [pa, pb] = std::mismatch(a, a + common, b); pa != a + common;
           std::tie(pa, pb) = std::mismatch(pa + 1, a + common, pb + 1)) {
        record(static_cast<size_t>(pa - a));
        if (pacer.Tick() && stopRequested()) return result;
      }
    }
    blockStart += common;
    if (common < blockSize) return result;
    pacer.Tick();
  }
}
