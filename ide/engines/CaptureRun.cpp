// Captured program starts for the command-line window.
#include "engines/CaptureRun.h"

#include "os/ProcessCaptureFile.h"
#include "rtl/SysUtils.h"

namespace {

constexpr const char* kNotStarted = "Process did not start!";

// Standard error always goes into the capture file. Standard output goes there too only when the
// request asks for OutputAndError; otherwise it goes to the null stream.
ProcessOptions StartOptions(const CaptureRequest& request, int captureFd) {
  ProcessOptions options;
  options.program = request.program;
  options.arguments = request.arguments;
  options.captureFd = captureFd;
  options.error = ProcessStream::Capture;
  options.output = request.streams == CaptureStreams::OutputAndError ? ProcessStream::Capture : ProcessStream::Null;
  return options;
}

}  // namespace

AnsiString CaptureFilePath(const AnsiString& installDir) { return installDir + "\\Tools\\out.txt"; }

// The folder is made first so the capture file can be created in it. A file that cannot be created
// returns with failure set and no process. A start that fails leaves process empty and failure set
// to kNotStarted.
CaptureStart StartCapturedProgram(const CaptureRequest& request) {
  CaptureStart start;
  ForceDirectories(ExtractFilePath(request.capturePath));
  std::error_code error;
  std::unique_ptr<ProcessCaptureFile> capture = ProcessCaptureFile::Create(request.capturePath, error);
  if (!capture) {
    start.failure = Format("Cannot create file %s", request.capturePath);
    return start;
  }
  start.process = Process::Start(StartOptions(request, capture->Fd()), error);
  if (!start.process) start.failure = kNotStarted;
  return start;
}
