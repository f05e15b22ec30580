/*
 * Opens web pages and copies pictures out of the assets, answering a failure with false and a log
 * line. A link goes from its configured name to an address and then through the same check as any
 * other page. A copy is read whole first, then written under the first name that is free or holds
 * the same content.
 */
#include "platform/shell.h"

#include <algorithm>
#include <filesystem>

#include "platform/assets.h"
#include "platform/configuration.h"
#include "platform/files.h"
#include "platform/history.h"
#include "platform/log.h"

namespace curio {
namespace {

namespace fs = std::filesystem;

bool IsWebAddress(std::string_view address) {
  const auto is_allowed = [](char c) { return c > ' ' && c <= '~' && !Contains("\"<>\\^`{|}", {&c, 1}); };
  return (address.starts_with("http://") || address.starts_with("https://")) && !address.ends_with("://") &&
         std::ranges::all_of(address, is_allowed);
}

// The first of "name.png", "name (2).png" and so on that is free or holds this content already. Only a plain file
// of that size is read, so that a pipe or a link to a device there cannot hold the game up.
fs::path CopyPath(const fs::path& folder, const fs::path& source, const std::string& content) {
  const auto holds_content = [&](const fs::path& path) {
    ReadProblem ignored;
    return ReadOwnFile(path, content.size(), ignored) == content;
  };
  fs::path path = folder / source.filename();
  // symlink_status does not follow links, so a link whose target is gone still counts as taken.
  // Where a different map.png is in the folder, the next name tried is "map (2).png".
  for (int number = 2; fs::exists(fs::symlink_status(path)) && !holds_content(path); ++number) {
    path = folder / Cat(source.stem().string(), " (", number, ")", source.extension().string());
  }
  return path;
}

}  // namespace

bool Shell::OpenWebPage(std::string_view address) {
  if (!IsWebAddress(address)) {
    log_.Error("not a web address: ", address);
    return false;
  }
  // Noted before the browser is tried, so the list also holds addresses that no browser opened.
  Remember(opened_pages_, std::string(address));
  const bool opened = browser_ && browser_(std::string(address));
  if (!opened) log_.Write("no browser opened ", address);
  return opened;
}

bool Shell::OpenLink(std::string_view name) {
  const std::string address = configuration_.Text(Cat("links.", name));
  if (address.empty()) log_.Write("no ", name, " link is configured");
  return !address.empty() && OpenWebPage(address);
}

bool Shell::HasStorePage() const { return !configuration_.Text("links.store").empty(); }

bool Shell::CopyToDocuments(std::string_view resource) {
  Remember(requested_copies_, std::string(resource));
  const auto source = assets_.Find(resource, {".png", ".jpg", ".jpeg", ".svg"});
  const auto content = source ? ReadFile(*source) : std::nullopt;
  if (!content || documents_folder_.empty()) {
    log_.Write("cannot copy ", resource, content ? ": there is no documents folder" : ": there is no such file");
    return false;
  }
  // Filesystem errors derive from std::system_error, so one thrown while CopyPath looks for a name
  // is caught here too.
  try {
    ReplaceFile(CopyPath(documents_folder_, *source, *content), *content);
    return true;
  } catch (const std::system_error& error) {
    log_.Error("cannot copy ", resource, ": ", error.what());
    return false;
  }
}

}  // namespace curio
