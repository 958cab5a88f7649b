// The menu bar as a whole: disabling it holds every menu and item back.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <memory>

#include "platform/menu.h"

namespace platform {
namespace {

// The bar has one menu holding the item "First". Its handler counts each choice in chosen_.
class MenuBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bar_.AddMenu("Lessons", "Lessons");
    bar_.AddItem("Lessons", "First", "First");
    bar_.SetHandler("First", [this] {
      ++chosen_;
      return false;
    });
  }

  MenuBar bar_;
  int chosen_ = 0;
};

// Choose reports whether the item was chosen, not what the handler returns: the handler returns
// false, yet Choose gives true once the bar is enabled again. The test owns the taken QMenuBar
// through unique_ptr.
TEST_F(MenuBarTest, ADisabledBarChoosesNothingAndKeepsTheItemsFlags) {
  bar_.SetEnabled(false);
  EXPECT_FALSE(bar_.Enabled());
  EXPECT_FALSE(bar_.Choose("First"));
  EXPECT_EQ(chosen_, 0);
  EXPECT_TRUE(bar_.Item("First")->Enabled()) << "the item's own flag is left alone";
  const std::unique_ptr<QMenuBar> shown(bar_.TakeQMenuBar());
  EXPECT_FALSE(shown->isEnabled()) << "no menu of the bar can be opened";

  bar_.SetEnabled(true);
  EXPECT_TRUE(bar_.Enabled());
  EXPECT_TRUE(bar_.Choose("First"));
  EXPECT_EQ(chosen_, 1);
}

}  // namespace
}  // namespace platform
