// The "New Items" dialog.
#include "NewItems.h"

#include <QApplication>
#include <QStyle>

#include "Unit2.h"
#include "ui/PlaceControl.h"
#include "ui/Vcl.h"

namespace {

// Pictures of the four kinds, 32 x 32, from the style's own set.
TBitmap KindPicture(QStyle::StandardPixmap picture) {
  // standardIcon gives an icon of several sizes; pixmap(32, 32) takes the one matching the image
  // list's 32 x 32 cells set in the constructor.
  return TBitmap(QApplication::style()->standardIcon(picture).pixmap(32, 32).toImage());
}

}  // namespace

TNewItemsForm::TNewItemsForm(TComponent* AOwner) : TForm(AOwner) {
  SetName("NewItemsForm");
  SetCaption("New Items");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(427);
  SetClientHeight(273);

  // The bottom panel holds the two buttons; the page control placed with alClient below takes the
  // area it leaves.
  Panel1 = PlaceAligned<TPanel>(this, this, "Panel1", alBottom);
  Panel1->SetHeight(41);
  Button1 = PlaceCaptioned<TButton>(this, Panel1, "Button1", 256, 8, 75, 25, "OK");
  // OK starts disabled; ListView1Click enables it only while an item is selected.
  Button1->SetEnabled(false);
  Button1->SetModalResult(mrOk);
  // Besides closing with mrOk, OK runs the same handler as a double click, so it acts on the
  // selected item.
  Button1->OnClick = [this](TObject* sender) { ListView1DblClick(sender); };
  Cancel = PlaceCaptioned<TButton>(this, Panel1, "Cancel", 344, 8, 75, 25, "Cancel");
  Cancel->SetModalResult(mrCancel);
  Cancel->OnClick = [this](TObject* sender) { CancelClick(sender); };

  PageControl1 = PlaceAligned<TPageControl>(this, this, "", alClient);
  NewTabSheet = PlaceTabSheet(this, PageControl1, "", "New");
  WizardsTabSheet = PlaceTabSheet(this, PageControl1, "", "Wizards");
  PageControl1->SetActivePage(NewTabSheet);

  ImageList1 = new TImageList(this);
  ImageList1->SetWidth(32);
  ImageList1->SetHeight(32);
  ListView1 = PlaceAligned<TListView>(this, NewTabSheet, "ListView1", alClient);
  ListView1->SetViewStyle(vsIcon);
  ListView1->SetReadOnly(true);
  ListView1->SetHideSelection(false);
  ListView1->SetLargeImages(ImageList1);
  // The order fixes the item indexes 0 to 3; ListView1DblClick opens a page only for indexes 0 and
  // 1, Text File and Unit File.
  const std::pair<const char*, QStyle::StandardPixmap> kinds[] = {{"Text File", QStyle::SP_FileIcon},
                                                                  {"Unit File", QStyle::SP_FileDialogDetailedView},
                                                                  {"Test File", QStyle::SP_FileDialogContentsView},
                                                                  {"Resource File", QStyle::SP_DesktopIcon}};
  for (const auto& [caption, picture] : kinds) {
    TListItem* item = ListView1->Items()->Add();
    item->SetCaption(caption);
    // ImageList1->Add returns the new picture's index, which becomes the item's image index, so
    // item and picture stay paired.
    item->SetImageIndex(ImageList1->Add(KindPicture(picture)));
  }
  ListView1->OnClick = [this](TObject* sender) { ListView1Click(sender); };
  ListView1->OnDblClick = [this](TObject* sender) { ListView1DblClick(sender); };
  // The Wizards page's list gets no items or handlers here.
  ListView2 = PlaceAligned<TListView>(this, WizardsTabSheet, "", alClient);
  ListView2->SetViewStyle(vsIcon);
}

// Runs on every click, so clicking empty space after a selection is lost disables OK again.
void TNewItemsForm::ListView1Click(TObject*) { Button1->SetEnabled(ListView1->Selected() != nullptr); }

void TNewItemsForm::ListView1DblClick(TObject*) {
  TListItem* selected = ListView1->Selected();
  if (!selected) return;
  Panel1->SetCaption(selected->Caption());
  // For Test File and Resource File this handler only sets the panel caption; it neither opens a
  // page nor closes the dialog.
  if (selected->Index() <= 1) {
    WorkingEditorWindow()->NewPage();
    Close();
  }
}

// The button's mrCancel result also ends the dialog when it is shown modally.
void TNewItemsForm::CancelClick(TObject*) { Close(); }
