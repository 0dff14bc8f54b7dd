// Whole-file reads, and whole-file replaces through a temporary file and a rename.
#include "rtl/FileContent.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cerrno>
#include <optional>
#include <string>

#include "rtl/AlignedBuffer.h"
#include "rtl/Exception.h"
#include "rtl/FileFaults.h"
#include "rtl/HostPath.h"

namespace {

// A chain longer than this is a loop; the host's own limit is of the same order.
constexpr int kMaxLinkHops = 40;
// Room left in a file name for the temporary's dot, suffix, process id and counter.
constexpr size_t kLongestTemporaryBase = 200;

std::string FolderOf(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows symbolic links from `path` to the file they finally name (which may not exist yet);
// false, with errno set, when they cannot be followed.
bool ResolveLinks(std::string& path) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 256) + 1, '\0');
    ssize_t got = ::readlink(path.c_str(), target.data(), target.size());
    if (got < 0) return false;
    if (static_cast<size_t>(got) >= target.size()) {
      errno = ENAMETOOLONG;
      return false;
    }
    target.resize(static_cast<size_t>(got));
    path = (target.empty() || target[0] == '/') ? target : FolderOf(path) + "/" + target;
  }
  errno = ELOOP;
  return false;
}

bool SyncFile(int fd, const std::string& target) { return !FileStepFails(FileStep::Sync, target) && ::fsync(fd) == 0; }

constexpr std::uint64_t kAnySize = UINT64_MAX;

// All bytes of an open file, or nothing when it cannot be read or holds more than mostBytes;
// `hostPath` names the file for the failure seam. sizeHint: the size the file had when opened.
std::optional<std::string> ReadAllAt(int fd, const std::string& hostPath, std::uint64_t mostBytes = kAnySize,
                                     std::uint64_t sizeHint = 0) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(std::min(sizeHint, mostBytes)));
  AlignedBuffer buffer(64 * 1024);
  for (off_t offset = 0;;) {
    ssize_t got = FileStepFails(FileStep::Read, hostPath)
                      ? -1
                      : ::pread(fd, buffer.Data(), FileStepAllowance(FileStep::Read, hostPath, buffer.Size()), offset);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) return bytes;
    if (bytes.size() + static_cast<size_t>(got) > mostBytes) return std::nullopt;
    bytes.append(buffer.Data(), static_cast<size_t>(got));
    offset += got;
  }
}

// The two ways a replace fails, which the class library's file streams tell apart; the
// exception raised for them names the file, and the failure keeps the system's reason.
Unexpected<Failure> CannotCreate(int error) { return FailWithErrno(FailureKind::CannotCreate, error); }
Unexpected<Failure> CannotWrite(int error) { return FailWithErrno(FailureKind::CannotWrite, error); }

// The reason a file that is there is no regular file to replace.
int NotARegularFile(const struct stat& st) { return S_ISDIR(st.st_mode) ? EISDIR : EINVAL; }

// Owns the temporary file until it has been renamed into place.
class TemporaryFile {
public:
  explicit TemporaryFile(const std::string& target) : m_target(target) {
    if (FileStepFails(FileStep::MakeTemporary, target)) return;
    static std::atomic<unsigned> counter{0};
    std::string folder = FolderOf(target);
    std::string base = NameOf(target).substr(0, kLongestTemporaryBase);
    for (int attempt = 0; attempt < 100 && !m_file; ++attempt) {
      m_path = folder + "/." + base + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter.fetch_add(1));
      m_file = FileHandle(::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
      if (!m_file && errno != EEXIST) break;
    }
    m_created = static_cast<bool>(m_file);
  }
  ~TemporaryFile() {
    m_file = FileHandle();
    if (m_created && !m_renamed) ::unlink(m_path.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool Opened() const { return static_cast<bool>(m_file); }

  Result<void> Write(std::string_view bytes) { return WriteAllAt(m_file.Get(), bytes, 0, m_target); }

  // Gives the new file the mode (and, where allowed, the owner) of the file it replaces.
  void CopyPermissions() {
    struct stat st;
    if (::stat(m_target.c_str(), &st) != 0) return;
    ::fchmod(m_file.Get(), st.st_mode & 07777);
    if (::fchown(m_file.Get(), st.st_uid, st.st_gid) != 0) {
      // Not the owner: the file becomes ours, as any rewrite by this user would make it.
    }
  }

  Result<void> RenameOver() {
    if (!SyncFile(m_file.Get(), m_target)) return CannotWrite(errno);
    if (::close(m_file.Release()) != 0) return CannotWrite(errno);
    if (FileStepFails(FileStep::Rename, m_target) || ::rename(m_path.c_str(), m_target.c_str()) != 0)
      return CannotWrite(errno);
    m_renamed = true;
    return {};
  }

private:
  std::string m_target;
  std::string m_path;
  FileHandle m_file;
  bool m_created = false;
  bool m_renamed = false;
};

// Opens the file itself for rewriting: for reading too where allowed, so its old bytes can be
// put back; made when it does not exist yet.
FileHandle OpenInPlace(const std::string& target, bool& created) {
  created = false;
  if (FileStepFails(FileStep::Open, target)) return FileHandle();
  FileHandle file(::open(target.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file && errno == EACCES) file = FileHandle(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file && errno == ENOENT) {
    file = FileHandle(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    created = static_cast<bool>(file);
  }
  return file;
}

// The new bytes go over the old ones and the file is then cut to their length, so a write
// that fails part way has taken no room from the old bytes, which then go back.
Result<void> RewriteInPlace(const std::string& target, std::string_view bytes) {
  bool created = false;
  FileHandle file = OpenInPlace(target, created);
  if (!file) return CannotCreate(errno);
  struct stat st;
  if (::fstat(file.Get(), &st) != 0) return CannotCreate(errno);
  if (!S_ISREG(st.st_mode)) return CannotCreate(NotARegularFile(st));
  std::optional<std::string> old;
  if (!created) old = ReadAllAt(file.Get(), target);
  Result<void> written = WriteAllAt(file.Get(), bytes, 0, target);
  if (written && ::ftruncate(file.Get(), static_cast<off_t>(bytes.size())) != 0) written = CannotWrite(errno);
  if (written && !SyncFile(file.Get(), target)) written = CannotWrite(errno);
  if (written) {
    if (::close(file.Release()) != 0) return CannotWrite(errno);
    return {};
  }
  // The failure says why the new bytes could not be written, whatever putting back the old ones
  // leaves in errno.
  if (created) {
    ::unlink(target.c_str());
  } else if (old && WriteAllAt(file.Get(), *old, 0, target)) {
    if (::ftruncate(file.Get(), static_cast<off_t>(old->size())) == 0) ::fsync(file.Get());
  }
  return Unexpected(written.error());
}

}  // namespace

Result<void> ReplaceWholeFile(const AnsiString& fileName, std::string_view bytes, LetterCase letters) {
  std::string target = HostPath(fileName, letters);
  if (target.empty()) return CannotCreate(ENOENT);
  if (target.back() == '/') return CannotCreate(EISDIR);
  if (!ResolveLinks(target)) return CannotCreate(errno);
  // Only files are replaced: a rename over a FIFO, a device or a folder would put a file there.
  struct stat st;
  if (::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return CannotCreate(NotARegularFile(st));
  TemporaryFile temporary(target);
  if (!temporary.Opened()) return RewriteInPlace(target, bytes);
  temporary.CopyPermissions();
  if (Result<void> written = temporary.Write(bytes); !written) return written;
  return temporary.RenameOver();
}

Result<void> WriteAllAt(int fd, std::string_view bytes, off_t offset, const std::string& target) {
  while (!bytes.empty()) {
    if (FileStepFails(FileStep::Write, target)) return FailWithErrno(FailureKind::CannotWrite, errno);
    ssize_t put = ::pwrite(fd, bytes.data(), FileStepAllowance(FileStep::Write, target, bytes.size()), offset);
    if (put < 0 && errno == EINTR) continue;
    // A write that takes nothing would take nothing again: the device is full.
    if (put <= 0) return FailWithErrno(FailureKind::CannotWrite, put < 0 ? errno : ENOSPC);
    bytes.remove_prefix(static_cast<size_t>(put));
    offset += put;
  }
  return {};
}

FileHandle::~FileHandle() {
  if (m_fd >= 0) ::close(m_fd);
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
  if (this != &other) {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = other.Release();
  }
  return *this;
}

int FileHandle::Release() {
  int fd = m_fd;
  m_fd = -1;
  return fd;
}

AnsiString UnableToWriteText(const AnsiString& fileName, const Failure& failure) {
  AnsiString text = "Unable to write to " + fileName;
  if (!failure.message.empty()) text += ".\n" + failure.message;
  return text;
}

void WriteFileAtomically(const AnsiString& fileName, std::string_view bytes, LetterCase letters) {
  const Result<void> replaced = ReplaceWholeFile(fileName, bytes, letters);
  if (!replaced) throw EWriteError("Unable to write to " + fileName, replaced.error().message);
}

void WriteWholeFile(const AnsiString& fileName, std::string_view bytes) {
  const Result<void> replaced = ReplaceWholeFile(fileName, bytes);
  if (replaced) return;
  if (replaced.error().kind == FailureKind::CannotCreate)
    throw EFCreateError("Cannot create file " + fileName, replaced.error().message);
  throw EWriteError("Unable to write to " + fileName, replaced.error().message);
}

Result<OpenedFile> OpenRegularFile(const std::string& hostPath) {
  FileHandle file(FileStepFails(FileStep::Open, hostPath)
                      ? -1
                      : ::open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file) {
    const int error = errno;
    return FailWithErrno(error == ENOENT || error == ENOTDIR ? FailureKind::Missing : FailureKind::Unreadable, error);
  }
  struct stat st;
  if (::fstat(file.Get(), &st) != 0) return FailWithErrno(FailureKind::Unreadable, errno);
  if (!S_ISREG(st.st_mode)) return FailWithErrno(FailureKind::Unreadable, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
  return OpenedFile{std::move(file), static_cast<std::uint64_t>(st.st_size)};
}

Result<AnsiString> ReadWholeFile(const AnsiString& fileName) { return ReadWholeFile(fileName, kAnySize); }

Result<AnsiString> ReadWholeFile(const AnsiString& fileName, std::uint64_t mostBytes) {
  std::string path = HostPath(fileName);
  Result<OpenedFile> file = OpenRegularFile(path);
  if (!file) return Unexpected(std::move(file).error());
  if (file->size > mostBytes) return Fail(FailureKind::Refused, {});
  std::optional<std::string> all = ReadAllAt(file->handle.Get(), path, mostBytes, file->size);
  if (!all) {
    // A file that grew past the limit while it was read is refused as one that was too large.
    struct stat st;
    if (::fstat(file->handle.Get(), &st) == 0 && static_cast<std::uint64_t>(st.st_size) > mostBytes)
      return Fail(FailureKind::Refused, {});
    return FailWithErrno(FailureKind::Unreadable, EIO);
  }
  return std::move(*all);
}

Result<std::uint64_t> RegularFileSize(const AnsiString& fileName) {
  Result<OpenedFile> file = OpenRegularFile(HostPath(fileName));
  if (!file) return Unexpected(std::move(file).error());
  return file->size;
}

AnsiString LoadWholeFile(const AnsiString& fileName) {
  Result<AnsiString> bytes = ReadWholeFile(fileName);
  if (!bytes) throw EFOpenError("Cannot open file " + fileName);
  return std::move(*bytes);
}
