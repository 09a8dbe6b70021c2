package com.rumo.listeners;

public interface IOneStrParamListener {
  void onCallback(String result);
}
