/*
 * Provides the surroundings that the host tests share. One global GoogleTest environment owns the
 * scripted user interaction, an install folder with links to the staged plug-ins and Dexmor, and
 * the router that brings plug-in messages to that interaction. Tests reach these through hostUi()
 * and processInstallFolder(), and may point InstallPaths elsewhere for a while with an
 * InstallOverride. The environment has to be set up before the install folder is used.
 */
#include "host_test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <filesystem>
#include <memory>

#include "common/install_paths.h"
#include "plchost/plugin_message_router.h"

namespace kalvo::test {
namespace {

const char* const kDrivers[] = {"Orvane", "Pellix", "Surrat", "Tavlin", "Korvo"};

class HostEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        folder_ = std::make_unique<InstallFolder>();
        for (const char* driver : kDrivers) {
            // A driver that is not staged is left out quietly here; a test that needs it fails on
            // its own.
            if (std::filesystem::exists(stagedPlugin(driver))) {
                folder_->linkPlugin(driver, std::string(driver) + InstallPaths::pluginSuffix());
            }
        }
        InstallPaths::setOverride(folder_->path());
        router_ = std::make_unique<PluginMessageRouter>(ui_);
        ASSERT_TRUE(router_->isActive()) << "libDexmor not staged at " << stagedDexmor();
    }
    void TearDown() override {
        // Reverse order of SetUp: the router goes while the folder with the Dexmor link still
        // exists.
        router_.reset();
        folder_.reset();
    }

    // Declared before the router, which is built on it, so it is also destroyed after it.
    ScriptedInteraction ui_;
    std::unique_ptr<InstallFolder> folder_;
    std::unique_ptr<PluginMessageRouter> router_;
};

// Registered during static initialisation, before the tests run. GoogleTest owns and deletes the
// object; this pointer only gives the functions below access to it.
HostEnvironment* environment =
    static_cast<HostEnvironment*>(::testing::AddGlobalTestEnvironment(new HostEnvironment));

}  // namespace

std::string stagedPlugin(const std::string& name) {
    return std::string(KALVO_TEST_STAGE_DIR) + "/dll/" + name + InstallPaths::pluginSuffix();
}

std::string stagedDexmor() {
    return std::string(KALVO_TEST_STAGE_DIR) + "/" + InstallPaths::dexmorLibraryFileName();
}

InstallFolder::InstallFolder() {
    QDir root(dir_.path());
    root.mkpath("dll");
    root.mkpath("driver");
    // A link, not a copy: the plug-ins must share the one Dexmor the host
    // routes messages through.
    QFile::link(QString::fromStdString(stagedDexmor()),
                root.filePath(QString::fromStdString(InstallPaths::dexmorLibraryFileName())));
}

std::string InstallFolder::path() const {
    return dir_.path().toStdString();
}
std::string InstallFolder::pluginDir() const {
    return path() + "/dll/";
}

// A fatal assertion leaves only this function, not the calling test, which goes on with the
// failure recorded.
void InstallFolder::linkPlugin(const std::string& driver, const std::string& fileName) {
    ASSERT_TRUE(QFile::link(QString::fromStdString(stagedPlugin(driver)),
                            QString::fromStdString(pluginDir() + fileName)))
        << stagedPlugin(driver);
}

void InstallFolder::copyPlugin(const std::string& driver, const std::string& fileName) {
    copyFile(stagedPlugin(driver), "dll/" + fileName);
}

// The target is relative to the install folder's root, so plug-ins need the dll/ prefix.
// QFile::copy does not overwrite, so an existing target is a failure.
void InstallFolder::copyFile(const std::string& from, const std::string& fileName) {
    ASSERT_TRUE(
        QFile::copy(QString::fromStdString(from), QString::fromStdString(path() + "/" + fileName)))
        << from;
}

void InstallFolder::writeFile(const std::string& fileName, const std::string& content) {
    QFile file(QString::fromStdString(path() + "/" + fileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content.data(), static_cast<qint64>(content.size()));
}

ScriptedInteraction& hostUi() {
    return environment->ui_;
}
// The folder exists only between SetUp and TearDown; outside that span the pointer is empty and
// must not be followed.
InstallFolder& processInstallFolder() {
    return *environment->folder_;
}

InstallOverride::InstallOverride(const std::string& folder) {
    InstallPaths::setOverride(folder);
}
// Goes back to the process folder, not to whatever was set before, so ending an inner override
// also ends an outer one.
InstallOverride::~InstallOverride() {
    InstallPaths::setOverride(processInstallFolder().path());
}

}  // namespace kalvo::test
