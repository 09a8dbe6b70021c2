#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"

/// Plays named clips of sprites on the image of its object. The frame count runs on from one clip into the next.
class UIFrameAnimate final : public engine::Behaviour {
 public:
  struct AniData {
    static void Describe(engine::Fields<AniData>& fields);

    std::string name;
    std::vector<const engine::Sprite*> sprites;
    float speed = 1;   ///< seconds for each sprite
    bool loop = true;  ///< otherwise it stays on its last sprite
  };

  static void Describe(engine::Fields<UIFrameAnimate>& fields);

  /// As it was asked for, even where that is beyond the list.
  int aniIndex() const { return _aniIndex; }
  void setAniIndex(int index);
  const std::string& aniName() const { return _aniName; }
  void setAniName(const std::string& name) { SetAnimation(name); }

  /// Plays the clip nearest to the index.
  void SetAnimation(int index);
  /// With a name that no clip has, the present one plays on.
  void SetAnimation(const std::string& name);
  void UpdateFrame();

  std::vector<AniData> aniDataList;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  AniData curAniData;
  int _aniIndex = 0;
  std::string _aniName;
  float timer = 0;
  std::size_t curFrameIndex = 0;
};
