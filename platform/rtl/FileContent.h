// Whole files as bytes: reads that take only regular files and never wait on a FIFO or a device,
// and whole-file replaces that never leave a half-written file behind (the bytes go to a
// temporary file in the same folder, which is synced and then renamed over the file).
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "rtl/AnsiString.h"
#include "rtl/HostPath.h"
#include "rtl/Result.h"

// An open file descriptor, closed when the handle goes.
class FileHandle {
public:
  FileHandle() = default;
  explicit FileHandle(int fd) : m_fd(fd) {}
  ~FileHandle();
  FileHandle(FileHandle&& other) noexcept : m_fd(other.Release()) {}
  FileHandle& operator=(FileHandle&& other) noexcept;
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  int Get() const { return m_fd; }
  explicit operator bool() const { return m_fd >= 0; }
  // Hands the descriptor over (to fdopen, say): the handle no longer closes it.
  int Release();

private:
  int m_fd = -1;
};

// A regular file open for reading, with its size as it was when opened.
struct OpenedFile {
  FileHandle handle;
  std::uint64_t size = 0;
};

// Opens a host path for reading without waiting (a FIFO without a writer, a device), and keeps
// it open only when it names a regular file: a FIFO, device, socket or folder is Unreadable, so
// no read of a file the program expects can hang it or run without end. Missing means the
// file or a folder on its way does not exist.
Result<OpenedFile> OpenRegularFile(const std::string& hostPath);

// Writes all of `bytes` at `offset` on; `target` names the file for the failure seam. Fails as
// CannotWrite, with the system's error.
Result<void> WriteAllAt(int fd, std::string_view bytes, off_t offset, const std::string& target);

// Replaces the content of `fileName` (a system path, mapped through HostPath with `letters`) with
// `bytes`, as WriteFileAtomically below does; the failure is CannotCreate (the file can be
// neither made nor opened) or CannotWrite (its bytes could not all be written and kept), with the
// system's reason.
Result<void> ReplaceWholeFile(const AnsiString& fileName, std::string_view bytes,
                              LetterCase letters = LetterCase::AnyCase);

// Replaces the content of `fileName` (a system path, mapped through HostPath with `letters`) with
// `bytes`.
// The new file keeps the permissions of the file it replaces (a new file gets the usual ones);
// when `fileName` is a symbolic link, the link stays and its target is replaced. The folder is
// not created. On failure the old file is untouched and the temporary file removed. Only when
// no temporary file can be made beside it (a folder this user may not write), the file is
// rewritten in place; should that fail, its old bytes are put back where they can be read.
// Any failure raises EWriteError "Unable to write to %s" with `fileName`, and the system's reason
// in its Reason.
void WriteFileAtomically(const AnsiString& fileName, std::string_view bytes, LetterCase letters = LetterCase::AnyCase);

// "Unable to write to %s" with `fileName`, then the system's reason for the failure on a line of
// its own when it carries one ("Permission denied", "No space left on device"): what a save the
// user asked for says when it fails.
AnsiString UnableToWriteText(const AnsiString& fileName, const Failure& failure);

// The same replace, with the class library's file-stream errors: EFCreateError "Cannot create
// file %s" when the file can be neither made nor opened, EWriteError "Unable to write to %s"
// when its bytes cannot be written; either with the system's reason in its Reason.
void WriteWholeFile(const AnsiString& fileName, std::string_view bytes);

// All bytes of `fileName` (a system path, mapped through HostPath); the failure is Missing or
// Unreadable, as for OpenRegularFile (a read that fails part way is Unreadable).
Result<AnsiString> ReadWholeFile(const AnsiString& fileName);
// The same, for a file that must hold at most `mostBytes`: a larger one is Refused before a byte
// of it is read, and so is one that grows past it while it is read, so no read of it takes more
// memory than that. The refusal's message is empty; the caller words it.
Result<AnsiString> ReadWholeFile(const AnsiString& fileName, std::uint64_t mostBytes);
// The size of a regular file (mapped through HostPath), found as ReadWholeFile opens it.
Result<std::uint64_t> RegularFileSize(const AnsiString& fileName);
// Reads all of `fileName`; EFOpenError "Cannot open file %s" when it cannot be read.
AnsiString LoadWholeFile(const AnsiString& fileName);
