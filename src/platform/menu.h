// A menu bar built in code: menus and items found by name, each item with its
// text, enabled flag and one handler, and an enable-menu-items event raised
// before a menu shows.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/types.h"

class QAction;
class QMenu;
class QMenuBar;

namespace platform {

enum class MenuRole { Normal, Separator, ApplicationMenu };

class MenuItem {
 public:
  MenuItem(String name, String text, MenuRole role, QAction* action);
  const String& Name() const { return name_; }
  const String& Text() const { return text_; }
  MenuRole Role() const { return role_; }
  bool Enabled() const;
  void SetEnabled(bool enabled);
  QAction* Action() const { return action_; }

 private:
  String name_;
  String text_;
  MenuRole role_;
  QAction* action_;
};

class MenuBar {
 public:
  MenuBar();
  ~MenuBar();
  MenuBar(const MenuBar&) = delete;
  MenuBar& operator=(const MenuBar&) = delete;

  // Appends a menu to the right of the others.
  void AddMenu(const String& name, const String& text);
  // Appends an item to the menu of that name ("-" as text with the separator role).
  void AddItem(const String& menuName, const String& name, const String& text,
               MenuRole role = MenuRole::Normal);

  // The item of that name, or nullptr.
  MenuItem* Item(const String& name);
  // Every item of every menu, in order (separators included).
  std::vector<MenuItem*> Items();
  // The names of the menus' items, per menu, in order.
  std::vector<String> MenuNames() const;
  String MenuText(const String& menuName) const;
  std::vector<String> ItemNames(const String& menuName) const;

  void SetHandler(const String& itemName, std::function<bool()> handler);
  void SetEnableMenuItemsHandler(std::function<void()> handler);

  // Runs the enable-menu-items event now.
  void EnableMenuItems();
  // Chooses an item as the user would: the enabling pass runs, then the item's
  // handler if the item and the bar are enabled. Returns whether the handler ran.
  bool Choose(const String& itemName);

  // The bar as a whole: while it is disabled no menu opens and no item can be
  // chosen, whatever the items' own flags say (which it leaves alone).
  void SetEnabled(bool enabled);
  bool Enabled() const;

  // Hands the Qt menu bar to the window that shows it.
  QMenuBar* TakeQMenuBar();

 private:
  struct Menu {
    String name;
    String text;
    QMenu* menu;
    std::vector<std::unique_ptr<MenuItem>> items;
  };
  Menu* FindMenu(const String& name);
  const Menu* FindMenu(const String& name) const;

  QMenuBar* bar_;
  bool taken_ = false;
  std::vector<Menu> menus_;
  std::vector<std::pair<String, std::function<bool()>>> handlers_;
  std::function<void()> enableHandler_;
};

}  // namespace platform
