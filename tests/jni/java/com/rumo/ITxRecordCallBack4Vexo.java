package com.rumo;

public interface ITxRecordCallBack4Vexo {
  void onCallBack(String json);
}
