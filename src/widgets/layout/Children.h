#pragma once

#include <functional>
#include <vector>

#include "engine/scene/SceneObject.h"

/// The children whose own flag is set, in order.
std::vector<engine::SceneObject*> ActiveChildren(const engine::SceneObject& parent);
/// Activates the children whose index passes the test, and deactivates the rest.
void ShowChildren(const engine::SceneObject& parent, const std::function<bool(int index)>& isShown);
/// Activates the first `count` children, and deactivates the rest.
void ShowFirstChildren(const engine::SceneObject& parent, int count);
/// Adds copies of the model until there are `count` children, and gives the new ones. A null model adds none.
std::vector<engine::SceneObject*> FillWithCopies(engine::SceneObject& parent, const engine::SceneObject* model,
                                                 int count);
