// Mapped output files over POSIX.
#include "os/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include "rtl/FileFaults.h"
#include "rtl/HostPath.h"

namespace orrery::os {

namespace {

// The file is never opened with O_TRUNC: a disposition that empties the file cuts it only once its
// new size is reserved and mapped, so a full disk leaves an existing file as it was.
int OpenFlags(Disposition disposition) {
  switch (disposition) {
    case Disposition::CreateNew: return O_CREAT | O_EXCL;
    case Disposition::CreateAlways: return O_CREAT;
    case Disposition::OpenExisting: return 0;
    case Disposition::OpenAlways: return O_CREAT;
    case Disposition::TruncateExisting: return 0;
  }
  return 0;
}

bool EmptiesTheFile(Disposition disposition) {
  return disposition == Disposition::CreateAlways || disposition == Disposition::TruncateExisting;
}

bool IsFolder(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string FolderOf(const std::string& hostPath) {
  size_t slash = hostPath.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : hostPath.substr(0, slash);
}

// A missing file and a missing folder both give ENOENT, and so does a folder that exists but
// makes no files (/proc): the folder is asked, and only a folder that is not there is missing.
FailureKind OpenFailure(int error, const std::string& hostPath, int flags) {
  if (error == ENOTDIR) return FailureKind::PathMissing;
  if (error != ENOENT) return FailureKind::CannotCreate;
  if (!IsFolder(FolderOf(hostPath))) return FailureKind::PathMissing;
  return (flags & O_CREAT) ? FailureKind::CannotCreate : FailureKind::Missing;
}

// Never through a symbolic link at the file's own name, which can lead out of the folder the
// file is written into: create always puts a new file in the link's place, as it replaces any
// file there, and every other disposition refuses the link (ELOOP).
int OpenWithoutLink(const std::string& hostPath, int flags, Disposition disposition) {
  const int fd = ::open(hostPath.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | flags, 0666);
  if (fd >= 0 || errno != ELOOP || disposition != Disposition::CreateAlways) return fd;
  struct stat st;
  if (::lstat(hostPath.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
    errno = ELOOP;
    return -1;
  }
  if (::unlink(hostPath.c_str()) != 0) return -1;
  return ::open(hostPath.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_CREAT | O_EXCL, 0666);
}

int Reserve(int fd, std::size_t size) {
  if (size == 0) return EINVAL;
  if (size > static_cast<std::size_t>(std::numeric_limits<off_t>::max())) return EFBIG;
  int rc;
  do {
    rc = ::posix_fallocate(fd, 0, static_cast<off_t>(size));
  } while (rc == EINTR);
  return rc;
}

// Gives the file back the size it had when it was opened, should a failed reservation have
// left part of the new size behind.
void RestoreSize(int fd, off_t sizeAtOpen) {
  struct stat st;
  if (::fstat(fd, &st) == 0 && st.st_size != sizeAtOpen) {
    [[maybe_unused]] int ignored = ::ftruncate(fd, sizeAtOpen);
  }
}

}  // namespace

MappedFile::~MappedFile() { Close(); }

MappedFile::MappedFile(MappedFile&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)),
      m_hostPath(std::move(other.m_hostPath)),
      m_view(std::exchange(other.m_view, nullptr)),
      m_size(std::exchange(other.m_size, 0)),
      m_sizeAtOpen(std::exchange(other.m_sizeAtOpen, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  if (this != &other) {
    Close();
    m_fd = std::exchange(other.m_fd, -1);
    m_hostPath = std::move(other.m_hostPath);
    m_view = std::exchange(other.m_view, nullptr);
    m_size = std::exchange(other.m_size, 0);
    m_sizeAtOpen = std::exchange(other.m_sizeAtOpen, 0);
  }
  return *this;
}

Result<void> MappedFile::Open(std::string_view path, std::size_t size, Disposition disposition) {
  Close();
  const std::string hostPath = HostPath(path);
  const int flags = OpenFlags(disposition);
  int fd = OpenWithoutLink(hostPath, flags, disposition);
  if (fd < 0) {
    const int error = errno;
    return FailWithErrno(OpenFailure(error, hostPath, flags), error);
  }

  struct stat st;
  if (::fstat(fd, &st) != 0) {
    const int error = errno;
    ::close(fd);
    return FailWithErrno(FailureKind::CannotCreate, error);
  }
  const bool faulted = FileStepFails(FileStep::Write, hostPath);
  const int reserveError = faulted ? errno : Reserve(fd, size);
  if (faulted || reserveError != 0) {
    RestoreSize(fd, st.st_size);
    ::close(fd);
    return FailWithErrno(FailureKind::CannotReserve, reserveError);
  }
  void* view = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (view == MAP_FAILED) {
    const int error = errno;
    RestoreSize(fd, st.st_size);
    ::close(fd);
    return FailWithErrno(FailureKind::CannotMap, error);
  }
  if (EmptiesTheFile(disposition)) {
    // The first size bytes are reserved and mapped, so cutting the rest needs no new space; the
    // view then reads as the new, empty file would.
    if (::ftruncate(fd, static_cast<off_t>(size)) != 0) {
      const int error = errno;
      ::munmap(view, size);
      RestoreSize(fd, st.st_size);
      ::close(fd);
      return FailWithErrno(FailureKind::CannotReserve, error);
    }
    // Only the old file's bytes can show through; the reserved rest already reads as zero.
    std::memset(view, 0, std::min<std::size_t>(size, static_cast<std::size_t>(st.st_size)));
  }
  m_fd = fd;
  m_hostPath = hostPath;
  m_view = view;
  m_size = size;
  m_sizeAtOpen = st.st_size;
  return {};
}

Result<void> MappedFile::Close() {
  if (!IsOpen()) return {};
  // Every step is taken whatever went before; the first that failed is the one reported.
  int firstError = 0;
  auto step = [&firstError](bool failed) {
    if (failed && firstError == 0) firstError = errno != 0 ? errno : EIO;
  };
  if (m_view) {
    step(FileStepFails(FileStep::Sync, m_hostPath) || ::msync(m_view, m_size, MS_SYNC) != 0);
    step(::munmap(m_view, m_size) != 0);
  }
  step(FileStepFails(FileStep::Close, m_hostPath));
  step(::close(m_fd) != 0);
  m_fd = -1;
  m_hostPath.clear();
  m_view = nullptr;
  m_size = 0;
  m_sizeAtOpen = 0;
  if (firstError != 0) return FailWithErrno(FailureKind::CannotWrite, firstError);
  return {};
}

}  // namespace orrery::os
