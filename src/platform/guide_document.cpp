/*
 * Builds a GuideDocument from XML, with texts trimmed and page lines joined into one string. The
 * table of contents comes from its own element, not from the chapter headers. A malformed element
 * ends the whole read with a LoadError, which one entry point lets through and the other logs and
 * turns into an empty result.
 */
#include "platform/guide_document.h"

#include "platform/assets.h"
#include "platform/load_error.h"
#include "platform/log.h"
#include "platform/xml_file.h"

namespace curio {
namespace {

// Lines and images are collected apart, so their order relative to each other is lost: line,
// image, line gives two joined lines and one image.
GuideDocument::Page ReadPage(const XmlFile& file, pugi::xml_node node) {
  file.ExpectName(node, "page");
  std::vector<std::string> lines;
  std::vector<GuideDocument::Image> images;
  for (const pugi::xml_node child : node.children()) {
    if (child.name() == std::string_view("image")) {
      images.push_back({file.Required(child, "src")});
    } else {
      file.ExpectName(child, "line");
      lines.push_back(Trim(child.text().get()));
    }
  }
  return {Join(lines, "&nl&"), std::move(images)};
}

GuideDocument ReadGuide(const XmlFile& file) {
  GuideDocument guide;
  // Without a toc element this is a null node, which pugixml reads as an empty header and no
  // entries.
  const pugi::xml_node toc = file.Root().child("toc");
  guide.toc.header = toc.attribute("header").value();
  for (const pugi::xml_node entry : toc.children("entry")) guide.toc.chapters.push_back(Trim(entry.text().get()));
  for (const pugi::xml_node node : file.Root().children("chapter")) {
    GuideDocument::Chapter chapter{.header = file.Required(node, "header")};
    for (const pugi::xml_node page : node.children()) chapter.pages.push_back(ReadPage(file, page));
    guide.chapters.push_back(std::move(chapter));
  }
  return guide;
}

}  // namespace

GuideDocument ReadGuideFile(const Assets& assets, std::string_view resource) {
  return ReadGuide(XmlFile(assets, resource, "guide"));
}

std::optional<GuideDocument> ReadGuideDocument(const Assets& assets, const Log& log, std::string_view resource) {
  // Asked first so that an absent guide is not logged as an error.
  if (!assets.Exists(resource)) return std::nullopt;
  try {
    return ReadGuideFile(assets, resource);
  } catch (const LoadError& error) {
    log.Error(error.what());
    return std::nullopt;
  }
}

}  // namespace curio
