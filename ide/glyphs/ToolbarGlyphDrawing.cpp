// ToolbarGlyphDrawing: the style's pictures at the size drawn, and labels drawn in a small font.
#include "ToolbarGlyphDrawing.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <array>

namespace {

// Style pictures are drawn 16 by 16; label pictures are two pixels wider at 18 by 16.
constexpr int kGlyphSize = 16;

struct GlyphSpec {
  std::string_view Name;
  QStyle::StandardPixmap Picture;  // used when Label is empty
  const char* Label;
};

// Looked up by item name in DrawToolbarGlyph. A non-empty Label makes the glyph drawn text, and
// its Picture is then ignored. That is why the label rows carry SP_CustomBase.
constexpr std::array<GlyphSpec, 40> kGlyphs{{
    {"tbFileNewProject1", QStyle::SP_FileDialogNewFolder, ""},
    {"tbFileNewApplication1", QStyle::SP_DesktopIcon, ""},
    {"tbFileNewResource1", QStyle::SP_FileDialogContentsView, ""},
    {"tbFileNewUnit1", QStyle::SP_FileIcon, ""},
    {"tbFileOpen1", QStyle::SP_DialogOpenButton, ""},
    {"tbFileOpenProject1", QStyle::SP_DirOpenIcon, ""},
    {"tbFileSave1", QStyle::SP_DialogSaveButton, ""},
    {"tbFileSaveAll1", QStyle::SP_DriveFDIcon, ""},
    {"tbFileClose1", QStyle::SP_DialogCloseButton, ""},
    {"tbFileCloseAll1", QStyle::SP_DialogDiscardButton, ""},
    {"tbFilePrint1", QStyle::SP_ComputerIcon, ""},
    {"tbFileExit1", QStyle::SP_BrowserStop, ""},
    {"tbEditUndo1", QStyle::SP_ArrowBack, ""},
    {"tbEditRedo1", QStyle::SP_ArrowForward, ""},
    {"tbEditCut1", QStyle::SP_CustomBase, "Cut"},
    {"tbEditCopy1", QStyle::SP_CustomBase, "Cpy"},
    {"tbEditPaste1", QStyle::SP_CustomBase, "Pst"},
    {"tbEditDelete1", QStyle::SP_TrashIcon, ""},
    {"tbEditSelectAll1", QStyle::SP_CustomBase, "All"},
    {"tbViewEditorWindow1", QStyle::SP_FileDialogDetailedView, ""},
    {"tbViewCodeInsertables1", QStyle::SP_FileDialogListView, ""},
    {"tbViewToolbar1", QStyle::SP_CustomBase, "Tb"},
    {"tbViewComponentPalette1", QStyle::SP_CustomBase, "Pal"},
    {"tbViewNewEditorWindow1", QStyle::SP_TitleBarNormalButton, ""},
    {"tbViewNoWhistles1", QStyle::SP_TitleBarShadeButton, ""},
    {"tbViewMessageWindow1", QStyle::SP_MessageBoxInformation, ""},
    {"tbSearchFind1", QStyle::SP_FileDialogContentsView, ""},
    {"tbSearchReplace1", QStyle::SP_CustomBase, "Rep"},
    {"tbSearchSearchAgain1", QStyle::SP_BrowserReload, ""},
    {"tbSearchFileFind1", QStyle::SP_DirLinkIcon, ""},
    {"tbRunRun1", QStyle::SP_MediaPlay, ""},
    {"tbRunCommandLine1", QStyle::SP_CustomBase, "Cmd"},
    {"tbRunCompile1", QStyle::SP_CustomBase, "Asm"},
    {"tbRunLink1", QStyle::SP_CustomBase, "Lnk"},
    {"tbRunMake1", QStyle::SP_CustomBase, "Mk"},
    {"tbHelpASCIITable1", QStyle::SP_CustomBase, "Asc"},
    {"tbHelpOpcodes1", QStyle::SP_CustomBase, "Op"},
    {"tbHelpWin32API1", QStyle::SP_CustomBase, "API"},
    {"tbHelpContributors1", QStyle::SP_DialogHelpButton, ""},
    {"tbHelpAbout1", QStyle::SP_MessageBoxQuestion, ""},
}};

// The style's picture at the size drawn.
QImage StandardPicture(QStyle::StandardPixmap picture, QIcon::Mode mode = QIcon::Normal) {
  // Takes the style from QApplication, so an application object must exist. QIcon::Disabled gives
  // the style's greyed variant of the same picture.
  return QApplication::style()->standardIcon(picture).pixmap(kGlyphSize, kGlyphSize, mode).toImage();
}

QImage LabelPicture(const char* label, const QColor& colour) {
  // Premultiplied ARGB on a transparent fill, so only the text's pixels are opaque.
  QImage image(kGlyphSize + 2, kGlyphSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  QFont font = painter.font();
  // An 8-pixel bold font keeps labels of up to three letters, such as "Asm", inside the 18-pixel
  // width.
  font.setPixelSize(8);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(image.rect(), Qt::AlignCenter, label);
  return image;
}

}  // namespace

QImage DrawToolbarGlyph(std::string_view itemName) {
  // A linear search in which the first row with the name decides. An unknown name gives a null
  // QImage.
  for (const GlyphSpec& glyph : kGlyphs) {
    if (glyph.Name != itemName) continue;
    // The first character is tested, so an empty label falls through to the style picture.
    if (*glyph.Label) return LabelPicture(glyph.Label, QColor(0x1f, 0x2f, 0x66));
    return StandardPicture(glyph.Picture);
  }
  return QImage();
}

QImage DrawPaletteGlyph(std::string_view buttonName) {
  QImage normal, disabled;
  // Only "SpeedButton1" gets the open picture. Every other name gets the "Prn" label, drawn in
  // grey for the disabled state.
  if (buttonName == "SpeedButton1") {
    normal = StandardPicture(QStyle::SP_DialogOpenButton);
    disabled = StandardPicture(QStyle::SP_DialogOpenButton, QIcon::Disabled);
  } else {
    normal = LabelPicture("Prn", QColor(0x1f, 0x2f, 0x66));
    disabled = LabelPicture("Prn", QColor(0x99, 0x99, 0x99));
  }
  // Normal and disabled sit side by side at the normal picture's size. A label pair is therefore
  // 36 by 16, with the disabled half starting at x = 18.
  QImage pair(normal.width() * 2, normal.height(), QImage::Format_ARGB32_Premultiplied);
  pair.fill(Qt::transparent);
  QPainter painter(&pair);
  painter.drawImage(0, 0, normal);
  painter.drawImage(normal.width(), 0, disabled);
  // Painting is ended before the image is returned, so the copy handed back holds every stroke.
  painter.end();
  return pair;
}

std::vector<QImage> DrawProjectTreePictures() {
  // These are in image-index order: 0 closed folder, 1 open folder, then 2 to 5 matching
  // ModuleTreeNode's SettingsDocument, TextDocument, WindowWithCogs and ColouredShapes.
  const QStyle::StandardPixmap pictures[] = {QStyle::SP_DirClosedIcon,          QStyle::SP_DirOpenIcon,
                                             QStyle::SP_FileDialogDetailedView, QStyle::SP_FileIcon,
                                             QStyle::SP_ComputerIcon,           QStyle::SP_DriveCDIcon};
  std::vector<QImage> images;
  for (QStyle::StandardPixmap picture : pictures) images.push_back(StandardPicture(picture));
  return images;
}
