/*
 * Builds one guide from two documents and checks the page numbers, texts, image paths and page
 * turning that result. Both documents feed a single run of pages, so a contents entry in one can
 * lead to a chapter in the other.
 */
#include "framework/interface/widgets/guide_book.h"

#include <gmock/gmock.h>

#include "platform/guide_document.h"

namespace curio {
namespace {

using testing::ElementsAre;

// The guide's own document and a chapter's, each leading to the other's chapters.
GuideBook ThreePages() {
  const GuideBook::Source sources[] = {
      {.document = {.toc = {"Contents", {"Two", "Unwritten", "Blank"}},
                    .chapters = {{"One", {{"a&nl&b", {{"shot.v2.jpg"}, {"plain"}}}, {"c"}}}, {"Blank"}}},
       .resource = "assets/book/guide"},
      {.document = {.toc = {"Sequel", {"One"}}, .chapters = {{"Two", {{"d", {{"pier.jpg"}}}}}}},
       .resource = "assets/levels/sequel/guide"}};
  return GuideBook::From(sources);
}

TEST(GuideBook, NumbersThePagesOverAllChapters) {
  const GuideBook book = ThreePages();
  EXPECT_EQ(book.toc_header, "Contents");
  std::vector<int> targets;
  for (const GuideBook::Entry& entry : book.toc_data) targets.push_back(entry.page);
  // Targets count from 1, while pages_data counts from 0. Chapter One fills pages 1 and 2, so Two
  // starts at 3. Blank has no pages and gets the number of the page that follows it, also 3.
  // Unwritten has no chapter at all.
  EXPECT_THAT(targets, ElementsAre(3, GuideBook::EMPTY_PAGE, 3, 1));
  EXPECT_EQ(book.pages_data.at(0).text, "- a\n- b");
  EXPECT_EQ(book.pages_data.at(2).header, "Two");
}

// Each document's screenshots lie beside it.
TEST(GuideBook, FindsTheScreenshotsBesideTheirDocument) {
  const GuideBook book = ThreePages();
  // Just the last extension is dropped, so shot.v2.jpg keeps its .v2.
  EXPECT_THAT(book.pages_data.at(0).images, ElementsAre("assets/book/screens/shot.v2", "assets/book/screens/plain"));
  EXPECT_THAT(book.pages_data.at(2).images, ElementsAre("assets/levels/sequel/screens/pier"));
}

TEST(GuideBook, LeafsRoundThroughTheContents) {
  const GuideBook book = ThreePages();
  // Here -1 stands for the contents, which lie between page 3 and page 1.
  const struct { int page, next, previous; } cases[] = {{-1, 1, 3}, {0, -1, -1}, {1, 2, -1}, {3, -1, 2}, {9, -1, 8}};
  for (const auto& [page, next, previous] : cases) {
    EXPECT_EQ(book.Next(page), next) << page;
    EXPECT_EQ(book.Previous(page), previous) << page;
  }
}

}  // namespace
}  // namespace curio
