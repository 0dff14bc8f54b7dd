// The table of mapped output files and its messages.
#include "MappedFileTable.h"

#include "os/MessageSink.h"

namespace framewright {

namespace {

// Each failure kind gets its message with the path in angle brackets: Missing with "a.asm" gives
// "File <a.asm> not found"; any other kind gives "Cannot open file <a.asm>".
std::string OpenFailureText(FailureKind failure, std::string_view path) {
  const std::string quoted = "<" + std::string(path) + ">";
  switch (failure) {
    case FailureKind::Missing: return "File " + quoted + " not found";
    case FailureKind::PathMissing: return "Path for file " + quoted + " not found ";
    case FailureKind::CannotReserve: return "Cannot Create Memory Object For File " + quoted;
    case FailureKind::CannotMap: return "Cannot map view of fFile " + quoted;
    default: break;
  }
  return "Cannot open file " + quoted;
}

}  // namespace

void ShowError(const std::string& text) {
  // Uses whichever sink is installed at the moment of the call; the beep comes before the box.
  orrery::os::MessageSink& sink = orrery::os::CurrentMessageSink();
  sink.Beep();
  sink.ShowMessage(text, "Error", orrery::os::MessageIcon::Error);
}

char* MappedFileTable::OpenMappedFile(int id, std::string_view path, std::size_t size,
                                      orrery::os::Disposition disposition) {
  // An empty path is refused before any slot is looked at, so no slot changes.
  if (path.empty()) {
    ShowError("Invalid file name");
    return nullptr;
  }
  TMappedFile* slot = AllocFileSlot(id);
  // A bad or busy id has already been reported by AllocFileSlot.
  if (!slot) return nullptr;
  const Result<void> opened = slot->file.Open(path, size, disposition);
  if (!opened) {
    ShowError(OpenFailureText(opened.error().kind, path));
    return nullptr;
  }
  // The path is kept only after a successful open, for the write-failure message in
  // CloseMappedFile.
  slot->path = path;
  return slot->file.View();
}

int MappedFileTable::CloseMappedFile(int id) {
  TMappedFile* slot = GetFileSlot(id);
  if (!slot) return 0;
  // Closing a slot that is already free returns 1 with no message.
  if (slot->IsFree()) return 1;
  const Result<void> written = slot->file.Close();
  // The path is taken out before the result is checked, so the slot's path is emptied whether or
  // not the write succeeded.
  std::string path = std::move(slot->path);
  // A moved-from string has unspecified contents, so it is cleared explicitly.
  slot->path.clear();
  if (!written) {
    ShowError("Cannot write file <" + path + ">");
    return 0;
  }
  return 1;
}

MappedFileTable::TMappedFile* MappedFileTable::AllocFileSlot(int id) {
  TMappedFile* slot = GetFileSlot(id);
  // An out-of-range id was already reported by GetFileSlot and passes through as nullptr.
  if (slot && !slot->IsFree()) {
    ShowError("File ID already in use");
    return nullptr;
  }
  return slot;
}

MappedFileTable::TMappedFile* MappedFileTable::GetFileSlot(int id) {
  // Valid ids run from 0 to kSlotCount - 1, that is 0 to 5; -1 or 6 gets "Invalid file ID".
  if (id < 0 || id >= kSlotCount) {
    ShowError("Invalid file ID");
    return nullptr;
  }
  return &m_slots[static_cast<std::size_t>(id)];
}

}  // namespace framewright
