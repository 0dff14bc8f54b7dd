// Tree views, list views and the file lists as the windows use them.
#include "UiTest.h"

#include "support/StuckFifo.h"
#include "support/TempFolder.h"

#include <QAbstractItemView>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class ViewsTest : public UiTest {
protected:
  TForm form{nullptr};
};

TEST_F(ViewsTest, TreeNodesCarryTheirOwnTextAndImages) {
  auto* tree = new TTreeView(&form);
  tree->SetParent(&form);
  EXPECT_EQ(tree->Selected(), nullptr);
  TTreeNode* group = tree->Items()->Add(nullptr, "Source Files (*.asm)");
  AnsiString path = "c:\\work\\main.asm";
  // The path is passed as the caption, and a second copy is stored as the node's data below.
  TTreeNode* module = tree->Items()->AddChild(group, path);
  module->SetData(path);
  // Changing the variable afterwards leaves the node's caption and data as they were.
  path = "changed";  // the node keeps its own copy
  module->SetImageIndex(3);
  module->SetSelectedIndex(3);
  // Given a node instead of a parent, Add puts the new node after it at the same level, so
  // "Project.ini" is the second root node.
  TTreeNode* project = tree->Items()->Add(group, "Project.ini");

  // Count covers all nodes at every level: two roots and one child.
  EXPECT_EQ(tree->Items()->Count(), 3);
  EXPECT_EQ(group->Count(), 1);
  EXPECT_EQ(module->Parent(), group);
  EXPECT_EQ(module->Level(), 1);
  EXPECT_EQ(module->Data(), "c:\\work\\main.asm");
  EXPECT_EQ(group->Data(), "");
  // Image index 0 is used where none was set.
  EXPECT_EQ(group->ImageIndex(), 0);  // nodes show image 0 unless set
  EXPECT_EQ(group->getNextSibling(), project);
  EXPECT_EQ(project->Index(), 1);

  int changes = 0;
  tree->OnChange = [&](TObject*, TTreeNode*) { ++changes; };
  tree->SetSelected(module);
  EXPECT_EQ(tree->Selected(), module);
  // Selecting from code raises no OnChange.
  EXPECT_EQ(changes, 0);         // selecting from code sends no change
  // Deleting a node deletes its children too, and a selected child no longer counts as selected.
  tree->Items()->Delete(group);  // takes its children along
  EXPECT_EQ(tree->Items()->Count(), 1);
  EXPECT_EQ(tree->Selected(), nullptr);
  tree->Items()->Clear();
  EXPECT_EQ(tree->Items()->GetFirstNode(), nullptr);
}

TEST_F(ViewsTest, ListViewReportRowsAndColumns) {
  auto* list = new TListView(&form);
  list->SetParent(&form);
  list->SetViewStyle(vsReport);
  for (const char* header : {"Decimal Offset", "Hex Offset", "First File", "Second File"})
    list->Columns()->Add()->SetCaption(header);
  // The columns come first, and the model's column count below follows them.
  list->Columns()->Items(0)->SetWidth(125);

  TListItem* row = list->Items()->Add();
  row->SetCaption("255");
  row->SubItems()->Add("FFh");
  row->SubItems()->Add("0A");
  row->SubItems()->Add("0B");
  TListItem* second = list->Items()->Add();
  second->SetCaption("256");
  EXPECT_EQ(row->Caption(), "255");  // earlier items stay valid while rows are added
  EXPECT_EQ(row->SubItems()->Count(), 3);
  EXPECT_EQ(row->SubItems()->Strings(2), "0B");
  // ColumnText(0) is the caption and sub-item i is column i + 1, so sub-item 0 is column 1.
  row->SubItems()->SetString(0, "FEh");
  EXPECT_EQ(row->ColumnText(1), "FEh");
  // A column past the last sub-item reads as an empty string, not an error.
  EXPECT_EQ(row->ColumnText(4), "");

  QAbstractItemModel* model = list->CurrentView()->model();
  EXPECT_EQ(model->rowCount(), 2);
  EXPECT_EQ(model->columnCount(), 4);
  EXPECT_EQ(model->data(model->index(0, 3)).toString(), QString("0B"));
  EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QString("Hex Offset"));

  EXPECT_EQ(list->Selected(), nullptr);
  second->SetSelected(true);
  EXPECT_EQ(list->Selected(), second);
  // Deleting row 0 shifts the second row to index 0.
  list->Items()->Delete(0);
  EXPECT_EQ(list->Items()->Count(), 1);
  EXPECT_EQ(list->Items()->Item(0)->Caption(), "256");
  list->Items()->Clear();
  EXPECT_EQ(model->rowCount(), 0);
}

TEST_F(ViewsTest, ListViewHoldsAMillionRows) {
  auto* list = new TListView(&form);
  list->SetParent(&form);
  list->SetViewStyle(vsReport);
  list->Columns()->Add();
  list->Columns()->Add();
  const int rows = 1000000;
  // The million rows are added between BeginUpdate and EndUpdate.
  list->Items()->BeginUpdate();
  for (int i = 0; i < rows; ++i) {
    TListItem* item = list->Items()->Add();
    item->SetCaption(IntToStr(i));
    item->SubItems()->Add(IntToHex(static_cast<unsigned>(i), 1) + "h");
  }
  list->Items()->EndUpdate();
  QAbstractItemModel* model = list->CurrentView()->model();
  EXPECT_EQ(model->rowCount(), rows);
  // The last row is 999999, which is F423F in hexadecimal; minimum width 1 adds no leading zeros.
  EXPECT_EQ(model->data(model->index(rows - 1, 1)).toString(), QString("F423Fh"));
}

TEST_F(ViewsTest, IconViewForNewItems) {
  auto* images = new TImageList(&form);
  images->SetWidth(32);
  images->SetHeight(32);
  QImage picture(32, 32, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  // Add returns the new image's index, 0 for the first.
  EXPECT_EQ(images->Add(TBitmap(picture)), 0);
  auto* list = new TListView(&form);
  list->SetParent(&form);
  list->SetLargeImages(images);
  for (const char* name : {"Text File", "Unit File", "Test File", "Resource File"}) {
    TListItem* item = list->Items()->Add();
    item->SetCaption(name);
    item->SetImageIndex(0);
  }
  QAbstractItemModel* model = list->CurrentView()->model();
  // A decoration value means the item's image index found an image in the large image list.
  EXPECT_FALSE(model->data(model->index(0, 0), Qt::DecorationRole).isNull());
  EXPECT_EQ(model->data(model->index(3, 0)).toString(), QString("Resource File"));
}

class FileListsTest : public ViewsTest {
protected:
  void SetUp() override {
    fs::create_directories(root / "Sub");
    // The names differ in letter case, and one begins with a dot.
    for (const char* name : {"b.INS", "a.ins", "c.txt", ".hidden.ins"}) std::ofstream(root / name) << "x";
  }
  TempFolder temp{"ui_files"};
  const fs::path& root = temp.Path();
};

TEST_F(FileListsTest, FileListBoxMatchesTheMaskWithoutCase) {
  auto* files = new TFileListBox(&form);
  files->SetParent(&form);
  files->SetMask("*.ins");
  files->SetDirectory(root.string());
  // The mask matches ".INS" and ".ins" alike and leaves out c.txt; the dot-file counts too.
  ASSERT_EQ(files->Items()->Count(), 3);
  EXPECT_EQ(files->Items()->Strings(0), ".hidden.ins");
  EXPECT_EQ(files->Items()->Strings(1), "a.ins");
  EXPECT_EQ(files->Items()->Strings(2), "b.INS");
  // FileName stays empty until an item is selected.
  EXPECT_EQ(files->FileName(), "");
  files->SetItemIndex(1);
  EXPECT_EQ(files->FileName(), (root / "a.ins").string());

  // An empty folder keeps the list it has.
  files->SetDirectory("");  // an empty setting leaves the list as it was
  EXPECT_EQ(files->Items()->Count(), 3);
  // A missing folder throws EInOutError and keeps the previous Directory.
  EXPECT_THROW(files->SetDirectory((root / "missing").string()), EInOutError);
  EXPECT_EQ(files->Directory(), root.string());
}

TEST_F(FileListsTest, DropFromAFileListNamesItsSource) {
  auto* files = new TFileListBox(&form);
  files->SetParent(&form);
  files->SetDragMode(dmAutomatic);
  files->SetDirectory(root.string());
  files->SetItemIndex(files->Items()->IndexOf("c.txt"));
  auto* target = new TPanel(&form);
  target->SetParent(&form);
  AnsiString dropped;
  // DragOver reports whatever the handler puts in accept.
  target->OnDragOver = [](TObject*, TObject*, int, int, TDragState, bool& accept) { accept = true; };
  target->OnDragDrop = [&](TObject*, TObject* source, int, int) {
    // The source comes as a TObject, and the cast finds the file list and its selected file.
    if (auto* list = dynamic_cast<TFileListBox*>(source)) dropped = list->FileName();
  };
  EXPECT_TRUE(target->DragOver(files, 1, 1, dsDragEnter));
  target->DragDrop(files, 1, 1);
  // FileName is the full path of the selected item, not its bare name.
  EXPECT_EQ(dropped, (root / "c.txt").string());
}

TEST_F(FileListsTest, BitmapsGoThroughAnyPathThatOpensAndOnlyThroughFiles) {
  const fs::path latin1 = root / "l\xe9t\xe9t x";  // not UTF-8
  fs::create_directories(latin1);
  QImage picture(24, 16, QImage::Format_RGB32);
  picture.fill(Qt::red);
  // The folder's name is not UTF-8, so both saving and loading must pass the path bytes unchanged.
  TBitmap(picture).SaveToFile((latin1 / "orbm.bmp").string());
  TBitmap loaded;
  loaded.LoadFromFile((latin1 / "orbm.bmp").string());
  EXPECT_EQ(loaded.Image().size(), QSize(24, 16));

  StuckFifo fifo((root / "fifo.bmp").string());
  ASSERT_TRUE(fifo.Made());
  // A FIFO, a device and a folder each fail with EFOpenError, whose message is "Cannot open file "
  // and the path.
  for (const fs::path& notAFile : {root / "fifo.bmp", fs::path("/dev/null"), root / "Sub"}) {
    SCOPED_TRACE(notAFile.string());
    try {
      loaded.LoadFromFile(notAFile.string());
      ADD_FAILURE() << "no error";
    } catch (const EFOpenError& e) {
      EXPECT_EQ(e.Message, "Cannot open file " + notAFile.string());
    }
  }
  // Blocked is false only if opening the FIFO did not hang.
  EXPECT_FALSE(fifo.Blocked());
}

TEST_F(FileListsTest, DirectoryTreeAndDrives) {
  std::vector<AnsiString> drives = TDriveComboBox::MountPoints();
  ASSERT_FALSE(drives.empty());
  // The first mount point is the root folder.
  EXPECT_EQ(drives.front(), "/");
  auto* tree = new TDirectoryListBox(&form);
  tree->SetParent(&form);
  int changes = 0;
  tree->OnChange = [&](TObject*) { ++changes; };
  // The trailing slash is dropped: Directory gives the folder without it, and OnChange runs once.
  tree->SetDirectory(root.string() + "/");
  EXPECT_EQ(tree->Directory(), root.string());
  EXPECT_EQ(changes, 1);
  // The last entry in the list names the subfolder "Sub".
  EXPECT_EQ(tree->Items()->Strings(tree->Items()->Count() - 1).find("Sub") != AnsiString::npos, true);
  EXPECT_EQ(tree->Drive(), MountPointOf(root.string()));
  // As with the file list, a missing folder throws and the previous Directory stays.
  EXPECT_THROW(tree->SetDirectory((root / "missing").string()), EInOutError);
  EXPECT_EQ(tree->Directory(), root.string());
}

}  // namespace
