#pragma once

#include <map>
#include <optional>
#include <vector>

#include "widgets/sprites/BhvAtlasFrame.h"

/// Plays named clips of atlas frames, at most one frame for each of the game's.
class BhvAtlasAnimate final : public BhvAtlasFrame {
 public:
  struct AnimationClip {
    std::string name;
    std::vector<std::string> frames;
    float frameTime = 1 / 60.0f;
    bool isLoop = false;
  };

  static void Describe(engine::Fields<BhvAtlasAnimate>& fields);

  /// A clip without frames, or under a key that is taken, is refused with an error in the log.
  void AddAnimation(const std::string& key, std::vector<std::string> frames, float duration, bool isLoop);
  void RemoveAnimation(const std::string& key) { animateDic.erase(key); }
  void ClearAll() { animateDic.clear(); }

  /// Does nothing for an unknown clip.
  void Play(const std::string& clipName, float rate = 1);
  /// The frame that is showing stays.
  void Stop() { isPlaying = false; }
  void MoveNextFrame();

  float speed = 1;
  bool isPlaying = false;

 private:
  void OnUpdate() override;

  std::map<std::string, AnimationClip> animateDic;
  std::optional<AnimationClip> currentClip;  // a copy, so that it plays on when its entry is removed
  float timer = 0;
  std::size_t animateIndex = 0;
};
