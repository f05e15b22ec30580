#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace curio {

class Assets;

// A parsed XML file that can say on which line an element is at fault. Only the platform's own sources include this.
class XmlFile {
 public:
  // Both throw LoadError for malformed XML and for a root element of another name.
  XmlFile(const Assets& assets, std::string_view resource, std::string_view root_name);
  XmlFile(std::string source, std::string text, std::string_view root_name);

  pugi::xml_node Root() const { return document_.document_element(); }

  // "assets/strings/street.xml:12", where the element stands.
  std::string Where(pugi::xml_node node) const;
  // Each throws LoadError with the element's file and line.
  [[noreturn]] void Fail(pugi::xml_node node, std::string_view problem) const;
  void ExpectName(pugi::xml_node node, std::string_view name) const;
  std::string Required(pugi::xml_node node, const char* attribute) const;

 private:
  std::string source_;
  std::string text_;
  pugi::xml_document document_;
};

}  // namespace curio
