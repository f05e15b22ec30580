#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace curio {

class Assets;
class Configuration;
class Log;

// The game's two ways out to the desktop: the web browser and the documents folder. Until it is given them it opens
// and copies nothing. Every operation answers whether it succeeded and logs why not.
class Shell {
 public:
  using Browser = std::function<bool(const std::string& address)>;

  Shell(const Assets& assets, const Configuration& configuration, const Log& log)
      : assets_(assets), configuration_(configuration), log_(log) {}

  void SetBrowser(Browser browser) { browser_ = std::move(browser); }
  void SetDocumentsFolder(std::string folder) { documents_folder_ = std::move(folder); }

  // Only plain http and https addresses open.
  bool OpenWebPage(std::string_view address);
  // Opens the address that the configuration has under "links." + name.
  bool OpenLink(std::string_view name);
  bool OpenGuideLink() { return OpenLink("guide"); }
  bool HasStorePage() const;
  bool OpenStorePage() { return OpenLink("store"); }

  // A picture may be named without its extension. The copy keeps the file's name, numbered if another file has it.
  bool CopyToDocuments(std::string_view resource);

  // The addresses accepted and the resources asked for lately.
  const std::vector<std::string>& OpenedPages() const { return opened_pages_; }
  const std::vector<std::string>& RequestedCopies() const { return requested_copies_; }

 private:
  const Assets& assets_;
  const Configuration& configuration_;
  const Log& log_;
  Browser browser_;
  std::string documents_folder_;
  std::vector<std::string> opened_pages_;
  std::vector<std::string> requested_copies_;
};

}  // namespace curio
