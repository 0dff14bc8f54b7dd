// Capture files for started programs, filled through a pipe by a copying thread.
#include "os/ProcessCaptureFile.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <thread>
#include <vector>

#include "os/Process.h"
#include "rtl/FileContent.h"
#include "rtl/HostPath.h"

namespace {

// As much as a pipe holds by default: one read takes what a program has written meanwhile.
constexpr std::size_t kCopyBytes = 64 * 1024;

Unexpected<Failure> CannotCreate() { return FailWithErrno(FailureKind::CannotCreate, errno); }

}  // namespace

// Everything the copying thread shares with the IDE's thread; the mutex guards it all, so a
// chunk read from the pipe is in the file before anyone else reads the pipe or the flags.
struct ProcessCaptureFile::Copier {
  Copier(FileHandle readEnd, FileHandle file, std::string hostName, FileHandle wake, std::uint64_t limit)
      : readEnd(std::move(readEnd)),
        file(std::move(file)),
        hostName(std::move(hostName)),
        wake(std::move(wake)),
        limit(limit),
        buffer(kCopyBytes) {}

  ~Copier() {
    Wake();
    if (thread.joinable()) thread.join();
  }

  void Start(const Process& process) {
    std::lock_guard lock(mutex);
    // A copy of its pidfd, so the signal can never reach another process that got its pid.
    if (process.PidFd() >= 0) program = FileHandle(::fcntl(process.PidFd(), F_DUPFD_CLOEXEC, 0));
    if (!thread.joinable()) thread = std::thread([this] { Run(); });
  }

  void Run() {
    pollfd watched[2] = {{readEnd.Get(), POLLIN, 0}, {wake.Get(), POLLIN, 0}};
    for (;;) {
      if (::poll(watched, 2, -1) < 0) {
        if (errno == EINTR) continue;
        break;
      }
      if (watched[1].revents != 0) break;
      // One chunk at a time, so a program that writes without pause never keeps the IDE's thread
      // waiting for the lock.
      std::lock_guard lock(mutex);
      CopyUpTo(buffer.size());
      if (over) break;
    }
    std::lock_guard lock(mutex);
    over = true;
    readEnd = FileHandle();
  }

  void CopyPending() {
    std::lock_guard lock(mutex);
    int pending = 0;
    if (over || ::ioctl(readEnd.Get(), FIONREAD, &pending) != 0) return;
    CopyUpTo(static_cast<std::size_t>(pending));
    // The thread closes the pipe, so nothing writes into it from here on.
    if (over) Wake();
  }

  // Reads without waiting until the pipe is empty or `most` bytes are taken.
  void CopyUpTo(std::size_t most) {
    while (!over && most > 0) {
      ssize_t got = ::read(readEnd.Get(), buffer.data(), std::min(buffer.size(), most));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0 && errno == EAGAIN) return;
      if (got <= 0) {
        over = true;  // every writer has gone, or the pipe failed
        return;
      }
      Take(static_cast<std::size_t>(got));
      most -= static_cast<std::size_t>(got);
    }
  }

  void Take(std::size_t count) {
    const std::size_t kept = static_cast<std::size_t>(std::min<std::uint64_t>(count, limit - copied));
    // A file that takes no more (a full disk) ends the capture as the limit does, without a kill.
    if (file && !WriteAllAt(file.Get(), {buffer.data(), kept}, static_cast<off_t>(copied), hostName)) over = true;
    copied += kept;
    if (kept < count) {
      limitReached = true;
      over = true;
      EndProgram();
    }
  }

  void EndProgram() {
    if (program) ::syscall(SYS_pidfd_send_signal, program.Get(), SIGKILL, nullptr, 0);
  }

  void Wake() {
    const std::uint64_t one = 1;
    [[maybe_unused]] ssize_t ignored = ::write(wake.Get(), &one, sizeof one);
  }

  std::mutex mutex;
  FileHandle readEnd;
  FileHandle file;
  const std::string hostName;
  FileHandle wake;
  FileHandle program;
  const std::uint64_t limit;
  std::uint64_t copied = 0;
  bool over = false;  // nothing more is copied: the pipe is closed or about to be
  bool limitReached = false;
  std::vector<char> buffer;
  std::thread thread;
};

Result<std::unique_ptr<ProcessCaptureFile>> ProcessCaptureFile::Create(std::string_view systemPath,
                                                                       std::uint64_t limit) {
  std::string hostName = HostPath(systemPath);
  if (::unlink(hostName.c_str()) != 0 && errno != ENOENT) return CannotCreate();
  FileHandle file(::open(hostName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
  int ends[2];
  if (!file || ::pipe2(ends, O_CLOEXEC) != 0) return CannotCreate();
  FileHandle readEnd(ends[0]);
  FileHandle writeEnd(ends[1]);
  FileHandle wake(::eventfd(0, EFD_CLOEXEC));
  // Only our end waits on nothing: the program's end stays blocking, as its output expects.
  if (!wake || ::fcntl(readEnd.Get(), F_SETFL, O_NONBLOCK) != 0) return CannotCreate();
  auto copier = std::make_unique<Copier>(std::move(readEnd), std::move(file), hostName, std::move(wake), limit);
  return std::unique_ptr<ProcessCaptureFile>(
      new ProcessCaptureFile(writeEnd.Release(), std::move(hostName), limit, std::move(copier)));
}

ProcessCaptureFile::ProcessCaptureFile(int writeFd, std::string hostName, std::uint64_t limit,
                                       std::unique_ptr<Copier> copier)
    : m_writeFd(writeFd), m_hostName(std::move(hostName)), m_limit(limit), m_copier(std::move(copier)) {}

ProcessCaptureFile::~ProcessCaptureFile() {
  if (m_writeFd >= 0) ::close(m_writeFd);
}

void ProcessCaptureFile::Started(const Process& process) {
  if (m_writeFd >= 0) ::close(m_writeFd);
  m_writeFd = -1;
  m_copier->Start(process);
}

void ProcessCaptureFile::CopyPending() { m_copier->CopyPending(); }

void ProcessCaptureFile::Discard() {
  std::lock_guard lock(m_copier->mutex);
  m_copier->file = FileHandle();
}

bool ProcessCaptureFile::LimitReached() const {
  std::lock_guard lock(m_copier->mutex);
  return m_copier->limitReached;
}
