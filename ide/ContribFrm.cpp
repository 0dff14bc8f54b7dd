// The "Contributors" window.
#include "ContribFrm.h"

#include <array>
#include <utility>

#include "ui/PlaceControl.h"
#include "ui/TButton.h"
#include "ui/TLabel.h"
#include "ui/TPanel.h"

namespace {

// Each pair is a name and its role. The ten rows fill the panel built in the constructor.
constexpr std::array<std::pair<const char*, const char*>, 10> kContributors{{
    {"Orrery+ team", "Main window"},
    {"Orrery+ team", "Editor"},
    {"Orrery+ team", "Source colouring"},
    {"Orrery+ team", "Code libraries"},
    {"Orrery+ team", "Skeleton wizard"},
    {"Orrery+ team", "Build commands"},
    {"Orrery+ team", "Outside tools"},
    {"Orrery+ team", "Projects"},
    {"Orrery+ team", "Find and compare"},
    {"Orrery+ team", "Window library"},
}};

}  // namespace

TContributorsFrm::TContributorsFrm(TComponent* AOwner) : TForm(AOwner) {
  SetCaption("Contributors");
  SetBorderStyle(bsToolWindow);
  SetPosition(poScreenCenter);
  SetClientWidth(257);
  SetClientHeight(342);

  Panel1 = PlaceControl<TPanel>(this, this, "", 8, 8, 241, 289);
  Panel1->SetBevelOuter(bvLowered);
  // Rows start 10 pixels inside the panel and step 27 apart, so the tenth row spans 253 to 269,
  // within the panel's height of 289.
  int top = 10;
  for (const auto& [name, role] : kContributors) {
    PlaceCaptioned<TLabel>(this, Panel1, "", 10, top, 90, 16, name);
    PlaceCaptioned<TLabel>(this, Panel1, "", 104, top, 130, 16, role);
    top += 27;
  }

  Button1 = PlaceCaptioned<TButton>(this, this, "", 91, 307, 75, 25, "OK");
  Button1->OnClick = [this](TObject* sender) { Button1Click(sender); };
  OnCreate = [this](TObject* sender) { FormCreate(sender); };
}

// All content is fixed at construction, so there is nothing to prepare here.
void TContributorsFrm::FormCreate(TObject*) {}

void TContributorsFrm::Button1Click(TObject*) { Close(); }
