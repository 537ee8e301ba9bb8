#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QtGlobal>
#include <string>

// Points both settings stores at a fresh folder for each test, so a test sees
// only what it wrote and never the user's own settings.
class ConfigDirTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        previous_ = qgetenv("KALVO_CONFIG_DIR");
        qputenv("KALVO_CONFIG_DIR", folder_.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("KALVO_CONFIG_DIR", previous_); }

    std::string folder() const { return folder_.path().toStdString(); }

  private:
    QTemporaryDir folder_;
    QByteArray previous_;
};
