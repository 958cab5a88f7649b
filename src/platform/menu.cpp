/*
 * Builds a Qt menu bar from named menus and items and looks them up by name without regard to
 * case. Each MenuItem wraps the QAction that Qt added to its menu. Handlers are kept in a separate
 * list keyed by item name and are looked up only when an action fires, so SetHandler may come
 * before or after AddItem. The enable handler runs just before any menu opens and again at the
 * start of Choose. This lets item flags be set right before the user or a test picks an item.
 */
#include "platform/menu.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "platform/fonts.h"

namespace platform {

MenuItem::MenuItem(String name, String text, MenuRole role, QAction* action)
    : name_(std::move(name)), text_(std::move(text)), role_(role), action_(action) {}

bool MenuItem::Enabled() const {
  return action_->isEnabled();
}

void MenuItem::SetEnabled(bool enabled) {
  action_->setEnabled(enabled);
}

namespace {

// A menu bar that takes no notice of the Alt key while it is disabled. Qt's bar
// watches the window's keys for Alt even then, and would enter its keyboard
// navigation where nothing can be highlighted or focused; enabled again, its
// next Alt would leave that navigation instead of entering it, and the Return
// after it would go to the window's default button instead of opening a menu.
class AltAwareMenuBar : public QMenuBar {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Returning false without calling the base filter lets the key go on to the window while the
    // bar never sees it.
    if (!isEnabled() && IsAltKeyEvent(event)) return false;
    return QMenuBar::eventFilter(watched, event);
  }

 private:
  static bool IsAltKeyEvent(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
      return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Meta is treated like Alt.
    return key == Qt::Key_Alt || key == Qt::Key_Meta;
  }
};

}  // namespace

MenuBar::MenuBar() : bar_(new AltAwareMenuBar) {
  // Keeps the bar as a widget inside the window rather than handing it to a system-wide menu bar.
  bar_->setNativeMenuBar(false);
}

MenuBar::~MenuBar() {
  // After TakeQMenuBar the window that shows the bar owns it, so deleting it here as well would
  // delete it twice.
  if (!taken_) delete bar_;
}

MenuBar::Menu* MenuBar::FindMenu(const String& name) {
  for (Menu& menu : menus_)
    if (SameText(menu.name, name)) return &menu;
  return nullptr;
}

const MenuBar::Menu* MenuBar::FindMenu(const String& name) const {
  return const_cast<MenuBar*>(this)->FindMenu(name);
}

void MenuBar::AddMenu(const String& name, const String& text) {
  QMenu* menu = bar_->addMenu(QString::fromStdString(text));
  // The menu is the connection's context, so the connection ends when the menu is destroyed.
  QObject::connect(menu, &QMenu::aboutToShow, menu, [this] {
    if (enableHandler_) enableHandler_();
  });
  menus_.push_back(Menu{name, text, menu, {}});
}

void MenuBar::AddItem(const String& menuName, const String& name, const String& text,
                      MenuRole role) {
  Menu* menu = FindMenu(menuName);
  // An item for an unknown menu is dropped without any notice.
  if (menu == nullptr) return;
  QAction* action = nullptr;
  if (role == MenuRole::Separator) {
    action = menu->menu->addSeparator();
  } else {
    action = menu->menu->addAction(QString::fromStdString(text));
    if (role == MenuRole::ApplicationMenu) action->setMenuRole(QAction::AboutRole);
    const String itemName = name;
    // Runs every bound handler whose name matches. SetHandler keeps at most one per name, so at
    // most one runs, and its bool result is ignored here.
    QObject::connect(action, &QAction::triggered, action, [this, itemName] {
      for (auto& [boundName, handler] : handlers_)
        if (SameText(boundName, itemName) && handler) handler();
    });
  }
  // Separators are recorded too, holding their separator action, so Items and ItemNames list them
  // in place.
  menu->items.push_back(std::make_unique<MenuItem>(name, text, role, action));
}

MenuItem* MenuBar::Item(const String& name) {
  for (Menu& menu : menus_)
    for (auto& item : menu.items)
      if (SameText(item->Name(), name)) return item.get();
  return nullptr;
}

std::vector<MenuItem*> MenuBar::Items() {
  std::vector<MenuItem*> items;
  for (Menu& menu : menus_)
    for (auto& item : menu.items)
      items.push_back(item.get());
  return items;
}

std::vector<String> MenuBar::MenuNames() const {
  std::vector<String> names;
  for (const Menu& menu : menus_)
    names.push_back(menu.name);
  return names;
}

String MenuBar::MenuText(const String& menuName) const {
  const Menu* menu = FindMenu(menuName);
  return menu ? menu->text : String();
}

std::vector<String> MenuBar::ItemNames(const String& menuName) const {
  std::vector<String> names;
  if (const Menu* menu = FindMenu(menuName))
    for (const auto& item : menu->items)
      names.push_back(item->Name());
  return names;
}

void MenuBar::SetHandler(const String& itemName, std::function<bool()> handler) {
  // A name that is already bound, in any letter case, has its handler replaced rather than gaining
  // a second one.
  for (auto& [boundName, bound] : handlers_) {
    if (SameText(boundName, itemName)) {
      bound = std::move(handler);
      return;
    }
  }
  handlers_.emplace_back(itemName, std::move(handler));
}

void MenuBar::SetEnableMenuItemsHandler(std::function<void()> handler) {
  enableHandler_ = std::move(handler);
}

void MenuBar::EnableMenuItems() {
  if (enableHandler_) enableHandler_();
}

bool MenuBar::Choose(const String& itemName) {
  // The bar's own flag is checked before the enabling pass. The item's flag is checked after it,
  // so the pass can enable or disable the item just in time.
  if (!Enabled()) return false;
  EnableMenuItems();
  MenuItem* item = Item(itemName);
  if (item == nullptr || item->Role() == MenuRole::Separator || !item->Enabled()) return false;
  // trigger emits triggered, which runs the handler lookup connected in AddItem.
  item->Action()->trigger();
  return true;
}

void MenuBar::SetEnabled(bool enabled) {
  bar_->setEnabled(enabled);
}

bool MenuBar::Enabled() const {
  return bar_->isEnabled();
}

QMenuBar* MenuBar::TakeQMenuBar() {
  // From here on the destructor leaves the bar to its new owner.
  taken_ = true;
  return bar_;
}

}  // namespace platform
