#pragma once

#include <string>
#include <string_view>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct GlyphLayer;

/// A label: centred, on one line and deaf to the pointer unless told otherwise. It may run over its rectangle.
class Text final : public Graphic {
 public:
  static void Describe(Fields<Text>& fields);

  Text() { raycastTarget = false; }

  const std::string& text() const { return value; }
  void setText(std::string_view text);

  float fontSize() const { return mFontSize; }
  void setFontSize(float size) { ChangeContent(mFontSize, size); }
  Alignment align() const { return mAlign; }
  void setAlign(Alignment align) { ChangeMesh(mAlign, align); }
  bool wrap() const { return mWrap; }
  void setWrap(bool wrap) { ChangeContent(mWrap, wrap); }
  /// Shrinks the text until it lies inside the rectangle.
  void setFit(bool fit) { ChangeContent(mFit, fit); }
  /// Whether tags are followed. Switch it off for text that comes from outside.
  bool rich() const { return mRich; }
  void setRich(bool rich) { ChangeContent(mRich, rich); }

  /// The outline shows when it has a width.
  float outlineWidth() const { return mOutlineWidth; }
  void setOutlineWidth(float width) { ChangeMesh(mOutlineWidth, width); }
  Color outlineColor() const { return mOutlineColor; }
  void setOutlineColor(Color color) { ChangeMesh(mOutlineColor, color); }
  /// The shadow shows when it has an offset.
  Vec2 shadowOffset() const { return mShadowOffset; }
  void setShadowOffset(Vec2 offset) { ChangeMesh(mShadowOffset, offset); }
  Color shadowColor() const { return mShadowColor; }
  void setShadowColor(Color color) { ChangeMesh(mShadowColor, color); }

  /// The width of the longest line when none is wrapped, and the height at the present width.
  float PreferredSize(int axis) override;
  float preferredWidth() { return PreferredSize(0); }
  float preferredHeight() { return PreferredSize(1); }

  /// Where each character lies in the object's own space, worked out anew on each call.
  TextLayout LayOut() const;
  /// The upright line, without width, of a caret before the character with this index. An index past the last
  /// character gives the end of the text.
  Rect CaretAt(std::size_t index) const;

 private:
  void Prepare(float pixelsPerUnit) override;
  void BuildMesh(Mesh& target, const Rect& area) override;
  const Texture* meshTexture() const override;
  Color meshColor() const override { return kWhite.WithAlpha(alpha()); }

  TextFormat format() const;
  void AddLayers(Mesh& target, const TextLayout& layout, float scale) const;
  void AddLayer(Mesh& target, const TextLayout& layout, const GlyphLayer& layer) const;

  std::string value;
  float mFontSize = 40;
  Alignment mAlign = Alignment::Center;
  bool mWrap = false;
  bool mFit = false;
  float minFontSize = 16;
  float lineSpacing = 1;
  bool mRich = true;
  float mOutlineWidth = 0;
  Color mOutlineColor{0.42f, 0.2f, 0.06f, 1};
  Vec2 mShadowOffset{0};
  Color mShadowColor{0, 0, 0, 0.3f};

  // What the mesh was built with.
  Color inkColor;
  float glyphScale = 0;
  int atlasPage = 0;
};

}  // namespace engine
