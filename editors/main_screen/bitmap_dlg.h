#pragma once

#include <QDialog>

#include "model/panel_catalog.h"

class QListWidget;
class QPlainTextEdit;

namespace kalvo::editors {

class PanelPictureWidget;

// "Select Panel": the five models with a drawn preview and a description of
// the one selected.
class CBitmapDlg : public QDialog {
    Q_OBJECT
  public:
    // `current` is selected when the dialog opens (VyDuo when it is none).
    explicit CBitmapDlg(PANEL_TYPE current, QWidget* parent = nullptr);

    PANEL_TYPE selectedModel() const;
    QListWidget* modelList() const { return list_; }
    PanelPictureWidget* preview() const { return preview_; }
    QPlainTextEdit* description() const { return description_; }

  private:
    void showSelected();

    QListWidget* list_;
    PanelPictureWidget* preview_;
    QPlainTextEdit* description_;
};

// The description "Select Panel" shows for `model`.
const char* panelDescription(PANEL_TYPE model);

}  // namespace kalvo::editors
