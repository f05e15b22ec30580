/*
 * Answers questions about the running game from the bridge, the configuration and the progress of
 * the chapter. A table pairs each script name with a getter, and Init exposes an entry for each
 * pair that runs the getter and logs its answer. The getters change nothing, so native code can
 * call them directly as well.
 */
#include "port/queries.h"

#include "framework/core/chapter_loader.h"
#include "framework/rules/steps.h"
#include "platform/configuration.h"
#include "platform/device.h"
#include "platform/device_bridge.h"
#include "platform/log.h"

namespace curio::port {
namespace {

constexpr std::string_view SERVER_HOST = "server.host";

struct NamedQuery {
  const char* name;
  std::string (Queries::*ask)() const;
};

// A getter becomes callable from scripts by a row here; it must be const, take no arguments and
// return a string.
constexpr NamedQuery QUERIES[] = {
    {"cmn.GetUserId", &Queries::GetUserId},
    {"cmn.GetUrlServer", &Queries::GetUrlServer},
    {"cmn.GetTypeServer", &Queries::GetTypeServer},
    {"cmn.GetUrlContent", &Queries::GetUrlContent},
    {"cmn.GetVersionGame", &Queries::GetVersionGame},
    {"cmn.GetVersionServer", &Queries::GetVersionServer},
    {"cmn.GetVersionContent", &Queries::GetVersionContent},
    {"port_common.GetLastTriggerNotDone", &Queries::GetLastTriggerNotDone},
};

}  // namespace

void Queries::Init() {
  for (const NamedQuery& query : QUERIES) {
    Expose(query.name, [this, query] { platform.log.Write(query.name, ": ", (this->*query.ask)()); });
  }
}

std::string Queries::GetUserId() const {
  const std::string& id = platform.bridge.AccountId();
  return id.empty() ? "UNKNOWN" : id;
}

std::string Queries::GetUrlServer() const {
  const bool for_developers = platform.device.editor_mode || platform.device.developer_build;
  return for_developers ? platform.configuration.Text(SERVER_HOST) : "";
}

std::string Queries::GetTypeServer() const {
  std::string host = platform.configuration.Text(SERVER_HOST);
  if (host == "default") return "E_DEV";
  for (const std::string_view scheme : {"https://", "http://"}) {
    if (Contains(host, scheme)) host.erase(0, scheme.size());
  }
  // Without a dot, find gives npos and the whole host is kept; alpha.beta.gamma gives alpha.
  return host.substr(0, host.find('.'));
}

std::string Queries::GetUrlContent() const { return platform.configuration.Text("content.contentHost"); }
std::string Queries::GetVersionGame() const { return platform.configuration.ComponentVersion("game"); }
std::string Queries::GetVersionServer() const { return platform.configuration.ComponentVersion("server"); }
std::string Queries::GetVersionContent() const { return platform.configuration.ComponentVersion("content"); }

// Goes by the order of progress_names and stops at the first step not done, even if later ones
// are. With no game loaded, or with all steps done, the answer is "not_progress".
std::string Queries::GetLastTriggerNotDone() const {
  if (world.chapter.game) {
    for (const std::string& step : world.chapter.game->progress_names) {
      if (!world.steps.IsEventDone(step)) return step;
    }
  }
  return "not_progress";
}

}  // namespace curio::port
