#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "app/help/help_window.h"
#include "common/help_viewer.h"

namespace kalvo::help_window {

// The HelpViewer the program installs: shows topics in one help window,
// made on first use. A window shown while a modal dialog runs would be
// blocked by it, so the window then belongs to that dialog (the reader can
// go on working in the dialog with the help beside it) and becomes a window
// of its own again when the dialog finishes.
class HelpWindowViewer : public QObject, public HelpViewer {
    Q_OBJECT
  public:
    explicit HelpWindowViewer(QString helpFolder, QObject* parent = nullptr);
    ~HelpWindowViewer() override;

    // May be called from any thread; the window is shown on the GUI thread.
    void showTopic(const std::string& topic) override;

    // The window, once a topic was shown (null before).
    HelpWindow* window() const { return window_; }

  private slots:
    void dialogFinished();

  private:
    void showOnGuiThread(const QString& topic);
    void attachToModalDialog();

    QString helpFolder_;
    QPointer<HelpWindow> window_;
};

}  // namespace kalvo::help_window
