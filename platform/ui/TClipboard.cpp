// The clipboard.
#include "ui/TClipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "ansitext/AnsiText.h"
#include "ui/EventDispatch.h"

namespace {
// All three names are accepted when reading; SetRtf writes only the first.
const char* const kRtfFormats[] = {"text/rtf", "application/rtf", "text/richtext"};

// Null when the running application is not a QApplication, for example a QCoreApplication with no
// GUI. Every clipboard method then does nothing or returns an empty result.
QClipboard* System() {
  return qobject_cast<QApplication*>(QApplication::instance()) ? QApplication::clipboard() : nullptr;
}

bool IsRtf(const QString& format) {
  for (const char* rtf : kRtfFormats)
    if (format == QLatin1String(rtf)) return true;
  return false;
}
}  // namespace

TClipboard* Clipboard() {
  // It is never deleted, so a TClipboardViewer destroyed late in shutdown can still unregister.
  static TClipboard* clipboard = new TClipboard;  // outlives every window
  return clipboard;
}

AnsiString TClipboard::AsText() const {
  QClipboard* system = System();
  return system ? FromQString(system->text()) : AnsiString();
}

void TClipboard::SetAsText(const AnsiString& text) {
  if (QClipboard* system = System()) system->setText(ToQString(text));
}

void TClipboard::SetRtf(const AnsiString& rtf, const AnsiString& plainText) {
  QClipboard* system = System();
  if (!system) return;
  // setMimeData hands ownership of data to the clipboard, so it is not deleted here.
  auto* data = new QMimeData;
  // The RTF bytes go in unchanged under the first RTF name. The plain-text form goes in beside
  // them so programs without RTF can still paste.
  data->setData(kRtfFormats[0], QByteArray(rtf.data(), static_cast<qsizetype>(rtf.size())));
  data->setText(ToQString(plainText));
  system->setMimeData(data);
}

AnsiString TClipboard::Rtf() const {
  QClipboard* system = System();
  const QMimeData* data = system ? system->mimeData() : nullptr;
  if (!data) return AnsiString();
  // When several RTF names are present, the one listed first in kRtfFormats wins.
  for (const char* format : kRtfFormats)
    if (data->hasFormat(format)) {
      QByteArray bytes = data->data(format);
      return AnsiString(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
  return AnsiString();
}

std::vector<TClipboardFormat> TClipboard::Formats() const {
  std::vector<TClipboardFormat> formats;
  QClipboard* system = System();
  const QMimeData* data = system ? system->mimeData() : nullptr;
  if (!data) return formats;
  // add skips repeats, so "text/plain" and "text/plain;charset=utf-8" together give one CF_TEXT.
  auto add = [&](TClipboardFormat f) {
    if (std::find(formats.begin(), formats.end(), f) == formats.end()) formats.push_back(f);
  };
  for (const QString& format : data->formats()) {
    if (format == QLatin1String("text/plain") || format.startsWith(QLatin1String("text/plain;")))
      add(CF_TEXT);
    else if (IsRtf(format))
      add(CF_RTF);
    else if (format == QLatin1String("text/html"))
      add(CF_HTML);
    else if (format.startsWith(QLatin1String("image/")))
      add(CF_BITMAP);
  }
  return formats;
}

bool TClipboard::HasFormat(TClipboardFormat format) const {
  std::vector<TClipboardFormat> formats = Formats();
  return std::find(formats.begin(), formats.end(), format) != formats.end();
}

void TClipboard::Clear() {
  if (QClipboard* system = System()) system->clear();
}

int TClipboard::AddViewer(std::function<void()> callback) {
  // The dataChanged connection is made only once, on the first AddViewer that finds a system
  // clipboard. Without a clipboard it is tried again on the next AddViewer.
  if (!m_connected) {
    if (QClipboard* system = System()) {
      QObject::connect(system, &QClipboard::dataChanged, system, [this] { Changed(); });
      m_connected = true;
    }
  }
  // Ids start at 1 and are never reused, so RemoveViewer with an old id erases nothing.
  int id = m_nextViewer++;
  m_viewers[id] = std::move(callback);
  return id;
}

void TClipboard::RemoveViewer(int id) { m_viewers.erase(id); }

void TClipboard::Changed() {
  // The ids are copied first because a callback may add or remove viewers while the loop runs. A
  // viewer added during the loop waits for the next change.
  std::vector<int> ids;
  for (auto& [id, callback] : m_viewers) ids.push_back(id);
  for (int id : ids) {
    auto it = m_viewers.find(id);  // a viewer may leave while another one runs
    if (it != m_viewers.end()) CallHandler(it->second);
  }
}
