// The file a started program's output is captured into, made afresh for each run. The program
// writes into a pipe, and a thread of ours copies what arrives into the file, so the file never
// grows past its limit and no program can write into it once the capture is over: a program
// whose output passes the limit is ended, and when this object goes, its pipe is closed, so
// whatever still writes into it fails (EPIPE, or SIGPIPE with the default handler).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "rtl/Result.h"

class Process;

class ProcessCaptureFile {
public:
  // Removes any file of that name and creates a new empty one that takes at most `limit` bytes.
  // Fails as CannotCreate, with the system's error, when the file (its folder is not created)
  // or the pipe cannot be made.
  static Result<std::unique_ptr<ProcessCaptureFile>> Create(std::string_view systemPath, std::uint64_t limit);

  // Stops the copying and closes the pipe and the file; the file keeps what was copied.
  ~ProcessCaptureFile();
  ProcessCaptureFile(const ProcessCaptureFile&) = delete;
  ProcessCaptureFile& operator=(const ProcessCaptureFile&) = delete;

  // The pipe's writing end: pass as ProcessOptions::captureFd; valid until Started.
  int Fd() const { return m_writeFd; }
  const std::string& HostName() const { return m_hostName; }
  std::uint64_t Limit() const { return m_limit; }

  // Names the program that writes into the capture, once it has started: the IDE's writing end
  // is closed (the program holds its own), copying begins, and that program is ended with
  // SIGKILL when its output passes the limit (or at once, if it already has).
  void Started(const Process& process);
  // Copies what the pipe holds now. Called once the program has ended, it leaves in the file
  // everything the program wrote (up to the limit), since a pipe write is whole when it returns.
  void CopyPending();
  // From now on what arrives is read and dropped, still counted against the limit: a later run
  // has replaced the file, and a program still running must neither fill the disk through the
  // old, nameless file nor be ended for writing.
  void Discard();
  // Whether the output passed the limit, so the program was ended and the file holds its first
  // Limit() bytes.
  bool LimitReached() const;

private:
  struct Copier;

  ProcessCaptureFile(int writeFd, std::string hostName, std::uint64_t limit, std::unique_ptr<Copier> copier);

  int m_writeFd;
  std::string m_hostName;
  std::uint64_t m_limit;
  std::unique_ptr<Copier> m_copier;
};
