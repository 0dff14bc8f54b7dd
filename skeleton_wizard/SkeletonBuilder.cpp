// The skeleton builder: record checks, derived names and the six writers.
#include "SkeletonBuilder.h"

#include <cstring>
#include <new>

#include "SkeletonTemplates.h"
#include "rtl/SysUtils.h"

namespace framewright {

namespace {

constexpr std::string_view kPlace = "%s";

// Whether a string holds at least length characters, reading no further than that.
bool AtLeast(const char* text, std::size_t length) { return ::strnlen(text, length) >= length; }

// A name the files are named after must keep them in the target folder: no separator, no "..".
bool StaysInFolder(std::string_view name) {
  return name.find_first_of("/\\") == std::string_view::npos && name.find("..") == std::string_view::npos;
}

// Hands put the pieces of the filled template in order: the template's text, with the next
// argument in place of each "%s" while arguments last. An argument is taken as it is (its own
// "%" characters are never read as places), and every other character, a lone "%" too, is copied.
template <typename Put>
void ForEachPiece(std::string_view text, std::initializer_list<std::string_view> arguments, Put put) {
  const std::string_view* next = arguments.begin();
  std::size_t from = 0;
  for (std::size_t at = text.find(kPlace); at != std::string_view::npos && next != arguments.end();
       at = text.find(kPlace, from)) {
    put(text.substr(from, at - from));
    put(*next++);
    from = at + kPlace.size();
  }
  put(text.substr(from));
}

// The file is composed at its final size, computed before any byte is copied.
std::string FillTemplate(std::string_view text, std::initializer_list<std::string_view> arguments) {
  std::size_t size = 0;
  ForEachPiece(text, arguments, [&size](std::string_view piece) { size += piece.size(); });
  std::string filled;
  filled.reserve(size);
  ForEachPiece(text, arguments, [&filled](std::string_view piece) { filled.append(piece); });
  return filled;
}

}  // namespace

int SkeletonBuilder::BuildSkeleton(const TSkeletonParams* params) {
  try {
    if (!CopyParams(params) || !CheckParams()) return 0;
    DeriveProjectName();
    const bool written =
        WriteMainAsm() && WriteWinMain() && WriteMainData() && WriteDefFile() && WriteMakefile() && WriteDoBat();
    return written ? 1 : 0;
  } catch (const std::bad_alloc&) {
    return 0;
  }
}

bool SkeletonBuilder::CopyParams(const TSkeletonParams* params) {
  if (!params) return false;
  m_record = *params;
  return true;
}

// Refuses, without a message, a record with a missing string, a resource script or header too
// short to lose its extension or naming a place outside the target folder, and an empty target
// folder, which would put the files into the file-system root. Whether memory is readable
// cannot be probed reliably here, so a string counts as readable when it is not null; the
// caller must end each one with a NUL.
bool SkeletonBuilder::CheckParams() const {
  const TSkeletonParams& r = m_record;
  for (const char* text : {r.AppTitle, r.TargetDir, r.ResourceScript, r.ResourceHeader, r.WindowClass, r.IconName,
                           r.MenuName, r.ClassStyle}) {
    if (!text) return false;
  }
  return AtLeast(r.TargetDir, 1) && AtLeast(r.ResourceScript, 3) && AtLeast(r.ResourceHeader, 2) &&
         StaysInFolder(r.ResourceScript) && StaysInFolder(r.ResourceHeader);
}

void SkeletonBuilder::DeriveProjectName() {
  m_appTitle = m_record.AppTitle;
  m_targetDir = m_record.TargetDir;
  m_resourceScript = m_record.ResourceScript;
  m_resourceHeader = m_record.ResourceHeader;
  m_windowClass = m_record.WindowClass;
  m_iconName = m_record.IconName;
  m_menuName = m_record.MenuName;
  m_classStyle = m_record.ClassStyle;
  m_projectName = m_resourceScript.substr(0, m_resourceScript.size() - 3);
}

bool SkeletonBuilder::WriteMainAsm() {
  const std::string includeName = std::string(m_resourceHeader.substr(0, m_resourceHeader.size() - 2)) + ".ash";
  return WriteOutput(kMainAsmTemplate, m_projectName + ".asm", {m_appTitle, includeName});
}

bool SkeletonBuilder::WriteWinMain() {
  return WriteOutput(kWinMainTemplate, "WinMain.asm", {m_appTitle, m_classStyle, m_iconName, m_menuName});
}

bool SkeletonBuilder::WriteMainData() {
  return WriteOutput(kMainDataTemplate, "MainData.asm", {m_appTitle, m_appTitle, m_windowClass});
}

bool SkeletonBuilder::WriteDefFile() {
  return WriteOutput(kDefFileTemplate, m_projectName + ".def", {m_projectName, m_appTitle});
}

bool SkeletonBuilder::WriteMakefile() {
  return WriteOutput(kMakefileTemplate, "Makefile", {m_appTitle, m_projectName});
}

bool SkeletonBuilder::WriteDoBat() { return WriteOutput(kDoBatTemplate, "Do.bat", {m_appTitle, m_resourceHeader}); }

// The whole file is composed in memory at its final size first, so a file is only created once
// its content is ready, and then moved into the mapped view in one copy.
bool SkeletonBuilder::WriteOutput(unsigned templateId, const std::string& fileName,
                                  std::initializer_list<std::string_view> arguments) {
  const orrery::os::Resource* text = orrery::os::FindResource(SkeletonTemplates(), kTemplateType, templateId);
  if (!text) return false;
  const std::string filled = FillTemplate(text->bytes, arguments);
  const std::string path = JoinFilePath(m_targetDir, fileName);
  char* view = m_files.OpenMappedFile(0, path, filled.size(), orrery::os::Disposition::CreateAlways);
  if (!view) return false;
  std::memcpy(view, filled.data(), filled.size());
  return m_files.CloseMappedFile(0) != 0;
}

}  // namespace framewright
