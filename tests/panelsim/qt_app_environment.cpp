// Qt SerialPort and QProcess want an application object in the process;
// gtest's own main does not make one. Run outside ctest, the tests still
// keep away from the user's settings.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>

namespace {

class QtApplication : public ::testing::Environment {
  public:
    void SetUp() override {
        if (qgetenv("KALVO_CONFIG_DIR").isEmpty()) {
            configDir_ = std::make_unique<QTemporaryDir>();
            qputenv("KALVO_CONFIG_DIR", configDir_->path().toLocal8Bit());
        }
        app_ = std::make_unique<QCoreApplication>(argc_, argv_);
    }
    void TearDown() override {
        app_.reset();
        configDir_.reset();
    }

  private:
    int argc_ = 1;
    char name_[16] = "panelsim_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QTemporaryDir> configDir_;
    std::unique_ptr<QCoreApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtApplication);

}  // namespace
