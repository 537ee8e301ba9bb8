// The address examples on the plug-in help pages, given to the plug-ins
// they name through kalvoctl address (the host's checks included): what a
// page shows as accepted is accepted and stored as the page says; what it
// shows as refused is refused.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "help_pages.h"
#include "kalvoctl_run.h"

namespace kalvo::test {
namespace {

// One address to try on one PLC. An example that a page gives for several PLCs becomes several of
// these.
struct Example {
    QString page;
    QString text;
    QString plc;     // "1:9"
    QString access;  // 0 read/write, 1 read only
    QString stored;  // empty for a refused example
    bool accepted;
};

// Gives an empty string both for an absent attribute and for an empty one. The name goes into the
// pattern as it is, so it must not hold characters special to regular expressions.
QString attribute(const QString& attributes, const QString& name) {
    const auto match = QRegularExpression(name + "=\"([^\"]*)\"").match(attributes);
    return match.hasMatch() ? match.captured(1) : QString();
}

// Relies on the markup of the pages: class has to be the first attribute of the code element, and
// its text may not contain another tag. Anything else is passed over silently.
std::vector<Example> examplesOn(const QString& page) {
    std::vector<Example> examples;
    const QRegularExpression code("<code class=\"(example|refused)\"([^>]*)>([^<]*)</code>");
    auto matches = code.globalMatch(readPage(page));
    while (matches.hasNext()) {
        const auto match = matches.next();
        const QString attributes = match.captured(2);
        const QString access = attribute(attributes, "data-access");
        // data-plc holds PLCs separated by spaces, so "1:9 1:5" would give two examples; without
        // the attribute there are none.
        for (const QString& plc :
             attribute(attributes, "data-plc").split(' ', Qt::SkipEmptyParts)) {
            // An example that names no access is tried as read only.
            examples.push_back({page, match.captured(3), plc, access.isEmpty() ? "1" : access,
                                attribute(attributes, "data-stored"),
                                match.captured(1) == "example"});
        }
    }
    return examples;
}

// The "--" ends the options, so an example that starts with a dash is still taken as the address.
Outcome kalvoctlAddress(const Example& example) {
    return kalvoctl(staged({"address", "--plc", example.plc.toStdString(), "--access",
                            example.access.toStdString(), "--", example.text.toStdString()}));
}

class PluginHelpExamples : public ::testing::TestWithParam<const char*> {};

TEST_P(PluginHelpExamples, AreTreatedByThePlugInAsThePageSays) {
    const auto examples = examplesOn(GetParam());
    // Guards against a page whose markup no longer matches the pattern: with no examples the loop
    // below would check nothing and pass.
    ASSERT_GE(examples.size(), 8u) << "examples on " << GetParam();
    int accepted = 0;
    for (const Example& example : examples) {
        SCOPED_TRACE((example.text + " for " + example.plc).toStdString());
        const Outcome run = kalvoctlAddress(example);
        if (example.accepted) {
            ++accepted;
            EXPECT_EQ(run.exitCode, 0) << run.err;
            EXPECT_FALSE(example.stored.isEmpty()) << "the page says how it is stored";
            EXPECT_EQ(run.out, (example.stored + "\n").toStdString());
        } else {
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_FALSE(run.err.empty()) << "a refusal tells why";
        }
    }
    EXPECT_GE(accepted, 4);
}

INSTANTIATE_TEST_SUITE_P(Pages, PluginHelpExamples,
                         ::testing::Values("abPlcs.html", "Veltro.html", "Korvo.html"),
                         [](const auto& info) {
                             // Cuts "abPlcs.html" down to "abPlcs", because a test name may not
                             // contain a dot.
                             return QString(info.param).section('.', 0, 0).toStdString();
                         });

}  // namespace
}  // namespace kalvo::test
