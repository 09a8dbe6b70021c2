#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class DrawList;

/// Something that a canvas paints into its object's rectangle. Its mesh is kept until it or the rectangle changes.
class Graphic : public Behaviour {
 public:
  static void Describe(Fields<Graphic>& fields);

  Color color() const { return mColor; }
  void setColor(Color color) { mColor = color; }
  float alpha() const { return mColor.a; }
  void setAlpha(float alpha) { mColor.a = alpha; }

  /// The material that it may share with others; null for the default.
  Material* material() const { return mMaterial.get(); }
  void setMaterial(std::shared_ptr<Material> material) { mMaterial = std::move(material); }

  /// The size that its content asks of a layout, along x (0) or y (1).
  virtual float PreferredSize(int axis) = 0;

  /// Has the mesh built again before it is next drawn.
  void MarkMeshDirty() { isMeshDirty = true; }
  /// For the canvas. `pixelsPerUnit` is how many real pixels one of its units covers when nothing is scaled.
  void Draw(DrawList& list, float pixelsPerUnit);

  void OnFieldsChanged() override { MarkContentDirty(); }

  /// Whether the pointer stops at its rectangle, however transparent it is.
  bool raycastTarget = true;
  /// How far beyond its rectangle the pointer still hits it.
  float raycastMargin = 0;
  /// Multiplied over its colours without touching `color`: how a control shows that it is pressed or switched off.
  Color tint;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// The mesh and the preferred size have both changed.
  void MarkContentDirty();
  /// Lets the object's mesh effects change a mesh.
  void ApplyMeshEffects(Mesh& target) const;

  /// Stores a value that the mesh depends on.
  template <class T>
  void ChangeMesh(T& field, const T& value) {
    if (field == value) return;
    field = value;
    MarkMeshDirty();
  }
  /// Stores a value that the preferred size depends on too.
  template <class T>
  void ChangeContent(T& field, const T& value) {
    if (field == value) return;
    field = value;
    MarkContentDirty();
  }

 private:
  /// Called before each drawing; may mark the mesh dirty.
  virtual void Prepare(float /*pixelsPerUnit*/) {}
  /// Fills the empty mesh, mesh effects included.
  virtual void BuildMesh(Mesh& target, const Rect& area) = 0;
  virtual const Texture* meshTexture() const = 0;
  /// What the colours of the mesh are multiplied by.
  virtual Color meshColor() const { return mColor; }

  Color mColor;
  std::shared_ptr<Material> mMaterial;
  Mesh mesh;
  Rect meshArea;
  bool isMeshDirty = true;
};

/// A hook that changes the vertices of the graphic on its object whenever they are built.
class MeshEffect : public Behaviour {
 public:
  /// A text hands in four vertices for each character outside its tags, blanks and line feeds included; it does so
  /// once for the letters and once more each for their outline and shadow.
  virtual void ModifyMesh(Mesh& mesh) = 0;

  void OnFieldsChanged() override { MarkGraphicDirty(); }

 protected:
  void OnEnable() override { MarkGraphicDirty(); }
  void OnDisable() override { MarkGraphicDirty(); }
  /// To be called when a setting of the effect has changed.
  void MarkGraphicDirty();
};

}  // namespace engine
