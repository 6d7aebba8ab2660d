// The game's flags: values that can't be used are refused with a message naming the flag, the
// game exits 2 on them and 0 on --help, and the README lists the flags the usage lists.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/AppOptions.h"
#include "support/ShellCommand.h"
#include "support/TestPaths.h"

using namespace Tintora::App;

namespace {

// A set drops order and repeats, so a flag named twice in a text counts once, and two texts
// compare equal when they name the same flags.
std::set<std::string> FlagsIn(const std::string& text) {
    // A match starts with two dashes and a lower-case letter and runs on through lower-case
    // letters and dashes: "--window 540x960" gives "--window". A digit or a capital ends the
    // match, so a flag with one in its name would be cut short here. The iterators keep a pointer
    // to the regex, so it has to outlive the loop.
    static const std::regex flag("--[a-z][a-z-]*");
    std::set<std::string> flags;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), flag); it != std::sregex_iterator(); ++it) {
        flags.insert(it->str());
    }
    return flags;
}

// The README's paragraph on scripts/play, which passes its flags to the game.
std::string ReadmePlayParagraph() {
    // A README that can't be opened leaves the text empty; the search below then finds nothing and
    // the result is empty, which the caller checks for.
    std::ifstream file(TINTORA_SOURCE_DIR "/README.md");
    std::stringstream text;
    text << file.rdbuf();
    const std::string readme = text.str();
    const size_t start = readme.find("- `scripts/play`");
    if (start == std::string::npos) return {};
    // The paragraph runs to the next dash at the start of a line, so indented items below it still
    // belong to it. If it is the last item, it runs to the end of the file.
    const size_t end = readme.find("\n- ", start + 1);
    return readme.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Runs the game built beside the tests (they run in the build folder) with the arguments.
TestSupport::CommandResult RunGameProcess(const std::vector<std::string>& arguments) {
    std::vector<std::string> words{"./tintora"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The arguments include empty values, quotes and spaces. Joined with plain blanks, an empty
    // value would vanish and a JSON text would lose its quotes in the shell.
    return TestSupport::RunShellCommand(TestSupport::ShellWords(words));
}

// One command line and the exact error it must give. The arguments are a flag and its value, and
// both are needed: a failing check prints arguments[1]. The error is the parser's own text,
// without the "tintora: " the game puts before it.
struct RefusedFlag {
    std::vector<std::string> arguments;
    std::string error;
};

// Values the game can't use, with their reasons; `folder` is an existing folder.
std::vector<RefusedFlag> RefusedFlags(const std::filesystem::path& folder) {
    // This path must stay uncreated, so the folder passed in has to be one without a "missing"
    // entry.
    const std::string missing = (folder / "missing").string();
    const std::string file = (folder / "file.txt").string();
    // The temporary stream closes at the end of the statement, so the file is on disk before a
    // flag names it.
    std::ofstream(file) << "not a folder";
    std::vector<RefusedFlag> flags = {
        {{"--window", "99999x99999"}, "--window takes at most 16384x16384, got '99999x99999'"},
        {{"--window", "540x16385"}, "--window takes at most 16384x16384, got '540x16385'"},
        {{"--window", "99999999999x1"}, "--window needs WIDTHxHEIGHT, got '99999999999x1'"},
        {{"--safe-area", "nan,0,1,1"}, "--safe-area needs x,y,width,height in screen pixels, got 'nan,0,1,1'"},
        {{"--safe-area", "0,0,inf,1"}, "--safe-area needs x,y,width,height in screen pixels, got '0,0,inf,1'"},
        {{"--safe-area", "0,0,1,1e99"}, "--safe-area needs x,y,width,height in screen pixels, got '0,0,1,1e99'"},
        {{"--screenshot", ""}, "--screenshot needs a file name"},
        {{"--cdn-dir", missing}, "--cdn-dir needs an existing folder, '" + missing + "' does not exist"},
        {{"--cdn-dir", file}, "--cdn-dir needs a folder, '" + file + "' is not one"},
        {{"--cdn-dir", ""}, "--cdn-dir needs an existing folder, '' does not exist"},
        {{"--assets-dir", missing}, "--assets-dir needs an existing folder, '" + missing + "' does not exist"},
        {{"--assets-dir", file}, "--assets-dir needs a folder, '" + file + "' is not one"},
        {{"--assets-dir", ""}, "--assets-dir needs an existing folder, '' does not exist"},
        {{"--data-dir", ""}, "--data-dir needs a folder name"},
        {{"--autoplay-picture", "Animal_Cat"},
         "--autoplay-picture needs a picture ID of lower-case letters, digits and '_', got 'Animal_Cat'"},
        {{"--autoplay-picture", "../save"},
         "--autoplay-picture needs a picture ID of lower-case letters, digits and '_', got '../save'"},
        {{"--autoplay-picture", ""}, "--autoplay-picture needs a picture ID of lower-case letters, digits and '_', got ''"},
        {{"--push-message", "[\"daily\"]"},
         "--push-message needs a JSON object of texts, like {\"deeplink\":\"daily\"}: it is not a JSON object"},
        {{"--push-message", "{\"deeplink\":1}"},
         "--push-message needs a JSON object of texts, like {\"deeplink\":\"daily\"}: the value of 'deeplink' is not a text"},
    };
    // Events never cross a network in the clear: http only to this machine.
    for (const std::string url : {"http://collect.example.com", "http://127.0.0.1.example.com", "ftp://127.0.0.1",
                                  "https://", "https:///path", "https://host/?x=1", "https://ho st", "127.0.0.1:8080", ""}) {
        flags.push_back({{"--collector-url", url},
                         "--collector-url needs an https address, or http on 127.0.0.1, localhost or [::1], without a "
                         "query; got '" + url + "'"});
    }
    return flags;
}

}  // namespace

// Checks both sides of the limits: the refused values first, then values that sit on a limit or
// just inside it and must arrive in the options unchanged.
TEST(AppOptions, ValuesTheGameCannotUseAreRefusedWithTheirReason) {
    TestSupport::TempDir dir;
    for (const RefusedFlag& refused : RefusedFlags(dir.Path())) {
        const ParsedOptions parsed = ParseAppOptions(refused.arguments);
        EXPECT_FALSE(parsed.options) << refused.arguments[1];
        // The whole text is compared, so the kind of refusal counts too: 540x16385 is a size one
        // pixel over the limit, while 99999999999x1 is told that it is no WIDTHxHEIGHT.
        EXPECT_EQ(parsed.error, refused.error);
    }

    // The persistent folder is made by the run when it is not there yet.
    const std::string newFolder = (dir.Path() / "new").string();
    // 16384 is itself allowed, one less than the refused 16385. The data folder does not exist at
    // this point and is still accepted, unlike a missing --cdn-dir or --assets-dir.
    const ParsedOptions largest = ParseAppOptions({"--window", "16384x16384", "--cdn-dir", dir.Path().string(),
                                                   "--assets-dir", dir.Path().string(), "--data-dir", newFolder});
    // A refused line leaves the options empty, so the test has to stop here before it reads
    // through them.
    ASSERT_TRUE(largest.options) << largest.error;
    EXPECT_EQ(largest.options->windowWidth, AppOptions::MaxWindowSide);
    EXPECT_EQ(largest.options->cdnDir, dir.Path().string());
    EXPECT_EQ(largest.options->assetsDir, dir.Path().string());
    EXPECT_EQ(largest.options->dataDir, newFolder);

    const ParsedOptions pushed = ParseAppOptions({"--push-message", R"({"deeplink":"daily"})"});
    ASSERT_TRUE(pushed.options) << pushed.error;
    // The message is kept as the text that was given, not as parsed JSON.
    EXPECT_EQ(pushed.options->pushMessage, R"({"deeplink":"daily"})");

    // With https a host elsewhere is fine; with http the three local names pass, with a port or a
    // path after them.
    for (const char* url : {"https://collect.example.com", "http://127.0.0.1:8080", "http://localhost:9000/events",
                            "http://[::1]:8080"}) {
        const ParsedOptions collector = ParseAppOptions({"--collector-url", url});
        ASSERT_TRUE(collector.options) << collector.error;
        EXPECT_EQ(collector.options->collectorUrl, url);
    }
}

TEST(AppOptions, AutoplayIsAskedForOnItsOwnOrWithAPicture) {
    const ParsedOptions plain = ParseAppOptions({"--autoplay", "--headless"});
    ASSERT_TRUE(plain.options) << plain.error;
    EXPECT_TRUE(plain.options->autoplay);
    // An empty picture ID means that none was chosen. It can't be asked for by flag, since
    // --autoplay-picture refuses an empty value.
    EXPECT_EQ(plain.options->autoplayPicture, "");
    const ParsedOptions chosen = ParseAppOptions({"--autoplay-picture", "animal_cat2"});
    ASSERT_TRUE(chosen.options) << chosen.error;
    EXPECT_TRUE(chosen.options->autoplay) << "choosing the picture asks for the autoplay";
    EXPECT_EQ(chosen.options->autoplayPicture, "animal_cat2");
    EXPECT_FALSE(ParseAppOptions({"--headless"}).options->autoplay);
}

TEST(AppOptions, TheEditorRunsOnlyWhenAskedFor) {
    EXPECT_TRUE(ParseAppOptions({"--editor", "--data-dir", "/tmp/editor"}).options->editor);
    EXPECT_FALSE(ParseAppOptions({"--headless"}).options->editor);
}

TEST(AppOptions, HelpIsAskedForAnywhereOnTheLine) {
    // "--not-read" is no flag of the game, yet the line is accepted: what follows --help is not
    // checked.
    const ParsedOptions help = ParseAppOptions({"--headless", "--help", "--not-read"});
    ASSERT_TRUE(help.options);
    EXPECT_TRUE(help.options->helpRequested);
    EXPECT_FALSE(ParseAppOptions({"--headless"}).options->helpRequested);
}

TEST(AppOptions, TheReadmeListsTheFlagsTheUsageLists) {
    const std::set<std::string> usage = FlagsIn(AppUsage());
    // Two flags known to be in the usage show that the pattern finds something, so the comparison
    // below can't pass on two empty sets.
    EXPECT_TRUE(usage.contains("--assets-dir"));
    EXPECT_TRUE(usage.contains("--help"));
    const std::string readme = ReadmePlayParagraph();
    ASSERT_FALSE(readme.empty()) << "README.md has a paragraph on scripts/play";
    // Equal sets fail in both directions: on a flag the README leaves out and on one it names that
    // the usage lacks.
    EXPECT_EQ(FlagsIn(readme), usage);
}

// The game itself: exit 2 with the reason and the usage on a flag it can't use, 0 on --help.
TEST(AppOptions, TheGameExitsTwoOnAFlagItCannotUseAndZeroOnHelp) {
    const TestSupport::CommandResult help = RunGameProcess({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.output, std::string(AppUsage()) + "\n");

    // The folder has to last through the loop, because the table's paths point into it while the
    // game runs.
    TestSupport::TempDir dir;
    for (const RefusedFlag& refused : RefusedFlags(dir.Path())) {
        const TestSupport::CommandResult bad = RunGameProcess(refused.arguments);
        EXPECT_EQ(bad.exitCode, 2) << refused.error;
        // The output must match to the last character, so nothing else may be printed before the
        // reason. For an empty --screenshot that is "tintora: --screenshot needs a file name", a
        // line break, then the usage.
        EXPECT_EQ(bad.output, "tintora: " + refused.error + "\n" + AppUsage() + "\n");
    }
}
