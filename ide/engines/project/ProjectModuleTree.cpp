// The module tree's nodes.
#include "engines/project/ProjectModuleTree.h"

#include "engines/project/ProjectPaths.h"

namespace {

// The node shows the name as stored in project.ini and carries the path resolved against the
// project file.
ModuleTreeNode Leaf(const ProjectRecord& project, const AnsiString& stored, ModuleTreeNode::Image image) {
  return {
      .Text = stored, .Carried = ResolveProjectPath(project.ProjectFile, stored), .ImageIndex = image, .Children = {}};
}

ModuleTreeNode Group(const ProjectRecord& project, const char* caption, const std::vector<AnsiString>& modules,
                     ModuleTreeNode::Image image) {
  // A group carries no path and has no image of its own; it is added even when its list is empty.
  ModuleTreeNode group{.Text = caption, .Carried = {}, .ImageIndex = ModuleTreeNode::NotSet, .Children = {}};
  for (const auto& module : modules) group.Children.push_back(Leaf(project, module, image));
  return group;
}

}  // namespace

// The three groups always come first, then the makefile and DEF leaves only when named, then
// project.ini, so the top level has four to six nodes.
std::vector<ModuleTreeNode> ProjectModuleTree::Build(const ProjectRecord& project) {
  std::vector<ModuleTreeNode> nodes;
  nodes.push_back(Group(project, "Source Files (*.asm)", project.AsmModules, ModuleTreeNode::TextDocument));
  nodes.push_back(Group(project, "Header Files (*.inc)", project.IncModules, ModuleTreeNode::TextDocument));
  nodes.push_back(Group(project, "Resource Files (*.rc)", project.RcModules, ModuleTreeNode::ColouredShapes));
  if (!project.MakeFile.empty()) nodes.push_back(Leaf(project, project.MakeFile, ModuleTreeNode::WindowWithCogs));
  if (!project.DefFile.empty()) nodes.push_back(Leaf(project, project.DefFile, ModuleTreeNode::TextDocument));
  // Unlike the other leaves, project.ini's node shows a fixed caption and carries ProjectFile
  // unresolved.
  nodes.push_back({"Project.ini", project.ProjectFile, ModuleTreeNode::SettingsDocument, {}});
  return nodes;
}
