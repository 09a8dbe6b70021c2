/*
 * Fills a cell with an entry's name, colour and icon, and reports touches by the entry's id. Init
 * stores the id that OnTouchCell later sends, so it has to run first. Subclasses decide only which
 * icon list is used.
 */
#include "content_shell/entries/EntryCell.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace Empty {

void EntryCell::Describe(Fields<EntryCell>& fields) {
  fields.Add("nameText", &EntryCell::nameText)
      .Add("bottom", &EntryCell::bottom, "takes the theme colour")
      .Add("bg", &EntryCell::bg, "shows the icon")
      .Add("isTheme", &EntryCell::isTheme)
      .Add("curImdex", &EntryCell::curImdex, "the entry's typeId")
      .Method("OnTouchCell", &EntryCell::OnTouchCell);
}

void EntryCell::Init(std::string_view name, int index) {
  const EpGameManager& host = *EpGameManager::Instance();
  nameText->setText(name);
  curImdex = index;
  bottom->setColor(EpGameManager::ChangeColor());
  bg->setSprite(host.IconOf(IconsOf(host), index));
}

void EntryCell::OnTouchCell() {
  // The receiver is sought by name at run time, so its absence shows only here, as a logged fault.
  if (!object().SendMessageUpwards("OnSelectType", curImdex)) {
    LogFault("nothing above " + object().Path() + " has a described method OnSelectType");
  }
}

}  // namespace Empty
