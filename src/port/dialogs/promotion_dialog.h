#pragma once

#include <string_view>

#include "framework/core/dialogs/promotion.h"

namespace curio::port {

// An advertisement for another game. Pressing it opens the page that the configuration has for the link type.
class PromotionDialog : public Promotion {
 public:
  using Promotion::Promotion;

  void Init() override;
  void Open(std::string_view param, Vec2 pos_beg) override;
  void ButtonMouseDown(std::string_view button, std::string_view param) override;
  void Close() override;
};

}  // namespace curio::port
