#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Effects.h"
#include "engine/render/Mesh.h"

namespace engine {

class Texture;

/// What a shape is drawn with.
struct Paint {
  const Texture* texture = nullptr;  ///< none for plain colour
  Color tint;
  const Effects* effects = nullptr;
};

/// One frame's triangles in logical pixels, in the order they are painted, gathered into few draw calls.
/// It needs no graphics card, and allocates nothing once it has grown to a frame's size.
class DrawList {
 public:
  /// What holds for everything added. Whoever changes it for a subtree puts it back afterwards.
  struct State {
    Mat4 view{1};              ///< from world space to logical pixels; the identity inside a screen-space canvas
    std::optional<Rect> clip;  ///< in logical pixels
    float alpha = 1;
  };

  static constexpr int kTexturesPerBatch = 4;

  /// A vertex as the shader takes it.
  struct ScreenVertex {
    Vec2 position;
    Vec2 uv;
    Pixel color;         ///< premultiplied; an alpha of 0 adds light
    std::uint8_t slot;   ///< which of the batch's textures
    std::uint8_t plain;  ///< 255 for none of them
    std::uint8_t gray;
    std::uint8_t flash;
  };

  /// A dissolve or scroll, with the bounds of the shape that it runs over.
  struct Sweep {
    Effects effects;
    Rect area;
    Rect uv;
  };

  /// One draw call.
  struct Batch {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::array<const Texture*, kTexturesPerBatch> textures{};
    int textureCount = 0;
    float coverage = 0;  ///< roughly how many logical pixels it paints
    std::optional<Sweep> sweep;
  };

  /// Empties the list for a new frame on a screen of this size.
  void Reset(Vec2 screenSize, Color background = kBlack, float pixelDensity = 1);

  void Add(const Mesh& mesh, const Mat4& localToWorld, const Paint& paint);
  /// An upright quad; `uv.min` goes to its bottom left corner.
  void AddQuad(const Rect& area, const Rect& uv, const Mat4& localToWorld, const Paint& paint);
  /// Quads of four vertices each, in order round the edge.
  void AddQuads(std::span<const Vertex> corners, const Mat4& localToWorld, const Paint& paint);
  /// Narrows the clip rectangle of `state` to what it shares with `area`, in logical pixels.
  void ClipTo(const Rect& area);

  Vec2 screenSize() const { return mScreenSize; }
  /// Pixels of the window to one logical pixel.
  float pixelDensity() const { return mPixelDensity; }
  Color background() const { return mBackground; }
  std::span<const ScreenVertex> vertices() const { return mVertices; }
  std::span<const std::uint32_t> indices() const { return mIndices; }
  std::span<const Batch> batches() const { return mBatches; }

  State state;

 private:
  struct Shape;
  struct Polygon;

  void AddShape(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const Mat4& localToWorld,
                const Paint& paint);
  void AddOutline(Shape shape, const Effects& effects, float alpha);
  void Emit(const Shape& shape, Color tint, const Effects& effects);
  void AddShine(std::size_t firstIndex, const Rect& bounds, const Effects& effects);
  std::uint8_t SelectBatch(const Shape& shape, const Effects& effects);
  void AddClipped(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  void AddPolygon(const Polygon& polygon);

  Vec2 mScreenSize{0};
  float mPixelDensity = 1;
  Color mBackground = kBlack;
  std::vector<ScreenVertex> mVertices;
  std::vector<std::uint32_t> mIndices;
  std::vector<Batch> mBatches;
  std::vector<std::uint32_t> quadIndices;
  std::vector<Vec2> projected;
};

}  // namespace engine
