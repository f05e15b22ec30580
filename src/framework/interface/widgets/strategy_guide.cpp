#include "framework/interface/widgets/strategy_guide.h"

#include <algorithm>
#include <iterator>

#include "framework/core/game.h"
#include "framework/core/profile_state.h"
#include "framework/interface/hud.h"
#include "framework/rules/touch.h"
#include "platform/assets.h"
#include "platform/device.h"
#include "platform/format.h"
#include "platform/guide_document.h"
#include "platform/log.h"
#include "platform/strings.h"

namespace curio {
namespace {

constexpr std::string_view CONTENTS_VIEW = "obj_int_strategy_guide_toc";
constexpr std::string_view PAGE_VIEW = "obj_int_strategy_guide_page";
constexpr std::string_view EMPTY_VIEW = "obj_int_strategy_guide_empty";

// In the player's language, else the plain one.
std::optional<GuideDocument> Read(const Platform& platform, std::string_view language, std::string_view resource) {
  std::optional<GuideDocument> document =
      ReadGuideDocument(platform.assets, platform.log, Cat(resource, "_", language, ".xml"));
  return document ? document : ReadGuideDocument(platform.assets, platform.log, Cat(resource, ".xml"));
}

}  // namespace

void StrategyGuide::Init(double z) {
  LoadImplementation(skin_);
  // A chapter's stand-ins for its screenshots lie beside its pages.
  for (const ChapterEntry& chapter : world.game.modules.chapters) {
    const std::string screens = Cat(chapter.guide_pages, "_screens");
    if (!chapter.guide_pages.empty() && platform.assets.Exists(screens + ".xml")) scene.Load(screens);
  }
  FollowLayout(skin_);
  Root().Z(z);
}

void StrategyGuide::Show(int page) {
  active_strategy_guide_ = true;
  for (const std::string_view view : {CONTENTS_VIEW, PAGE_VIEW, EMPTY_VIEW}) {
    Object(view).StopAnimation(Property::Alpha).Alpha(0).Enabled(false);
  }
  shown_view_ = {};
  Root().AttachTo(INTERFACE_HUB).Enabled(true).GraphicsLoaded(true);
  GoTo(std::max(page, GuideBook::CONTENTS));
  skin_.ShowAnim([this] { skin_.Root().Input(true); });
}

void StrategyGuide::Hide() {
  active_strategy_guide_ = false;
  skin_.Root().Input(false);
  skin_.HideAnim([this] {
    Root().Enabled(false).Detach();
    if (platform.device.IsMobile()) Root().GraphicsLoaded(false);
  });
}

void StrategyGuide::ImageShow(int res_id) {
  const std::string picture = page_images_res_.at(static_cast<size_t>(res_id - 1));
  world.hud.WindowShow(
      StrategyGuideSkin::IMAGE_WINDOW, [this, picture] { Object("spr_int_strategy_guide_image").Resource(picture); },
      skin_.ImageSlot(res_id).GamePos());
}

void StrategyGuide::ImageHide() { world.hud.WindowHide(StrategyGuideSkin::IMAGE_WINDOW); }

// The guide's own document, then the pages of each chapter. Without a readable document of its own the book holds
// only the chapters' pages.
const GuideBook& StrategyGuide::Book() {
  if (book_) return *book_;
  const std::string resource = Root()->resource;
  const std::string language = world.port.ios_lang();
  GuideDocument document = Read(platform, language, resource).value_or(GuideDocument{});
  for (const ChapterEntry& chapter : world.game.modules.chapters) {
    if (chapter.guide_pages.empty()) continue;
    std::optional<GuideDocument> pages = Read(platform, language, chapter.guide_pages);
    if (!pages) {
      platform.log.Error("the guide pages of ", chapter.name, " cannot be read: ", chapter.guide_pages, ".xml");
      continue;
    }
    std::ranges::move(pages->toc.chapters, std::back_inserter(document.toc.chapters));
    std::ranges::move(pages->chapters, std::back_inserter(document.chapters));
  }
  return book_.emplace(GuideBook::From(document, resource));
}

void StrategyGuide::GoTo(int page) {
  current_page_num_ = page;
  if (page > Book().PageCount()) return;
  if (!shown_view_) return ShowView(page);
  skin_.PageHideAnim(shown_view_, BeginHide(shown_view_, [this, page] { ShowView(page); }));
}

void StrategyGuide::ShowView(int page) {
  if (page == GuideBook::CONTENTS) {
    skin_.FillContents(Book().toc_data);
    OpenView(CONTENTS_VIEW, Book().toc_header, page);
  } else if (page == GuideBook::EMPTY_PAGE) {
    OpenView(EMPTY_VIEW, "", page);
  } else {
    const GuideBook::Page& content = Book().pages_data.at(static_cast<size_t>(page - 1));
    skin_.FillPage(content);
    page_images_res_ = content.images;
    OpenView(PAGE_VIEW, content.header, page);
  }
}

void StrategyGuide::OpenView(std::string_view view, std::string_view title, int page) {
  world.profile_state.strategy_guide_page = page;
  Object("txt_int_strategy_guide_title").RawText(platform.strings.Format(title));
  Object("txt_int_strategy_guide_count").RawText(page == GuideBook::CONTENTS ? "" : Cat(page, "/", Book().PageCount()));
  shown_view_ = Object(view);
  skin_.PageShowAnim(shown_view_, BeginShow(shown_view_));
}

}  // namespace curio
