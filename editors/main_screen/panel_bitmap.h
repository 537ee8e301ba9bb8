#pragma once

#include <array>

#include "editors/widgets/panel_picture_widget.h"

namespace kalvo::editors {

class CPanelButton;

// The main screen's picture of the selected panel, with a hot spot over each
// part that opens an editor.
class CPanelBitmap : public PanelPictureWidget {
    Q_OBJECT
  public:
    explicit CPanelBitmap(QWidget* parent = nullptr);

    CPanelButton* hotSpot(PanelArea area) const { return spots_[std::size_t(area)]; }
    // Shown only where the model has that part and the screen offers it.
    void showHotSpot(PanelArea area, bool shown);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void placeHotSpots();

    std::array<CPanelButton*, 3> spots_{};
    std::array<bool, 3> wanted_{};
};

}  // namespace kalvo::editors
