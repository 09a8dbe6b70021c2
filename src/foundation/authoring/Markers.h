#pragma once

#include <string>

// Notes for field tables, which tell whoever writes templates about a field and change nothing in the game:
//
//     fields.Add("score", &Hud::score, ReadOnlyAttribute());
//
// An editor button needs no note: it is a described method, which can be called by name.

/// The game sets the field; a template should not.
inline std::string ReadOnlyAttribute() { return "read only"; }

/// The field is better known by another name.
inline std::string RenameInEditorAttribute(const std::string& name) { return "shown as \"" + name + "\""; }

/// The same, with a colour for that name.
inline std::string RenameAttribute(const std::string& name, const std::string& htmlColor = "#000000") {
  return RenameInEditorAttribute(name) + " in " + htmlColor;
}
