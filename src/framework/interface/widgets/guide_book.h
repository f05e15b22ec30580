#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace curio {

struct GuideDocument;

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

  // `resource` is the document's path without language and extension; the screenshots lie beside it in "screens".
  static GuideBook From(const GuideDocument& document, std::string_view resource);

  int PageCount() const { return static_cast<int>(pages_data.size()); }
  // Leafing goes round, through the contents.
  int Next(int page) const;
  int Previous(int page) const;

  std::string toc_header;
  std::vector<Entry> toc_data;
  std::vector<Page> pages_data;
};

}  // namespace curio
