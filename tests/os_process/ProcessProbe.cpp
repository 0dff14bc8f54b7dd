// A small program the process tests start: it reports what it was given.
//   probe args          prints each argument on its own line
//   probe fds           prints every open descriptor number above 2
//   probe stdin         prints what stdin is linked to, then what it reads from it
//   probe both          writes "out1" to stdout, "err" to stderr, "out2" to stdout
//   probe pwd           prints the working folder
//   probe write FILE MS waits MS milliseconds, then writes its arguments and folder to FILE
//   probe exit N        ends with exit code N
//   probe signals       prints the numbers of the signals it ignores, then of those it blocks
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

namespace {

std::string Folder() {
  char* cwd = ::getcwd(nullptr, 0);
  std::string folder = cwd ? cwd : "";
  std::free(cwd);
  return folder;
}

// "ignored: 13" and "blocked: 10 12" style lines; SIGKILL and SIGSTOP can be neither.
void PrintSignals() {
  sigset_t blocked;
  ::sigprocmask(SIG_BLOCK, nullptr, &blocked);
  std::string ignored = "ignored:", masked = "blocked:";
  for (int signal = 1; signal < NSIG; ++signal) {
    struct sigaction action {};
    if (::sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN)
      ignored += " " + std::to_string(signal);
    if (::sigismember(&blocked, signal) == 1) masked += " " + std::to_string(signal);
  }
  std::cout << ignored << '\n' << masked << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::string mode = argv[1];
  if (mode == "args") {
    for (int i = 2; i < argc; ++i) std::cout << argv[i] << '\n';
  } else if (mode == "fds") {
    for (int fd = 3; fd < 4096; ++fd) {
      if (::fcntl(fd, F_GETFD) != -1) std::cout << fd << '\n';
    }
  } else if (mode == "stdin") {
    char target[256] = {};
    ssize_t n = ::readlink("/proc/self/fd/0", target, sizeof target - 1);
    std::cout << (n > 0 ? target : "?") << '\n';
    std::cout << std::cin.rdbuf();
  } else if (mode == "both") {
    std::fputs("out1\n", stdout);
    std::fflush(stdout);
    std::fputs("err\n", stderr);
    std::fflush(stderr);
    std::fputs("out2\n", stdout);
  } else if (mode == "pwd") {
    std::cout << Folder() << '\n';
  } else if (mode == "write" && argc >= 4) {
    std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[3])));
    std::ofstream out(argv[2]);
    for (int i = 4; i < argc; ++i) out << argv[i] << '\n';
    out << "folder=" << Folder() << '\n';
  } else if (mode == "signals") {
    PrintSignals();
  } else if (mode == "exit" && argc >= 3) {
    return std::atoi(argv[2]);
  } else {
    return 2;
  }
  return 0;
}
