/*
 * Flattens a set of guide documents into one run of pages with a shared contents list, and answers
 * which page comes after or before another. From gathers the contents entries of all sources
 * before it walks a single chapter, so a chapter can be matched to an entry that a later document
 * brings. Page numbers start at 1 while pages_data is indexed from 0, so page n is pages_data[n -
 * 1].
 */
#include "framework/interface/widgets/guide_book.h"

#include <algorithm>

#include "platform/format.h"

namespace curio {
namespace {

// The whole text when the character is not in it.
std::string_view BeforeLast(std::string_view text, char character) { return text.substr(0, text.rfind(character)); }

GuideBook::Page MakePage(const GuideDocument::Page& source, const std::string& header, std::string_view resource) {
  GuideBook::Page page{.header = header, .text = Cat("- ", Replace(source.text, "&nl&", "\n- "))};
  for (const GuideDocument::Image& image : source.images) page.images.push_back(GuideBook::Screenshot(resource, image));
  return page;
}

}  // namespace

std::string GuideBook::ScreenshotFolder(std::string_view resource) {
  return Cat(BeforeLast(resource, '/'), "/screens");
}

std::string GuideBook::Screenshot(std::string_view resource, const GuideDocument::Image& image) {
  // With resource "a/guide" and src "p1.png" this gives "a/screens/p1".
  return Cat(ScreenshotFolder(resource), "/", BeforeLast(image.src, '.'));
}

GuideBook GuideBook::From(std::span<const Source> sources) {
  GuideBook book;
  if (!sources.empty()) book.toc_header = sources.front().document.toc.header;
  for (const Source& source : sources) {
    for (const std::string& text : source.document.toc.chapters) book.toc_data.push_back({text});
  }
  for (const auto& [document, resource] : sources) {
    for (const GuideDocument::Chapter& chapter : document.chapters) {
      const auto entry = std::ranges::find(book.toc_data, chapter.header, &Entry::text);
      // Read before the chapter's own pages are pushed, so it is the number of its first page:
      // after 4 pages the chapter starts on 5. Of entries with equal text the first one found gets
      // the page, and an entry without a chapter keeps EMPTY_PAGE.
      if (entry != book.toc_data.end()) entry->page = book.PageCount() + 1;
      for (const GuideDocument::Page& page : chapter.pages)
        book.pages_data.push_back(MakePage(page, chapter.header, resource));
    }
  }
  return book;
}

int GuideBook::Next(int page) const {
  if (page == CONTENTS) return 1;
  // With 3 pages, 2 leads to 3 and 3 leads to the contents.
  return page == EMPTY_PAGE || page >= PageCount() ? CONTENTS : page + 1;
}

int GuideBook::Previous(int page) const {
  if (page == CONTENTS) return PageCount();
  return page <= 1 ? CONTENTS : page - 1;
}

}  // namespace curio
