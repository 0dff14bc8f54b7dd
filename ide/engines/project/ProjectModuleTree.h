// The project manager's module tree as data: its nodes top to bottom, with the text each shows,
// the path it carries and its image, so the window only turns them into tree items.
#pragma once

#include <vector>

#include "engines/project/ProjectRecord.h"
#include "rtl/AnsiString.h"

struct ModuleTreeNode {
  // Images of the manager's image list.
  enum Image { NotSet = -1, SettingsDocument = 2, TextDocument = 3, WindowWithCogs = 4, ColouredShapes = 5 };

  AnsiString Text;
  AnsiString Carried;  // the file to open ("" for a group node)
  Image ImageIndex = NotSet;
  std::vector<ModuleTreeNode> Children;
};

class ProjectModuleTree {
public:
  // The three module groups with their entries as stored, then the make file and the
  // module-definition file when the project names them, then "Project.ini". Carried paths are
  // the stored ones resolved against the project's folder.
  static std::vector<ModuleTreeNode> Build(const ProjectRecord& project);
};
