package com.rumo.listeners;

public interface NoParamCallback {
  void onCallback(int type);
}
