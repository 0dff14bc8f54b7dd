// The project manager: the open project's modules, global data, resources and message tables.
#include "projman.h"

TProjectMgr* ProjectMgr = nullptr;

TProjectMgr::TProjectMgr(TComponent* AOwner) : TForm(AOwner) {
  SetName("ProjectMgr");
  SetCaption("Project Manager");
}
