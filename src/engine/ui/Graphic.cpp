/*
 * Draws a graphic from a cached mesh, which is built again when it is marked dirty or the
 * rectangle has changed. Colour, material and sweep effects are applied at each drawing instead,
 * so changing them costs no rebuild. Content changes also mark the layout dirty, because the
 * preferred size may differ.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/DrawList.h"
#include "engine/ui/SweepEffect.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

void Graphic::Describe(Fields<Graphic>& fields) {
  fields.Add("color", &Graphic::mColor)
      .Add("material", &Graphic::mMaterial)
      .Add("raycastTarget", &Graphic::raycastTarget)
      .Add("raycastMargin", &Graphic::raycastMargin);
}

void Graphic::Draw(DrawList& list, float pixelsPerUnit) {
  const Color paintColor = meshColor() * tint * (mMaterial ? mMaterial->color : kWhite);
  // An invisible graphic does no mesh work; a dirty mesh stays dirty until it is seen.
  if (paintColor.a <= 0) return;

  // This must come before the dirty check, since it may mark the mesh dirty for this very drawing.
  Prepare(pixelsPerUnit);
  const Rect area = transform().rect();
  if (isMeshDirty || area != meshArea) {
    mesh.Clear();
    BuildMesh(mesh, area);
    meshArea = area;
    isMeshDirty = false;
  }
  if (mesh.indices.empty()) return;

  Effects effects = mMaterial ? mMaterial->effects : Effects{};
  for (const auto& component : object().components()) {
    const auto* sweep = component->As<SweepEffect>();
    if (sweep && sweep->enabled()) sweep->Apply(effects);
  }
  list.Add(mesh, transform().localToWorld(), {meshTexture(), paintColor, &effects});
}

void Graphic::OnEnable() { MarkLayoutDirty(object()); }

void Graphic::OnDisable() { MarkLayoutDirty(object()); }

void Graphic::MarkContentDirty() {
  MarkMeshDirty();
  MarkLayoutDirty(object());
}

void Graphic::ApplyMeshEffects(Mesh& target) const {
  for (const auto& component : object().components()) {
    auto* effect = component->As<MeshEffect>();
    if (effect && effect->isActiveAndEnabled()) effect->ModifyMesh(target);
  }
}

void MeshEffect::MarkGraphicDirty() {
  if (auto* graphic = object().Get<Graphic>()) graphic->MarkMeshDirty();
}

}  // namespace engine
