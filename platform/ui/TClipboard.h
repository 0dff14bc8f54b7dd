// TClipboard: the system clipboard (Clipboard()). Windows that follow its content hold a
// TClipboardViewer, whose callback runs after every change of the clipboard's content.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "rtl/AnsiString.h"

enum TClipboardFormat { CF_TEXT, CF_RTF, CF_HTML, CF_BITMAP };

class TClipboard {
public:
  AnsiString AsText() const;
  void SetAsText(const AnsiString& text);
  // Puts RTF with its plain-text form, as editors offer both.
  void SetRtf(const AnsiString& rtf, const AnsiString& plainText);
  AnsiString Rtf() const;
  bool HasFormat(TClipboardFormat format) const;
  // The formats on the clipboard, in the clipboard's own order.
  std::vector<TClipboardFormat> Formats() const;
  void Clear();

private:
  friend class TClipboardViewer;
  int AddViewer(std::function<void()> callback);
  void RemoveViewer(int id);
  void Changed();

  std::map<int, std::function<void()>> m_viewers;
  int m_nextViewer = 1;
  bool m_connected = false;
};

TClipboard* Clipboard();

class TClipboardViewer {
public:
  explicit TClipboardViewer(std::function<void()> onChange) : m_id(Clipboard()->AddViewer(std::move(onChange))) {}
  ~TClipboardViewer() { Clipboard()->RemoveViewer(m_id); }
  TClipboardViewer(const TClipboardViewer&) = delete;
  TClipboardViewer& operator=(const TClipboardViewer&) = delete;

private:
  int m_id;
};
