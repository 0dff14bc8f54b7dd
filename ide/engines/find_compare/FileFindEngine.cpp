// The find window's folder walk and content search.
#include "engines/find_compare/FileFindEngine.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <memory>
#include <vector>

#include "rtl/AnsiString.h"
#include "rtl/FileContent.h"
#include "rtl/FileMask.h"
#include "rtl/HostPath.h"
#include "rtl/ScopeExit.h"

const char* const FileFindEngine::kErrorOpeningLine = "    Error opening file";
const char* const FileFindEngine::kErrorReadingLine = "    Error reading file";

namespace {

struct FolderListing {
  std::vector<std::string> files;
  std::vector<std::string> folders;
};

// The order the original platform's file system lists a folder in: by name without regard to
// case (names that differ only in case by their bytes).
bool NameOrder(const std::string& a, const std::string& b) {
  const int folded = CompareText(a, b);
  return folded != 0 ? folded < 0 : a < b;
}

enum class EntryKind { RegularFile, Folder, Other };

// Folder links are not folders here, so the walk never follows them; a link to a regular file
// is a regular file.
EntryKind KindOf(int folderFd, unsigned char type, const char* name) {
  struct stat st;
  switch (type) {
    case DT_REG: return EntryKind::RegularFile;
    case DT_DIR: return EntryKind::Folder;
    case DT_LNK:
      return ::fstatat(folderFd, name, &st, 0) == 0 && S_ISREG(st.st_mode) ? EntryKind::RegularFile : EntryKind::Other;
    case DT_UNKNOWN:
      if (::fstatat(folderFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return EntryKind::Other;
      if (S_ISDIR(st.st_mode)) return EntryKind::Folder;
      if (S_ISLNK(st.st_mode) && ::fstatat(folderFd, name, &st, 0) != 0) return EntryKind::Other;
      return S_ISREG(st.st_mode) ? EntryKind::RegularFile : EntryKind::Other;
    default: return EntryKind::Other;
  }
}

bool IsDotOrDotDot(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// A folder's entries read straight from the system, a buffer at a time: a directory stream
// would first check the folder it is handed, with two calls more per folder.
class FolderEntries {
public:
  explicit FolderEntries(int folderFd) : m_fd(folderFd) {}

  // The next entry; nullptr at the end (or when the folder cannot be read on).
  const dirent64* Next() {
    if (m_at == m_filled) {
      const ssize_t got = ::getdents64(m_fd, m_buffer, sizeof m_buffer);
      if (got <= 0) return nullptr;
      m_filled = static_cast<size_t>(got);
      m_at = 0;
    }
    const auto* entry = reinterpret_cast<const dirent64*>(m_buffer + m_at);
    m_at += entry->d_reclen;
    return entry;
  }

private:
  int m_fd;
  alignas(dirent64) char m_buffer[32 * 1024];
  size_t m_filled = 0;
  size_t m_at = 0;
};

// A folder of millions of entries takes seconds to list, so the stop is heard between entries;
// a stopped listing is cut where it was.
FolderListing ListFolder(int folderFd, const std::string& mask, bool wantFolders, LongWorkPacer& pacer) {
  FolderListing listing;
  FolderEntries entries(folderFd);
  while (const dirent64* entry = entries.Next()) {
    if (pacer.TickAndStopRequested()) return listing;
    if (IsDotOrDotDot(entry->d_name)) continue;
    const bool maskMatches = MatchesMask(entry->d_name, mask);
    // Only a folder is wanted when the mask does not match; links are never folders here.
    if (!maskMatches && (!wantFolders || (entry->d_type != DT_DIR && entry->d_type != DT_UNKNOWN))) continue;
    const EntryKind kind = KindOf(folderFd, entry->d_type, entry->d_name);
    if (kind == EntryKind::RegularFile && maskMatches) listing.files.emplace_back(entry->d_name);
    if (kind == EntryKind::Folder && wantFolders) listing.folders.emplace_back(entry->d_name);
  }
  std::sort(listing.files.begin(), listing.files.end(), NameOrder);
  std::sort(listing.folders.begin(), listing.folders.end(), NameOrder);
  return listing;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string StartFolder(const std::string& folder) {
  std::string path = HostPath(folder);
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

struct FileFindEngine::Walk {
  const FileFindRequest& request;
  LongWorkPacer pacer;
  std::optional<FileFindContentSearch> search;
  uint64_t lines = 0;    // listed
  uint64_t matches = 0;  // listed or not
  bool cut = false;
};

FileFindEngine::FileFindEngine(FileFindCallbacks callbacks, FileFindTuning tuning)
    : m_callbacks(std::move(callbacks)), m_tuning(tuning) {}

std::string FileFindEngine::FoundAtLine(uint64_t offset) {
  char line[48];
  std::snprintf(line, sizeof line, "    Found at: %" PRIX64 "h", offset);
  return line;
}

std::string FileFindEngine::CutLine(uint64_t shown, uint64_t matches, WorkEnd end) {
  return "List cut after " + std::to_string(shown) + " lines; " + std::to_string(matches) +
         (end == WorkEnd::Stopped ? " matches up to the stop" : " matches in all");
}

Result<WorkEnd> FileFindEngine::Run(const FileFindRequest& request) {
  if (m_running) return Fail(FailureKind::Busy, "A find is running already.");
  m_running = true;
  ScopeExit reset([this] { m_running = false; });

  Walk walk{request, LongWorkPacer(m_callbacks.keepResponsive, m_tuning.responsiveInterval, m_callbacks.stopRequested),
            std::nullopt};
  if (request.pattern && !request.pattern->empty()) walk.search.emplace(*request.pattern, m_tuning.blockSize);
  const std::string start = StartFolder(request.folder);
  const int folderFd = ::open(start.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) WalkDirectory(walk, folderFd, start);
  const WorkEnd end = walk.pacer.StopRequested() ? WorkEnd::Stopped : WorkEnd::Completed;
  if (walk.cut) m_callbacks.addLine(CutLine(walk.lines, walk.matches, end));
  return end;
}

void FileFindEngine::AddLine(Walk& walk, const std::string& line) {
  if (walk.lines == m_tuning.lineLimit) {
    walk.cut = true;
    return;
  }
  ++walk.lines;
  m_callbacks.addLine(line);
}

void FileFindEngine::AddMatch(Walk& walk, const std::string& line) {
  ++walk.matches;
  AddLine(walk, line);
}

// Takes ownership of folderFd. A folder's own files come first, sorted by name, then its
// subfolders, depth first, whatever the mask.
void FileFindEngine::WalkDirectory(Walk& walk, int folderFd, const std::string& path) {
  const FileHandle folder(folderFd);
  // Each step first lets pending messages run, then reads the stop flag they may have set.
  if (walk.pacer.TickAndStopRequested()) return;
  const FolderListing listing = ListFolder(folderFd, walk.request.mask, walk.request.recurse, walk.pacer);
  if (walk.pacer.StopRequested()) return;
  for (const auto& name : listing.files) {
    if (walk.pacer.TickAndStopRequested()) return;
    const std::string filePath = JoinPath(path, name);
    if (walk.search)
      SearchFileForBytes(walk, folderFd, name, filePath);
    else
      AddMatch(walk, filePath);
  }
  for (const auto& name : listing.folders) {
    if (walk.pacer.TickAndStopRequested()) return;
    const int subFd = ::openat(folderFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (subFd >= 0) WalkDirectory(walk, subFd, JoinPath(path, name));
  }
}

void FileFindEngine::SearchFileForBytes(Walk& walk, int folderFd, const std::string& name, const std::string& path) {
  // Non-blocking open, so a file swapped for a FIFO since the listing cannot hang the walk.
  const FileHandle file(::openat(folderFd, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file) {
    AddLine(walk, kErrorOpeningLine);
    return;
  }
  struct stat st;
  if (::fstat(file.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  // Kernel files (/proc, /sys) report a size of 0 and yet have bytes: those are read to the end.
  std::optional<uint64_t> size;
  if (st.st_size > 0) size = static_cast<uint64_t>(st.st_size);
  bool listed = false;
  const Result<WorkEnd> searched = walk.search->Search(
      file.Get(),
      [&](uint64_t offset) {
        if (!listed) AddLine(walk, path);
        listed = true;
        if (walk.cut)
          ++walk.matches;  // the line would not be listed: no need to make it
        else
          AddMatch(walk, FoundAtLine(offset));
      },
      walk.pacer, size, path);
  if (!searched) AddLine(walk, kErrorReadingLine);
}
