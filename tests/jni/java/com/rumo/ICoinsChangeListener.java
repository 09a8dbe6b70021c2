package com.rumo;

public interface ICoinsChangeListener {
  void onCoinsChange(String json);
}
