/*
 * Keeps one recording help viewer installed while the tests run, by means of a global gtest
 * environment created during static initialisation, and hands tests that same object to inspect.
 */
#include "recording_help.h"

#include <gtest/gtest.h>

namespace kalvo::test {
namespace {

class HelpEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { setHelpViewer(&help); }
    void TearDown() override { setHelpViewer(nullptr); }
    RecordingHelp help;
};

HelpEnvironment* environment =
    static_cast<HelpEnvironment*>(::testing::AddGlobalTestEnvironment(new HelpEnvironment));

}  // namespace

RecordingHelp& recordingHelp() {
    return environment->help;
}

}  // namespace kalvo::test
