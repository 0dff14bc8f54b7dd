// Whole-file reads, and saves through a temporary file and a rename.
#include "rtl/FileContent.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>

#include "rtl/Exception.h"
#include "rtl/FileFaults.h"
#include "rtl/HostPath.h"

namespace {

// A chain longer than this is a loop; the host's own limit is of the same order.
constexpr int kMaxLinkHops = 40;

std::string FolderOf(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Follows symbolic links from `path` to the file they finally name (which may not exist yet).
bool ResolveLinks(std::string& path) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 256) + 1, '\0');
    ssize_t got = ::readlink(path.c_str(), target.data(), target.size());
    if (got < 0 || static_cast<size_t>(got) >= target.size()) return false;
    target.resize(static_cast<size_t>(got));
    path = (target.empty() || target[0] == '/') ? target : FolderOf(path) + "/" + target;
  }
  return false;
}

struct FileDescriptor {
  explicit FileDescriptor(int descriptor) : fd(descriptor) {}
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int fd;
};

bool WriteAll(int fd, std::string_view bytes, const std::string& target) {
  while (!bytes.empty()) {
    if (FileStepFails(FileStep::Write, target)) return false;
    ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(put));
  }
  return true;
}

// Owns the temporary file until it has been renamed into place.
class TemporaryFile {
public:
  explicit TemporaryFile(const std::string& target) : m_target(target) {
    if (FileStepFails(FileStep::MakeTemporary, target)) return;
    static std::atomic<unsigned> counter{0};
    std::string folder = FolderOf(target);
    std::string base = target.substr(target.rfind('/') == std::string::npos ? 0 : target.rfind('/') + 1);
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
      m_path = folder + "/." + base + ".tmp" + std::to_string(::getpid()) + "_" +
               std::to_string(counter.fetch_add(1));
      m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (m_fd < 0 && errno != EEXIST) break;
    }
    m_created = m_fd >= 0;
  }
  ~TemporaryFile() {
    if (m_fd >= 0) ::close(m_fd);
    if (m_created && !m_renamed) ::unlink(m_path.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool Opened() const { return m_fd >= 0; }

  bool Write(std::string_view bytes) { return WriteAll(m_fd, bytes, m_target); }

  // Gives the new file the mode (and, where allowed, the owner) of the file it replaces.
  void CopyPermissionsFrom(const std::string& target) {
    struct stat st;
    if (::stat(target.c_str(), &st) != 0) return;
    ::fchmod(m_fd, st.st_mode & 07777);
    if (::fchown(m_fd, st.st_uid, st.st_gid) != 0) {
      // Not the owner: the file becomes ours, as any rewrite by this user would make it.
    }
  }

  bool RenameOver(const std::string& target) {
    bool ok = !FileStepFails(FileStep::Sync, target) && ::fsync(m_fd) == 0;
    ok = (::close(m_fd) == 0) && ok;
    m_fd = -1;
    if (!ok || FileStepFails(FileStep::Rename, target) || ::rename(m_path.c_str(), target.c_str()) != 0) return false;
    m_renamed = true;
    return true;
  }

private:
  std::string m_target;
  std::string m_path;
  int m_fd = -1;
  bool m_created = false;
  bool m_renamed = false;
};

}  // namespace

void WriteFileAtomically(const AnsiString& fileName, std::string_view bytes) {
  std::string target = HostPath(fileName);
  if (target.empty() || target.back() == '/' || !ResolveLinks(target)) {
    throw EWriteError("Unable to write to " + fileName);
  }
  TemporaryFile temporary(target);
  if (!temporary.Opened()) throw EWriteError("Unable to write to " + fileName);
  temporary.CopyPermissionsFrom(target);
  if (!temporary.Write(bytes) || !temporary.RenameOver(target)) {
    throw EWriteError("Unable to write to " + fileName);
  }
}

ReadResult ReadWholeFile(const AnsiString& fileName, AnsiString& bytes) {
  bytes.clear();
  std::string path = HostPath(fileName);
  FileDescriptor file(FileStepFails(FileStep::Open, path) ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.fd < 0) return (errno == ENOENT || errno == ENOTDIR) ? ReadResult::Missing : ReadResult::Unreadable;
  struct stat st;
  if (::fstat(file.fd, &st) != 0 || S_ISDIR(st.st_mode)) return ReadResult::Unreadable;
  std::string buffer(64 * 1024, '\0');
  for (;;) {
    ssize_t got = FileStepFails(FileStep::Read, path) ? -1 : ::read(file.fd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      bytes.clear();
      return ReadResult::Unreadable;
    }
    if (got == 0) return ReadResult::Read;
    bytes.append(buffer.data(), static_cast<size_t>(got));
  }
}

void WriteWholeFile(const AnsiString& fileName, std::string_view bytes) {
  std::string path = HostPath(fileName);
  FileDescriptor file(FileStepFails(FileStep::Open, path) ? -1
                                                          : ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (file.fd < 0) throw EFCreateError("Cannot create file " + fileName);
  if (!WriteAll(file.fd, bytes, path)) throw EWriteError("Unable to write to " + fileName);
  int fd = file.fd;
  file.fd = -1;
  if (::close(fd) != 0) throw EWriteError("Unable to write to " + fileName);
}

AnsiString LoadWholeFile(const AnsiString& fileName) {
  AnsiString bytes;
  if (ReadWholeFile(fileName, bytes) != ReadResult::Read) throw EFOpenError("Cannot open file " + fileName);
  return bytes;
}
