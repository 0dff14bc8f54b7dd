// A seam for the tests: makes chosen steps of the file layer fail on one file, as a full disk,
// a failing device or a folder without rights would make them fail, whoever runs the tests
// (root passes every permission check). Nothing outside the tests arms it.
#pragma once

#include <cerrno>
#include <cstddef>
#include <string>

#include "rtl/AnsiString.h"

enum class FileStep {
  MakeTemporary,  // creating the temporary file beside a file being replaced
  Open,           // opening the file itself, to read it or to write it in place
  Write,          // a write of the new bytes (to the temporary or in place)
  Sync,           // the fsync of the new bytes, or the flush of a mapped output file
  Rename,         // renaming the temporary over the file
  Read,           // a read of the file's bytes
  Close,          // closing a mapped output file once its view is flushed
};

// While it lives, the next `times` steps `step` on `fileName` (a system path, mapped as the
// layer maps it) fail with `error`; a negative `times` fails every such step. A Write fault with
// `afterBytes` lets that many bytes reach the file first, as a disk that fills part way; a Read
// fault with `afterBytes` lets that many bytes be read first, as a device that fails part way.
class ScopedFileFault {
public:
  static constexpr int kEveryTime = -1;

  ScopedFileFault(FileStep step, const AnsiString& fileName, int error = EIO, int times = 1, size_t afterBytes = 0);
  ~ScopedFileFault();
  ScopedFileFault(const ScopedFileFault&) = delete;
  ScopedFileFault& operator=(const ScopedFileFault&) = delete;

  // How many steps it made fail so far.
  int Hits() const;

private:
  FileStep m_step;
  std::string m_hostPath;
  int m_error;
  int m_left;
  size_t m_bytesBefore;
  int m_hits = 0;

  friend bool FileStepFails(FileStep step, const std::string& hostPath);
  friend size_t FileStepAllowance(FileStep step, const std::string& hostPath, size_t wanted);
};

// For the file layer: whether `step` on the host path is to fail now; sets errno when it is.
bool FileStepFails(FileStep step, const std::string& hostPath);

// For the file layer's writes and reads (`step` Write or Read): how many of the `wanted` bytes
// the next write or read of the host path may move before an armed fault of that step stops it;
// all of them while none is armed.
size_t FileStepAllowance(FileStep step, const std::string& hostPath, size_t wanted);
