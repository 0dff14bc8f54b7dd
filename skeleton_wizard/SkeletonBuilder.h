// Writes the six files of an assembler application skeleton from the templates, each filled with
// strings from the caller's record.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "Framewright.h"
#include "MappedFileTable.h"

namespace framewright {

class SkeletonBuilder {
public:
  // 1 when all six files are written; 0 for a refused record (no message, nothing written) or at
  // the first file that could not be written (reported; the files before it stay).
  int BuildSkeleton(const TSkeletonParams* params);

private:
  bool CopyParams(const TSkeletonParams* params);
  bool CheckParams() const;
  void DeriveProjectName();

  bool WriteMainAsm();
  bool WriteWinMain();
  bool WriteMainData();
  bool WriteDefFile();
  bool WriteMakefile();
  bool WriteDoBat();
  bool WriteOutput(unsigned templateId, const std::string& fileName, std::initializer_list<std::string_view> arguments);

  TSkeletonParams m_record{};
  std::string_view m_appTitle, m_targetDir, m_resourceScript, m_resourceHeader, m_windowClass, m_iconName, m_menuName,
      m_classStyle;
  std::string m_projectName;
  MappedFileTable m_files;
};

}  // namespace framewright
