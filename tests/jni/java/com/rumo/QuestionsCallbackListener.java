package com.rumo;

public interface QuestionsCallbackListener {
  void onCallback(int nextPage, String questions);
}
