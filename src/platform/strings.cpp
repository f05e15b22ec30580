/*
 * Fills a table of texts by id from XML files and answers look-ups in it, putting in parameters
 * where asked. Both public loads go through the private Load, which picks the files and hands each
 * to LoadFile. The entries of a file are gathered on the side and join the table only once the
 * whole file has been checked, so one that fails adds nothing.
 */
#include "platform/strings.h"

#include <algorithm>

#include "platform/assets.h"
#include "platform/format.h"
#include "platform/xml_file.h"

namespace curio {

void Strings::Load(std::string_view resource, std::span<const std::string> later) { Load(resource, false, later); }

void Strings::LoadOver(std::string_view resource) { Load(resource, true, {}); }

void Strings::Load(std::string_view resource, bool over, std::span<const std::string> later) {
  std::vector<std::string> files = assets_.List(resource, ".xml");
  // With no files listed, the name stands for a single file: "a/b" is read as "a/b.xml", while
  // "a/b.xml" stays as it is.
  if (files.empty()) files.push_back(Cat(resource, resource.ends_with(".xml") ? "" : ".xml"));
  for (const std::string& file : files) {
    const auto is_in = [&file](const std::string& folder) { return file.starts_with(folder); };
    if (!loaded_files_.contains(file) && std::ranges::none_of(later, is_in)) LoadFile(file, over);
  }
}

void Strings::LoadFile(const std::string& resource, bool over) {
  // A file mounted from another folder is named as it stands on disk, where its author looks for it.
  const std::string disk = assets_.Resolve(resource).value_or(resource);
  const XmlFile file(disk.starts_with(assets_.Folder() + '/') ? resource : disk, assets_.Read(resource), "strings");
  decltype(texts_) added;
  decltype(read_at_) added_at;
  for (const pugi::xml_node entry : file.Root().children()) {
    file.ExpectName(entry, "text");
    const std::string id = file.Required(entry, "id");
    // In a plain load an id clashes with any in the table; in a load over it, only with one that
    // an earlier such load gave. The emplace comes last and catches an id given twice in this
    // file.
    if ((Has(id) && (!over || laid_over_.contains(id))) || !added.emplace(id, entry.text().get()).second) {
      // Either of the two may be the slip. A text that the game set itself has no place.
      const decltype(read_at_)& earlier = added_at.contains(id) ? added_at : read_at_;
      file.Fail(entry, Cat("the id \"", id, "\" is taken", earlier.contains(id) ? " by " + earlier.at(id) : ""));
    }
    added_at.emplace(id, file.Where(entry));
  }
  if (over) {
    for (auto& [id, text] : added) {
      laid_over_.insert(id);
      texts_.insert_or_assign(id, std::move(text));
    }
    for (auto& [id, where] : added_at) read_at_.insert_or_assign(id, std::move(where));
  }
  // After a load over, every id is in the table already, so these merges move nothing and the
  // moved-from strings are dropped with `added`.
  texts_.merge(added);
  read_at_.merge(added_at);
  loaded_files_.insert(resource);
}

void Strings::Set(std::string id, std::string text) { texts_.insert_or_assign(std::move(id), std::move(text)); }

bool Strings::Has(std::string_view id) const { return texts_.contains(id); }

std::string Strings::Get(std::string_view id) const {
  const auto found = texts_.find(id);
  return found == texts_.end() ? std::string(id) : found->second;
}

std::string Strings::Format(std::string_view id, std::span<const std::string> parameters) const {
  return FillText(Get(id), parameters);
}

// One pass, so that a parameter (which may be a player's name) is never expanded itself.
std::string FillText(std::string_view text, std::span<const std::string> parameters) {
  constexpr std::string_view LINE_BREAK = "&nl&";
  std::string out;
  while (!text.empty()) {
    if (text.starts_with(LINE_BREAK)) {
      out += '\n';
      text.remove_prefix(LINE_BREAK.size());
    } else if (text.size() >= 3 && text[0] == '{' && text[1] >= '1' && text[1] <= '5' && text[2] == '}') {
      // With two parameters, "{2}" gives the second and "{3}" nothing, while "{6}" is copied as
      // written.
      if (const std::size_t index = text[1] - '1'; index < parameters.size()) out += parameters[index];
      text.remove_prefix(3);
    } else {
      out += text.front();
      text.remove_prefix(1);
    }
  }
  return out;
}

}  // namespace curio
