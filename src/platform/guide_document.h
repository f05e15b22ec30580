#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace curio {

class Assets;
class Log;

// The strategy guide as its file holds it:
//
//   <guide>
//     <toc header="Contents"><entry>The street</entry></toc>
//     <chapter header="The street">
//       <page><line>Take the knife.</line><line>Open the booth.</line><image src="street_1.jpg"/></page>
//     </chapter>
//   </guide>
struct GuideDocument {
  struct Toc {
    std::string header;
    std::vector<std::string> chapters;
  };
  struct Image {
    std::string src;
  };
  struct Page {
    std::string text;  // its lines, separated by "&nl&"
    std::vector<Image> images;
  };
  struct Chapter {
    std::string header;
    std::vector<Page> pages;
  };

  Toc toc;
  std::vector<Chapter> chapters;
};

// Empty when there is no such file, or when it is malformed, which is logged.
std::optional<GuideDocument> ReadGuideDocument(const Assets& assets, const Log& log, std::string_view resource);
// Throws LoadError, "file:line: what is wrong", where the file is missing or malformed.
GuideDocument ReadGuideFile(const Assets& assets, std::string_view resource);

}  // namespace curio
