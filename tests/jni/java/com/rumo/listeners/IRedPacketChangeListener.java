package com.rumo.listeners;

public interface IRedPacketChangeListener {
  void onRedPacketChange(String json);
}
