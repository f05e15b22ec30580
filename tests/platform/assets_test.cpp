/*
 * Checks asset lookup, string tables, the guide, the configuration, web pages and copies to the
 * documents folder against real files in a temporary folder. The fixture roots Assets at the
 * folder's data directory, so assets/art/logo is looked for under data/art, and files written
 * beside data are out of its reach. Strings and Shell work through that same Assets. Tests write
 * their files first and then load them, often rewriting one file to try the next fault.
 */
#include "platform/assets.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "platform/configuration.h"
#include "platform/guide_document.h"
#include "platform/load_error.h"
#include "platform/log.h"
#include "platform/shell.h"
#include "platform/strings.h"
#include "platform/temp_folder.h"

namespace curio {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Members are built in the order of their declaration, so the folder must stand before the assets,
// and the assets, configuration and log before the shell that takes them.
class AssetFolder : public testing::Test {
 protected:
  TempFolder folder;
  Assets assets{folder.Path("data")};
  Log log;
  Strings strings{assets};
  Configuration configuration;
  Shell shell{assets, configuration, log};
};

TEST_F(AssetFolder, NoPathLeadsOutOfIt) {
  folder.Write("data/art/logo.png", "picture");
  folder.Write("secret", "secret");
  // The first extension has no file, so the search goes on to the second.
  EXPECT_EQ(assets.Find("assets/art/logo", {".jpg", ".png"}), folder.Path("data/art/logo.png"));
  // A directory does not count as an asset.
  EXPECT_FALSE(assets.Exists("assets/art"));
  // An absolute path, a climb from the root, a climb from inside a folder, and an empty path. Cat
  // turns the literals into strings, so that the list has one element type.
  for (const std::string& path : {folder.Path("secret"), Cat("../secret"), Cat("assets/art/../../secret"), Cat("")}) {
    EXPECT_THROW(assets.Read(path), LoadError) << path;
  }
}

TEST_F(AssetFolder, AStringTableIsAWholeFolder) {
  folder.Write("data/strings/a.xml", R"(<strings><text id="a">{2} &amp; {1}{3}&amp;nl&amp;{6}</text></strings>)");
  folder.Write("data/strings/deep/b.xml", R"(<strings><text id="b">B</text></strings>)");
  strings.Load("assets/strings");
  // Loading the same folder again is no clash of ids.
  strings.Load("assets/strings");
  EXPECT_EQ(strings.Get("b"), "B");
  // An id without a text comes back as itself.
  EXPECT_EQ(strings.Get("c"), "c");
  // Once the XML is read, the text is "{2} & {1}{3}&nl&{6}". The two values fill {2} and {1}, {3}
  // becomes empty, &nl& becomes a line break and {6} stays as it is. The value "{1}" is not filled
  // in a second time.
  EXPECT_EQ(strings.Format("a", std::vector<std::string>{"x", "{1}"}), "{1} & x\n{6}");
}

TEST_F(AssetFolder, ABadStringTableNamesItsLine) {
  // Taken by code and not by a file, so the first fault below clashes with an id that has no line
  // of its own.
  strings.Set("taken", "");
  for (const char* fault : {R"(<text id="taken"/>)", R"(<text id="b"/><text id="b"/>)", "<text/>", R"(<txt id="b"/>)",
                            R"(<text id="b"></txt>)"}) {
    folder.Write("data/bad.xml", Cat("<strings>\n<text id=\"a\"/>\n", fault, "\n</strings>"));
    EXPECT_THAT([&] { strings.Load("assets/bad"); }, ThrowsMessage<LoadError>(HasSubstr("bad.xml:3:"))) << fault;
  }
  EXPECT_THROW(strings.Load("assets/missing"), LoadError);
}

// An id that two texts take is a slip in one of them, and either may be the one to mend.
TEST_F(AssetFolder, ATextIdTakenTwiceNamesBothPlaces) {
  constexpr std::string_view FIRST = "<strings>\n<text id=\"hello\"/>\n</strings>";
  constexpr std::string_view SECOND = "<strings>\n<text id=\"other\"/>\n<text id=\"hello\"/>\n</strings>";
  struct Case {
    std::vector<std::pair<std::string, std::string_view>> files;
    std::vector<std::string> loads;
    std::string message;
  };
  // The clash lies between two files of one folder, between two separate loads, and within one
  // file. Each message names the later place first and then the one that took the id.
  const Case cases[] = {
      {{{"one/a.xml", FIRST}, {"one/deep/b.xml", SECOND}},
       {"assets/one"},
       R"(assets/one/deep/b.xml:3: the id "hello" is taken by assets/one/a.xml:2)"},
      {{{"two/strings/a.xml", FIRST}, {"two/levels/x/strings.xml", SECOND}},
       {"assets/two/strings", "assets/two/levels/x/strings"},
       R"(assets/two/levels/x/strings.xml:3: the id "hello" is taken by assets/two/strings/a.xml:2)"},
      {{{"three/a.xml", "<strings>\n<text id=\"hello\"/>\n<text id=\"hello\"/>\n</strings>"}},
       {"assets/three/a"},
       R"(assets/three/a.xml:3: the id "hello" is taken by assets/three/a.xml:2)"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.message);
    for (const auto& [file, text] : each.files) folder.Write("data/" + file, text);
    // Every case takes the id "hello", so each needs a table of its own.
    Strings fresh{assets};
    EXPECT_THAT(
        [&] {
          for (const std::string& table : each.loads) fresh.Load(table);
        },
        ThrowsMessage<LoadError>(HasSubstr(each.message)));
  }
}

// A test's own texts lie over the game's, whose ids they cannot know; among themselves an id is taken as in the game.
TEST_F(AssetFolder, TextsLaidOverTheGamesTakeTheirIds) {
  folder.Write("data/strings/a.xml", "<strings>\n<text id=\"hello\">game</text>\n</strings>");
  folder.Write("one/strings.xml", "<strings>\n<text id=\"hello\">one</text>\n<text id=\"set\">one</text>\n</strings>");
  folder.Write("two/strings.xml", "<strings>\n<text id=\"other\"/>\n<text id=\"set\">two</text>\n</strings>");
  folder.Write("three/strings.xml", "<strings>\n<text id=\"b\"/>\n<text id=\"b\"/>\n</strings>");
  // These folders lie outside data and are reached only through the mounts. The clash messages
  // below name their files by the path on disk.
  for (const char* name : {"one", "two", "three"}) assets.Mount(Cat("assets/levels/", name), folder.Path(name));
  // Both kinds of game text are covered: "set" comes from code and "hello" from a loaded file, and
  // the first LoadOver replaces both.
  strings.Set("set", "game");
  strings.Load("assets/strings");
  strings.LoadOver("assets/levels/one/strings");
  EXPECT_EQ(strings.Get("hello"), "one");
  EXPECT_EQ(strings.Get("set"), "one");
  const std::pair<std::function<void()>, std::string> clashes[] = {
      {[&] { strings.LoadOver("assets/levels/two/strings"); },
       Cat(folder.Path("two/strings.xml"), ":3: the id \"set\" is taken by ", folder.Path("one/strings.xml"), ":3")},
      {[&] { strings.LoadOver("assets/levels/three/strings"); },
       Cat(folder.Path("three/strings.xml"), ":3: the id \"b\" is taken by ", folder.Path("three/strings.xml"), ":2")},
  };
  for (const auto& [load, message] : clashes) EXPECT_THAT(load, ThrowsMessage<LoadError>(HasSubstr(message)));
  EXPECT_EQ(strings.Get("set"), "one");
  EXPECT_FALSE(strings.Has("other"));
}

TEST_F(AssetFolder, TheGuideIsReadWholeOrNotAtAll) {
  // The first page is empty and still counts, so the text is on page 1. Its two lines are joined
  // by &nl&, and the image between them leaves no trace in the text.
  folder.Write("data/guide.xml", R"(<guide><toc header="Contents"><entry>One</entry></toc><chapter header="One">
    <page/><page><line>a</line><image src="1.jpg"/><line>b</line></page></chapter></guide>)");
  const GuideDocument guide = ReadGuideDocument(assets, log, "assets/guide.xml").value();
  EXPECT_THAT(guide.toc.chapters, ElementsAre("One"));
  EXPECT_EQ(guide.chapters.at(0).pages.at(1).text, "a&nl&b");
  EXPECT_EQ(guide.chapters.at(0).pages.at(1).images.at(0).src, "1.jpg");

  // A guide that breaks off and a guide that does not exist both give an empty result instead of
  // an exception.
  folder.Write("data/guide.xml", "<guide><chapter>");
  EXPECT_FALSE(ReadGuideDocument(assets, log, "assets/guide.xml"));
  EXPECT_FALSE(ReadGuideDocument(assets, log, "assets/guide_ru.xml"));
}

TEST_F(AssetFolder, AConfigurationKeyStepsThroughTables) {
  // There is no config.json yet, and loading without one is an error.
  EXPECT_THROW(configuration.Load(assets), LoadError);
  folder.Write("data/config.json", R"({"hint_time": {"adv": 90, "casual": "soon"}, "bot": {"speed": 2}})");
  configuration.Load(assets);
  // The table "clicker" does not exist yet, so Set has to make it on the way to the last key.
  configuration.Set("bot.clicker.win_lock", true);
  EXPECT_EQ(configuration.Text("bot"), R"({"speed":2,"clicker":{"win_lock":true}})");
  // "bot.speed" is the number 2, and a key that steps on through a number finds nothing.
  EXPECT_EQ(configuration.Text("bot.speed.more"), "");
  EXPECT_EQ(configuration.HintTime("adv", 60), 90);
  // The value "soon" is no number, so the given default of 60 is used.
  EXPECT_EQ(configuration.HintTime("casual", 60), 60);
}

TEST_F(AssetFolder, OnlyWebAddressesReachTheBrowser) {
  // Without a browser set, even a good address is refused.
  EXPECT_FALSE(shell.OpenWebPage("https://example.com"));
  std::vector<std::string> opened;
  shell.SetBrowser([&](const std::string& address) {
    opened.push_back(address);
    return true;
  });
  // No scheme, a wrong scheme, no host, a space, a line break and backquotes are each refused. The
  // last check of the test shows that none of them reached the browser.
  for (const char* address :
       {"", "file:///etc/passwd", "--help", "https://", "https://a b", "http://a\n", "http://`a`"}) {
    EXPECT_FALSE(shell.OpenWebPage(address)) << address;
  }
  // There is no store page until links.store is set.
  EXPECT_FALSE(shell.HasStorePage() || shell.OpenStorePage());
  configuration.Set("links.store", "https://example.com/?a=1&b=2");
  EXPECT_TRUE(shell.OpenStorePage());
  EXPECT_THAT(opened, ElementsAre("https://example.com/?a=1&b=2"));
}

TEST_F(AssetFolder, ACopyStaysInTheDocumentsFolderAndReplacesNothing) {
  folder.Write("data/art/wall.jpg", "picture");
  folder.Write("documents/wall.jpg", "the player's own");
  folder.Write("secret", "secret");
  // No documents folder has been set yet, so there is nowhere to copy to.
  EXPECT_FALSE(shell.CopyToDocuments("assets/art/wall"));

  shell.SetDocumentsFolder(folder.Path("documents"));
  EXPECT_TRUE(shell.CopyToDocuments("assets/art/wall"));
  // The second copy also succeeds but adds no file: the list below has no "wall (3).jpg", because
  // "wall (2).jpg" already holds the same picture.
  EXPECT_TRUE(shell.CopyToDocuments("assets/art/wall"));
  EXPECT_FALSE(shell.CopyToDocuments("assets/../secret"));
  EXPECT_THAT(folder.Files(),
              ElementsAre("data/art/wall.jpg", "documents/wall (2).jpg", "documents/wall.jpg", "secret"));
  EXPECT_EQ(folder.Read("documents/wall (2).jpg"), "picture");

  // "secret" is a file, so no folder can exist below it and the copy fails.
  shell.SetDocumentsFolder(folder.Path("secret/below"));
  EXPECT_FALSE(shell.CopyToDocuments("assets/art/wall"));
}

// What stands in the documents folder under a copy's name is never read whole: a pipe or an endless device there
// would hold the game up or fill its memory.
TEST_F(AssetFolder, ACopyPassesOverWhatIsNoPlainFile) {
  folder.Write("data/art/wall.jpg", "picture");
  std::filesystem::create_directories(folder.Path("documents"));
  // The pipe and the link to the device hold the first two names, so the copy has to go on to
  // "wall (3).jpg".
  mkfifo(folder.Path("documents/wall.jpg").c_str(), 0600);
  std::filesystem::create_symlink("/dev/zero", folder.Path("documents/wall (2).jpg"));
  shell.SetDocumentsFolder(folder.Path("documents"));
  EXPECT_TRUE(shell.CopyToDocuments("assets/art/wall"));
  EXPECT_EQ(folder.Read("documents/wall (3).jpg"), "picture");
}

}  // namespace
}  // namespace curio
