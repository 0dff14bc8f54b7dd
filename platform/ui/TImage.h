// TImage: shows a picture. Stretch scales it to the control, Center centres it, AutoSize fits
// the control to the picture when one is loaded (an aligned control keeps its aligned size).
#pragma once

#include "ui/TControl.h"
#include "ui/TPicture.h"

class TImage : public TControl {
public:
  explicit TImage(TComponent* AOwner);

  TPicture* Picture() { return &m_picture; }
  bool Stretch() const { return m_stretch; }
  void SetStretch(bool stretch);
  bool Center() const { return m_center; }
  void SetCenter(bool center);
  bool AutoSize() const { return m_autoSize; }
  void SetAutoSize(bool autoSize);

private:
  void PictureChanged();

  TPicture m_picture;
  bool m_stretch = false;
  bool m_center = false;
  bool m_autoSize = false;
};
