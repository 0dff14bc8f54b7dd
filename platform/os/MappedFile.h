// A file mapped into memory as one shared read-write view: opened by disposition, its size
// reserved on disk before it is mapped (so a full disk is an error here, never a SIGBUS on first
// write), then flushed, unmapped and closed. Paths are given as the system spells them.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "rtl/Result.h"

namespace orrery::os {

// How Open treats an existing or missing file; the values are the system's creation dispositions.
enum class Disposition {
  CreateNew = 1,         // a new file; an existing one is an error
  CreateAlways = 2,      // a new, empty file that replaces any existing one
  OpenExisting = 3,      // an existing file; a missing one is an error
  OpenAlways = 4,        // an existing file, or a new one
  TruncateExisting = 5,  // an existing file, emptied; a missing one is an error
};

class MappedFile {
public:
  MappedFile() = default;
  ~MappedFile();
  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  // Opens path by disposition, makes the file at least size bytes long with the space allocated,
  // and maps its first size bytes. A symbolic link at the path's own name is never followed:
  // CreateAlways replaces the link with a new file, the other dispositions fail (CannotCreate).
  // On failure nothing stays open and a file that was opened keeps the size and bytes it had (a
  // file created here stays on disk, empty): a disposition that empties the file does so only
  // once its new size is reserved. Closes any file held before.
  // The failures: Missing (the file does not exist and the disposition does not create it),
  // PathMissing (a folder on the way does not exist, or is not a folder), CannotCreate (any other
  // reason the file cannot be created or opened), CannotReserve (the file cannot be given its
  // size on disk: a full disk, a size limit, size 0), CannotMap (the view cannot be mapped).
  Result<void> Open(std::string_view path, std::size_t size, Disposition disposition);

  // Flushes the view to the file, unmaps it and closes the file. Fails (CannotWrite) when any of
  // these failed, that is when the data may not have reached the file; succeeds when nothing
  // was open.
  Result<void> Close();

  bool IsOpen() const { return m_fd >= 0; }
  char* View() const { return static_cast<char*>(m_view); }
  std::size_t Size() const { return m_size; }
  // The file's size in bytes when it was opened, before it was given its new size.
  off_t SizeAtOpen() const { return m_sizeAtOpen; }

private:
  int m_fd = -1;
  std::string m_hostPath;  // for the file-fault seam
  void* m_view = nullptr;
  std::size_t m_size = 0;
  off_t m_sizeAtOpen = 0;
};

}  // namespace orrery::os
