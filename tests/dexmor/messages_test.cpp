/*
 * Checks which messages CDexmor reports, with what style, and who answers them. Most tests put a
 * MessageCapture in place first, make a call and then look at the recorded texts and the returned
 * answer; the others clear the handler and read stderr, or install handlers of their own. The
 * handler is one setting shared by the whole process, so a test has to leave it cleared.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

#include "dexmor/dexmor.h"
#include "dexmor/dexmor_texts.h"
#include "message_capture.h"

namespace {

constexpr unsigned kExclamation = VY_MB_OK | VY_MB_ICONEXCLAMATION;

TEST(DisplayDLLErrorStrings, ShowsTheTextOfEachNumber) {
    struct Case {
        std::int32_t number;
        const char* text;
    };
    // The argument is not the number in the text: 5 gives T02_7, 6 gives T02_5 and 7 gives T02_6.
    // Numbers outside 1 to 7, negative ones included, fall back to the text of 3.
    const Case cases[] = {
        {1, "Error T02_1:  Invalid Unit Number."},
        {2, "Error T02_2:  Invalid Address Type."},
        {3, "Error T02_3:  Invalid Address."},
        {4, "Error T02_4:  Invalid Bit Number."},
        {5, "Error T02_7:  Address type does not match Tag data type, or the address is invalid."},
        {6, "Error T02_5:  Address is not Word Aligned (Even address is required)."},
        {7, "Error T02_6:  Address is not Word Aligned (Odd address is required)."},
        {0, "Error T02_3:  Invalid Address."},
        {8, "Error T02_3:  Invalid Address."},
        {-1, "Error T02_3:  Invalid Address."},
        {INT32_MIN, "Error T02_3:  Invalid Address."},
    };
    for (const auto& c : cases) {
        MessageCapture capture;
        CDexmor().DisplayDLLErrorStrings(c.number);
        // Stops here on a wrong count, because the next lines index the first entry.
        ASSERT_EQ(capture.shown.size(), 1u) << c.number;
        EXPECT_EQ(capture.shown[0].text, c.text) << c.number;
        EXPECT_EQ(capture.shown[0].style, kExclamation) << c.number;
    }
}

TEST(MessageBox, ShowMessagesStartsTrueAndTravelsWithCopies) {
    CDexmor quiet;
    EXPECT_TRUE(quiet.m_bShowMessages);
    quiet.m_bShowMessages = false;
    CDexmor copy(quiet);
    CDexmor assigned;
    assigned = quiet;

    MessageCapture capture;
    // The handler would answer No, so an OK below shows that it was not asked.
    capture.answer = VY_IDNO;
    for (CDexmor* dexmor : {&copy, &assigned}) {
        EXPECT_EQ(dexmor->VyAfxMessageBox("hidden", VY_MB_YESNO), VY_IDOK);
        std::uint16_t output = 77;
        // Silencing hides only the message: the parse still fails and leaves 77 in place.
        EXPECT_FALSE(dexmor->StringtoValue("x", &output, DT_UNSIGNED, "error_string"));
        EXPECT_EQ(output, 77);
        dexmor->DisplayDLLErrorStrings(1);
        EXPECT_EQ(dexmor->VyAfxMessageBox(dexmor::IDS_DEXMOR_INVALID_ADDRESS), VY_IDOK);
    }
    EXPECT_TRUE(capture.shown.empty());
}

TEST(MessageBox, RoutesTextStyleAndAnswerThroughTheHandler) {
    MessageCapture capture;
    capture.answer = VY_IDYES;
    CDexmor dexmor;
    // The handler's parameters have no place for the 42, so only text, style and answer can be
    // checked.
    EXPECT_EQ(dexmor.VyAfxMessageBox("Continue?", VY_MB_YESNO | VY_MB_ICONQUESTION, 42), VY_IDYES);
    ASSERT_EQ(capture.shown.size(), 1u);
    EXPECT_EQ(capture.shown[0].text, "Continue?");
    EXPECT_EQ(capture.shown[0].style, unsigned{VY_MB_YESNO | VY_MB_ICONQUESTION});
}

TEST(MessageBox, StringResourcesComeFromDexmorsOwnTable) {
    MessageCapture capture;
    capture.answer = VY_IDCANCEL;
    CDexmor dexmor;
    EXPECT_EQ(dexmor.VyAfxMessageBox(dexmor::IDS_DEXMOR_INVALID_BIT_NUMBER, VY_MB_OKCANCEL),
              VY_IDCANCEL);
    // A number the table lacks shows nothing and answers OK.
    EXPECT_EQ(dexmor.VyAfxMessageBox(12345u, VY_MB_OKCANCEL), VY_IDOK);
    // One entry after two calls: the unknown number never reached the handler.
    ASSERT_EQ(capture.shown.size(), 1u);
    EXPECT_EQ(capture.shown[0].text, "Error T02_4:  Invalid Bit Number.");
    EXPECT_EQ(capture.shown[0].style, unsigned{VY_MB_OKCANCEL});
}

TEST(MessageBox, DexmorShowMessageIgnoresEveryObjectsFlag) {
    MessageCapture capture;
    capture.answer = VY_IDNO;
    CDexmor quiet;
    quiet.m_bShowMessages = false;
    EXPECT_EQ(DexmorShowMessage("Unable to open", VY_MB_YESNO), VY_IDNO);
    EXPECT_EQ(capture.texts(), std::vector<std::string>{"Unable to open"});
}

TEST(MessageBox, WithoutAHandlerMessagesGoToStderrAndAnswerOk) {
    DexmorSetMessageHandler(nullptr, nullptr);
    testing::internal::CaptureStderr();
    // Yes/No is asked for, yet the answer is OK because no handler is there to choose.
    const int answer = CDexmor().VyAfxMessageBox("First line", VY_MB_YESNO);
    DexmorShowMessage("Second", VY_MB_OK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "First line\nSecond\n");
    EXPECT_EQ(answer, VY_IDOK);
}

TEST(MessageBox, ClearingTheHandlerRestoresTheDefault) {
    {
        MessageCapture capture;
        capture.answer = VY_IDNO;
    }  // the capture clears its handler
    testing::internal::CaptureStderr();
    EXPECT_EQ(DexmorShowMessage("after", VY_MB_YESNO), VY_IDOK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "after\n");
}

// Two handlers, each of which checks that it got its own context: a torn
// handler/context pair would land in the wrong one.
struct Counter {
    // Plain fields are enough, as the handlers run only in the reporter thread and the test reads
    // them after join.
    int count = 0;
    bool mismatched = false;
};
Counter first, second;
int countFirst(void* context, const char*, unsigned) {
    first.mismatched |= context != &first;
    ++first.count;
    return VY_IDOK;
}
int countSecond(void* context, const char*, unsigned) {
    second.mismatched |= context != &second;
    ++second.count;
    return VY_IDYES;
}

TEST(MessageBox, HandlerMayChangeWhileAnotherThreadReports) {
    constexpr int kMessages = 20000;
    // Installed before the thread starts, so that no tick falls through to stderr.
    DexmorSetMessageHandler(countFirst, &first);
    std::atomic<bool> done{false};
    std::thread reporter([&] {
        for (int i = 0; i < kMessages; ++i) DexmorShowMessage("tick", VY_MB_OK);
        done = true;
    });
    // Swaps the handler for as long as the reporter runs, starting with countSecond at i = 0.
    for (int i = 0; !done; ++i) {
        if (i % 2) {
            DexmorSetMessageHandler(countFirst, &first);
        } else {
            DexmorSetMessageHandler(countSecond, &second);
        }
    }
    reporter.join();
    DexmorSetMessageHandler(nullptr, nullptr);
    // Each message must reach exactly one handler, whichever was installed at that moment.
    EXPECT_EQ(first.count + second.count, kMessages);
    EXPECT_FALSE(first.mismatched);
    EXPECT_FALSE(second.mismatched);
}

}  // namespace
