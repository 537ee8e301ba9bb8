/*
 * Connects the editors' main screen and dialogs to the interfaces the application works with.
 * MainScreenView adapts the screen widget to ProjectView, and mainScreenViews returns the factory
 * that makes one for each project window. The panel commands get their pictures, descriptions,
 * notice and log window as a set of callbacks, and the conversion prompt wraps a dialog. The
 * factory, the callbacks and the prompt keep references to the services or the user interaction,
 * which must outlive them.
 */
#include "app/document/main_screen_view.h"

#include "app/app_services.h"
#include "app/document/kalvo_doc.h"
#include "app/transfer/transfer_texts.h"
#include "editors/main_screen/bitmap_dlg.h"
#include "editors/main_screen/kalvo_view.h"
#include "editors/main_screen/panel_not_conf_dlg.h"
#include "editors/widgets/korvo_conv_dlg.h"
#include "editors/widgets/log_window.h"
#include "editors/widgets/panel_picture_widget.h"
#include "model/completeness_check.h"

namespace kalvo::app {
namespace {

class MainScreenView : public ProjectView {
  public:
    MainScreenView(CKalvoDoc& document, editors::MainScreenHost& host, AppServices& services,
                   QWidget* parent)
        : view_(new editors::CKalvoView(document.model(), services.drivers(), services.editors,
                                        host, services.ui, parent)) {}

    QWidget* widget() override { return view_; }
    void initialUpdate(bool firstWindowOfDocument) override {
        view_->initialUpdate(firstWindowOfDocument);
    }
    void refreshFromProject() override { view_->refreshFromProject(); }
    void showProjectAgain() override { view_->showProjectAgain(); }
    void importConfiguration() override { view_->importConfiguration(); }
    void openEditorAt(const ProjectPlace& place) override { view_->openEditorAt(place); }

  private:
    editors::CKalvoView* view_;  // owned by its parent widget
};

// Makes a new dialog for each question and reads *parent_ at that moment. The pointer variable it
// refers to must therefore live as long as the prompt, even while it holds no window yet.
class ConversionPromptOverWindow : public KorvoConversionPrompt {
  public:
    ConversionPromptOverWindow(UserInteraction& ui, QWidget* const* parent)
        : ui_(ui), parent_(parent) {}
    bool confirm(const std::vector<std::string>& messages, const std::string& mapPath) override {
        return editors::DialogKorvoConversionPrompt(ui_, *parent_).confirm(messages, mapPath);
    }

  private:
    UserInteraction& ui_;
    QWidget* const* parent_;
};

}  // namespace

ProjectViewFactory mainScreenViews(AppServices& services) {
    // Each call makes a separate view, so two windows on one document share the model but not the
    // screen widget.
    return [&services](CKalvoDoc& document, editors::MainScreenHost& host, QWidget* parent) {
        return std::make_unique<MainScreenView>(document, host, services, parent);
    };
}

QSize largestProjectScreen(AppServices& services) {
    return editors::largestMainScreenSize(services.drivers(), services.editors, services.ui);
}

PanelCommandScreens mainScreenPanelScreens(UserInteraction& ui) {
    PanelCommandScreens screens;
    screens.look.picture = [](PANEL_TYPE model, QWidget* parent) -> QWidget* {
        // The parent widget owns the picture; a caller that passes no parent has to delete it
        // itself.
        auto* picture = new editors::PanelPictureWidget(parent);
        picture->setModel(model);
        return picture;
    };
    screens.look.description = [](PANEL_TYPE model) {
        return QString::fromLatin1(editors::panelDescription(model));
    };
    screens.incompleteNotice = [&ui](const CompletenessReport& report, QWidget* parent) {
        editors::showIncompleteData(report.texts, ui, parent);
    };
    screens.showLog = [&ui](const std::string& text, QWidget* parent) {
        // The whole text goes in as a single list element. The dialog can live on the stack
        // because exec returns only after it has been closed.
        editors::CLog log({text}, false, ui, parent);
        log.setWindowTitle(transfer_texts::kVerifyLogTitle);
        log.exec();
    };
    return screens;
}

std::unique_ptr<KorvoConversionPrompt> mainScreenConversionPrompt(UserInteraction& ui,
                                                                   QWidget* const* parent) {
    return std::make_unique<ConversionPromptOverWindow>(ui, parent);
}

}  // namespace kalvo::app
