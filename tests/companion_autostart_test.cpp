// furrow --install-autostart: the entry's Exec line for any path, and the entry written.
#include "companion/autostart.h"
#include "companion/invocation.h"
#include "companion_fixture.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace fb {
namespace {

// Each row pairs a program path with the Exec argument expected for it. The path goes inside
// double quotes, with a backslash before each double quote, dollar and backquote. A backslash is
// doubled inside the quotes and doubled again by the entry's own string escaping, so one becomes
// four. A percent sign is doubled so it is not read as a field code.
TEST(DesktopExecArgument, QuotesAndEscapesWhatTheDesktopWouldReadOtherwise) {
    struct Case {
        const char *name;
        std::string path;
        std::string argument;
    } cases[] = {
        {"plain", "/opt/furrowbook/furrow", R"("/opt/furrowbook/furrow")"},
        {"space", "/home/ann/my apps/furrow", R"("/home/ann/my apps/furrow")"},
        {"double quote", R"(/a"b/furrow)", R"("/a\"b/furrow")"},
        {"dollar and backquote", "/a$HOME`id`/furrow", R"("/a\$HOME\`id\`/furrow")"},
        {"backslash", R"(/a\b/furrow)", R"("/a\\\\b/furrow")"},
        {"percent", "/100%/furrow", R"("/100%%/furrow")"},
        {"semicolon and quote", "/a;'b/furrow", R"("/a;'b/furrow")"},
        {"Windows-1252 letters", "/caf\xC3\xA9/furrow", "\"/caf\xC3\xA9/furrow\""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(desktopExecArgument(c.path), c.argument);
    }
    // A newline or tab cannot be held in an entry line at all, so the path is refused rather than
    // quoted; the newline here would otherwise start a second Exec key.
    EXPECT_THROW(desktopExecArgument("/a\nExec=rm/furrow"), CompanionError);
    EXPECT_THROW(desktopExecArgument(std::string("/a\tb")), CompanionError);
}

TEST(InstallAutostart, WritesTheEntryUnderTheHomeFolderAndReplacesAnOlderOne) {
    test::CompanionRun furrow(QDateTime(QDate(2026, 12, 13), QTime(8, 0)));
    const std::filesystem::path entry = furrow.home / ".config/autostart/furrow.desktop";
    // The second run finds the entry left by the first and must replace it, not fail or add to it.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(furrow.run({"--install-autostart"}), 0);
        std::ifstream in(entry);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_NE(text.str().find("[Desktop Entry]\nType=Application\n"), std::string::npos);
        // The Exec line runs the fixture's executable path, quoted, with the notify verb.
        EXPECT_NE(text.str().find("\nExec=\"/opt/furrowbook/furrow\" notify\n"), std::string::npos)
            << text.str();
    }
    // The path written is reported on standard output, and nothing goes to standard error.
    EXPECT_NE(furrow.out.str().find(entry.string()), std::string::npos);
    EXPECT_EQ(furrow.err.str(), "");
}

} // namespace
} // namespace fb
