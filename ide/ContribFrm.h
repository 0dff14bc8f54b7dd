// The "Contributors" window: who did what, in two columns.
#pragma once

#include "ui/TForm.h"

class TPanel;
class TButton;

class TContributorsFrm : public TForm {
public:
  explicit TContributorsFrm(TComponent* AOwner);

  TPanel* Panel1;
  TButton* Button1;

  void FormCreate(TObject* Sender);
  void Button1Click(TObject* Sender);
};
