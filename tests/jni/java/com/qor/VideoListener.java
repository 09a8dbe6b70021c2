package com.qor;

public interface VideoListener {
  final class AdResult {
    public boolean isSuccessfulView() { return true; }
    public boolean isCallToActionClicked() { return false; }
  }

  final class AdError {
    public int getErrorCode() { return 42; }
  }

  void onStart();
  void onClick();
  void onClose();
  void onCompleted();
  void onPlayable();
  void onEnd(AdResult result);
  void onError(AdError error);
}
