/*
 * Ties a panel to its UIHome; a later Bind replaces the earlier one.
 */
#include "content_shell/home/BaseHomePanel.h"

#include "content_shell/home/UIHome.h"

namespace Empty {

void BaseHomePanel::Bind(UIHome& owner) { home = owner; }

}  // namespace Empty
