#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/guide_document.h"

namespace curio {

// The strategy guide as it is leafed through: its pages numbered from 1 over all chapters.
struct GuideBook {
  static constexpr int CONTENTS = -1;
  static constexpr int EMPTY_PAGE = 0;  // where a contents entry without a chapter leads

  struct Entry {
    std::string text;
    int page = EMPTY_PAGE;
  };
  struct Page {
    std::string header;
    std::string text;  // a bullet on every line
    std::vector<std::string> images;
  };

  // A document with its path without language and extension; its screenshots lie beside it in "screens".
  struct Source {
    GuideDocument document;
    std::string resource;
  };

  // The contents entries of all documents, then their chapters, in order. A chapter of one document may be the
  // target of another's contents entry.
  static GuideBook From(std::span<const Source> sources);
  // Where the screenshots of the document at `resource` lie: "screens" beside it.
  static std::string ScreenshotFolder(std::string_view resource);
  // The resource of one of them, without its extension, which the picture found there gives.
  static std::string Screenshot(std::string_view resource, const GuideDocument::Image& image);

  int PageCount() const { return static_cast<int>(pages_data.size()); }
  // Leafing goes round, through the contents.
  int Next(int page) const;
  int Previous(int page) const;

  std::string toc_header;
  std::vector<Entry> toc_data;
  std::vector<Page> pages_data;
};

}  // namespace curio
