package com.rumo;

public interface ITaskCallBack4Vexo {
  void onTaskCallBack(boolean todayAlready, String json);
}
