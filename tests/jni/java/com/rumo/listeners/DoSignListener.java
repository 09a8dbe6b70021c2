package com.rumo.listeners;

public interface DoSignListener {
  void onResult(boolean result);
}
