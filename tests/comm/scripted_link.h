/*
 * Registers a factory for scripted ports under one fixed name before each test and removes it
 * afterwards. A link opened by that name then talks to the script, which the test fills beforehand
 * and inspects later.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "comm/link/port_registry.h"
#include "comm/link/scripted_port.h"
#include "comm/link/serial_link.h"
#include "test_replies.h"

namespace kalvo::test {

// A link over a scripted far end registered as an in-process peer.
class ScriptedLink : public ::testing::Test {
  protected:
    static constexpr const char* kPortName = "SCRIPTED";

    void SetUp() override {
        // The lambda holds its own shared pointer, so ports and test work on one script, and it
        // stays readable after the link has closed.
        TVyPortRegistry::add(kPortName,
                             [s = script] { return std::make_unique<TVyScriptedPort>(s); });
    }
    void TearDown() override { TVyPortRegistry::remove(kPortName); }

    std::unique_ptr<TVyXComm> openLink(std::int32_t speed = 9600) {
        return std::make_unique<TVyXComm>(kPortName, speed, replies);
    }

    std::shared_ptr<TVyPortScript> script = std::make_shared<TVyPortScript>();
    TestReplies replies;
};

}  // namespace kalvo::test
