// Child programs over posix_spawn and pidfd.
#include "os/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "os/ProcessCommandLine.h"
#include "rtl/HostPath.h"

extern char** environ;

namespace {

// A posix_spawn option object, initialised and destroyed with the object.
template <typename T, int (*Init)(T*), int (*Destroy)(T*)>
class SpawnObject {
public:
  SpawnObject() { Init(&m_object); }
  ~SpawnObject() { Destroy(&m_object); }
  SpawnObject(const SpawnObject&) = delete;
  SpawnObject& operator=(const SpawnObject&) = delete;
  T* Get() { return &m_object; }

private:
  T m_object;
};

using SpawnActions =
    SpawnObject<posix_spawn_file_actions_t, ::posix_spawn_file_actions_init, ::posix_spawn_file_actions_destroy>;
using SpawnAttributes = SpawnObject<posix_spawnattr_t, ::posix_spawnattr_init, ::posix_spawnattr_destroy>;

// The program's host path, made absolute against the current folder so that a working folder
// for the child does not change which file is started.
std::string ProgramPath(const std::string& program) {
  std::string path = HostPath(program);
  if (!path.empty() && path[0] != '/') {
    const std::string folder = CurrentHostFolder();
    path = (folder.empty() ? "." : folder) + "/" + path;
  }
  return path;
}

int RedirectStream(SpawnActions& actions, int target, ProcessStream stream, int captureFd) {
  if (stream == ProcessStream::Capture) return ::posix_spawn_file_actions_adddup2(actions.Get(), captureFd, target);
  return ::posix_spawn_file_actions_addopen(actions.Get(), target, "/dev/null", O_WRONLY, 0);
}

int PrepareActions(SpawnActions& actions, const ProcessOptions& options) {
  bool captures = options.output == ProcessStream::Capture || options.error == ProcessStream::Capture;
  if (captures && options.captureFd < 0) return EBADF;
  if (int rc = ::posix_spawn_file_actions_addopen(actions.Get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0)) return rc;
  if (int rc = RedirectStream(actions, STDOUT_FILENO, options.output, options.captureFd)) return rc;
  if (int rc = RedirectStream(actions, STDERR_FILENO, options.error, options.captureFd)) return rc;
  if (!options.folder.empty()) {
    std::string folder = HostPath(options.folder);
    if (int rc = ::posix_spawn_file_actions_addchdir_np(actions.Get(), folder.c_str())) return rc;
  }
  return ::posix_spawn_file_actions_addclosefrom_np(actions.Get(), STDERR_FILENO + 1);
}

// The child starts with no blocked signals and default handlers, whatever the IDE's threads
// have set up (ignored signals would otherwise stay ignored across exec).
int PrepareAttributes(SpawnAttributes& attributes, ProcessSession session) {
  sigset_t none;
  sigset_t all;
  sigemptyset(&none);
  sigfillset(&all);
  short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
  if (session == ProcessSession::Detached) flags |= POSIX_SPAWN_SETSID;
  if (int rc = ::posix_spawnattr_setsigmask(attributes.Get(), &none)) return rc;
  if (int rc = ::posix_spawnattr_setsigdefault(attributes.Get(), &all)) return rc;
  return ::posix_spawnattr_setflags(attributes.Get(), flags);
}

// Called through syscall(): this C library's header declares pidfd_open without C linkage.
int OpenPidFd(pid_t pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); }

void ReapInBackground(pid_t pid) {
  std::thread([pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

}  // namespace

std::vector<std::string> Process::ArgumentVector(const ProcessOptions& options) {
  std::vector<std::string> args{options.program};
  for (auto& argument : SplitCommandLine(options.arguments)) args.push_back(std::move(argument));
  return args;
}

Result<std::unique_ptr<Process>> Process::Start(const ProcessOptions& options) {
  const std::string path = ProgramPath(options.program);
  if (path.empty()) return FailWithErrno(FailureKind::NotStarted, ENOENT);
  std::vector<std::string> args = ArgumentVector(options);
  std::vector<char*> argv;
  for (auto& argument : args) argv.push_back(argument.data());
  argv.push_back(nullptr);

  SpawnActions actions;
  SpawnAttributes attributes;
  int rc = PrepareActions(actions, options);
  if (rc == 0) rc = PrepareAttributes(attributes, options.session);
  pid_t pid = -1;
  if (rc == 0) rc = ::posix_spawn(&pid, path.c_str(), actions.Get(), attributes.Get(), argv.data(), environ);
  if (rc != 0) return FailWithErrno(FailureKind::NotStarted, rc);
  // The child is not reaped before this call, so its pid cannot have been reused yet.
  int pidFd = OpenPidFd(pid);
  return std::unique_ptr<Process>(new Process(pid, pidFd));
}

Process::~Process() {
  if (m_pidFd >= 0) ::close(m_pidFd);
  if (!m_exitCode && !HasEnded()) ReapInBackground(m_pid);
}

void Process::Collect(int status) {
  if (WIFEXITED(status))
    m_exitCode = WEXITSTATUS(status);
  else if (WIFSIGNALED(status))
    m_exitCode = 128 + WTERMSIG(status);
  else
    m_exitCode = -1;
}

bool Process::HasEnded() {
  if (m_exitCode) return true;
  int status = 0;
  pid_t rc;
  while ((rc = ::waitpid(m_pid, &status, WNOHANG)) < 0 && errno == EINTR) {
  }
  if (rc == m_pid)
    Collect(status);
  else if (rc < 0)
    m_exitCode = -1;  // reaped elsewhere: nothing more to learn
  return m_exitCode.has_value();
}

int Process::WaitForEnd() {
  if (m_exitCode) return *m_exitCode;
  int status = 0;
  pid_t rc;
  while ((rc = ::waitpid(m_pid, &status, 0)) < 0 && errno == EINTR) {
  }
  if (rc == m_pid)
    Collect(status);
  else
    m_exitCode = -1;
  return *m_exitCode;
}
