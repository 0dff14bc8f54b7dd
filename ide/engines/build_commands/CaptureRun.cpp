// Captured program starts for the command-line window.
#include "engines/build_commands/CaptureRun.h"

#include "rtl/FileTail.h"
#include "rtl/HostPath.h"
#include "rtl/SysUtils.h"

namespace {

constexpr const char* kNotStarted = "Process did not start!";

// Standard output and standard error both go into the capture file.
ProcessOptions StartOptions(const CaptureRequest& request, int captureFd) {
  ProcessOptions options;
  options.program = request.program;
  options.arguments = request.arguments;
  options.captureFd = captureFd;
  options.output = ProcessStream::Capture;
  options.error = ProcessStream::Capture;
  return options;
}

// Where the last `maxLines` lines of `bytes` begin (a final line break ends the last line).
std::size_t StartOfLastLines(std::string_view bytes, std::size_t maxLines) {
  // Walks back from the second-to-last byte, so a final line break is not counted; the maxLines-th
  // break found marks the start. For "a\nb\nc\n" and maxLines 2 it returns 2, the start of "b".
  // With fewer breaks than maxLines it returns 0, the whole text.
  std::size_t lines = 0;
  for (std::size_t at = bytes.size() > 1 ? bytes.size() - 1 : 0; at-- > 0;) {
    if (bytes[at] == '\n' && ++lines == maxLines) return at + 1;
  }
  return 0;
}

}  // namespace

Result<AnsiString> CaptureForPane(const AnsiString& capturePath, std::size_t maxBytes, std::size_t maxLines) {
  // One byte more than can be shown tells whether the shown part starts a line.
  Result<FileTail> read = ReadFileTail(capturePath, maxBytes + 1);
  if (!read) return Fail(read.error().kind, "Cannot open file " + capturePath);
  FileTail& tail = *read;
  std::string_view shown(tail.Bytes);
  // Nothing may have been read when the file shrank after it was measured.
  if (tail.Size > maxBytes && !shown.empty()) {
    // Of the maxBytes+1 bytes read, the text now starts after the first line break. When no break
    // comes before the last byte, it starts after the first byte, which leaves the last maxBytes
    // bytes.
    std::size_t lineEnd = shown.substr(0, shown.size() - 1).find('\n');
    shown.remove_prefix(lineEnd != std::string_view::npos ? lineEnd + 1 : 1);
  }
  shown.remove_prefix(StartOfLastLines(shown, maxLines));
  // Nothing was cut, so the bytes are returned whole without a notice line.
  if (shown.size() == tail.Size) return std::move(tail.Bytes);
  // Counts every byte not shown, whether it was cut by the byte limit or by the line limit.
  const auto leftOut = static_cast<unsigned long>(tail.Size - shown.size());
  return Format("The first %lu bytes of the output are left out; the whole capture is in %s\r\n", leftOut,
                HostPath(capturePath)) +
         AnsiString(shown);
}

AnsiString CaptureFilePath(const AnsiString& installDir) { return JoinFilePath(installDir, "Tools/out.txt"); }

Result<AnsiString> RunOutputForPane(const ProcessCaptureFile& capture, const AnsiString& capturePath) {
  Result<AnsiString> shown = CaptureForPane(capturePath);
  // A failed read, or a run that stayed within its limit, is passed on unchanged.
  if (!shown || !capture.LimitReached()) return shown;
  // The limit is shown in whole MiB, rounded down; the default 256 << 20 gives 256.
  const auto mebibytes = static_cast<unsigned long>(capture.Limit() >> 20);
  return Format("The program was stopped after %lu MiB of output.\r\n", mebibytes) + *shown;
}

Result<CaptureStart> StartCapturedProgram(const CaptureRequest& request) {
  CaptureStart start;
  ForceDirectories(ExtractFilePath(request.capturePath));
  Result<std::unique_ptr<ProcessCaptureFile>> capture = ProcessCaptureFile::Create(request.capturePath, request.limit);
  if (!capture) return Fail(FailureKind::CannotCreate, Format("Cannot create file %s", request.capturePath));
  // The capture moves into the result before the start, so it is held there from then on. Started
  // is called only once a process exists.
  start.capture = std::move(*capture);
  Result<std::unique_ptr<Process>> process = Process::Start(StartOptions(request, start.capture->Fd()));
  if (!process) return Fail(FailureKind::NotStarted, kNotStarted);
  start.process = std::move(*process);
  start.capture->Started(*start.process);
  return start;
}
