#include "framework/core/object_names.h"

#include <gtest/gtest.h>

namespace curio {
namespace {

TEST(ObjectNames, SplitAtTheFirstUnderscore) {
  EXPECT_EQ(GetObjectPrefix("spr_int_frame_subroom"), "spr");
  EXPECT_EQ(GetObjectName("spr_int_frame_subroom"), "int_frame_subroom");
  EXPECT_EQ(GetObjectName("zz_"), "");
  EXPECT_EQ(GetObjectName("menu"), std::nullopt);
  EXPECT_EQ(GetObjectPrefix("menu"), std::nullopt);
  EXPECT_FALSE(HasPrefix("mgx_screen", "mg"));
}

}  // namespace
}  // namespace curio
