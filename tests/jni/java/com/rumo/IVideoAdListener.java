package com.rumo;

public interface IVideoAdListener {
  void onSuccess();
  void onError(String errMsg);
  void onStart();
  void onClose(String duration);
}
