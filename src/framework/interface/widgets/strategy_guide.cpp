#include "framework/interface/widgets/strategy_guide.h"

#include <algorithm>

#include "framework/core/game.h"
#include "framework/core/profile_state.h"
#include "framework/interface/hud.h"
#include "framework/rules/touch.h"
#include "platform/assets.h"
#include "platform/device.h"
#include "platform/format.h"
#include "platform/guide_document.h"
#include "platform/load_error.h"
#include "platform/log.h"
#include "platform/strings.h"

namespace curio {
namespace {

constexpr std::string_view CONTENTS_VIEW = "obj_int_strategy_guide_toc";
constexpr std::string_view PAGE_VIEW = "obj_int_strategy_guide_page";
constexpr std::string_view EMPTY_VIEW = "obj_int_strategy_guide_empty";

// In the player's language, else the plain one.
std::optional<GuideDocument> Read(const Platform& platform, std::string_view language, std::string_view resource,
                                  const Log& log) {
  std::optional<GuideDocument> document = ReadGuideDocument(platform.assets, log, Cat(resource, "_", language, ".xml"));
  return document ? document : ReadGuideDocument(platform.assets, log, Cat(resource, ".xml"));
}

std::optional<GuideDocument> Read(const Platform& platform, std::string_view language, std::string_view resource) {
  return Read(platform, language, resource, platform.log);
}

// The pages of one of the game's chapters. Those that do not read would be left out of the book, with nothing said
// but a line of the log, so they stop the start, named with the file and the line.
GuideDocument ChapterPages(const Platform& platform, std::string_view language, const ChapterEntry& chapter) {
  const std::string whose = Cat("the chapter '", chapter.name, "' ");
  std::optional<GuideDocument> pages;
  for (const std::string& file : {Cat(chapter.guide_pages, "_", language, ".xml"), Cat(chapter.guide_pages, ".xml")}) {
    if (!platform.assets.Exists(file)) continue;
    try {
      GuideDocument read = ReadGuideFile(platform.assets, file);
      if (!pages) pages = std::move(read);
    } catch (const LoadError& error) {
      throw PlacedScriptError(Cat(whose, "has guide pages that do not read, so the book would leave them all out: ",
                                  error.what(), ". Write them in the shape that platform/guide_document.h shows"));
    }
  }
  if (pages) return std::move(*pages);
  throw PlacedScriptError(Cat(whose, "names its guide pages ", chapter.guide_pages,
                              " in its entry, but there is no file ", chapter.guide_pages,
                              ".xml: .guide_pages names the file without language and extension, as \"assets/levels/",
                              chapter.name, "/guide\" names assets/levels/", chapter.name, "/guide.xml"));
}

}  // namespace

void StrategyGuide::Init(double z) {
  LoadImplementation(skin_);
  FollowLayout(skin_);
  Root().Z(z);
  const std::string language = world.port.ios_lang();
  world.game.CheckOnce(Cat("the guide's contents in ", language), [this, &language] { CheckContents(language); });
  world.game.CheckOnce(Cat("the guide's screenshots in ", language), [this, &language] { CheckScreenshots(language); });
}

// A screenshot without an image file shows its stand-in picture, and without that an empty card, with nothing said: a
// res that screens.xml spells otherwise than the page is a slip in that file.
void StrategyGuide::CheckScreenshots(const std::string& language) {
  // What does not read is the book's to log, as it opens.
  const Log unheard;
  const std::vector<GuideBook::Source> sources = Sources(language, unheard);
  std::vector<std::string> shown;
  for (const GuideBook::Source& source : sources) {
    LoadScreenshotCards(source.resource);
    for (const GuideDocument::Chapter& chapter : source.document.chapters) {
      for (const GuideDocument::Page& page : chapter.pages) {
        for (const GuideDocument::Image& image : page.images)
          shown.push_back(GuideBook::Screenshot(source.resource, image));
      }
    }
  }
  const std::vector<std::string> pictures = scene.Pictures();
  for (const GuideBook::Source& source : sources) {
    for (const GuideDocument::Chapter& chapter : source.document.chapters) {
      for (const GuideDocument::Page& page : chapter.pages) {
        for (const GuideDocument::Image& image : page.images) {
          const std::string screenshot = GuideBook::Screenshot(source.resource, image);
          if (platform.assets.Find(screenshot, {".png", ".jpg", ".svg"}) ||
              std::ranges::binary_search(pictures, screenshot)) {
            continue;
          }
          const std::string folder = GuideBook::ScreenshotFolder(source.resource);
          std::vector<std::string> unshown;
          for (const std::string& picture : pictures) {
            if (picture.starts_with(Cat(folder, "/")) && std::ranges::count(shown, picture) == 0) {
              unshown.push_back(picture);
            }
          }
          const std::string cards = Cat(folder, ".xml");
          const std::string spelt = !platform.assets.Exists(cards) ? Cat("there is no file ", cards)
                                    : unshown.empty()              ? Cat(cards, " gives it none")
                                                                   : Cat(cards, " spells the res of its pictures ",
                                                                         Join(unshown, ", "), ", which no page shows");
          throw PlacedScriptError(
              Cat("the strategy guide's pages ", source.resource, " show the screenshot ", screenshot,
                  " on a page of \"", platform.strings.Format(chapter.header),
                  "\", but it has no image file (.png, .jpg or .svg) and no stand-in picture: ", spelt,
                  ". Give it its picture in ", cards, ": <picture res=\"", screenshot, "\" .../>"));
        }
      }
    }
  }
}

// Each contents entry of the game's chapters needs a place, or it would be left out of the contents with nothing said.
// The tests' own chapters come after the game's and take what is left. A chapter added to the game follows another
// (.follows), wherever the table lists it, so the places go first to the chapters that the game's own ends lead into:
// where the entries are too many, the message names the added chapter and its file.
void StrategyGuide::CheckContents(const std::string& language) const {
  struct Listed {
    const ChapterEntry* chapter;
    std::vector<std::string> entries;
  };
  const auto entries_of = [&](std::string_view resource) {
    std::optional<GuideDocument> document = Read(platform, language, resource);
    return document ? std::move(document->toc.chapters) : std::vector<std::string>{};
  };
  const size_t own = entries_of(Root()->resource).size();
  std::vector<Listed> listed;  // in the order of the book
  for (const ChapterEntry& chapter : world.game.modules.chapters) {
    if (chapter.guide_pages.empty() || world.game.modules.test_chapters.contains(chapter.name)) continue;
    listed.push_back({&chapter, ChapterPages(platform, language, chapter).toc.chapters});
  }
  std::vector<const Listed*> counted;
  for (const bool followers : {false, true}) {
    for (const Listed& it : listed) {
      if (it.chapter->follows.has_value() == followers) counted.push_back(&it);
    }
  }
  constexpr size_t PLACES = StrategyGuideSkin::CONTENTS_SLOTS;
  size_t taken = own;
  for (const Listed* it : counted) {
    const size_t left = PLACES - std::min(taken, PLACES);
    taken += it->entries.size();
    if (it->entries.size() <= left) continue;
    // In the book the entries take the places in the table's order, so the one left out may be another chapter's.
    std::string left_out;
    size_t place = own;
    for (const Listed& in_book : listed) {
      if (place + in_book.entries.size() > PLACES) {
        left_out = Cat("\"", in_book.entries.at(std::max(PLACES, place) - place), "\"");
        if (in_book.chapter != it->chapter) left_out += Cat(" of the chapter '", in_book.chapter->name, "'");
        break;
      }
      place += in_book.entries.size();
    }
    const size_t count = it->entries.size();
    throw PlacedScriptError(Cat("the chapter '", it->chapter->name, "' lists ", count,
                                count == 1 ? " entry" : " entries", " in the <toc> of ", it->chapter->guide_pages,
                                ".xml, but the strategy guide's contents have ", PLACES, " places, of which ", left,
                                left == 1 ? " is" : " are", " left, so ", left_out,
                                " would be left out: list no more entries than there are places, each leading to the "
                                "first page of one of its <chapter>s"));
  }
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
  const std::vector<GuideBook::Source> sources = Sources(world.port.ios_lang(), platform.log);
  for (const GuideBook::Source& source : sources) LoadScreenshotCards(source.resource);
  return book_.emplace(GuideBook::From(sources));
}

std::vector<GuideBook::Source> StrategyGuide::Sources(const std::string& language, const Log& log) const {
  std::vector<GuideBook::Source> sources;
  sources.push_back({Read(platform, language, Root()->resource, log).value_or(GuideDocument{}), Root()->resource});
  for (const ChapterEntry& chapter : world.game.modules.chapters) {
    if (chapter.guide_pages.empty()) continue;
    std::optional<GuideDocument> pages = Read(platform, language, chapter.guide_pages, log);
    if (!pages) {
      log.Error("the guide pages of ", chapter.name, " cannot be read: ", chapter.guide_pages, ".xml");
      continue;
    }
    sources.push_back({std::move(*pages), chapter.guide_pages});
  }
  return sources;
}

// A screenshot without an image file shows its stand-in card, from "screens.xml" beside the folder "screens".
void StrategyGuide::LoadScreenshotCards(std::string_view resource) {
  const std::string cards = GuideBook::ScreenshotFolder(resource);
  if (platform.assets.Exists(Cat(cards, ".xml"))) scene.Load(cards);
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
