// The "New Items" dialog: what File > New... can make.
#pragma once

#include "ui/TForm.h"

class TPageControl;
class TTabSheet;
class TListView;
class TImageList;
class TPanel;
class TButton;

// Every control is created and wired in the constructor; the three handlers run from lambdas set
// there.
class TNewItemsForm : public TForm {
public:
  explicit TNewItemsForm(TComponent* AOwner);

  TPageControl* PageControl1;
  TTabSheet* NewTabSheet;
  TTabSheet* WizardsTabSheet;
  TListView* ListView1;
  TListView* ListView2;
  TImageList* ImageList1;
  TPanel* Panel1;
  // The OK button, enabled only while ListView1 has a selection.
  TButton* Button1;
  TButton* Cancel;

  void ListView1Click(TObject* Sender);
  void ListView1DblClick(TObject* Sender);
  void CancelClick(TObject* Sender);
};
