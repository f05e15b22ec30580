#include "platform/scene_file/scene_files.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <set>
#include <unordered_map>

#include "platform/format.h"
#include "platform/platform.h"
#include "platform/scene.h"
#include "platform/scene_file/attributes.h"
#include "platform/scene_file/expansion.h"
#include "platform/scene_file/layout.h"
#include "platform/xml_file.h"

namespace curio {
namespace {

constexpr std::string_view DEFAULTS_PATH = "assets/defaults";
constexpr int MAX_DEPTH = 48;

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

struct Element {
  const XmlFile* source;
  pugi::xml_node xml;
};

// Attributes with their styles resolved and their braces still in place.
using Attributes = std::vector<std::pair<AttributeName, std::string_view>>;

bool HasBraces(const Attributes& attributes) {
  return std::any_of(attributes.begin(), attributes.end(), [](const auto& it) { return Contains(it.second, "{"); });
}

struct Rule {
  std::string pattern;
  bool labelled_only;
  Attributes attributes;
  bool has_braces = HasBraces(attributes);
};

// What a file's elements can refer to.
struct Definitions {
  std::vector<std::shared_ptr<const Rule>> rules;
  std::map<std::string_view, pugi::xml_node> styles;
  std::map<std::string_view, Element> templates;
  // The attributes of the styles, and of the elements read more than once, whose own list of styles has no braces,
  // as the styles known now make them.
  std::unordered_map<const void*, std::shared_ptr<const Attributes>> resolved;
};

template <class Map>
const typename Map::mapped_type* Find(const Map& map, std::string_view name) {
  const auto found = map.find(name);
  return found == map.end() ? nullptr : &found->second;
}

// Which rules matched an object's name, and whether it has a label of its own; the rules' attributes make the same
// draft for every object with the same key, unless they have braces. Files have a few dozen rules at most.
constexpr size_t MOST_CACHED_RULES = 63;
using RuleKey = uint64_t;

std::string_view Stem(std::string_view name) { return name.substr(name.find('_') + 1); }

// What the rules make of an object, with what they say beyond it.
struct RulesDraft {
  Properties object;
  Placement placement;
  std::string holds;
};

// A quick look at the first letter, which turns away most rules before the full match.
bool MayMatch(std::string_view pattern, std::string_view name) {
  return pattern.empty() || pattern.front() == '*' || name.starts_with(pattern.front());
}

}  // namespace

struct SceneFiles::Library {
  ByName<XmlFile> sources;  // parsed once for the life of the application
  std::optional<Definitions> defaults;
  ByName<std::vector<std::pair<std::string_view, std::string>>> pictures;
  std::set<std::string, std::less<>> loaded;
};

// Reads one scene file, with what it includes.
class SceneFiles::Reader {
 public:
  // A file's own definitions come after the shared ones, and hide them.
  Reader(SceneFiles& files, const Definitions& shared)
      : platform_(files.platform_), scene_(files.scene_), library_(*files.library_), shared_(shared) {
    known_.rules = shared.rules;
  }

  void Read(std::string_view module_path) {
    const Element root = Open(module_path);
    ReadChildren(root, nullptr);
    try {
      LayOut(entries_);
    } catch (const ScriptError& error) {
      root.source->Fail(root.xml, error.what());
    }
  }

  Definitions TakeDefinitions() { return std::move(known_); }

 private:
  Element Open(std::string_view module_path) {
    const std::string path = Cat(module_path, ".xml");
    const XmlFile& source = library_.sources.try_emplace(path, platform_.assets, path, "scene").first->second;
    return {&source, source.Root()};
  }

  void ReadChildren(Element element, Node* parent, bool with_objects = true) {
    if (++depth_ > MAX_DEPTH) throw ScriptError("nested too deeply");
    for (const pugi::xml_node child : element.xml.children()) {
      try {
        ReadElement({element.source, child}, parent, with_objects);
      } catch (const ScriptError& error) {
        element.source->Fail(child, error.what());
      }
    }
    --depth_;
  }

  void ReadElement(Element element, Node* parent, bool with_objects) {
    const pugi::xml_node xml = element.xml;
    const std::string_view tag = xml.name();
    if (tag == "object") {
      if (with_objects) Repeat(xml, "name", [&](std::string_view name) { ReadObject(element, name, parent); });
    } else if (tag == "use") {
      if (with_objects) ReadUse(xml, parent);
    } else if (tag == "absent") {
      Repeat(xml, "name", [&](std::string_view name) { scene_.DeclareAbsent(name); });
    } else if (tag == "picture") {
      Repeat(xml, "res", [&](std::string_view resource) { ReadPicture(xml, std::string(resource)); });
    } else if (tag == "defaults") {
      const bool labelled_only = std::string_view(xml.attribute("labelled").value()) == "on";
      known_.rules.push_back(std::make_shared<Rule>(Required(xml, "match"), labelled_only, AttributesOf(xml)));
      by_first_letter_ = {};
    } else if (tag == "style") {
      known_.styles[xml.attribute("name").value()] = xml;
      // A style that takes this one by name may now mean another.
      known_.resolved.clear();
      styles_declared_ = true;
    } else if (tag == "template") {
      known_.templates[xml.attribute("name").value()] = element;
    } else if (tag == "include") {
      ReadChildren(Open(Required(xml, "file")), nullptr, false);
    } else {
      throw ScriptError(Cat("unknown element <", tag, ">"));
    }
  }

  void ReadObject(Element element, std::string_view name, Node* parent) {
    const size_t outer = parameters_.size();
    const std::string_view parent_name = parent ? std::string_view(parent->name) : std::string_view();
    parameters_.insert(
        parameters_.end(),
        {{"name", name}, {"stem", Stem(name)}, {"parent", parent_name}, {"parent_stem", Stem(parent_name)}});
    auto [made, placement, holds] = Describe(element.xml, name);
    Node& node = scene_.Adopt(name, std::move(made), /*unique=*/true);
    scene_.Link(node, parent);
    if (!node.text.text.empty()) scene_.RefreshText(node);
    if (!node.resource.empty()) scene_.Ref(node).Resource(std::string(node.resource));
    entries_.push_back({&node, std::move(placement)});
    if (!holds.empty()) ReadChildren(Template(holds), &node);
    parameters_.resize(outer);
    ReadChildren(element, &node);
  }

  struct Described {
    std::unique_ptr<Node> object;
    Placement placement;
    std::string holds;
  };

  Described Describe(pugi::xml_node xml, std::string_view name) {
    const Attributes& own = AttributesOf(xml);
    const bool labelled = std::any_of(own.begin(), own.end(), [this](const auto& it) {
      return (it.first.Text() == "label" || it.first.Text() == "icon") &&
             !Substitute(it.second, parameters_, buffer_).empty();
    });
    const std::vector<std::shared_ptr<const Rule>>& rules = known_.rules;
    const std::vector<uint32_t>& candidates = RulesFor(name);
    RuleKey key = labelled ? RuleKey{1} << MOST_CACHED_RULES : 0;
    bool cacheable = rules.size() <= MOST_CACHED_RULES;
    for (size_t i = 0; i < candidates.size() && cacheable; ++i) {
      const Rule& rule = *rules[candidates[i]];
      if (!MatchesPattern(rule.pattern, name)) continue;
      key |= RuleKey{1} << candidates[i];
      cacheable = !rule.has_braces;
    }
    const auto found = cacheable ? drafts_.find(key) : drafts_.end();
    const RulesDraft* cached = found != drafts_.end() ? &found->second : nullptr;
    auto object = cached ? std::make_unique<Node>(cached->object) : std::make_unique<Node>();
    Draft draft = cached ? Draft{*object, cached->placement, cached->holds} : Draft{*object};
    if (!cached) {
      for (const uint32_t i : candidates) {
        const Rule& rule = *rules[i];
        if (rule.labelled_only && !labelled && draft.object.look.label.empty()) continue;
        if (MatchesPattern(rule.pattern, name)) Apply(rule.attributes, draft);
      }
      if (cacheable) drafts_.emplace(key, RulesDraft{draft.object, draft.placement, draft.holds});
    }
    Apply(own, draft);
    Complete(draft);
    return {std::move(object), std::move(draft.placement), std::move(draft.holds)};
  }

  // The rules that may match names with the first letter of this one, in their order: most are turned away by it.
  const std::vector<uint32_t>& RulesFor(std::string_view name) {
    const unsigned char first = name.empty() ? 0 : name.front();
    auto& [listed, candidates] = by_first_letter_[first];
    if (listed) return candidates;
    for (uint32_t i = 0; i < known_.rules.size(); ++i) {
      if (MayMatch(known_.rules[i]->pattern, name)) candidates.push_back(i);
    }
    listed = true;
    return candidates;
  }

  void Apply(const Attributes& attributes, Draft& draft) {
    for (const auto& [name, value] : attributes) {
      ApplyAttribute(draft, name, Substitute(value, parameters_, buffer_), platform_.scripts);
    }
  }

  Element Template(std::string_view name) const {
    const Element* found = Find(known_.templates, name);
    if (!found) found = Find(shared_.templates, name);
    if (!found) throw ScriptError(Cat("unknown template '", name, "'"));
    return *found;
  }

  void ReadUse(pugi::xml_node xml, Node* parent) {
    const Element body = Template(Required(xml, "template"));
    const auto expand = [&] {
      // The values that braces make; a value without braces is the file's own text. Reserved whole, so that no value
      // moves.
      std::vector<std::string> made;
      made.reserve(std::distance(xml.attributes_begin(), xml.attributes_end()) +
                   std::distance(body.xml.attributes_begin(), body.xml.attributes_end()));
      const auto value_of = [&](const pugi::xml_attribute it) {
        std::string buffer;
        const std::string_view value = Substitute(it.value(), parameters_, buffer);
        return value.data() == buffer.data() ? std::string_view(made.emplace_back(std::move(buffer))) : value;
      };
      // The use's own values see only the parameters from outside it.
      given_.clear();
      for (const pugi::xml_attribute it : xml.attributes()) given_.push_back(value_of(it));
      const size_t outer = parameters_.size();
      auto value = given_.begin();
      for (const pugi::xml_attribute it : xml.attributes()) parameters_.emplace_back(it.name(), *value++);
      for (const pugi::xml_attribute it : body.xml.attributes()) {
        if (!xml.attribute(it.name())) parameters_.emplace_back(it.name(), value_of(it));
      }
      ++repeating_;
      ReadChildren(body, parent);
      --repeating_;
      parameters_.resize(outer);
    };
    if (!xml.attribute("each")) return expand();
    ForEachValue(xml, Required(xml, "each"), [&](std::string_view) { expand(); });
  }

  void ReadPicture(pugi::xml_node xml, const std::string& resource) {
    auto& picture = library_.pictures[resource] = {};
    Properties tried;  // so that a fault is reported here, with its line
    Draft trial{tried};
    for (const auto& [name, value] : AttributesOf(xml)) {
      picture.emplace_back(name.Text(), Substitute(value, parameters_));
      ApplyAttribute(trial, name, picture.back().second, platform_.scripts);
    }
  }

  // Calls `read` with each text that an attribute's repeat, if it has one, stands for.
  template <class Read>
  void Repeat(pugi::xml_node xml, const char* attribute, const Read& read) {
    // Each depth has its own buffer, which the elements at that depth take in turn.
    while (names_.size() <= static_cast<size_t>(depth_)) names_.emplace_back();
    const std::string_view text = Required(xml, attribute, names_[depth_]);
    const size_t open = text.find('{'), close = text.find('}', open);
    if (close == std::string::npos) return read(text);
    ForEachValue(xml, text.substr(open + 1, close - open - 1),
                 [&](std::string_view value) { read(Cat(text.substr(0, open), value, text.substr(close + 1))); });
  }

  template <class Read>
  void ForEachValue(pugi::xml_node xml, std::string_view repeat, const Read& read) {
    for (const std::string& value : RepeatValues(repeat)) {
      parameters_.emplace_back(xml.attribute("var").as_string("n"), value);
      ++repeating_;
      read(value);
      --repeating_;
      parameters_.pop_back();
    }
  }

  // Kept for every later element that is read from the same place, as styles, templates and repeats are. Those of an
  // element that is read once are valid until the next call.
  const Attributes& AttributesOf(pugi::xml_node xml, int depth = 0, bool again = false) {
    const void* key = xml.internal_object();
    if (const auto found = known_.resolved.find(key); found != known_.resolved.end()) return *found->second;
    if (!styles_declared_) {
      if (const auto found = shared_.resolved.find(key); found != shared_.resolved.end()) return *found->second;
    }
    if (!again && repeating_ == 0) {
      ResolveAttributes(xml, depth, once_);
      return once_;
    }
    auto resolved = std::make_shared<Attributes>();
    ResolveAttributes(xml, depth, *resolved);
    if (Contains(xml.attribute("style").value(), "{")) {
      scratch_.push_back(std::move(resolved));
      return *scratch_.back();
    }
    return *known_.resolved.emplace(key, std::move(resolved)).first->second;
  }

  void ResolveAttributes(pugi::xml_node xml, int depth, Attributes& attributes) {
    if (depth > MAX_DEPTH) throw ScriptError("a style contains itself");
    attributes.clear();
    std::string buffer;
    const std::string_view styles = Substitute(xml.attribute("style").value(), parameters_, buffer);
    for (size_t start = 0; start <= styles.size();) {
      const size_t end = std::min(styles.find(' ', start), styles.size());
      const std::string_view name = styles.substr(start, end - start);
      start = end + 1;
      if (name.empty()) continue;
      const pugi::xml_node* style = Find(known_.styles, name);
      if (!style) style = Find(shared_.styles, name);
      if (!style) throw ScriptError(Cat("unknown style '", name, "'"));
      const Attributes& inherited = AttributesOf(*style, depth + 1, /*again=*/true);
      attributes.insert(attributes.end(), inherited.begin(), inherited.end());
    }
    attributes.reserve(attributes.size() + std::distance(xml.attributes_begin(), xml.attributes_end()));
    for (const pugi::xml_attribute attribute : xml.attributes()) {
      const std::string_view name = attribute.name();
      if (name == "name" || name == "var" || name == "style" || name == "match" || name == "labelled") continue;
      attributes.emplace_back(AttributeName(name), attribute.value());
    }
  }

  std::string Required(pugi::xml_node xml, const char* attribute) const {
    std::string buffer;
    return std::string(Required(xml, attribute, buffer));
  }

  std::string_view Required(pugi::xml_node xml, const char* attribute, std::string& buffer) const {
    const std::string_view value = Substitute(xml.attribute(attribute).value(), parameters_, buffer);
    if (value.empty()) throw ScriptError(Cat("<", xml.name(), "> needs the attribute '", attribute, "'"));
    return value;
  }

  Platform& platform_;
  Scene& scene_;
  Library& library_;
  const Definitions& shared_;
  Definitions known_;
  bool styles_declared_ = false;  // the shared styles' attributes then take this file's styles into account
  Parameters parameters_;
  std::vector<LayoutEntry> entries_;
  int depth_ = 0;
  int repeating_ = 0;                    // inside a template or a repeat, whose elements are read again
  Attributes once_;                      // those of the element read now, when it is read only once
  std::vector<std::string_view> given_;  // the values of a use, before they become parameters
  std::deque<std::string> names_;        // what the names with braces make, by depth
  std::unordered_map<RuleKey, RulesDraft> drafts_;
  std::array<std::pair<bool, std::vector<uint32_t>>, 256> by_first_letter_;
  std::string buffer_;                                      // for the values that Apply substitutes
  std::vector<std::shared_ptr<const Attributes>> scratch_;  // the attributes of elements with braces in their styles
};

SceneFiles::SceneFiles(Platform& platform, Scene& scene)
    : platform_(platform), scene_(scene), library_(std::make_unique<Library>()) {}

SceneFiles::~SceneFiles() = default;

void SceneFiles::Load(std::string_view module_path) {
  if (!library_->loaded.emplace(module_path).second) return;
  if (!library_->defaults) {
    const Definitions none;
    Reader reader(*this, none);
    reader.Read(DEFAULTS_PATH);
    library_->defaults = reader.TakeDefinitions();
  }
  Reader(*this, *library_->defaults).Read(module_path);
}

void SceneFiles::EndLevel() {
  library_->defaults.reset();
  library_->pictures.clear();
  library_->loaded.clear();
}

std::vector<std::string> SceneFiles::Pictures() const {
  std::vector<std::string> resources;
  for (const auto& [resource, picture] : library_->pictures) resources.push_back(resource);
  return resources;
}

std::optional<Look> SceneFiles::PictureLook(std::string_view resource, const Look& plain) const {
  const auto picture = library_->pictures.find(resource);
  if (picture == library_->pictures.end()) return std::nullopt;
  Properties object;
  object.look = plain;
  Draft draft{object};
  for (const auto& [name, value] : picture->second) ApplyAttribute(draft, name, value, platform_.scripts);
  return object.look;
}

}  // namespace curio
