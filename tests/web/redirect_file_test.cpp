// The page that sends the browser on to the game, written where only the user may read it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "test_world.h"
#include "web/redirect_file.h"

namespace rg {
namespace {

TEST(RedirectFile, ThePageSendsTheBrowserOnAtOnceAndLinksTheAddress) {
    const std::string address = "http://ristgrad-0123456789abcdef.localhost:4242/?t=abc";
    const std::string page = redirect_page(address);
    // The leading 0 in the content value is the delay in seconds, so the refresh fires as soon as
    // the page loads.
    EXPECT_NE(page.find("<meta http-equiv=\"refresh\" content=\"0;url=" + address + "\">"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("<a href=\"" + address + "\">"), std::string::npos) << page;
    EXPECT_NE(page.find("<meta name=\"referrer\" content=\"no-referrer\">"), std::string::npos);
    // Quotes and brackets stay inside the attribute.
    const std::string odd = redirect_page("http://a/\"><script>");
    // Unescaped, the quote and bracket in the address would close the attribute and open a script
    // element; the search covers the whole page, so each place the address appears counts.
    EXPECT_EQ(odd.find("<script>"), std::string::npos) << odd;
    EXPECT_NE(odd.find("http://a/&quot;&gt;&lt;script&gt;"), std::string::npos) << odd;
}

TEST(RedirectFile, EachAddressGetsANewPrivateFile) {
    TestWorld t;
    const char* old = std::getenv("XDG_RUNTIME_DIR");
    // Copied before the variable is unset, since the pointer from getenv may not outlive that
    // change; afterwards old only tells whether there was a value.
    const std::string kept = old ? old : "";
    ::unsetenv("XDG_RUNTIME_DIR");
    auto first = write_redirect_file(t.dir, "http://x.localhost:1/?t=1");
    auto second = write_redirect_file(t.dir, "http://x.localhost:1/?t=2");
    // Put back ahead of the first ASSERT, which returns from the test on failure and would leave
    // later tests without the variable.
    if (old) ::setenv("XDG_RUNTIME_DIR", kept.c_str(), 1);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(first->parent_path(), t.dir / ".runtime");
    struct stat st {};
    ASSERT_EQ(::stat(first->c_str(), &st), 0);
    // The mask drops the file type bits, leaving 0600: read and write for the owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    std::ifstream in(*second);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, redirect_page("http://x.localhost:1/?t=2"));
}

}  // namespace
}  // namespace rg
