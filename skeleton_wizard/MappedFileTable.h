// The table of mapped output files, addressed by file IDs 0 to 5. Every failure to open, size,
// map or write a file is told to the user (a beep, then a box captioned "Error") before the
// caller sees a null view or 0.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "os/MappedFile.h"

namespace framewright {

class MappedFileTable {
public:
  static constexpr int kSlotCount = 6;

  // Creates or opens path under id and returns a read-write view of exactly size bytes, or
  // nullptr after a message. A failed open leaves the slot free.
  char* OpenMappedFile(int id, std::string_view path, std::size_t size, orrery::os::Disposition disposition);

  // Flushes and closes the file of id and frees its slot: 1 when it was written (or the slot was
  // already free), 0 after "Invalid file ID" or "Cannot write file <...>".
  int CloseMappedFile(int id);

private:
  struct TMappedFile {
    orrery::os::MappedFile file;
    std::string path;  // as the caller gave it, for messages
    bool IsFree() const { return !file.IsOpen(); }
  };

  // The slot of id when it is free, else nullptr after a message.
  TMappedFile* AllocFileSlot(int id);
  // The slot of id, free or not, else nullptr after a message.
  TMappedFile* GetFileSlot(int id);

  std::array<TMappedFile, kSlotCount> m_slots;
};

// The standard beep, then text in a box captioned "Error" with the error icon.
void ShowError(const std::string& text);

}  // namespace framewright
