/*
 * Parses XML and turns parser offsets into line numbers for its errors. A constructed object has
 * parsed whole and has the expected root; the checks on elements all end in Fail, which throws.
 */
#include "platform/xml_file.h"

#include "platform/assets.h"
#include "platform/format.h"
#include "platform/load_error.h"

namespace curio {

XmlFile::XmlFile(const Assets& assets, std::string_view resource, std::string_view root_name)
    : XmlFile(std::string(resource), assets.Read(resource), root_name) {}

XmlFile::XmlFile(std::string source, std::string text, std::string_view root_name)
    : source_(std::move(source)), text_(std::move(text)) {
  // load_buffer parses a copy, so text_ stays as it was for LineAt to count lines in. With the
  // encoding fixed, offsets are those of text_'s own bytes.
  const pugi::xml_parse_result result =
      document_.load_buffer(text_.data(), text_.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) throw LoadError(source_, LineAt(text_, result.offset), result.description());
  ExpectName(Root(), root_name);
}

std::string XmlFile::Where(pugi::xml_node node) const { return Cat(source_, ':', LineAt(text_, node.offset_debug())); }

void XmlFile::Fail(pugi::xml_node node, std::string_view problem) const {
  throw LoadError(source_, LineAt(text_, node.offset_debug()), problem);
}

void XmlFile::ExpectName(pugi::xml_node node, std::string_view name) const {
  if (node.name() == name) return;
  const std::string_view found = node.name();
  // A null node has an empty name in pugixml, so a missing element gets the shorter message.
  Fail(node, found.empty() ? Cat("expected <", name, ">") : Cat("expected <", name, ">, not <", found, ">"));
}

std::string XmlFile::Required(pugi::xml_node node, const char* attribute) const {
  // A missing attribute reads as "", so it fails just as an empty one does.
  std::string value = node.attribute(attribute).value();
  if (value.empty()) Fail(node, Cat("<", node.name(), "> needs \"", attribute, "\""));
  return value;
}

}  // namespace curio
