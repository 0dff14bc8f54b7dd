// The "Contributors" window.
#include "ContribFrm.h"

#include <array>
#include <utility>

#include "ui/TButton.h"
#include "ui/TLabel.h"
#include "ui/TPanel.h"

namespace {

constexpr std::array<std::pair<const char*, const char*>, 10> kContributors{{
    {"Orrery+ team", "Start-up and main window"},
    {"Orrery+ team", "Editor window"},
    {"Orrery+ team", "Source colouring"},
    {"Orrery+ team", "Code libraries"},
    {"Orrery+ team", "Skeleton wizard"},
    {"Orrery+ team", "Build commands"},
    {"Orrery+ team", "Outside tools"},
    {"Orrery+ team", "Projects and wizard"},
    {"Orrery+ team", "File find and compare"},
    {"Orrery+ team", "Window library and tests"},
}};

}  // namespace

TContributorsFrm::TContributorsFrm(TComponent* AOwner) : TForm(AOwner) {
  SetCaption("Contributors");
  SetBorderStyle(bsToolWindow);
  SetPosition(poScreenCenter);
  SetClientWidth(257);
  SetClientHeight(342);

  Panel1 = new TPanel(this);
  Panel1->SetParent(this);
  Panel1->SetBounds(8, 8, 241, 289);
  Panel1->SetBevelOuter(bvLowered);
  int top = 10;
  for (const auto& [name, role] : kContributors) {
    auto* nameLabel = new TLabel(this);
    nameLabel->SetParent(Panel1);
    nameLabel->SetBounds(10, top, 90, 16);
    nameLabel->SetCaption(name);
    auto* roleLabel = new TLabel(this);
    roleLabel->SetParent(Panel1);
    roleLabel->SetBounds(104, top, 130, 16);
    roleLabel->SetCaption(role);
    top += 27;
  }

  Button1 = new TButton(this);
  Button1->SetParent(this);
  Button1->SetBounds(91, 307, 75, 25);
  Button1->SetCaption("OK");
  Button1->OnClick = [this](TObject* sender) { Button1Click(sender); };
  OnCreate = [this](TObject* sender) { FormCreate(sender); };
}

void TContributorsFrm::FormCreate(TObject*) {}

void TContributorsFrm::Button1Click(TObject*) { Close(); }
