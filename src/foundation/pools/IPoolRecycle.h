#pragma once

/// A component that wants to know when its object is handed out by a pool, and when it comes back.
class IPoolRecycle {
 public:
  virtual void OnRecycleGet() = 0;
  virtual void OnRecyclePut() = 0;

 protected:
  ~IPoolRecycle() = default;
};
