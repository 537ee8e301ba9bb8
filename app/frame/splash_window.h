#pragma once

#include <QTimer>
#include <QWidget>

namespace kalvo::app {

// The start-up picture: a borderless window in the middle of the screen for
// four seconds or until the first key or mouse press. The press still
// reaches its target, so a key typed into the "Create Project" dialog behind
// it is not lost. Deletes itself when it closes.
class SplashWindow : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kShowMilliseconds = 4000;

    SplashWindow();
    ~SplashWindow() override;

    // Shows the window centred and starts its timer.
    void start();

  signals:
    // Once, when the picture goes away.
    void finished();

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void finish();

    QTimer timer_;
    bool finished_ = false;
};

}  // namespace kalvo::app
